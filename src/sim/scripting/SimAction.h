#pragma once

#include "sim/scripting/LevelResource.h"

#include <memory>
#include <vector>

namespace Sim
{

class ActionKeys;
class cGameItem;
struct Context;

/// One thing that a script can make happen. A kind holds its keys as fields with their defaults, reads them in `Load`
/// and never changes afterwards; actions/ControllerActions.cpp shows the pattern.
class SimAction : public LevelResource
{
public:
    virtual void Load(ActionKeys&) {}
    virtual void Do(const Context& context) const = 0;
};

/// Owns its actions. Load and run it with the functions of ActionList.h.
using ActionList = std::vector<std::unique_ptr<SimAction>>;

/// An action on the context's subject, which does nothing where there is none.
class SubjectAction : public SimAction
{
public:
    void Do(const Context& context) const final;

protected:
    virtual void DoTo(cGameItem& subject, const Context& context) const = 0;
};

/// An action that spawns things which run actions when they die.
class HasDeathActionsAction : public SimAction
{
public:
    virtual const ActionList& GetDeathActions() const = 0;
};

/// An action whose spawned things also run actions when they are used.
class HasUsedActionsAction : public HasDeathActionsAction
{
public:
    virtual const ActionList& GetUsedActions() const = 0;
};

} // namespace Sim
