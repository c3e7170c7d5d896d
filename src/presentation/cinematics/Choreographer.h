#pragma once

#include "presentation/cinematics/HudVisibility.h"
#include "util/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Presentation
{

class Cinematic;
class CinematicHost;
class CinematicInterface;
class Factory;
struct CinematicDefinition;

/// Holds the cinematics of one level and plays them, in the time of frames, whether or not the game is paused. Make
/// it before the level is loaded: for as long as it lives, level actions load their cinematics into it.
class Choreographer : public cSingleton<Choreographer>
{
public:
    /// With the game's kinds of action.
    Choreographer();
    ~Choreographer();

    /// Each must outlive the cinematics that are started while it is set; `StopAll` ends those.
    void SetStage(CinematicInterface* newStage);
    void SetHost(CinematicHost* newHost) { host = newHost; }

    /// Reads "cinematics/NAME". A missing or bad file stores nothing; false when the file is missing.
    bool Load(const std::string& name);
    /// False, with a log line, when it is not loaded or already playing. A playing cinematic's events may call this.
    bool Play(const std::string& name, bool canSkip);
    void Update(float dt);
    void SetPaused(bool paused);

    /// Skipping and stopping both run every action that is left. False when a cinematic may not be skipped.
    bool Skip();
    void StopAll();
    bool CanSkipAll() const;
    bool IsPlaying() const { return !playing.empty(); }

private:
    CinematicInterface* stage = nullptr;
    CinematicHost* host = nullptr;
    std::unique_ptr<Factory> factory;
    cHudVisibility hud;
    std::map<std::string, std::shared_ptr<const CinematicDefinition>> definitions;
    /// In the order of their start. Walked by index, since it can grow under way.
    std::vector<std::unique_ptr<Cinematic>> playing;
};

} // namespace Presentation
