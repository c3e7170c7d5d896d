#include "contentbuild/textures/TextureWriter.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureManager.h"
#include "support/Corruption.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/BlockFont.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view kDescription = R"(<FONT>
    <Common LINEHEIGHT="65568" scaleW="64" scaleH="32.0"/>
    <pages><page file="first.png"/><page file="second.png"/></pages>
    <chars><char id="66" x="1" xadvance="9"/><char id="65" x="2"/><char x="3"/><char id="66" y="4"/></chars>
    <kernings><kerning first="66" second="65" amount="-2"/><kerning first="65"/></kernings>
</FONT>)";

class Fonts : public testing::Test
{
protected:
    Fonts()
    {
        for (const char* page : {"fonts/first.tex", "fonts/second.tex"})
            files.Write(page, ContentBuild::EncodeTexture({4, 4}));
    }

    TestFiles files;
    Rendering::TextureManager textures;
    BitmapFontManager fonts;
};

TEST_F(Fonts, LaterEntriesReplaceEarlierOnesAndSomeValuesCarryOver)
{
    files.Write("fonts/plain.fnt", kDescription);
    const BitmapFont* font = fonts.LoadFont("plain");
    ASSERT_TRUE(font);

    EXPECT_EQ(font->lineHeight, 32);
    EXPECT_EQ(font->FindGlyph('A')->advance, 9);
    EXPECT_EQ(font->FindGlyph('B')->position, (Vect2{0, 4}));
    EXPECT_FALSE(font->FindGlyph(0) || font->FindGlyph(0x10000 + 'A'));
    EXPECT_EQ(font->FindKerning('A', 'A'), -2);
    EXPECT_EQ(font->FindKerning('A', 'B'), 0);

    EXPECT_EQ(font->page, textures.GetById("fonts/second.tex"_hash));
    EXPECT_EQ(textures.LoadedCount(), 1u);
    fonts.Release("plain"_hash);
    EXPECT_EQ(textures.LoadedCount(), 0u);
}

TEST_F(Fonts, TheVariantSuitsTheSizeOnTheScreen)
{
    const std::string name = "a_font_whose_name_is_rather_long";
    for (const auto& [suffix, height] : {std::pair{"", 10}, {"r1", 24}, {"r2", 32}, {"r3", 48}, {"r5", 60}})
        sBlockFont{name + suffix, height, 'a', 'a'}.Write(files);
    ASSERT_TRUE(fonts.LoadFont(name));

    const auto chosen = [&](float size, Vect2 viewport = {1280, 720}) {
        return fonts.FindFontForSize(cHashedString(name), size, viewport)->lineHeight;
    };
    for (const auto& [size, height] : {std::pair{8, 24}, {26, 24}, {27, 32}, {35, 32}, {36, 48}, {99, 48}})
        EXPECT_EQ(chosen(float(size)), height) << size;
    EXPECT_EQ(chosen(20, {1920, 1080}), 32);
    EXPECT_EQ(chosen(26, {1366, 720}), 32);
    EXPECT_EQ(fonts.FindFontForSize("absent"_hash, 20, {1280, 720}), nullptr);
}

TEST_F(Fonts, ABadFileIsAFailedLoad)
{
    for (const char* body :
         {"<common lineHeight='9' scaleW='9' scaleH='9'/><pages/>", "<common scaleW='9' scaleH='9'/><pages/><chars/>",
          "<common lineHeight='9' scaleW='0' scaleH='9'/><pages/><chars/>",
          "<common lineHeight='9' scaleW='9' scaleH='nan'/><pages/><chars/>"})
    {
        files.Write("fonts/bad.fnt", "<font>" + std::string(body) + "</font>");
        EXPECT_FALSE(fonts.LoadFont("bad")) << body;
    }

    // A variant that is not XML is one line of the log, naming it; then the font goes on as if it were missing.
    files.Write("fonts/damagedr1.fnt", ReadTestsFile("util/unfinished_characters.xml"));
    {
        const LogCapture log;
        EXPECT_FALSE(fonts.LoadFont("damaged"));
        EXPECT_EQ(log.Count("'fonts/damagedr1.fnt'"), 1) << log.Text();
        EXPECT_EQ(log.Count("Failed to load resource 'damaged' [fonts/damaged.fnt]"), 1) << log.Text();
        EXPECT_EQ(log.errors.size(), 2u) << log.Text();
    }

    const std::vector<std::uint8_t> good(kDescription.begin(), kDescription.end());
    ExpectSurvivesCorruption(good,
                             [&](std::span<const std::uint8_t> bytes) {
                                 files.Write("fonts/bad.fnt", bytes);
                                 return BitmapFont::ReadFnt("bad", "fonts/bad.fnt") != nullptr;
                             },
                             {.truncationsMustFail = false, .mutations = 300});
    EXPECT_EQ(textures.LoadedCount(), 0u);
}

} // namespace
