#pragma once

#include "util/HashedString.h"

#include <string_view>
#include <vector>

namespace FX
{

/// Keeps some canims loaded, with their symbols in one lookup table.
class cCanimSet
{
public:
    cCanimSet() = default;
    cCanimSet(const cCanimSet&) = delete;
    cCanimSet& operator=(const cCanimSet&) = delete;
    ~cCanimSet();

    /// The first canim to load settles the table's key. False when the canim does not load.
    bool Add(std::string_view name, cHashedString lookupKey);
    cHashedString GetLookupKey() const { return key; }

private:
    cHashedString key;
    std::vector<cHashedString> canims;
};

} // namespace FX
