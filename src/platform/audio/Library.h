#pragma once

#include "platform/audio/Category.h"
#include "platform/audio/FileTable.h"
#include "platform/audio/Loader.h"
#include "platform/audio/Sound.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Audio
{

/// The loaded projects and their sounds. Names of events, groups and cues ignore case; of two projects that have the
/// same name, the newer answers.
class Library
{
public:
    explicit Library(bool hasDevice) : hasDevice(hasDevice) {}
    ~Library();

    ProjectId Add(const sProject& project);
    /// No event may be left that plays one of its sounds.
    void Remove(ProjectId id);

    Sound* FindEvent(std::string_view name);
    Sound* FindCue(std::string_view name);
    /// With those of the groups below it; empty when there is no such group.
    std::vector<Sound*> GetGroupSounds(std::string_view group);
    std::vector<Sound*> GetProjectSounds(ProjectId id);
    const sReverb* FindReverb(const std::string& name) const;
    float* FindMusicParameter(const std::string& name);

    /// Does nothing unless the sound is unloaded.
    void BeginLoad(Sound& sound);
    void LoadNow(Sound& sound);
    void Unload(Sound& sound);
    /// Takes in what the loader has finished.
    void CollectLoads();
    void WaitForLoads();

    Category& GetMaster() { return master; }
    FileTable& GetFiles() { return files; }

private:
    /// By lower-case name.
    using SoundMap = std::map<std::string, Sound>;

    struct sShelf
    {
        SoundMap events;
        SoundMap cues;
        std::map<std::string, sReverb> reverbs;
        std::map<std::string, float> musicParameters;
    };

    void AddSounds(const std::vector<sEventDefinition>& definitions, SoundMap& sounds);

    bool hasDevice;
    Category master{"master"};
    FileTable files;
    Loader loader{files};
    std::map<ProjectId, sShelf, std::greater<>> projects;
    std::uint64_t lastId = 0;
    std::vector<Sound*> loading;
};

} // namespace Audio
