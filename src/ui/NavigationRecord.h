#pragma once

#include "ui/InputRecord.h"
#include "util/HashedString.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class BinaryReader;

namespace UI
{

class WidgetInstance;

/// A widget's neighbours in the four directions and its key bindings.
struct NavigationRecord
{
    struct sBinding
    {
        std::uint32_t key = 0;
        cHashedString action; ///< Fired when the key is released after its press, for instance "click".
    };

    bool Read(BinaryReader& reader);

    /// Moves the focus on a direction press and fires bound pad keys on release. The action, "focus" when the focus
    /// moved, or none.
    cHashedString HandleInput(WidgetInstance& instance, const sInputRecord& record) const;

    std::array<std::string, 4> neighbours; ///< Instance paths by `Direction`; empty for none.
    std::vector<sBinding> bindings;
    /// Keys whose press was seen and whose release is awaited. Shared by every instance of the definition.
    mutable std::set<std::uint32_t> pressedKeys;
};

} // namespace UI
