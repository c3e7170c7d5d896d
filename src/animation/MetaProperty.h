#pragma once

#include "util/HashedString.h"
#include "util/KeyedPolygon.h"
#include "util/TagSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BinaryReader;

namespace Animation
{

/// A record's four characters, read as a number.
enum class MetaKind : std::uint32_t
{
    Any = 0,
    Actions = 0x5443414D,         ///< "MACT"
    Tags = 0x4741544D,            ///< "MTAG"
    HitRegion = 0x5449484D,       ///< "MHIT"
    CollisionRegion = 0x4C4F434D, ///< "MCOL"
    PEG = 0x56474550,             ///< "PEGV"
};

/// What the simulation makes of a property when it loads: its actions, or its collision geometries.
class MetaAttachment
{
public:
    virtual ~MetaAttachment() = default;
};

/// Something that holds for a span of one label of an animation, or happens at a moment of it.
struct MetaPropertyBase
{
    virtual ~MetaPropertyBase() = default;

    /// The part of the record that is the kind's own.
    virtual void Read(BinaryReader& reader) = 0;

    /// Whether it meets the window [from, to), or holds at `from` when the window is empty.
    bool Meets(float from, float to) const;

    /// 0 at the start and 1 at the end; 0 for a moment.
    float GetProgress(float time) const { return end != start ? (time - start) / (end - start) : 0.0f; }

    MetaKind kind = MetaKind::Any;
    cHashedString label;
    float start = 0.0f; ///< Seconds from the start of the label.
    float end = 0.0f;
    bool firstPassOnly = false; ///< It lapses once the item's state has run its full duration.
    std::unique_ptr<MetaAttachment> attachment;
};

struct MetaPropertyActions : MetaPropertyBase
{
    void Read(BinaryReader& reader) override;

    std::string chunk; ///< Lua that leaves a global table "Action".
};

struct MetaPropertyTags : MetaPropertyBase
{
    void Read(BinaryReader& reader) override;

    cTagSet tags;
};

struct MetaPropertyHitRegion : MetaPropertyBase
{
    void Read(BinaryReader& reader) override;

    std::vector<sKeyedPolygon> polygons; ///< Keyed by progress, all with one number of points.
    cTagSet tags;
};

struct MetaPropertyCollisionRegion : MetaPropertyBase
{
    struct sEdge
    {
        Vect2 from;
        Vect2 to;
        bool passable = false;
        cTagSet tags;
    };

    struct sShape
    {
        float progress = 0.0f;
        std::vector<sEdge> edges;
    };

    void Read(BinaryReader& reader) override;

    /// The index of the shape that holds at a time. There must be one at least.
    std::size_t FindShape(float time) const;

    std::vector<sShape> shapes;
    cHashedString symbol; ///< The one that the item's brush follows.
};

struct MetaPropertyPEG : MetaPropertyBase
{
    void Read(BinaryReader& reader) override;

    cHashedString effect;
};

/// On null, the reader holds the reason.
std::unique_ptr<MetaPropertyBase> ReadMetaProperty(BinaryReader& reader, std::uint32_t version);

} // namespace Animation
