#include "support/gpu/ReferenceImage.h"

#include "support/Folders.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

constexpr int kTolerance = 2;

bool Near(Colour32 a, Colour32 b)
{
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

std::string Compare(const Picture& picture, const Picture& reference)
{
    if (reference.width != picture.width || reference.height != picture.height)
        return Util::Format("the reference is %dx%d", reference.width, reference.height);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const Colour32 want = reference.At(x, y);
            const Colour32 got = picture.At(x, y);
            if (Near(want, got) || wrong++ > 0)
                continue;
            first =
                Util::Format("(%d, %d) is %d %d %d, not %d %d %d", x, y, got.r, got.g, got.b, want.r, want.g, want.b);
        }
    return wrong == 0 ? std::string() : Util::Format("%d pixels differ; the first: %s", wrong, first.c_str());
}

} // namespace

std::string MismatchFromReference(const Picture& picture, const std::string& path)
{
    const std::string file = ContentFolder() + "/../tests/" + path + ".png";
    if (!std::filesystem::exists(file))
    {
        picture.SavePng(file);
        return "made the reference " + file + ": look at it and commit it";
    }
    const std::string mismatch = Compare(picture, Picture::LoadPng(file));
    if (mismatch.empty())
        return mismatch;
    const std::string kept = testing::TempDir() + std::filesystem::path(path).filename().string() + ".png";
    picture.SavePng(kept);
    return path + ": " + mismatch + " (see " + kept + ")";
}
