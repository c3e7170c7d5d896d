#include "contentbuild/effects/FXNodeWriter.h"

#include "contentbuild/core/SourceValue.h"
#include "contentbuild/effects/SourceCurves.h"
#include "contentbuild/textures/BankWriter.h"
#include "fx/nodes/FXNode.h"

#include <array>
#include <cfloat>
#include <set>

namespace ContentBuild
{
namespace
{

using FX::LifetimeMode;
using Math::kDegree;
using Choices = std::initializer_list<std::string_view>;

void WriteHeader(BinaryWriter& file, std::string_view tag, LifetimeMode lifetime, float start, float duration,
                 const cTagSet& tags)
{
    file.WriteMagic(tag);
    file.Write(lifetime);
    file.WriteF32(start);
    file.WriteF32(duration);
    file.WriteCount(tags.size());
    for (const cHashedString name : tags)
        file.Write(name);
}

/// Writes one node, a field at a time, and refuses the keys that no field has asked for.
class cNodeWriter
{
public:
    cNodeWriter(BinaryWriter& file, const cSourceValue& node, std::span<const sBankImage> images)
        : file(file), node(node), images(images)
    {
    }

    void Write();

private:
    const cSourceValue& Key(std::string_view name) { return node[*asked.emplace(name).first]; }
    std::uint32_t Choose(const char* key, Choices choices, std::size_t fallback)
    {
        return static_cast<std::uint32_t>(Key(key).IsNil() ? fallback : Key(key).OneOf(choices));
    }

    void Number(const char* key, float fallback = 0.0f, float unit = 1.0f)
    {
        file.WriteF32(Key(key).Float(fallback) * unit);
    }
    void Flag(const char* key, bool fallback = false) { file.WriteBool(Key(key).Bool(fallback)); }
    void Choice(const char* key, Choices choices, std::size_t fallback = 0)
    {
        file.WriteU32(Choose(key, choices, fallback));
    }
    void Pair(const char* key) { file.WriteVect2(Key(key).Point({})); }
    void Property(const char* key) { ReadFloatProperty(Key(key)).Pack(file); }
    void Keys(const char* key, float unit = 1.0f) { FX::WriteKeys(file, ReadFloatCurve(Key(key), unit)); }

    /// A curve for which no keys would mean nothing to see.
    template <class T>
    void KeysOr(Curve<T> curve, T fallback)
    {
        FX::WriteKeys(file, curve.IsEmpty() ? Curve<T>{{{0.0f, fallback}}} : curve);
    }
    void Colours(const char* key) { KeysOr(ReadColourCurve(Key(key)), kWhite); }

    /// One number, or the least and the most.
    void Range(const char* key, float fallback = 0.0f, float unit = 1.0f)
    {
        const cSourceValue& range = Key(key);
        file.WriteVect2((range.IsTable() ? range.Point() : Vect2{1.0f, 1.0f} * range.Float(fallback)) * unit);
    }

    void Triple(const char* key, float unit = 1.0f)
    {
        const std::span<const cSourceValue> numbers = Key(key).Items();
        for (std::size_t axis = 0; axis < 3; ++axis)
            file.WriteF32(axis < numbers.size() ? numbers[axis].Float() * unit : 0.0f);
    }

    void Children()
    {
        const std::span<const cSourceValue> children = node.Items().subspan(1);
        file.WriteCount(children.size());
        for (const cSourceValue& child : children)
            cNodeWriter(file, child, images).Write();
    }

    void RenderBody(bool forParticles = false)
    {
        constexpr std::string_view kShaders[] = {FX::kDefaultShader, FX::kErosionShader, FX::kParticleShader,
                                                 FX::kParticleErodeShader};
        file.WriteString(
            kShaders[Choose("shader", {"default", "erosion", "particle", "particle_erode"}, forParticles ? 2 : 0)]);
        file.WriteI32(Key("technique").Int(0));
        ReadColourProperty(Key(forParticles ? "tint" : "colour")).Pack(file);
        for (const char* key : {"erosion", "parameter1", "parameter2"})
            Property(key);
        Choice("blend", {"alpha", "add", "refract", "multiply"});
        Keys("depth");
        Image();
    }

    void Image()
    {
        const cSourceValue& image = Key("image");
        file.WriteCount(image.IsNil() ? 0 : 1);
        if (image.IsNil())
            return;
        if (std::ranges::count(images, image.Text(), &sBankImage::name) == 0)
            image.Fail("there is no such image");
        file.WriteString(FX::kStaticTextureKind);
        file.WriteString(image.Text());
    }

    void Reference() { file.WriteString(Key("effect").Text()); }

    void Transform()
    {
        for (const char* key : {"x", "y", "z"})
            Keys(key);
        for (const char* key : {"angle", "angle_x", "angle_y"})
            Keys(key, kDegree);
        for (const char* key : {"scale_x", "scale_y", "scale"})
            KeysOr(ReadFloatCurve(Key(Key(key).IsNil() ? "scale" : key)), 1.0f);
        Children();
    }

    void Move()
    {
        Keys("x");
        Keys("y");
        Keys("angle", kDegree);
        Children();
    }

    void Orbit()
    {
        Number("radius", 10.0f);
        Number("period", 1.0f);
        file.WriteBool(false);
        Flag("reverse");
        Children();
    }

    void Path()
    {
        Number("step");
        Number("speed");
        Children();
    }

    void Billboard()
    {
        RenderBody();
        Choice("facing", {"none", "about_x", "about_y", "about_z", "plane"}, 4);
        Sizes();
    }

    void Sizes()
    {
        for (const char* key : {"width", "height"})
            Property(Key(key).IsNil() ? "size" : key);
        Property("size_variation");
        Property("size_variation");
    }

    void Ring()
    {
        RenderBody();
        Triple("tilt", kDegree);
        Number("density", 4.0f);
        Keys("radius");
        Keys("half_width");
        Flag("map_segments", true);
    }

    void Trail()
    {
        RenderBody();
        file.WriteU32(0);
        Number("length");
        Keys("width");
        file.WriteCount(0);
        Colours("colour_along");
        Keys("width_along");
    }

    void Text()
    {
        RenderBody();
        file.WriteVect2(Key("box").Point({1024.0f, FLT_MAX}));
        Choice("align", {"left", "right", "centre"}, 2);
        Choice("vertical_align", {"top", "bottom", "centre"});
        file.WriteString(Key("font").Text());
        Number("size", 24.0f);
        const std::string& text = Key("text").Text();
        const bool isNamed = text.starts_with('#');
        file.WriteBool(!isNamed);
        if (isNamed)
            file.Write(std::array<std::uint32_t, 4>{cHashedString(text.substr(1)).value});
        else
            file.WriteString(text);
    }

    void Anim()
    {
        RenderBody();
        for (const char* key : {"scale_x", "scale_y"})
            Keys(Key(key).IsNil() ? "scale" : key);
        file.WriteString(Key("canim").Text());
        file.WriteString(Key("animation").Text("character"));
        file.WriteCount(Key("extra_canims").Items().size());
        for (const cSourceValue& extra : Key("extra_canims").Items())
            file.WriteString(extra.Text());
    }

    void SpawnShape()
    {
        Choice("shape", {"point", "circle", "rectangle", "sphere", "box"});
        const std::uint32_t direction =
            Choose("direction", {"cone", "inward", "outward", "tilted_outward", "tilted_inward"}, 0);
        file.WriteU32(direction);
        Flag("edge");
        Property("radius");
        Triple("half_size");
        const bool isTilted = direction >= 3;
        file.WriteF32(isTilted ? std::cos(Key("tilt").Float() * kDegree) : Key("spread").Float(360.0f) * kDegree);
        Number("heading", 90.0f, kDegree);
        Number("polar", 90.0f, kDegree);
    }

    void Particles()
    {
        RenderBody(true);
        SpawnShape();
        Property("rate");
        Property("speed");
        Range("speed_offset");
        Flag("local_space");
        Triple("acceleration");
        Number("drag");
        Range("life", 1.0f);
        ReadColourProperty(Key("colour")).Pack(file);
        file.WriteBool(!Key("stretch").IsNil());
        Number("stretch", 1.0f);
        Range("spin", 0.0f, kDegree);
        Range("angle", 0.0f, kDegree);
        file.WriteU32(0);
        Sizes();
    }

    void Beam()
    {
        RenderBody();
        Keys("half_width");
        Keys(Key("end_half_width").IsNil() ? "half_width" : "end_half_width");
        Colours("start_colour");
        Colours("end_colour");
        file.WriteI32(Key("subdivision").Int(0));
        Pair("scroll");
        Pair("offset");
        Choice("shape", {"straight", "curve", "staircase"});
        Number("window");
        Number("speed");
    }

    BinaryWriter& file;
    const cSourceValue& node;
    std::span<const sBankImage> images;
    std::set<std::string, std::less<>> asked;
};

void cNodeWriter::Write()
{
    struct sKind
    {
        std::string_view name;
        std::string_view tag;
        void (cNodeWriter::*writeBody)();
        LifetimeMode lifetime = LifetimeMode::Finite;
    };
    using W = cNodeWriter;
    constexpr LifetimeMode kHolder = LifetimeMode::WhileChildrenLive;
    static constexpr sKind kKinds[] = {
        {"group", "ROOT", &W::Children, kHolder},
        {"effect", "XREF", &W::Reference, kHolder},
        {"transform", "TRAN", &W::Transform, kHolder},
        {"move", "TRN2", &W::Move, kHolder},
        {"orbit", "CIRC", &W::Orbit, kHolder},
        {"target", "TARG", &W::Children, kHolder},
        {"path", "PATH", &W::Path, kHolder},
        {"billboard", "BILL", &W::Billboard},
        {"ring", "RING", &W::Ring},
        {"trail", "TAIL", &W::Trail},
        {"text", "TEXT", &W::Text},
        {"anim", "ANIM", &W::Anim},
        {"particles", "PTCL", &W::Particles},
        {"beam", "BEAM", &W::Beam},
    };
    const sKind* kind = std::ranges::find(kKinds, node.At(0).Text(), &sKind::name);
    if (kind == std::end(kKinds))
        node.At(0).Fail("there is no such kind of node");

    cTagSet tags;
    tags.FromString(Key("tags").Text(""));
    const auto lifetime =
        LifetimeMode(Choose("lifetime", {"finite", "timeless", "loop", "children"}, std::size_t(kind->lifetime)));
    WriteHeader(file, kind->tag, lifetime, Key("start").Float(0.0f), Key("duration").Float(1.0f), tags);
    (this->*kind->writeBody)();

    for (const cSourceValue& field : node.Fields())
        if (!asked.contains(field.Key()))
            field.Fail("this kind of node has no such key");
}

} // namespace

void WriteFXTree(BinaryWriter& file, std::span<const cSourceValue* const> nodes, std::span<const sBankImage> images)
{
    WriteHeader(file, "ROOT", LifetimeMode::WhileChildrenLive, 0.0f, 1.0f, {});
    file.WriteCount(nodes.size());
    for (const cSourceValue* node : nodes)
        cNodeWriter(file, *node, images).Write();
}

} // namespace ContentBuild
