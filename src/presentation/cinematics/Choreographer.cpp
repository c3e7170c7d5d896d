#include "presentation/cinematics/Choreographer.h"

#include "presentation/cinematics/Cinematic.h"
#include "presentation/cinematics/CinematicFormat.h"
#include "presentation/cinematics/Factory.h"
#include "sim/output/CinematicPreload.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>

namespace Presentation
{

Choreographer::Choreographer() : factory(std::make_unique<GameCinematicFactory>())
{
    Sim::SetCinematicLoader([this](const std::string& name) { return Load(name); });
}

Choreographer::~Choreographer()
{
    StopAll();
    Sim::SetCinematicLoader({});
}

void Choreographer::SetStage(CinematicInterface* newStage)
{
    if (stage && newStage)
        LogInfo(LogChannel::Game, "[Choreographer] SetStage called but the stage is already set!");
    stage = newStage;
}

bool Choreographer::Load(const std::string& name)
{
    const std::string path = std::string(kCinematicsFolder) + name;
    const Util::FileData file = Util::LoadFile(path);
    if (!file)
        return false;
    BinaryReader reader(file.Bytes());
    if (auto definition = std::make_shared<CinematicDefinition>(); definition->Read(reader, *factory))
        definitions[name] = std::move(definition);
    else
        LogInfo(LogChannel::Game, "[Choreographer] Error: \"%s\" cannot be read: %s", path.c_str(),
                reader.FailureReason());
    return true;
}

bool Choreographer::Play(const std::string& name, bool canSkip)
{
    const auto definition = definitions.find(name);
    if (name.empty())
        LogInfo(LogChannel::Game, "[Choreographer] Play called without specifying a cinematic!\n");
    else if (std::ranges::find(playing, name, &Cinematic::GetName) != playing.end())
        LogInfo(LogChannel::Game, "[Choreographer] Warning: Cinematic \"%s\" is already playing!\n", name.c_str());
    else if (definition == definitions.end())
        LogInfo(LogChannel::Game, "[Choreographer] Error: Cinematic \"%s\" is not loaded!\n", name.c_str());
    else
    {
        LogInfo(LogChannel::Game, "[Choreographer] Playing cinematic \"%s\"\n", name.c_str());
        playing.push_back(std::make_unique<Cinematic>(definition->second, sActionContext{stage, host, hud}, canSkip));
        return true;
    }
    return false;
}

void Choreographer::Update(float dt)
{
    for (std::size_t index = 0; index < playing.size();)
    {
        Cinematic& cinematic = *playing[index];
        cinematic.Update(dt);
        if (cinematic.IsFinished())
        {
            LogInfo(LogChannel::Game, "[Choreographer] Cinematic \"%s\" is finished.\n", cinematic.GetName().c_str());
            playing.erase(playing.begin() + static_cast<std::ptrdiff_t>(index));
        }
        else
            ++index;
    }
}

void Choreographer::SetPaused(bool paused)
{
    LogInfo(LogChannel::Game, "[Choreographer] %s all cinematics.\n", paused ? "Pausing" : "Unpausing");
    for (const auto& cinematic : playing)
        cinematic->SetPaused(paused);
}

bool Choreographer::Skip()
{
    LogInfo(LogChannel::Game, "[Choreographer] Trying to skip active cinematics.\n");
    for (std::size_t index = 0; index < playing.size(); ++index)
    {
        Cinematic& cinematic = *playing[index];
        if (cinematic.CanSkip())
        {
            LogInfo(LogChannel::Game, "[Choreographer] Skipping Cinematic \"%s\".\n", cinematic.GetName().c_str());
            cinematic.Skip();
        }
        else
            LogInfo(LogChannel::Game, "[Choreographer] Unable to skip Cinematic \"%s\".\n",
                    cinematic.GetName().c_str());
    }
    return CanSkipAll();
}

/// The stopped ones stay listed until all have stopped, so that two cannot start each other for ever.
void Choreographer::StopAll()
{
    LogInfo(LogChannel::Game, "[Choreographer] Stopping all cinematics.\n");
    for (std::size_t index = 0; index < playing.size(); ++index)
        playing[index]->Stop();
    playing.clear();
}

bool Choreographer::CanSkipAll() const
{
    return std::ranges::all_of(playing, &Cinematic::CanSkip);
}

} // namespace Presentation
