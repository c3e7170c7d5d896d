#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ResourceHandle.h"
#include "util/HashedString.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sim
{

struct sAcrobaticsAttributes;
struct sAIAttributes;
struct sCombatAttributes;
struct sFogOfWarAttributes;
struct sGrappleAttributes;
struct sInventoryAttributes;
struct sLightingAttributes;
struct sPickupAttributes;
struct sProjectileAttributes;
struct sSpawnerAttributes;
struct sStealthAttributes;
struct sSwingingAttributes;
struct sTargetingAttributes;
struct sTeleporterAttributes;
struct sUsableAttributes;
struct sVizAttributes;

enum class ItemType : std::uint32_t
{
    Player = 0,
    AI = 1,
    Prop = 2,
};

struct sStateGraphAttributes
{
    cHashedString stateFile;
    cHashedString defaultState;
    bool updateEveryTick = false;
    std::shared_ptr<const void> graphReference; ///< Keeps the graph loaded.
};

struct sPlayerControllerAttributes
{
    float airControlSpeed = 0.0f;
    float fastFallSpeed = 0.0f;
    float farsightPanRadius = 0.0f;
    float farsightPanSnapSpeed = 0.0f;
    float farsightPanSpeed = 0.0f;
    float farsightPanEaseDistance = 0.0f;
};

/// How the item hears the level when it is the listener.
struct sSoundAttributes
{
    float filterFmodRange = 0.0f;
    float filterDistance = 0.0f;
    float volumeFmodRange = 0.0f;
    float volumeDistance = 0.0f;
    float loopingSoundUpdate = 0.0f;
    std::uint32_t maxPathfindNodes = 0;
};

struct sHudAttributes
{
    std::string offscreenMarker;
    Vect2 healthOffset{};
};

/// An item type, read from "attributes/NAME.lua". Each table of the file is one part here, empty when the file has no
/// such table. A part's record and reader belong to the subsystem that uses it; sim/game/AttributeParts.cpp lists them.
/// The parts are shared pointers only because those can be destroyed where their type is incomplete.
struct sGameItemAttributes
{
    template <class Record>
    using Part = std::shared_ptr<const Record>;

    std::string name;
    cHashedString id;
    ItemType type = ItemType::Prop;
    cTagSet tags;
    cTagSet activeTags; ///< When not empty, the item is active only while one of them is an active tag of the level.
    std::vector<std::string> voices;
    std::vector<cResourceHandle> soundGroups;
    bool hasCollisionRegions = false; ///< Some animation of the type carries collision geometry.

    std::optional<sStateGraphAttributes> stateGraph;
    std::optional<sPlayerControllerAttributes> playerController;
    std::optional<sSoundAttributes> sound;
    std::optional<sHudAttributes> hud;

    Part<sVizAttributes> viz;
    Part<sPhysicsBodyDef> physics;
    Part<sAIAttributes> ai;
    Part<sInventoryAttributes> inventory;
    Part<sPickupAttributes> pickup;
    Part<sCombatAttributes> combat;
    Part<sGrappleAttributes> grapple;
    Part<sAcrobaticsAttributes> acrobatics;
    Part<sSpawnerAttributes> spawner;
    Part<sLightingAttributes> lighting;
    Part<sTeleporterAttributes> teleporter;
    Part<sSwingingAttributes> swinging;
    Part<sTargetingAttributes> targeting;
    Part<sFogOfWarAttributes> fogOfWar;
    Part<sStealthAttributes> stealth;
    Part<sUsableAttributes> usable;
    Part<sProjectileAttributes> projectile;
};

} // namespace Sim
