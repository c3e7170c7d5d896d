#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/textures/TextureCompilers.h"
#include "resources/HWTexture.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{

using namespace ContentBuild;

// Two pixels: opaque red, then half-clear blue.
constexpr std::uint8_t kTwoPixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
    0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x42, 0x0D, 0x00, 0x0F, 0x7A, 0x03,
    0x7E, 0x77, 0xE9, 0x7F, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

class TextureSources : public testing::Test
{
protected:
    sBuildReport Build() const
    {
        const sCompiler compilers[] = {{".tex.png", CompileTexturePicture}, {".tex.lua", CompileTexture}};
        return BuildContent({content.DataFolder(), out, "1"}, compilers);
    }

    std::unique_ptr<HWTexture> Read(const std::string& path) const
    {
        std::ifstream file(out / path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        BinaryReader reader(bytes);
        return HWTexture::CreateFromMemory(path, reader);
    }

    TestFiles content;
    std::filesystem::path out = content.Root() / "out";
};

TEST_F(TextureSources, APictureOrATextureSourceBecomesATextureOfItsFormatAndLevels)
{
    content.Write("art/two.tex.png", kTwoPixelPng);
    content.Write("art/block.tex.lua", R"(svg = '<rect width="8" height="4" fill="#fff"/>'  size = { 8, 4 }
                                         format = "dxt1"  mips = false)");
    content.Write("art/small.tex.lua", "file = 'two.tex.png'  format = 'a8'");
    ASSERT_EQ(Build().errors, std::vector<std::string>{});

    const auto two = Read("art/two.tex");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->format, PixelFormat::A8R8G8B8);
    ASSERT_EQ(two->levels.size(), 2u);
    EXPECT_EQ(std::vector<std::uint8_t>(two->levels[0].pixels.begin(), two->levels[0].pixels.begin() + 4),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));

    const auto block = Read("art/block.tex");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->format, PixelFormat::DXT1);
    ASSERT_EQ(block->levels.size(), 1u);
    EXPECT_EQ(block->levels[0].pixels.size(), 16u);

    const auto small = Read("art/small.tex");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->format, PixelFormat::A8);
    EXPECT_EQ(small->levels.size(), 2u);
}

TEST_F(TextureSources, AFormatThatIsNotOneOfTheListStopsTheBuildNamingTheListAndWritesNothing)
{
    content.Write("art/bad.tex.lua", "size = { 4, 4 }  svg = ''  format = 'dxt2'");
    EXPECT_EQ(Build().errors, std::vector<std::string>{"art/bad.tex.lua: format: expected one of dxt1, dxt3, dxt5, "
                                                       "xrgb, argb, rgb, l16, a8"});
    EXPECT_FALSE(std::filesystem::exists(out / "art/bad.tex"));
}

} // namespace
