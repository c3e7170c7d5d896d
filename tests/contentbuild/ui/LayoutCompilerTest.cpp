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
        {"group{ children = { { name = 'x' } } }", "layout.lua:1: group.children[1]: expected a widget"},
        {"local g = label{} for i = 1, 65 do g = group{ children = { g } } end",
         "layout.lua:1: group: groups nest more than 64 deep"},
        {"version = 5", "layout.lua: version: a layout's version is 3 or 4"},
    };
    for (const auto& [source, error] : cases)
        EXPECT_TRUE(ErrorOf(source).starts_with(error)) << ErrorOf(source) << "\n  expected: " << error;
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
