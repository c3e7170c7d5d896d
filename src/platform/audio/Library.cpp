#include "platform/audio/Library.h"

#include "util/Log.h"
#include "util/StringUtil.h"

namespace Audio
{
namespace
{

template <class Projects, class Member>
auto FindInAny(Projects& projects, Member member, const std::string& name)
    -> decltype(&(projects.begin()->second.*member).at(name))
{
    for (auto& [id, project] : projects)
        if (const auto found = (project.*member).find(name); found != (project.*member).end())
            return &found->second;
    return nullptr;
}

} // namespace

Library::~Library()
{
    while (!projects.empty())
        Remove(projects.begin()->first);
}

ProjectId Library::Add(const sProject& project)
{
    const ProjectId id{++lastId};
    sShelf& shelf = projects[id];
    for (const std::string& path : project.categories)
        master.FindOrAdd(path);
    AddSounds(project.events, shelf.events);
    AddSounds(project.cues, shelf.cues);
    shelf.reverbs = project.reverbs;
    for (const std::string& name : project.musicParameters)
        shelf.musicParameters[name] = 0.0f;

    for (auto& [name, cue] : shelf.cues)
        BeginLoad(cue);
    return id;
}

void Library::AddSounds(const std::vector<sEventDefinition>& definitions, SoundMap& sounds)
{
    for (const sEventDefinition& definition : definitions)
    {
        if (const Category* category = master.Find(definition.category))
            sounds.try_emplace(Util::ToLowerCopy(definition.name), definition, *category);
        else
            LogError(LogChannel::Sound, "Sound event '%s' is in the unknown category '%s'", definition.name.c_str(),
                     definition.category.c_str());
    }
}

void Library::Remove(ProjectId id)
{
    for (Sound* sound : GetProjectSounds(id))
        Unload(*sound);
    projects.erase(id);
    files.CloseIdleFiles();
}

Sound* Library::FindEvent(std::string_view name)
{
    return FindInAny(projects, &sShelf::events, Util::ToLowerCopy(name));
}

Sound* Library::FindCue(std::string_view name)
{
    return FindInAny(projects, &sShelf::cues, Util::ToLowerCopy(name));
}

std::vector<Sound*> Library::GetGroupSounds(std::string_view group)
{
    const std::string prefix = Util::ToLowerCopy(group) + '/';
    std::vector<Sound*> sounds;
    for (auto& [id, project] : projects)
        for (auto it = project.events.lower_bound(prefix); it != project.events.end() && it->first.starts_with(prefix);
             ++it)
            sounds.push_back(&it->second);
    return sounds;
}

std::vector<Sound*> Library::GetProjectSounds(ProjectId id)
{
    std::vector<Sound*> sounds;
    if (const auto project = projects.find(id); project != projects.end())
        for (SoundMap* map : {&project->second.events, &project->second.cues})
            for (auto& [name, sound] : *map)
                sounds.push_back(&sound);
    return sounds;
}

const sReverb* Library::FindReverb(const std::string& name) const
{
    return FindInAny(projects, &sShelf::reverbs, name);
}

float* Library::FindMusicParameter(const std::string& name)
{
    return FindInAny(projects, &sShelf::musicParameters, name);
}

void Library::BeginLoad(Sound& sound)
{
    if (sound.GetState() != Sound::State::Unloaded)
        return;
    sound.BeginLoad(loader);
    loading.push_back(&sound);
}

void Library::LoadNow(Sound& sound)
{
    BeginLoad(sound);
    if (std::erase(loading, &sound) > 0)
        sound.FinishLoad(hasDevice);
}

void Library::Unload(Sound& sound)
{
    std::erase(loading, &sound);
    sound.Unload();
}

void Library::CollectLoads()
{
    for (Sound* sound : loading)
        if (sound->IsDecoded())
            sound->FinishLoad(hasDevice);
    std::erase_if(loading, [](const Sound* sound) { return sound->GetState() != Sound::State::Loading; });
}

void Library::WaitForLoads()
{
    for (Sound* sound : std::exchange(loading, {}))
        sound->FinishLoad(hasDevice);
}

} // namespace Audio
