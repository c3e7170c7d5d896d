#include "contentbuild/ui/LayoutCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>

using namespace ContentBuild;

namespace
{

using Bytes = std::vector<std::uint8_t>;

/// Hexadecimal pairs; spaces and anything after "--" on a line are left out.
Bytes FromHex(std::string_view text)
{
    Bytes bytes;
    for (std::size_t at = 0; at < text.size();)
    {
        if (text.substr(at, 2) == "--")
            at = text.find('\n', at);
        else if (std::isxdigit(static_cast<unsigned char>(text[at])))
        {
            std::from_chars(text.data() + at, text.data() + at + 2, bytes.emplace_back(), 16);
            at += 2;
            continue;
        }
        at = at == std::string_view::npos ? text.size() : at + 1;
    }
    return bytes;
}

std::string ErrorOf(std::string_view source)
{
    try
    {
        CompileLayoutText(source);
    }
    catch (const cContentError& error)
    {
        return error.what();
    }
    return "(compiled)";
}

constexpr std::string_view kPanel = R"(
templates = { image{ name = "dot", size = { 0.1, 0.2 }, texture = "dot.png" } }
group{ name = "p", at = { 0.5, 0.25 }, children = {
    label{ text = "#hi", style = { align = "centre", colour = { 1, 2, 3, 4 }, font = "f", size = 2,
                                   insets = { 0.5, 0.25 } } },
} }
)";

constexpr std::string_view kPlainHeader = R"(
    00 -- no name
    00000000 00000000 00000000 00000000 -- at (0, 0), size (0, 0)
    00000000 0000803F 0000803F -- rotation 0, scale (1, 1)
    00000000 01 -- reserved, visible
)";

/// The type and the fields of a layout's one root, which has a plain header.
Bytes RootFields(std::string_view source)
{
    constexpr std::size_t kFileHeader = 12; // The version and two counts.
    constexpr std::size_t kTypeId = 4;
    constexpr std::size_t kPlainHeaderSize = 34;
    Bytes bytes = CompileLayoutText(source);
    const Bytes header = FromHex(kPlainHeader);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin() + kFileHeader + kTypeId)) << source;
    bytes.erase(bytes.begin() + kFileHeader + kTypeId, bytes.begin() + kFileHeader + kTypeId + kPlainHeaderSize);
    bytes.erase(bytes.begin(), bytes.begin() + kFileHeader);
    return bytes;
}

} // namespace

TEST(LayoutCompiler, WritesTemplatesThenRootsFieldByField)
{
    const Bytes expected = FromHex(std::string(R"(
        04000000 -- version
        01000000 -- one template
        0A000000 03 646F74 -- an image, "dot"
        00000000 00000000 CDCCCC3D CDCC4C3E -- at (0, 0), size (0.1, 0.2)
        00000000 0000803F 0000803F 00000000 01 -- rotation, scale, reserved, visible
        01000000 00 07 646F742E706E67 FFFFFFFF -- its textures: under "", dot.png in white
        01000000 -- one root
        0E000000 01 70 -- a group, "p"
        0000003F 0000803E 00000000 00000000 -- at (0.5, 0.25), size (0, 0)
        00000000 0000803F 0000803F 00000000 01
        01000000 -- one child
        04000000 -- a label
    )") + std::string(kPlainHeader) +
                                   R"(
        00 011A6800 00000000 00000000 00000000 -- the text id of "#hi"
        02000000 00000000 00000000 -- centred, at the top, not wrapped
        01020304 01 66 -- colour, font "f"
        00000040 0000803F -- size 2, line spacing 1
        0000003F 0000803E -- insets 0.5 and 0.25
    )");
    EXPECT_EQ(CompileLayoutText(kPanel), expected);
}

TEST(LayoutCompiler, TheScreensOwnWidgetsAreThoseNoOtherHoldsInTheOrderWritten)
{
    const Bytes nested =
        CompileLayoutText(R"(label{ name = "b" }  group{ name = "a", children = { label{ name = "c" } } })");
    EXPECT_EQ(CompileLayoutText(
                  R"(local c = label{ name = "c" }  label{ name = "b" }  group{ name = "a", children = { c } })"),
              nested);
    EXPECT_NE(CompileLayoutText(R"(group{ name = "a", children = { label{ name = "c" } } }  label{ name = "b" })"),
              nested);
}

TEST(LayoutCompiler, WritesEachKindsFieldsInTheirOrder)
{
    constexpr std::string_view kNoNavigation = "00 00 00 00 00000000";
    const struct
    {
        std::string source;
        std::string fields;
    } cases[] = {
        {R"(check_box{ text = "Go", look = "ui/box", style = { valign = "centre", wrap = true, colour = { 255, 255, 255 } },
                       neighbours = { down = "panel.quit" }, bindings = { back = "click", a = "click" },
                       textures = { pressed_checked = { "down.png", colour = { 9, 8, 7, 6 } } },
                       state_styles = { active = { size = 30 } }, click_sound = "ding",
                       parts = { label = { offset = { 0.25, 0 }, size = { 0.5, 1 } } } })",
         R"(05000000 -- a check box
            01 02 476F -- the text "Go" as it stands
            06 75692F626F78 -- its look
            00000000 02000000 01000000 FFFFFFFF 00 0000C041 0000803F 00000000 00000000 -- its text style
            00 00 00 0A 70616E656C2E71756974 -- neighbours: below, panel.quit
            02000000 01000000 A8426019 0B000000 A8426019 -- keys A and Back click it
            01000000 0F 707265737365645F636865636B6564 08 646F776E2E706E67 09080706 -- one texture
            01000000 26A67AF4 FFFFFFFF 0000F041 -- the text while active: the style's colour at size 30
            04 64696E67 -- its click sound
            01000000 05 6C6162656C 0000803E 00000000 0000003F 0000803F -- the part "label")"},
        {R"(numeric_spinner{ minimum = -2, maximum = 9, look = "s" })",
         R"(02000000 FEFFFFFF 09000000 00000000
            00000000 00000000 00000000 000000FF 00 0000C041 0000803F 00000000 00000000 01 73)" +
             std::string(kNoNavigation)},
        {R"(spinner{ parts = { leftarrow = {} } })",
         R"(03000000 01000000 09 6C6566746172726F77 00000000 00000000 0000803F 0000803F 00)" +
             std::string(kNoNavigation) + " 00"},
        {R"(movie{ file = "m.bik" })",
         "07000000 05 6D2E62696B 00000000 00000000 00000000 000000FF 00 0000C041 0000803F 00000000 00000000"},
        {R"(progress_bar{ fill = "anticlockwise", texture = "bar", colour = { 1, 2, 3 } })",
         "08000000 03000000 01000000 00 03 626172 010203FF"},
        {R"(list_box{ item_template = "row" })", "0D000000 03 726F77"},
        {R"(anim{ state = "idle", look = "a" })", "0F000000 B4C7F546 01 61"},
        {R"(custom{})", "12000000"},
        {R"(scroll_list{ orientation = "horizontal", rows = 4, scroll = "free", scroll_frames = 6, scroll_gain = 2,
                         start_row = 1, end_row = 3, min_cursor_row = 1, max_cursor_row = 2, item_spacing = 0.5,
                         item_width = 0.25, item_height = 1, background = "a", background_colour = { 1, 2, 3, 4 },
                         focused_background = "b", background_fills_list = false, navigate_sound = "tick" })",
         "13000000" + std::string(kNoNavigation) + R"(
            00000000 04000000 01000000 06000000 00000040 -- horizontal, 4 rows, free, 6 frames, gain 2
            01000000 03000000 01000000 02000000 -- start, end, first and last cursor row
            00 0000003F 0000803E 0000803F -- no item template; spacing, width, height
            01 61 01020304 01 62 FFFFFFFF 00 -- the backgrounds, not stretched
            04 7469636B -- the navigation sound)"},
        {R"(grid{ columns = 3, wrap = true, column_gap = -0.5, row_gap = 0.25 })",
         "14000000" + std::string(kNoNavigation) + " 03000000 01 00 000000BF 0000803E 00000000 00000000"},
    };
    for (const auto& [source, fields] : cases)
        EXPECT_EQ(RootFields(source), FromHex(fields)) << source;
}

TEST(LayoutCompiler, AnOlderVersionLeavesTheInsetsOut)
{
    Bytes latest = CompileLayoutText(kPanel);
    const Bytes older = CompileLayoutText(kPanel, 3);
    ASSERT_EQ(older.size() + 8, latest.size());
    latest.resize(older.size());
    latest[0] = 3;
    EXPECT_EQ(older, latest);
    EXPECT_EQ(CompileLayoutText("version = 3\n" + std::string(kPanel)), older);
}

TEST(LayoutCompiler, RefusesWhatTheFormatCannotHoldNamingTheEntry)
{
    const struct
    {
        std::string source;
        std::string error;
    } cases[] = {
        {"label{\n name = string.rep('n', 64) }", "layout.lua:1: label.name: is longer than 63 bytes"},
        {"label{ name = 'a.b' }", "layout.lua:1: label.name: holds a '.', which no path can reach"},
        {"label{ style = { font = string.rep('f', 68) } }", "layout.lua:1: label.style.font: is longer than 67 bytes"},
        {"image{ texture = string.rep('t', 248) }", "layout.lua:1: image.texture: is longer than 247 bytes"},
        {"\n\nbutton{ textures = { pressd = 'a' } }", "layout.lua:3: button.textures.pressd: 'pressd' is unknown; "
                                                      "expected one of disabled, pressed, active, inactive"},
        {"check_box{ state_styles = { active_checked = {} } }",
         "layout.lua:1: check_box.state_styles.active_checked: 'active_checked' is unknown"},
        {"button{ bindings = { select = 'click' } }", "layout.lua:1: button.bindings.select: is no key of a pad"},
        {"button{ bindings = { back = 'clik' } }", "layout.lua:1: button.bindings.back: 'clik' is unknown"},
        {"label{ style = { colour = { 256, 0, 0 } } }", "layout.lua:1: label.style.colour[1]: is out of range"},
        {"label{ style = { colour = { 1, 0 } } }", "layout.lua:1: label.style.colour: expected a colour"},
        {"grid{ columns = -1 }", "layout.lua:1: grid.columns: is out of range"},
        {"label{ colour = { 1, 2, 3 } }", "layout.lua:1: label.colour: is no key of a label"},
        {"instance{ template = 'row' }", "layout.lua:1: instance.template: 'row' is no template of this layout"},
        {"templates = { label{ name = 'row' }, image{ name = 'ROW' } }",
         "layout.lua:1: image.name: another template has this name"},
        {"templates = { label{} }", "layout.lua:1: label: a template needs a name"},
        {"image{ colour = { 1, 2, 3 } }", "layout.lua:1: image.colour: is the colour of `texture`, which is missing"},
        {"group{ children = { { name = 'x' } } }", "layout.lua:1: group.children[1]: expected a widget"},
        {"local g = label{} for i = 1, 65 do g = group{ children = { g } } end",
         "layout.lua:1: group: groups nest more than 64 deep"},
        {"version = 5", "layout.lua: version: a layout's version is 3 or 4"},
    };
    for (const auto& [source, error] : cases)
        EXPECT_TRUE(ErrorOf(source).starts_with(error)) << ErrorOf(source) << "\n  expected: " << error;
    EXPECT_EQ(ErrorOf("local g = label{} for i = 1, 64 do g = group{ children = { g } } end"), "(compiled)");
}

TEST(LayoutCompiler, AnInstanceNamesItsTemplateInAnyCase)
{
    const Bytes bytes = CompileLayoutText("templates = { label{ name = 'row' } }  instance{ template = 'ROW' }");
    const Bytes instance = FromHex("10000000" + std::string(kPlainHeader) + "03 524F57");
    EXPECT_TRUE(std::equal(instance.rbegin(), instance.rend(), bytes.rbegin()));
}

TEST(LayoutCompiler, ContentBuildWritesTheLayoutInLowerCase)
{
    const TestFiles files;
    const std::filesystem::path content = files.Root() / "content";
    std::filesystem::create_directories(content / "ui");
    std::ofstream(content / "ui/MainMenu.layout.lua") << kPanel;
    cBuildJob job(content, "ui/MainMenu.layout.lua", ".layout.lua");
    CompileLayout(job);
    ASSERT_EQ(job.Outputs().size(), 1u);
    EXPECT_EQ(job.Outputs().begin()->first, "ui/mainmenu.dulo");
    const Bytes compiled = CompileLayoutText(kPanel);
    EXPECT_EQ(job.Outputs().begin()->second, std::string(compiled.begin(), compiled.end()));
}
