#include "contentbuild/textures/TextureWriter.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureManager.h"
#include "support/Corruption.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/ReferenceText.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view kDescription = R"(<FONT>
    <Common LINEHEIGHT="32" scaleW="64" scaleH="32.0"/>
    <pages><page file="first.png"/><page file="second.png"/></pages>
    <chars><char id="66" x="1" xadvance="9"/><char id="65" x="2"/><char x="3"/><char id="66" y="4"/></chars>
    <kernings><kerning first="66" second="65" amount="-2"/><kerning first="65"/><kerning first="66" amount="3"/>
    </kernings>
</FONT>)";

/// A font of one glyph, "a", with more XML inside its font element.
std::string FontFile(int lineHeight, std::string_view more = "")
{
    return Util::Format("<font><common lineHeight='%d' base='%d' scaleW='64' scaleH='64'/><pages><page file='first'/>"
                        "</pages><chars><char id='97' width='8' xadvance='9'/></chars>%.*s</font>",
                        lineHeight, lineHeight, int(more.size()), more.data());
}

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
    EXPECT_EQ(font->FindKerning('B', 'A'), 3);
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
        files.Write("fonts/" + name + suffix + ".fnt", FontFile(height));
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

TEST_F(Fonts, OnlyANonzeroCharwrapWrapsAtAnyCharacter)
{
    const struct
    {
        std::string_view info;
        bool charWrap;
    } cases[] = {{"", false},
                 {"<info outline='1'/>", false},
                 {"<info charwrap='0'/>", false},
                 {"<info charwrap='word'/>", false},
                 {"<info CharWrap='1'/>", true},
                 {"<info charwrap='-2'/>", true}};
    for (const auto& c : cases)
    {
        files.Write("fonts/wrap.fnt", FontFile(16, c.info));
        const std::unique_ptr<BitmapFont> font = BitmapFont::ReadFnt("wrap", "fonts/wrap.fnt");
        ASSERT_TRUE(font) << c.info;
        EXPECT_EQ(font->charWrap, c.charWrap) << c.info;
    }
}

TEST_F(Fonts, AFractionIsReadAtDoublePrecisionThenNarrowed)
{
    // Just past halfway between 1 and the next float: read straight into a float, it would round up.
    files.Write("fonts/fraction.fnt", FontFile(16, "<info outline='1.0000000596046447753906251'/>"));
    const std::unique_ptr<BitmapFont> font = BitmapFont::ReadFnt("fraction", "fonts/fraction.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->outline, 1.0f);
}

TEST_F(Fonts, AnIntegerIsReadWholeHoweverItIsWrittenAndItsFractionDropped)
{
    for (const auto& [amount, read] : {std::pair{"-3", -3}, {"2.9", 2}, {"-2.5e1", -25}, {"1e3", 1000}, {"+4 px", 4}})
    {
        files.Write(
            "fonts/kerned.fnt",
            FontFile(16, Util::Format("<kernings><kerning first='97' second='97' amount='%s'/></kernings>", amount)));
        const std::unique_ptr<BitmapFont> font = BitmapFont::ReadFnt("kerned", "fonts/kerned.fnt");
        ASSERT_TRUE(font) << amount;
        EXPECT_EQ(font->FindKerning('a', 'a'), float(read)) << amount;
    }
}

TEST_F(Fonts, ABadFileIsAFailedLoad)
{
    for (const char* body :
         {"<common lineHeight='9' scaleW='9' scaleH='9'/><pages/>", "<common scaleW='9' scaleH='9'/><pages/><chars/>",
          "<common lineHeight='9' scaleW='0' scaleH='9'/><pages/><chars/>"})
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

// Each copy of a good font is damaged in one place on its third line, and is refused with one line that names the
// file and the fault. The font then ends its variants there, as a missing file would.
TEST_F(Fonts, ADamagedCopyIsRefusedWithOneLineAndEndsTheVariants)
{
    const std::string good = FontFile(16, "\n<kernings>\n<kerning first='97' second='98' amount='-1'/>\n</kernings>");
    const auto damaged = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    const std::string notUtf8 = "a byte that is not UTF-8 on line 3";
    const struct
    {
        std::string text;
        std::string fault;
    } cases[] = {
        {damaged("first='97'", "first='\xC3\x28'"), notUtf8},
        {damaged("first='97'", "first='\xFF'"), notUtf8},
        {damaged("first='97'", "first='\xED\xA0\x80'"), notUtf8},     // A surrogate.
        {damaged("first='97'", "first='\xF4\x90\x80\x80'"), notUtf8}, // Past U+10FFFF.
        {damaged("first='97'", "first='\xE2\x82'"), notUtf8},         // Cut short.
        {damaged("first='97'", "first='\xC0\xB9'"), notUtf8},         // Overlong.
        {damaged("lineHeight='16'", "lineHeight='65552'"),
         "has common lineheight=\"65552\", which is not from 0 to 65535"},
        {damaged("base='16'", "base='-1'"), "has common base=\"-1\", which is not from 0 to 65535"},
        {damaged("id='97'", "id='65633'"), "has char id=\"65633\", which is not from 0 to 65535"},
        {damaged("width='8'", "width='1e39'"), "has char width=\"1e39\", which is not a finite number of 32 bits"},
        {damaged("second='98'", "second='99999999999999999999'"),
         "has kerning second=\"99999999999999999999\", which is not from 0 to 65535"},
        {damaged("amount='-1'", "amount='2147483648'"),
         "has kerning amount=\"2147483648\", which is not from -2147483648 to 2147483647"},
        {damaged("amount='-1'", "amount='1e40'"),
         "has kerning amount=\"1e40\", which is not from -2147483648 to 2147483647"},
        {damaged("amount='-1'", "amount='-1e40'"),
         "has kerning amount=\"-1e40\", which is not from -2147483648 to 2147483647"},
        {damaged("amount='-1'", "amount='nan'"),
         "has kerning amount=\"nan\", which is not from -2147483648 to 2147483647"},
        {damaged("id='97'", "id='6.6e4'"), "has char id=\"6.6e4\", which is not from 0 to 65535"},
        {damaged("width='8'", "width='-inf'"), "has char width=\"-inf\", which is not a finite number of 32 bits"},
        {good + "<!--" + std::string(BitmapFont::kLargestFileBytes - good.size() - 6, ' ') + "-->",
         "has 8388609 bytes, more than the 8388608 that it may have"},
    };
    files.Write("fonts/shortr1.fnt", good);
    for (const auto& c : cases)
    {
        files.Write("fonts/shortr2.fnt", c.text);
        const LogCapture log;
        const BitmapFont* font = fonts.LoadFont("short");
        ASSERT_TRUE(font) << c.fault;
        EXPECT_FALSE(font->next) << c.fault;
        ASSERT_EQ(log.errors.size(), 1u) << log.Text();
        EXPECT_EQ(log.Count("'fonts/shortr2.fnt'"), 1) << log.Text();
        EXPECT_EQ(log.Count(c.fault), 1) << log.Text();
        fonts.Release("short"_hash);
    }
    EXPECT_EQ(textures.LoadedCount(), 0u);
}

/// Every field of a font: a line of its measures, then a line for each glyph and for each kerning pair.
std::string Describe(const BitmapFont& font, const Rendering::TextureManager& textures)
{
    const std::string page = "fonts/" + font.name + ".tex";
    const bool ownPage = font.page && font.page == textures.GetById(cHashedString(page));
    std::string text =
        Util::Format("%s: line height %u, base %u, outline %g, page %gx%g %s, charwrap %d\n", font.name.c_str(),
                     unsigned(font.lineHeight), unsigned(font.base), font.outline, font.pageSize.x, font.pageSize.y,
                     ownPage ? page.c_str() : "(another)", int(font.charWrap));
    text += "  glyphs (code: x y width height xoffset yoffset xadvance)\n";
    std::vector<std::uint32_t> codes;
    for (std::uint32_t code = 0; code <= 0xFFFF; ++code)
        if (const BitmapFont::Glyph* glyph = font.FindGlyph(code))
        {
            codes.push_back(code);
            text += Util::Format("  %u: %g %g %g %g %g %g %g\n", code, glyph->position.x, glyph->position.y,
                                 glyph->size.x, glyph->size.y, glyph->offset.x, glyph->offset.y, glyph->advance);
        }
    text += "  kernings (first second: amount)\n";
    for (const std::uint32_t first : codes)
        for (const std::uint32_t second : codes)
            if (const float amount = font.FindKerning(first, second); amount != 0.0f)
                text += Util::Format("  %u %u: %g\n", first, second, amount);
    return text;
}

TEST_F(Fonts, TheShippedFontsReadAsTheyAlwaysHave)
{
    ASSERT_TRUE(Util::MountFS("/", BuiltDataFolder()));
    const std::vector<std::string> names = Util::ListFiles("fonts", "fnt");
    ASSERT_GE(names.size(), 13u);
    std::string described;
    for (const std::string& name : names)
    {
        const std::string path = "fonts/" + name;
        const std::unique_ptr<BitmapFont> font = BitmapFont::ReadFnt(std::string(Util::RemoveExtension(name)), path);
        ASSERT_TRUE(font) << path;
        described += Describe(*font, textures);
    }
    EXPECT_EQ(MismatchFromReferenceText(described, "resources/shipped_fonts.txt"), "");
    Util::UnmountFS(BuiltDataFolder());
}

} // namespace
