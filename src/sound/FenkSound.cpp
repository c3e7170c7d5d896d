#include "sound/FenkSound.h"

#include "platform/audio/EventSystem.h"
#include "sound/SoundFolder.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

#include <string_view>

using Audio::Result;

FenkSound::FenkSound(Audio::Output output)
{
    const Lock lock(mutex);
    InitAudio(output);
}

FenkSound::~FenkSound()
{
    const Lock lock(mutex);
    ShutdownAudio();
}

bool FenkSound::InitAudio(Audio::Output output)
{
    system = std::make_unique<Audio::EventSystem>(output, kSoundFolder);
    if (system->GetOutput() == output)
        return true;
    LogError(LogChannel::Crash, "Audio error! (%d) %s", int(Result::NoDevice), Audio::Describe(Result::NoDevice));
    return false;
}

void FenkSound::ShutdownAudio()
{
    StopAll();
    projects.clear();
    system.reset();
}

namespace
{

bool IsUnsuppliedDownloadableGroup(Result result, std::string_view name)
{
    return result == Result::UnknownEvent && name.starts_with(FenkSound::kDownloadableProject);
}

} // namespace

void FenkSound::LogResult(Result result, const std::string& name)
{
    if (result != Result::Ok && !StartupOptions().noSound)
        LogInfo(LogChannel::Sound, "Audio error! (%s, %d) %s", name.c_str(), int(result), Audio::Describe(result));
}

void FenkSound::LogNotPlayed(const char* what, const std::string& name)
{
    if (!StartupOptions().noSound)
        LogInfo(LogChannel::Sound, "%s %s", what, name.c_str());
}

void FenkSound::Update(float dt, Vect2 newListener, Vect2 newViewHalfExtent)
{
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock)
        return;

    UpdateMuffleFade(dt);
    if (!voicePaused)
        captionClock += dt;
    listener = newListener;
    viewHalfExtent = newViewHalfExtent;
    system->Update(dt);
    mixStack.Update(dt);
    speechController.Update(dt);
}

void FenkSound::StopAll()
{
    const Lock lock(mutex);
    StopMusic();
    StopAllEvents();
    ReleaseSpeechQueue();
    ReleaseEventQueue();
    SetCaptions(nullptr);
    for (const Audio::Category& category : system->GetMaster().GetChildren())
        if (category.GetName() != "HUD")
            system->StopCategory(category);
}

bool FenkSound::LoadProject(const std::string& path, std::uint32_t owner)
{
    const Lock lock(mutex);
    Audio::ProjectId id{};
    LogResult(system->LoadProject(path, id), path);
    if (id != Audio::ProjectId::None)
        projects.push_back({owner, id});

    if (!std::exchange(hasMusicSystem, true))
    {
        SetCategoryVolume("fx", 1.0f);
        SetCategoryVolume("music", 1.0f);
    }
    return true;
}

bool FenkSound::UnloadProject(std::uint32_t owner)
{
    const Lock lock(mutex);
    for (const sProjectRecord& project : projects)
        if (project.owner == owner)
            system->UnloadProject(project.id);
    std::erase_if(projects, [owner](const sProjectRecord& project) { return project.owner == owner; });
    return true;
}

void FenkSound::LoadDefinitions()
{
    const Lock lock(mutex);
    mixStack.LoadDefinitions();
    speechController.Load();
}

bool FenkSound::LoadGroup(const std::string& name)
{
    const Lock lock(mutex);
    const Result result = system->Load(name);
    if (!IsUnsuppliedDownloadableGroup(result, name))
        LogResult(result, name);
    if (result == Result::Ok)
        loadedGroups.insert(name);
    return true;
}

bool FenkSound::Gives(Sim::NamedKind kind, const std::string& name) const
{
    const Lock lock(mutex);
    if (projects.empty() || name.starts_with(kDownloadableProject))
        return true;
    return kind == Sim::NamedKind::MusicCue ? system->HasCue(name) : system->GetEventCategory(name) != nullptr;
}

void FenkSound::UnloadGroup(const std::string& name)
{
    const Lock lock(mutex);
    if (system->Unload(name) == Result::Ok)
        loadedGroups.erase(name);
}

void FenkSound::ReloadGroups()
{
    const Lock lock(mutex);
    for (const std::string& name : loadedGroups)
        LogResult(system->Load(name), name);
}
