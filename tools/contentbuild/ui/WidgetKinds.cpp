#include "contentbuild/ui/WidgetKinds.h"

#include "contentbuild/ui/KindFields.h"
#include "contentbuild/ui/SourceRecords.h"
#include "util/BinaryWriter.h"

#include <algorithm>

namespace ContentBuild::Layout
{
namespace
{

using Keys = std::span<const std::string_view>;

constexpr std::string_view kHeaderKeys[] = {"name", "at", "size", "rotation", "scale", "visible"};
constexpr std::string_view kNavigationKeys[] = {"neighbours", "bindings"};

struct sKind
{
    std::string_view constructor;
    UI::WidgetType type;
    Keys keys;
    void (*writeFields)(sLayoutWriting&, BinaryWriter&, const cSourceValue&);
    bool navigates = false;
};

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
