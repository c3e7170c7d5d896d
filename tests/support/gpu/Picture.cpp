#include "support/gpu/Picture.h"

#include "rendering/device/Device.h"
#include "util/StringUtil.h"

#include <cstdlib>
#include <filesystem>
#include <stb_image_write.h>

namespace
{

Picture Read(const Gpu::Texture& texture)
{
    FGraphics::FlushBatch();
    return {texture.GetWidth(), texture.GetHeight(), texture.ReadPixels()};
}

} // namespace

Picture Picture::OfBackBuffer()
{
    return Read(*FGraphics::Device().output.backBuffer);
}

Picture Picture::OfWindow()
{
    FGraphics::DrawToWindow();
    const Gpu::Presenter& presenter = *FGraphics::Device().output.presenter;
    Picture picture{presenter.GetWindowRect().width, presenter.GetWindowRect().height, presenter.ReadWindow()};
    FGraphics::BindCurrentTargets();
    return picture;
}

Picture Picture::OfTarget(HWTexture& target)
{
    return Read(*FGraphics::GetGpuTexture(&target));
}

Picture Picture::Cut(int left, int top, int cutWidth, int cutHeight) const
{
    Picture cut{.width = cutWidth, .height = cutHeight};
    for (int y = 0; y < cutHeight; ++y)
        for (int x = 0; x < cutWidth; ++x)
            cut.pixels.push_back(At(left + x, top + y));
    return cut;
}

std::string Picture::Mismatch(int x, int y, Colour32 expected, int tolerance) const
{
    const Colour32 found = At(x, y);
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(found.r, expected.r) && near(found.g, expected.g) && near(found.b, expected.b))
        return {};
    return Util::Format("pixel (%d, %d) is (%d, %d, %d), not (%d, %d, %d)", x, y, found.r, found.g, found.b, expected.r,
                        expected.g, expected.b);
}

bool Picture::SavePng(const std::string& hostPath) const
{
    std::vector<Colour32> opaque = pixels;
    for (Colour32& pixel : opaque)
        pixel.a = 255;
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path(), failed);
    return stbi_write_png(hostPath.c_str(), width, height, int(sizeof(Colour32)), opaque.data(), 0) != 0;
}
