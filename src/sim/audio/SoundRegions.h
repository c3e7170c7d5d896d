#pragma once

#include "sim/scripting/SimRegion.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <string>

class cSerializer;
class LuaObject;

namespace Sim
{

/// Lays its loop, its reverb and its tags over the level's ambience while the listener is inside.
struct sAmbientRegion
{
    void Load(const LuaObject& lua);
    void Serialize(cSerializer& serializer);
    /// Takes over what `above` sets, and adds its tags.
    void Overlay(const sAmbientRegion& above);

    bool setSound = false;
    bool setReverb = false;
    bool setDefault = false; ///< It applies everywhere, under all other regions.
    std::string sound;
    std::string reverb;
    std::uint32_t priority = 0;
    cTagSet tags;
    SimRegion region;

private:
    /// Its fields as level data and saved games name them, in the order that a save keeps.
    template <class Visit>
    void VisitFields(Visit visit);
};

/// A loop that plays while the listener is inside, as loud as the corners say.
struct sSoundRegion
{
    void Load(const LuaObject& lua);
    void Serialize(cSerializer& serializer);
    float GetVolume(Vect2 point) const;

    std::string sound;
    cHashedString key; ///< Regions of one sound share one loop.
    std::string endSound;
    SimRegion region;
    cTagSet tags;
    float volumeTopLeft = 1.0f;
    float volumeTopRight = 1.0f;
    float volumeBottomLeft = 1.0f;
    float volumeBottomRight = 1.0f;

private:
    /// The fields that level data sets as they are, which a save keeps after the sound and its key.
    template <class Visit>
    void VisitFields(Visit visit);
};

} // namespace Sim
