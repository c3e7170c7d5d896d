#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/SimAction.h"
#include "util/TagSet.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// The keys of a step, whose `Next` is a step of its own.
inline constexpr sKeyDecl kTimedStepKeys[4] = {{"Ticks", KeyKind::Number},
                                               {"TriggerCount", KeyKind::Number},
                                               {"Actions", KeyKind::Actions},
                                               {"Next", KeyKind::Table, KeyNeed::Optional, kTimedStepKeys}};

struct sTimedStep
{
    ActionList actions;
    std::uint32_t ticks = 0;       ///< Before each run.
    std::int32_t triggerCount = 1; ///< Negative to run without end.
};

/// Runs steps one after another. A trigger carries each step, so a running sequence is saved, and can be cancelled by
/// its tags.
struct cTimedSequenceAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"Tags", KeyKind::Names},
                                         {"Sequence", KeyKind::Table, KeyNeed::Optional, kTimedStepKeys}};

    std::vector<sTimedStep> steps;
    cTagSet tags;

    void Load(ActionKeys& keys) override;
    void Do(const Context& context) const override { StartStep(context, 0); }
    /// Does nothing past the last step.
    void StartStep(const Context& context, std::uint32_t index) const;
};

} // namespace Sim
