#include "contentbuild/animation/RigCompiler.h"

#include "contentbuild/animation/CanimWriter.h"
#include "contentbuild/animation/MetaWriter.h"
#include "contentbuild/animation/Rig.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/textures/BankWriter.h"
#include "contentbuild/textures/TextureCompilers.h"
#include "util/AABB.h"
#include "util/Path.h"
#include "util/StringUtil.h"

#include <cmath>

namespace ContentBuild
{
namespace
{

constexpr int kDefaultFps = 30;
constexpr float kDefaultPixelsPerUnit = 2.0f;

AABB ReadBox(const cSourceValue& box)
{
    const AABB bounds{{box.At(0).Float(), box.At(1).Float()}, {box.At(2).Float(), box.At(3).Float()}};
    if (bounds.GetSize().x <= 0.0f || bounds.GetSize().y <= 0.0f)
        box.Fail("must be { left, bottom, right, top }");
    return bounds;
}

/// Draws SVG elements that are given in the sprite's own space: world units, y up.
sImage DrawInBox(const cSourceValue& svg, const AABB& box, float pixelsPerUnit)
{
    const Vect2 size = box.GetSize();
    const std::string document = Util::Format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" preserveAspectRatio="none">)svg"
        R"svg(<g transform="scale(1 -1)">%s</g></svg>)svg",
        box.min.x, -box.max.y, size.x, size.y, svg.Text().c_str());
    try
    {
        return RenderSvg(document, int(std::ceil(size.x * pixelsPerUnit)), int(std::ceil(size.y * pixelsPerUnit)));
    }
    catch (const cContentError& error)
    {
        svg.Fail(error.what());
    }
}

sSpriteSource ReadSprite(cBuildJob& job, const cSourceValue& source, int fps, std::vector<sBankImage>& images)
{
    source.AllowOnly({"name", "box", "resolution", "alone", "cells", "svg", "file", "size"});
    const AABB box = ReadBox(source["box"]);
    const float pixelsPerUnit = source["resolution"].Float(kDefaultPixelsPerUnit);

    sSpriteSource sprite{.name = source["name"].Text(), .fps = fps};
    int frame = 0;
    for (const cSourceValue& cell : source.Has("cells") ? source["cells"].Items() : std::span(&source, 1))
    {
        const bool drawn = cell.Has("svg") || cell.Has("file");
        const std::string image = drawn ? sprite.name + "-" + std::to_string(sprite.cells.size()) : "";
        if (drawn)
            images.push_back({image,
                              cell.Has("svg") ? DrawInBox(cell["svg"], box, pixelsPerUnit) : ReadPicture(job, cell),
                              source["alone"].Bool(false)});

        sprite.cells.push_back({image, box.GetSize(), box.GetCentre(), frame, cell["frames"].Int(1)});
        frame += sprite.cells.back().duration;
    }
    return sprite;
}

void WriteMetadata(cBuildJob& job, const std::string& name, const std::vector<cSourceValue>& declarations)
{
    BinaryWriter writer;
    bool any = false;
    BeginMetaFile(writer);
    for (const cSourceValue& declaration : declarations)
        if (declaration.Key() == "rig")
            any |= WriteMetaBlock(writer, GetRigName(declaration), declaration["labels"].Items());
    EndMetaFile(writer);
    if (any)
        job.Write("canim-meta/" + name + ".canim-meta", writer.Bytes());
}

} // namespace

void CompileRig(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"sprite", "rig"});
    const int fps = source.globals["fps"].Int(kDefaultFps);
    if (fps < 1 || fps > UINT8_MAX)
        source.globals["fps"].Fail("must be from 1 to 255");

    sCanimFile canim;
    std::vector<sBankImage> images;
    for (const cSourceValue& declaration : source.declarations)
    {
        if (declaration.Key() == "sprite")
            canim.sprites.push_back(ReadSprite(job, declaration, fps, images));
        else
            canim.timelines.push_back(BakeRig(declaration, fps));
    }

    const std::string name(Util::GetFileName(job.Stem()));
    const std::string stem = "canims/" + name + "/" + name;
    job.Write(stem + ".canim", canim.Encode());
    if (!images.empty())
        job.Write(stem + "-textures.tex.bank", PackBank(job, stem, name, images).Encode());
    WriteMetadata(job, name, source.declarations);
}

} // namespace ContentBuild
