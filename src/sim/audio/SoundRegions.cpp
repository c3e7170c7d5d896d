#include "sim/audio/SoundRegions.h"

#include "util/LuaObject.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Sim
{
namespace
{

float FractionOf(float offset, float size)
{
    return size != 0.0f ? std::clamp(offset / size, 0.0f, 1.0f) : 0.0f;
}

} // namespace

template <class Visit>
void sAmbientRegion::VisitFields(Visit visit)
{
    visit("setsound", setSound);
    visit("setreverb", setReverb);
    visit("setdefault", setDefault);
    visit("sound", sound);
    visit("reverb", reverb);
    visit("priority", priority);
    visit("tags", tags);
    visit("region", region);
}

void sAmbientRegion::Load(const LuaObject& lua)
{
    VisitFields([&lua](const char* name, auto& field) { lua.Get(name, field); });
}

void sAmbientRegion::Serialize(cSerializer& serializer)
{
    VisitFields([&serializer](const char* name, auto& field) { serializer.Serialize(name, field); });
}

void sAmbientRegion::Overlay(const sAmbientRegion& above)
{
    setSound |= above.setSound;
    setReverb |= above.setReverb;
    if (above.setSound)
        sound = above.sound;
    if (above.setReverb)
        reverb = above.reverb;
    tags.AddAll(above.tags);
}

template <class Visit>
void sSoundRegion::VisitFields(Visit visit)
{
    visit("endsound", endSound);
    visit("region", region);
    visit("tags", tags);
    visit("voltl", volumeTopLeft);
    visit("voltr", volumeTopRight);
    visit("volbl", volumeBottomLeft);
    visit("volbr", volumeBottomRight);
}

void sSoundRegion::Load(const LuaObject& lua)
{
    lua.Get("sound", sound);
    key = cHashedString("SoundRegion." + sound);
    VisitFields([&lua](const char* name, auto& field) { lua.Get(name, field); });
}

void sSoundRegion::Serialize(cSerializer& serializer)
{
    serializer.Serialize("sound", sound);
    serializer.Serialize("key", key);
    VisitFields([&serializer](const char* name, auto& field) { serializer.Serialize(name, field); });
}

/// A circle's size is its radius, so it has its top-right volume from the centre on.
float sSoundRegion::GetVolume(Vect2 point) const
{
    const Vect2 offset = point - region.GetBounds().min;
    const float across = FractionOf(offset.x, region.size.x);
    const float top = volumeTopLeft + (volumeTopRight - volumeTopLeft) * across;
    const float bottom = volumeBottomLeft + (volumeBottomRight - volumeBottomLeft) * across;
    return bottom + (top - bottom) * FractionOf(offset.y, region.size.y);
}

} // namespace Sim
