#include "contentbuild/effects/FXCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/effects/FXNodeWriter.h"
#include "contentbuild/textures/BankWriter.h"
#include "contentbuild/textures/TextureCompilers.h"
#include "fx/FXFormat.h"
#include "util/Path.h"

namespace ContentBuild
{
namespace
{

constexpr float kDefaultReach = 256.0f;

/// Particles and scrolling beams use texture coordinates as they are, so every image fills a texture.
std::vector<sBankImage> ReadImages(cBuildJob& job, const std::vector<cSourceValue>& declarations)
{
    std::vector<sBankImage> images;
    for (const cSourceValue& image : declarations)
        if (image.Key() == "image")
        {
            image.AllowOnly({"name", "file", "svg", "size"});
            images.push_back({image["name"].Text(), ReadPicture(job, image), true});
        }
    return images;
}

} // namespace

void CompileFX(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"image", "node"});
    const std::vector<sBankImage> images = ReadImages(job, source.declarations);
    const std::string name(Util::GetFileName(job.Stem()));
    const float reach = source.globals["reach"].Float(kDefaultReach);

    BinaryWriter file;
    file.WriteMagic(FX::kFileMagic);
    file.WriteI32(FX::kFileVersion);
    file.WriteString(name);
    file.WriteVect2({-reach, -reach});
    file.WriteVect2({reach, reach});
    file.WriteF32(source.globals["trail_interval"].Float(0.0f));
    file.WriteF32(source.globals["trail_window"].Float(0.0f));
    file.WriteBool(!images.empty());
    if (!images.empty())
        file.WriteBytes(PackBank(job, job.Stem(), "fx-" + name, images, true).Encode());

    std::vector<const cSourceValue*> nodes;
    for (const cSourceValue& node : source.declarations)
        if (node.Key() == "node")
            nodes.push_back(&node);
    WriteFXTree(file, nodes, images);
    WriteFXTree(file, {}, images);
    job.Write(job.Stem() + ".fx", file.Bytes());
}

} // namespace ContentBuild
