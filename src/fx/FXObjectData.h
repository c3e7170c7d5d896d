#pragma once

#include "util/AABB.h"
#include "util/HashedString.h"

#include <array>
#include <memory>
#include <string>

class BinaryReader;

namespace FX
{

class FXNode;

/// An effect's definition: two trees of nodes, shared by all its instances and never changed once loaded.
struct FXObjectData
{
    FXObjectData();
    ~FXObjectData();

    std::string name;
    cHashedString nameHash;
    cHashedString textureBank; ///< The id of the bank inside its file, if it has one.
    AABB bounds;
    float trailSampleInterval = 0.0f;
    float trailWindow = 0.0f; ///< Seconds of its own past that an instance remembers.
    std::array<std::unique_ptr<FXNode>, 2> roots;
    bool endless = false;
    bool hasInstanceState = false;
};

/// On null, the reader holds the reason.
std::unique_ptr<FXObjectData> LoadFX(BinaryReader& reader);

} // namespace FX
