#pragma once

#include "presentation/cinematics/CinematicDefinition.h"

#include <list>
#include <memory>
#include <string>

namespace Presentation
{

/// One showing of a cinematic. It runs its start actions, then its timed ones as they fall due and, when all of those
/// are done, its end actions followed by whatever is to be reverted.
class Cinematic
{
public:
    Cinematic(std::shared_ptr<const CinematicDefinition> definition, const sActionContext& context, bool canSkip);

    /// Does nothing while paused, or once finished.
    void Update(float dt);
    /// Pauses do not nest.
    void SetPaused(bool pause);
    /// As `Stop`, but tells the running actions first and silences the controllers.
    void Skip();
    /// Runs everything that is left, at once.
    void Stop();

    const std::string& GetName() const { return definition->name; }
    bool CanSkip() const { return canSkip; }
    bool IsFinished() const { return state == State::Finished; }

private:
    enum class State
    {
        Starting,
        Playing,
        Ending,
        Finished,
    };

    using ActionList = std::list<std::unique_ptr<Action>>;

    void Start(ActionList& list, ActionList::iterator action);
    void StartDueActions(float before);
    void StartAll(ActionList& list);
    void UpdatePlaying(float dt);
    void UpdateRunning(float dt);

    std::shared_ptr<const CinematicDefinition> definition;
    CinematicHost* host;
    bool canSkip;
    State state = State::Starting;
    bool isPaused = false;
    float elapsed = 0.0f;
    ActionList startList;
    ActionList timedList;
    ActionList endList;
    ActionList running;
};

} // namespace Presentation
