#include "contentbuild/ui/WidgetKinds.h"

#include "contentbuild/core/LuaSource.h"
#include "contentbuild/ui/SourceRecords.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryWriter.h"
#include "util/HashedString.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild::Layout
{
namespace
{

using Keys = std::span<const std::string_view>;

constexpr std::string_view kHeaderKeys[] = {"name", "at", "size", "rotation", "scale", "visible"};
constexpr std::string_view kNavigationKeys[] = {"neighbours", "bindings"};
constexpr std::string_view kButtonStates[] = {"disabled", "pressed", "active", "inactive"};
constexpr std::string_view kCheckBoxStates[] = {"disabled_checked",  "disabled_unchecked", "pressed_checked",
                                                "pressed_unchecked", "active_checked",     "active_unchecked",
                                                "inactive_checked",  "inactive_unchecked"};
constexpr std::string_view kCheckBoxParts[] = {"button", "label"};
constexpr std::string_view kNumericSpinnerParts[] = {"leftarrow", "rightarrow", "label"};
constexpr std::string_view kSpinnerParts[] = {"leftarrow", "rightarrow"};

void WriteChildren(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& children);

void CheckTemplate(const sLayoutWriting& layout, const cSourceValue& name)
{
    const std::string wanted = Util::ToLowerCopy(name.Text());
    if (std::ranges::none_of(layout.templateNames,
                             [&](const std::string& known) { return Util::ToLowerCopy(known) == wanted; }))
        name.Fail("'" + name.Text() + "' is no template of this layout");
}

/// Empty when the source gives none; a template otherwise.
std::string ItemTemplate(const sLayoutWriting& layout, const cSourceValue& name, std::size_t maxLength)
{
    const std::string text = name.ShortText(maxLength, "");
    if (!text.empty())
        CheckTemplate(layout, name);
    return text;
}

constexpr NameList kAnyName;

void WriteButtonFields(const sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget,
                       NameList textureStates)
{
    WriteText(out, widget["text"]);
    WriteLook(out, widget["look"]);
    const sTextStyle style = ReadTextStyle(widget["style"]);
    WriteTextStyle(out, style, layout.version);
    WriteNavigation(out, widget);
    WriteTextures(out, widget, textureStates, false);
    WriteStateStyles(out, widget["state_styles"], kButtonStates, style);
    out.WriteString(widget["click_sound"].Text(""));
}

void WriteButton(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteButtonFields(layout, out, widget, kButtonStates);
}

void WriteCheckBox(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteButtonFields(layout, out, widget, kCheckBoxStates);
    WritePartRegions(out, widget["parts"], kCheckBoxParts);
}

void WriteNumericSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteI32(Signed(widget["minimum"], 0));
    out.WriteI32(Signed(widget["maximum"], 0));
    WritePartRegions(out, widget["parts"], kNumericSpinnerParts);
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
    WriteLook(out, widget["look"]);
    WriteNavigation(out, widget);
}

void WriteSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WritePartRegions(out, widget["parts"], kSpinnerParts);
    WriteLook(out, widget["look"]);
    WriteNavigation(out, widget);
    out.WriteString(ItemTemplate(layout, widget["item_template"], UI::kShortNameLimit));
}

void WriteLabel(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteText(out, widget["text"]);
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
}

void WriteMovie(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteString(widget["file"].Text(""));
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
}

void WriteProgressBar(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    const cSourceValue& fill = widget["fill"];
    out.WriteCount(fill.IsNil() ? 0 : fill.OneOf({"horizontal", "vertical", "clockwise", "anticlockwise"}));
    WriteTextures(out, widget, kAnyName, true);
}

void WriteImage(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    WriteTextures(out, widget, kAnyName, true);
}

void WriteListBox(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteString(widget["item_template"].ShortText(UI::kShortNameLimit, ""));
}

void WriteGroup(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    if (++layout.groupDepth > UI::kMaxGroupDepth)
        widget.Fail("groups nest more than " + std::to_string(UI::kMaxGroupDepth) + " deep");
    WriteChildren(layout, out, widget["children"]);
    --layout.groupDepth;
}

void WriteAnim(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteU32(cHashedString(widget["state"].Text("")).value);
    WriteLook(out, widget["look"]);
}

void WriteInstance(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    const std::string& name = widget["template"].ShortText(UI::kShortNameLimit);
    CheckTemplate(layout, widget["template"]);
    out.WriteString(name);
}

void WriteCustom(sLayoutWriting&, BinaryWriter&, const cSourceValue&) {}

struct sKind
{
    std::string_view constructor;
    UI::WidgetType type;
    Keys keys;
    void (*writeFields)(sLayoutWriting&, BinaryWriter&, const cSourceValue&);
    bool navigates = false;
};

void WriteScrollList(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteGrid(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);

constexpr std::string_view kButtonKeys[] = {"text", "look", "style", "textures", "state_styles", "click_sound"};
constexpr std::string_view kNumericSpinnerKeys[] = {"minimum", "maximum", "parts", "style", "look"};
constexpr std::string_view kSpinnerKeys[] = {"parts", "look", "item_template"};
constexpr std::string_view kLabelKeys[] = {"text", "style"};
constexpr std::string_view kCheckBoxKeys[] = {"text",         "look",        "style", "textures",
                                              "state_styles", "click_sound", "parts"};
constexpr std::string_view kMovieKeys[] = {"file", "style"};
constexpr std::string_view kProgressBarKeys[] = {"fill", "texture", "colour"};
constexpr std::string_view kImageKeys[] = {"texture", "colour", "textures"};
constexpr std::string_view kListBoxKeys[] = {"item_template"};
constexpr std::string_view kGroupKeys[] = {"children"};
constexpr std::string_view kAnimKeys[] = {"state", "look"};
constexpr std::string_view kInstanceKeys[] = {"template"};
constexpr std::string_view kScrollListKeys[] = {"orientation",
                                                "rows",
                                                "scroll",
                                                "scroll_frames",
                                                "scroll_gain",
                                                "start_row",
                                                "end_row",
                                                "min_cursor_row",
                                                "max_cursor_row",
                                                "item_template",
                                                "item_spacing",
                                                "item_width",
                                                "item_height",
                                                "background",
                                                "background_colour",
                                                "focused_background",
                                                "focused_background_colour",
                                                "background_fills_list",
                                                "navigate_sound"};
constexpr std::string_view kGridKeys[] = {"columns", "wrap", "item_template", "column_gap", "row_gap"};

/// In the order that the factory registers them.
const sKind kKinds[] = {
    {"button", UI::WidgetType::Button, kButtonKeys, WriteButton, true},
    {"image", UI::WidgetType::Image, kImageKeys, WriteImage},
    {"label", UI::WidgetType::Label, kLabelKeys, WriteLabel},
    {"numeric_spinner", UI::WidgetType::NumericSpinner, kNumericSpinnerKeys, WriteNumericSpinner, true},
    {"spinner", UI::WidgetType::Spinner, kSpinnerKeys, WriteSpinner, true},
    {"progress_bar", UI::WidgetType::ProgressBar, kProgressBarKeys, WriteProgressBar},
    {"check_box", UI::WidgetType::CheckBox, kCheckBoxKeys, WriteCheckBox, true},
    {"movie", UI::WidgetType::MoviePlayer, kMovieKeys, WriteMovie},
    {"group", UI::WidgetType::Group, kGroupKeys, WriteGroup},
    {"anim", UI::WidgetType::Anim, kAnimKeys, WriteAnim},
    {"instance", UI::WidgetType::Instance, kInstanceKeys, WriteInstance},
    {"list_box", UI::WidgetType::ListBox, kListBoxKeys, WriteListBox},
    {"custom", UI::WidgetType::Custom, {}, WriteCustom},
    {"scroll_list", UI::WidgetType::ScrollList, kScrollListKeys, WriteScrollList, true},
    {"grid", UI::WidgetType::Grid, kGridKeys, WriteGrid, true},
};

void WriteScrollList(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    const cSourceValue& orientation = widget["orientation"];
    const cSourceValue& scroll = widget["scroll"];
    const std::uint32_t rows = Unsigned(widget["rows"], 1);
    WriteNavigation(out, widget);
    out.WriteCount(orientation.IsNil() ? 1 : orientation.OneOf({"horizontal", "vertical"}));
    out.WriteU32(rows);
    out.WriteCount(scroll.IsNil() ? 0 : scroll.OneOf({"eased", "free", "instant"}));
    out.WriteU32(Unsigned(widget["scroll_frames"], 0));
    out.WriteF32(widget["scroll_gain"].Float(1.0f));
    out.WriteU32(Unsigned(widget["start_row"], 0));
    out.WriteU32(Unsigned(widget["end_row"], rows));
    out.WriteU32(Unsigned(widget["min_cursor_row"], 0));
    out.WriteU32(Unsigned(widget["max_cursor_row"], rows));
    out.WriteString(ItemTemplate(layout, widget["item_template"], std::string::npos));
    out.WriteF32(widget["item_spacing"].Float(0.0f));
    out.WriteF32(widget["item_width"].Float(0.0f));
    out.WriteF32(widget["item_height"].Float(0.0f));
    out.WriteString(TextureName(widget["background"]));
    WritePackedColour(out, PackedColour(widget["background_colour"], UI::kOpaqueWhite));
    out.WriteString(TextureName(widget["focused_background"]));
    WritePackedColour(out, PackedColour(widget["focused_background_colour"], UI::kOpaqueWhite));
    out.WriteBool(widget["background_fills_list"].Bool(true));
    out.WriteString(widget["navigate_sound"].Text(""));
}

void WriteGrid(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    constexpr int kUnusedWords = 2;
    WriteNavigation(out, widget);
    out.WriteU32(Unsigned(widget["columns"], 1));
    out.WriteBool(widget["wrap"].Bool(false));
    out.WriteString(ItemTemplate(layout, widget["item_template"], std::string::npos));
    out.WriteF32(widget["column_gap"].Float(0.0f));
    out.WriteF32(widget["row_gap"].Float(0.0f));
    for (int word = 0; word < kUnusedWords; ++word)
        out.WriteF32(0.0f);
}

void CheckKeys(const cSourceValue& widget, const sKind& kind)
{
    const auto known = [&](const std::string& key) {
        const auto listed = [&key](Keys keys) { return std::ranges::find(keys, key) != keys.end(); };
        return listed(kHeaderKeys) || listed(kind.keys) || (kind.navigates && listed(kNavigationKeys));
    };
    for (const cSourceValue& field : widget.Fields())
        if (!known(field.Key()))
            field.Fail("is no key of a " + std::string(kind.constructor));
}

void WriteChildren(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& children)
{
    out.WriteCount(children.Items().size());
    for (const cSourceValue& child : children.Items())
    {
        const std::optional<std::size_t> index = DeclarationReference(child);
        if (!index || *index >= layout.widgets.size())
            child.Fail("expected a widget, such as label{ ... }");
        WriteWidgetRecord(layout, out, layout.widgets[*index]);
    }
}

} // namespace

std::vector<std::string_view> ConstructorNames()
{
    std::vector<std::string_view> names;
    for (const sKind& kind : kKinds)
        names.push_back(kind.constructor);
    return names;
}

void WriteWidgetRecord(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    const auto kind = std::ranges::find(kKinds, widget.Key(), &sKind::constructor);
    if (kind == std::end(kKinds))
        widget.Fail("is no kind of widget");
    CheckKeys(widget, *kind);
    out.WriteU32(static_cast<std::uint32_t>(kind->type));
    WriteHeader(out, ReadHeader(widget));
    kind->writeFields(layout, out, widget);
}

} // namespace ContentBuild::Layout
