#pragma once

#include "presentation/cinematics/CinematicInterface.h"

#include <cstddef>
#include <memory>
#include <string>

class BinaryReader;

namespace Presentation
{

class ActionDefinition;
class cHudVisibility;

/// The step with which a cinematic that is skipped or stopped is run to its end.
inline constexpr float kSkipSeconds = 1e12f;

/// What the actions of one cinematic act on. The pointers may be null.
struct sActionContext
{
    CinematicInterface* stage;
    CinematicHost* host;
    cHudVisibility& hud;
};

/// One action of a playing cinematic. One that reverts at the end is run a second time, to undo its work.
class Action
{
public:
    explicit Action(const ActionDefinition& of) : definition(of) {}
    virtual ~Action() = default;

    virtual void Start() {}
    virtual void End() {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual void Skip() {}
    /// False once the action is done.
    virtual bool Update(float dt) = 0;

    void SetReverting(bool undoing) { reverting = undoing; }
    bool IsReverting() const { return reverting; }
    const ActionDefinition& GetDefinition() const { return definition; }

private:
    const ActionDefinition& definition;
    bool reverting = false;
};

/// An action as its file describes it.
class ActionDefinition
{
public:
    virtual ~ActionDefinition() = default;

    /// The kind's body, then the time and the revert flag. A failure is left in the reader.
    void Read(BinaryReader& reader);
    /// The definition must outlive the action.
    virtual std::unique_ptr<Action> CreateAction(const sActionContext& context) const = 0;

    float time = 0.0f; ///< Only for a timed action.
    bool revertAtEnd = false;

protected:
    virtual void ReadBody(BinaryReader& reader) = 0;
};

/// A kind whose actions do all their work in their first update.
class InstantActionDefinition : public ActionDefinition
{
public:
    std::unique_ptr<Action> CreateAction(const sActionContext& context) const final;
    virtual void Run(const sActionContext& context, bool reverting) const = 0;
};

/// Fails the reader on a longer one.
std::string ReadShortString(BinaryReader& reader, std::size_t maxLength);

} // namespace Presentation
