#include "FuzzTarget.h"

#include "contentbuild/ui/LayoutCompiler.h"
#include "support/TestFiles.h"
#include "ui/DuloScreenDef.h"
#include "ui/ScreenManager.h"
#include "util/BinaryReader.h"

#include <string_view>

namespace
{

/// Every kind of widget once, with templates, neighbours, bindings and parts.
constexpr std::string_view kEveryKind = R"(
templates = { label{ name = "row", size = { 0.4, 0.1 }, text = "Row" } }
group{ name = "all", children = {
    button{ name = "b", text = "#ok", neighbours = { down = "all.c" }, bindings = { back = "click" },
            state_styles = { active = { size = 30 } }, click_sound = "ding" },
    numeric_spinner{ name = "n", minimum = -2, maximum = 9, parts = { label = { offset = { 0.25, 0 } } } },
    spinner{ name = "s", item_template = "row" },
    label{ name = "l", text = "Hello", style = { align = "centre", insets = { 0.01, 0.02 } } },
    check_box{ name = "c", text = "Go" },
    movie{ name = "m", file = "m.bik" },
    progress_bar{ name = "p", fill = "clockwise" },
    image{ name = "i" },
    list_box{ name = "lb", item_template = "row" },
    group{ name = "g" },
    anim{ name = "a", state = "idle" },
    instance{ name = "row1", template = "row" },
    custom{ name = "cu" },
    scroll_list{ name = "sl", rows = 4, start_row = 2, item_template = "row", item_height = 0.1 },
    grid{ name = "gr", columns = 3, item_template = "row" },
} }
)";

UI::cScreenManager* manager = nullptr;

} // namespace

const char* const Fuzz::kContentSuffix = ".dulo";

void Fuzz::SetUp()
{
    KeepUntilExit<TestFiles>();
    manager = &KeepUntilExit<UI::cScreenManager>(UI::sScreenManagerSettings{});
}

/// Each kind of widget, at the newest version and at the oldest that is written.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {ContentBuild::CompileLayoutText(kEveryKind), ContentBuild::CompileLayoutText(kEveryKind, 3),
            ContentBuild::CompileLayoutText("")};
}

/// A layout that reads is also made into a screen, which follows its templates and children.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    UI::DuloScreenDef definition(*manager, "fuzz.dulo");
    BinaryReader reader(bytes);
    if (definition.Load(reader))
        definition.Instantiate();
}
