#pragma once

#include <string_view>

/// A layout source with every kind of widget once, with a template, neighbours, bindings, parts and styles: the
/// screen's own widgets are in one group.
inline constexpr std::string_view kEveryWidgetKind = R"(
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
