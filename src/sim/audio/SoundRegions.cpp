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

void sAmbientRegion::Load(const LuaObject& lua)
{
    lua.Get("setsound", setSound);
    lua.Get("setreverb", setReverb);
    lua.Get("setdefault", setDefault);
    lua.Get("sound", sound);
    lua.Get("reverb", reverb);
    lua.Get("priority", priority);
    lua.Get("tags", tags);
    lua.Get("region", region);
}

void sAmbientRegion::Serialize(cSerializer& serializer)
{
    serializer.Serialize("setsound", setSound);
    serializer.Serialize("setreverb", setReverb);
    serializer.Serialize("setdefault", setDefault);
    serializer.Serialize("sound", sound);
    serializer.Serialize("reverb", reverb);
    serializer.Serialize("priority", priority);
    serializer.Serialize("tags", tags);
    serializer.Serialize("region", region);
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

void sSoundRegion::Load(const LuaObject& lua)
{
    lua.Get("sound", sound);
    key = cHashedString("SoundRegion." + sound);
    lua.Get("endsound", endSound);
    lua.Get("region", region);
    lua.Get("tags", tags);
    lua.Get("voltl", volumeTopLeft);
    lua.Get("voltr", volumeTopRight);
    lua.Get("volbl", volumeBottomLeft);
    lua.Get("volbr", volumeBottomRight);
}

void sSoundRegion::Serialize(cSerializer& serializer)
{
    serializer.Serialize("sound", sound);
    serializer.Serialize("key", key);
    serializer.Serialize("endsound", endSound);
    serializer.Serialize("region", region);
    serializer.Serialize("tags", tags);
    serializer.Serialize("voltl", volumeTopLeft);
    serializer.Serialize("voltr", volumeTopRight);
    serializer.Serialize("volbl", volumeBottomLeft);
    serializer.Serialize("volbr", volumeBottomRight);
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
