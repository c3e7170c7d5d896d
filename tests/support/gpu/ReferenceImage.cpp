#include "support/gpu/ReferenceImage.h"

#include "contentbuild/textures/Image.h"
#include "support/Folders.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

constexpr int kTolerance = 2;

std::string ReferencePath(const std::string& folder, const std::string& name)
{
    return ContentFolder() + "/../tests/" + folder + "/" + name + ".png";
}

bool Near(Colour32 a, Colour32 b)
{
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

std::string Compare(const Picture& picture, const ContentBuild::sImage& reference)
{
    if (reference.width != picture.width || reference.height != picture.height)
        return Util::Format("the reference is %dx%d", reference.width, reference.height);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const Colour32 want = reference.pixels[std::size_t(y) * reference.width + std::size_t(x)];
            const Colour32 got = picture.At(x, y);
            if (Near(want, got) || wrong++ > 0)
                continue;
            first =
                Util::Format("(%d, %d) is %d %d %d, not %d %d %d", x, y, got.r, got.g, got.b, want.r, want.g, want.b);
        }
    return wrong == 0 ? std::string() : Util::Format("%d pixels differ; the first: %s", wrong, first.c_str());
}

} // namespace

std::string MismatchFromReference(const Picture& picture, const std::string& folder, const std::string& name)
{
    const std::string path = ReferencePath(folder, name);
    if (!std::filesystem::exists(path))
    {
        if (!picture.SavePng(path))
            return "there is no reference " + path + ", and it could not be written";
        return "made the reference " + path + ": look at it and commit it";
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string mismatch = Compare(picture, ContentBuild::DecodePng(bytes.str()));
    if (!mismatch.empty())
        picture.SavePng(testing::TempDir() + name + ".png");
    return mismatch.empty() ? mismatch : name + ": " + mismatch + " (see " + testing::TempDir() + name + ".png)";
}
