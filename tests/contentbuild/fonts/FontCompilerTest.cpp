#include "contentbuild/fonts/FontCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "rendering/RenderingFixture.h"
#include "rendering/text/TextRenderer.h"
#include "resources/BitmapFontManager.h"
#include "resources/VirtualTexture.h"
#include "support/Folders.h"

namespace
{

class FontCompiler : public RenderingFixture
{
protected:
    const BitmapFont* Build(const std::string& contentFolder, const std::string& name)
    {
        ContentBuild::cBuildJob job(contentFolder, "fonts/" + name + ".font.lua", ".font.lua");
        ContentBuild::CompileFont(job);
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path, bytes);
        return BitmapFontManager::Instance().LoadFont(name);
    }
};

TEST_F(FontCompiler, TheGamesFontsHaveAGlyphForEveryKeyAndButton)
{
    const BitmapFont* keys = Build(ContentFolder(), "mousekeyboard");
    const BitmapFont* pad = Build(ContentFolder(), "xinput");
    ASSERT_TRUE(keys && pad);

    std::wstring glyphs = L"\uE05C\uE05D\uE06C\uE06D\uE06E";
    for (std::uint32_t id = 0; id < 256; ++id)
        Input::AppendKeyGlyph(Input::KeyId(id), glyphs);
    for (const wchar_t code : glyphs)
        EXPECT_TRUE(keys->FindGlyph(code)) << int(code);
    for (auto key = int(Platform::PadKey::A); key <= int(Platform::PadKey::StickLeft); ++key)
        EXPECT_TRUE(pad->FindGlyph(Input::kFirstGlyph + key)) << key;
}

TEST_F(FontCompiler, TextAtAFontsOwnSizeIsSharpAndKerned)
{
    const BitmapFont* font = Build(ContentFolder(), "uifont");
    ASSERT_TRUE(font && font->next);
    EXPECT_LT(font->FindKerning('A', 'V'), 0);

    GetTextRenderer().DrawText({.font = "uifont"_hash, .size = float(font->lineHeight)}, {}, L"R");
    const BitmapFont::Glyph& glyph = *font->FindGlyph('R');
    const Picture page = Picture::OfTarget(*font->page->texture);
    const Picture screen = Picture::OfBackBuffer();
    int solidPixels = 0;
    for (int y = 0; y < glyph.size.y; ++y)
    {
        for (int x = 0; x < glyph.size.x; ++x)
        {
            const int coverage = page.At(int(glyph.position.x) + x, int(glyph.position.y) + y).a;
            ASSERT_NEAR(screen.At(int(glyph.offset.x) + x, int(glyph.offset.y) + y).r, coverage, 2);
            solidPixels += coverage == 255;
        }
    }
    EXPECT_GT(solidPixels, 100);
}

TEST_F(FontCompiler, MistakesInTheSourceAreReported)
{
    for (const char* source : {"face = 'NoSuchFace' sizes = { 16 }", "face = 'DejaVuSans' sizes = { 24, 16 }",
                               "face = 'DejaVuSans'", "face = 'DejaVuSans' sizes = { 16 } ranges = { { 9, 70000 } }"})
    {
        files.Write("fonts/bad.font.lua", source);
        EXPECT_THROW(Build(files.DataFolder(), "bad"), ContentBuild::cContentError) << source;
    }
}

} // namespace
