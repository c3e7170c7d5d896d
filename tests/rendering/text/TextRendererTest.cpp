#include "rendering/text/TextRenderer.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/fonts/FontCompiler.h"
#include "input/KeyboardInputController.h"
#include "input/PadInputController.h"
#include "rendering/RenderingFixture.h"
#include "rendering/text/GlyphQuads.h"
#include "rendering/text/PlainText.h"
#include "rendering/text/TextEscapes.h"
#include "rendering/text/TextLayout.h"
#include "resources/BitmapFontManager.h"
#include "support/Folders.h"
#include "support/Printers.h"
#include "support/gpu/BlockFont.h"

namespace
{

/// Text hangs from (0, 0), which is the top left of the screen, and every glyph fills a cell of 16 x 32 pixels.
class Text : public RenderingFixture
{
protected:
    Text() { Load({}); }

    cHashedString Load(const sBlockFont& font)
    {
        font.Write(files);
        EXPECT_TRUE(BitmapFontManager::Instance().LoadFont(font.name));
        return cHashedString(font.name);
    }

    /// The first cells of the screen, row by row: the initial of each one's colour, or "." for black.
    static std::string ReadCells()
    {
        const Picture picture = Picture::OfBackBuffer();
        std::string rows;
        for (int y = 16; y < 128; y += 32)
        {
            std::string row;
            for (int x = 8; x < 160; x += 16)
            {
                const Colour32 pixel = picture.At(x, y);
                row += ".rgybmcw"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
            }
            rows += row.substr(0, row.find_last_not_of('.') + 1) + "/";
        }
        return rows.substr(0, rows.find_last_not_of('/') + 1);
    }

    std::string Draw(std::wstring_view text, Vect2 position = {})
    {
        FGraphics::Clear(kBlack);
        renderer.DrawText(params, position, text);
        return ReadCells();
    }

    std::string DrawPlain(std::string_view text, Colour32 box = {})
    {
        FGraphics::Clear(kBlack);
        renderer.DrawString(params.font, {}, {}, text, {255, 255, 255, 255}, box, false);
        return ReadCells();
    }

    ITextRenderer& renderer = GetTextRenderer();
    TextLayoutParams params{.box = {100, 100}, .wrap = WrapMode::Words, .font = "blocks"_hash, .size = 32};
};

TEST_F(Text, LinesBreakAsTheWrapModeSays)
{
    struct sCase
    {
        WrapMode wrap;
        const wchar_t* text;
        const char* cells;
        Vect2 size;
    };
    const sCase cases[] = {
        {WrapMode::Words, L"aaaa bbbb", "wwwww/wwww", {80, 64}},
        {WrapMode::None, L"aaaa bbbb", "wwwwww", {96, 32}},
        {WrapMode::Characters, L"aaaa bbbb", "wwwwww/www", {96, 64}},
        {WrapMode::Words, L"aaaaaaaa", "wwwwww/ww", {96, 64}},
        {WrapMode::None, L"aaaaaaaa\r\nb\n\nc", "wwwwww/w//w", {96, 128}},
        {WrapMode::Words, L"\ta\x4E00", "....w", {16, 32}},
        {WrapMode::Words, L"\n", "", {}},
    };
    for (const sCase& c : cases)
    {
        params.wrap = c.wrap;
        EXPECT_EQ(Draw(c.text), c.cells);
        EXPECT_EQ(renderer.MeasureText(params, c.text), c.size) << c.cells;
    }

    params.box.x = 10;
    EXPECT_EQ(Draw(L"too wide"), "");
}

TEST_F(Text, AnUnwrappedLineEndsAtTheFirstGlyphThatDoesNotFit)
{
    params.font = Load({.name = "narrow", .narrow = "i"});
    params.wrap = WrapMode::None;
    params.box.x = 104; // Six blocks and a narrow one.
    EXPECT_EQ(renderer.MeasureText(params, L"aaaaaaai"), (Vect2{96, 32})) << "the narrow one after the gap";
    EXPECT_EQ(renderer.MeasureText(params, L"aaaaaaai\naaaaaai"), (Vect2{104, 64})) << "the next line starts again";
}

/// The game's own font, in which letters differ in width.
class GameText : public Text
{
protected:
    GameText()
    {
        ContentBuild::cBuildJob job(ContentFolder(), "fonts/uifont.font.lua", ".font.lua");
        ContentBuild::CompileFont(job);
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path, bytes);
        font = BitmapFontManager::Instance().LoadFont("uifont");
        params.font = "uifont"_hash;
    }

    /// How many characters the layout draws, spaces too, and the picture of them.
    std::pair<int, Picture> Lay(std::wstring_view text)
    {
        FGraphics::Clear(kBlack);
        GlyphQuads quads;
        quads.Begin(*font, nullptr);
        TextLayout(params, *font, nullptr, text).LayoutParagraph({0.0f, 0.0f}, quads);
        const int vertices = quads.End();
        return {vertices / 6, Picture::OfBackBuffer()};
    }

    const BitmapFont* font = nullptr;
};

/// The notice of a scroll found: its texts at its sizes and width, as it lays them out and unwrapped. A line that is
/// cut ends at a whole glyph, with nothing after it; a wrapped one keeps every letter.
TEST_F(GameText, TheScrollNoticesTextsKeepEveryLetterOfTheWordsTheyShow)
{
    ASSERT_TRUE(font);
    constexpr float kNoticeTextWidth = 0.41f * 1280.0f;
    const struct
    {
        float size;
        const wchar_t* text;
    } texts[] = {
        {22, L"A torn page of accounts: someone has been paying the watch."},
        {22, L"A note left by the furnace, about the hours the watch keeps."},
        {16, L"Read it again from the pause menu's scrolls."},
    };
    for (const auto& [size, text] : texts)
    {
        params.size = size;
        params.box = {kNoticeTextWidth, 720};
        params.wrap = WrapMode::Words;
        const std::wstring_view whole(text);
        const int lines = int(std::lround(renderer.MeasureText(params, whole).y / size));
        EXPECT_GE(Lay(whole).first, int(whole.size()) - (lines - 1)) << "at most a space lost at a break: " << text;

        params.box.x = kNoticeTextWidth / 2.0f;
        params.wrap = WrapMode::None;
        const auto [drawn, picture] = Lay(whole);
        ASSERT_LT(drawn, int(whole.size())) << text;
        params.box.x = 1280;
        EXPECT_TRUE(picture.pixels == Lay(whole.substr(0, drawn)).second.pixels) << "the first glyphs alone: " << text;
    }
}

TEST_F(Text, AFontCanAskForWrappingAtAnyCharacter)
{
    params.font = Load({.name = "dense", .moreXml = "<info charwrap='1'/>"});
    EXPECT_EQ(Draw(L"aaaa bbbb"), "wwwwww/www");
    EXPECT_EQ(renderer.MeasureText(params, L"aaaa bbbb"), (Vect2{80, 64}));
}

TEST_F(Text, AlignsInItsBox)
{
    params.box = {96, 128};
    params.horizontal = HorizontalAlignment::Right;
    params.vertical = VerticalAlignment::Bottom;
    EXPECT_EQ(Draw(L"aa\nbbbb"), "//....ww/..wwww");

    params.box.y = 100;
    params.horizontal = HorizontalAlignment::Centre;
    params.vertical = VerticalAlignment::Centre;
    Draw(L"aa\nbbbb", {0.9f, 0.9f});
    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.At(32, 18).r, 255);
    EXPECT_EQ(picture.At(31, 18).r + picture.At(32, 17).r, 0);
}

TEST_F(Text, APageShowsTheLinesThatFitItsBox)
{
    constexpr const wchar_t* kFiveLines = L"a\naa\naaa\naaaa\naaaaa";
    params.page = 0;
    EXPECT_EQ(Draw(kFiveLines), "w/ww/www");
    params.page = 1;
    EXPECT_EQ(Draw(kFiveLines), "wwww/wwwww");

    params.page = 0;
    params.lineSpacing = 0;
    EXPECT_EQ(Draw(kFiveLines), "wwwww");
    params.lineSpacing = 1;
    params.box.y = FLT_MAX;
    EXPECT_EQ(Draw(kFiveLines), "w/ww/www/wwww");
}

/// The interface hangs a text from the top of its box, wherever the box lies: a glyph that fits the box's height is
/// drawn there as it is at the top of the screen.
TEST_F(Text, WhetherAGlyphFitsItsBoxDoesNotHangOnWhereTheBoxStands)
{
    Matrix4 up;
    up.SetTranslation({0.0f, -64.0f, 0.0f});
    FGraphics::PushMatrix(FGraphics::MatrixStack::World, up);
    for (const float height : {32.0f, 40.0f, 31.0f})
    {
        params.box.y = height;
        EXPECT_EQ(Draw(L"aa", {0.0f, 64.0f}), height >= 32.0f ? "ww" : "") << height;
    }
    FGraphics::PopMatrix(FGraphics::MatrixStack::World);
}

TEST_F(Text, KerningAndOutlineMoveThePenAndScaleWithTheSize)
{
    params.font =
        Load({.name = "kerned",
              .moreXml = "<info outline='2'/><kernings><kerning first='65' second='86' amount='-6'/></kernings>"});
    params.size = 16;
    EXPECT_EQ(renderer.MeasureText(params, L"VA"), (Vect2{17, 16}));
    EXPECT_EQ(renderer.MeasureText(params, L"AV"), (Vect2{14, 16}));
}

TEST_F(Text, ItsOwnMatricesSpanTheScreenAndItCanBeKeptOnIt)
{
    params.box = {FLT_MAX, FLT_MAX};
    params.keepOnScreen = true;
    FGraphics::SetBlendMode(FGraphics::BlendMode::Additive);
    renderer.Begin(true);
    EXPECT_EQ(Draw(L"aa", {-500, 900}), "ww");
    renderer.End(true);
    EXPECT_EQ(FGraphics::GetBlendMode(), FGraphics::BlendMode::Alpha);

    EXPECT_EQ(PlainText::KeepOnScreen({1100, 10}, {200, 30}), (Vect2{1045, 55}));
    EXPECT_EQ(PlainText::KeepOnScreen({10, 900}, {200, 30}), (Vect2{35, 695}));
}

TEST_F(Text, EscapesDrawTheControllersGlyphsInTheirOwnColours)
{
    Load({.name = "mousekeyboard", .firstCode = 0xE000, .lastCode = 0xE070, .colour = {0, 255, 0, 255}});
    params.colour = {255, 0, 0, 255};
    EXPECT_EQ(Draw(L"a|Xb|?"), "rrrr");

    const Input::KeyboardInputController keyboard;
    params.glyphSource = &keyboard;
    EXPECT_EQ(Draw(L"a|Xb|?"), "rgrrr");

    params.wrap = WrapMode::Characters;
    EXPECT_EQ(Draw(L"aaaaa|LH"), "rrrrr/gg");
}

TEST(TextEscapes, TheLongestNameWinsAndTheControllerChoosesTheGlyphs)
{
    const Input::KeyboardInputController keyboard;
    const Input::PadInputController pad;
    const auto read = [](std::wstring_view text, const Input::ControllerInterface* source) {
        std::wstring glyphs;
        const std::size_t length = ReadEscape(text, source, glyphs);
        return glyphs + std::wstring(text.substr(length));
    };

    EXPECT_EQ(read(L"|$5", nullptr), L"\uE1005");
    EXPECT_EQ(read(L"|BACK!", nullptr), L"!");
    EXPECT_EQ(read(L"|LMB", &keyboard), L"\uE06C");
    EXPECT_EQ(read(L"|LMB", &pad), L" ");
    EXPECT_EQ(read(L"|DP", &pad), L"\uE00F");
    EXPECT_EQ(read(L"|DP", &keyboard),
              read(L"|DU", &keyboard) + read(L"|DL", &keyboard) + read(L"|DR", &keyboard) + read(L"|DD", &keyboard));
    EXPECT_EQ(read(L"|A", &pad), L"\uE001");
    EXPECT_EQ(read(L"|LD", &pad), L"\uE012") << "a direction that no key gives is the stick pushed that way";
    EXPECT_EQ(read(L"|", &pad), L"|");
}

TEST_F(Text, PlainStringsObeyTheirControlCodes)
{
    EXPECT_EQ(DrawPlain("a|FF0000FFb||\n\tc\r|00ff00ffd\xE9"), "wrr/g...r");
    EXPECT_EQ(DrawPlain("|F0G"), "wwww");
    EXPECT_EQ(DrawPlain("aaa\nb", {0, 0, 255, 255}), "www/wbb");
    EXPECT_EQ(renderer.DrawString("absent"_hash, {}, {}, "a", {}, {}, false), 0);
}

TEST_F(Text, APageIsOneDrawCallAndALongerTextIsDrawnInPieces)
{
    params.box = {1280, 720};
    params.size = 8;
    renderer.DrawText(params, {}, std::wstring(2000, L'a'));
    EXPECT_EQ(FGraphics::GetDrawCallCount(), 1u);

    renderer.DrawText(params, {}, std::wstring(9000, L'a'));
    EXPECT_EQ(std::ranges::count(Picture::OfBackBuffer().pixels, params.colour), 9000 * 4 * 8);
    EXPECT_EQ(renderer.DrawString(params.font, {}, {}, std::string(5000, 'a'), {}, {}, false), 5001 * 6);
}

} // namespace
