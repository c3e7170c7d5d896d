#pragma once

#include "util/LocString.h"

#include <cstdint>
#include <vector>

/// The signed-in player's stored data, as the bytes of the two records.
class UserProfile
{
public:
    virtual ~UserProfile() = default;
    virtual LocString GetDisplayName() const = 0;

    std::vector<std::uint8_t> saveData;
    std::vector<std::uint8_t> settings;
};

/// The player is the system's user; the name is taken once.
class UserProfilePC final : public UserProfile
{
public:
    UserProfilePC();
    LocString GetDisplayName() const override { return displayName; }

private:
    LocString displayName;
};
