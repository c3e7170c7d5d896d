#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/SimAction.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/Condition.h"
#include "util/TagSet.h"

#include <cstdint>
#include <string>

// Each of these actions keeps the settings of the triggers that it spawns.

namespace Sim
{

class Trigger;

/// What a script calls a trigger by.
struct sTriggerLabels
{
    void Load(ActionKeys& keys);
    void ApplyTo(Trigger& trigger) const;

    std::string name;
    std::string text;
    std::string path;
    cTagSet tags;
};

struct SpawnTriggerAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"Condition", KeyKind::Condition}, {"Actions", KeyKind::Actions},
                                         {"TriggerName", KeyKind::Name},    {"TriggerCount", KeyKind::Number},
                                         {"TriggerEvent", KeyKind::Number}, {"Tags", KeyKind::Names},
                                         {"TriggerText", KeyKind::Name},    {"TriggerPath", KeyKind::Name}};

    ConditionHandle condition;
    ActionList actions;
    std::int32_t count = 0;
    cHashedString event;
    sTriggerLabels labels;

    void Load(ActionKeys& keys) override;
    void Do(const Context& context) const override;
};

struct SpawnRegionTriggerAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"EnterActions", KeyKind::Actions}, {"ExitActions", KeyKind::Actions},
                                         {"TriggerPath", KeyKind::Name},     {"TriggerText", KeyKind::Name},
                                         {"TriggerName", KeyKind::Name},     {"TriggerCount", KeyKind::Number},
                                         {"IntersectAll", KeyKind::Flag},    {"TriggerTag", KeyKind::Name},
                                         {"Region", KeyKind::Region},        {"Tags", KeyKind::Names}};

    SimRegion region;
    cHashedString watchedTag;  ///< Empty to watch the players.
    bool intersectAll = false; ///< Entering takes every watched item; leaving always does.
    std::int32_t count = 0;
    ActionList enterActions;
    ActionList exitActions;
    sTriggerLabels labels;

    void Load(ActionKeys& keys) override;
    void Do(const Context& context) const override;
};

struct SpawnDistanceTriggerAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"name", KeyKind::Name},    {"count", KeyKind::Number},         {"distance", KeyKind::Number},
        {"delay", KeyKind::Number}, {"cooldown", KeyKind::Number},      {"nosave", KeyKind::Flag},
        {"tags", KeyKind::Names},   {"enteractions", KeyKind::Actions}, {"exitactions", KeyKind::Actions}};

    std::string name;
    std::int32_t count = 0;
    float distance = 0.0f;
    float delay = 0.0f; ///< Seconds for which the player must stay on the new side.
    float cooldown = 0.0f;
    bool noSave = false;
    cTagSet tags;
    ActionList enterActions;
    ActionList exitActions;

    void Load(ActionKeys& keys) override;
    void DoTo(cGameItem& subject, const Context& context) const override;
};

} // namespace Sim
