#include "contentbuild/textures/TextureCompilers.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/textures/BankWriter.h"
#include "contentbuild/textures/TextureWriter.h"
#include "util/Path.h"
#include "util/StringUtil.h"

namespace ContentBuild
{
namespace
{

sImage ReadPictureFile(cBuildJob& job, const std::string& path, Vect2 size = {})
{
    const std::string bytes = job.Read(path);
    return path.ends_with(".png") ? DecodePng(bytes) : RenderSvg(bytes, int(size.x), int(size.y));
}

PixelFormat ReadFormat(const cSourceValue& format)
{
    if (format.IsNil())
        return PixelFormat::A8R8G8B8;
    return PixelFormat(format.OneOf({"dxt1", "dxt3", "dxt5", "xrgb", "argb", "rgb", "l16", "a8"}));
}

} // namespace

sImage ReadPicture(cBuildJob& job, const cSourceValue& picture)
{
    if (picture.Has("file"))
        return ReadPictureFile(job, job.Sibling(picture["file"].Text()), picture["size"].Point({}));

    const Vect2 size = picture["size"].Point();
    const std::string document =
        Util::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">%s</svg>)", size.x, size.y,
                     picture["svg"].Text().c_str());
    try
    {
        return RenderSvg(document);
    }
    catch (const cContentError& error)
    {
        picture["svg"].Fail(error.what());
    }
}

void CompileTexturePicture(cBuildJob& job)
{
    job.Write(job.Stem() + ".tex",
              EncodeTexture(ReadPictureFile(job, job.SourcePath()), PixelFormat::A8R8G8B8, kAllLevels));
}

void CompileTexture(cBuildJob& job)
{
    const cSourceValue source = RunLuaSource(job).globals;
    const int levels = source["mips"].Bool(true) ? kAllLevels : 1;
    job.Write(job.Stem() + ".tex", EncodeTexture(ReadPicture(job, source), ReadFormat(source["format"]), levels));
}

void CompileBank(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"image"});
    std::vector<sBankImage> images;
    for (const cSourceValue& image : source.declarations)
    {
        image.AllowOnly({"name", "alone", "file", "svg", "size"});
        images.push_back({image["name"].Text(), ReadPicture(job, image), image["alone"].Bool(false)});
    }

    const std::string name = source.globals["name"].Text(Util::GetFileName(job.Stem()));
    job.Write(job.Stem() + ".tex.bank", PackBank(job, job.Stem(), name, images).Encode());
}

} // namespace ContentBuild
