#include "sim/audio/SoundManager.h"
#include "sim/core/Simulation.h"
#include "util/Serializer.h"

namespace Sim
{

void sSoundManagerState::Serialize(cSerializer& serializer)
{
    serializer.Serialize("activeCue", activeCue);
    serializer.Serialize("ambientMusic", ambientMusic);
    serializer.Serialize("parameters", parameters);
}

void SoundManager::RaiseMusic(MusicCommand command, const std::string& name, const std::string& parameter,
                              float value) const
{
    cMusicEvent event;
    event.command = command;
    event.name = name;
    event.parameterName = parameter;
    event.value = value;
    GetSimulation().SendExternalEvent(event);
}

void SoundManager::SetAmbientMusic(const std::string& name)
{
    music.ambientMusic = name;
    if (ambientMusicOn)
        PlayAmbientMusic();
}

void SoundManager::PlayAmbientMusic()
{
    ambientMusicOn = true;
    RaiseMusic(MusicCommand::PlayAmbient, music.ambientMusic);
}

void SoundManager::StopAmbientMusic()
{
    ambientMusicOn = false;
    RaiseMusic(MusicCommand::StopAmbient);
}

void SoundManager::ReissueMusic()
{
    for (const auto& [parameter, value] : music.parameters)
        RaiseMusic(MusicCommand::SetParameter, {}, parameter, value);
    RaiseMusic(music.activeCue.empty() ? MusicCommand::Stop : MusicCommand::Play, music.activeCue);
    if (music.ambientMusic.empty())
        StopAmbientMusic();
    else
        PlayAmbientMusic();
}

} // namespace Sim
