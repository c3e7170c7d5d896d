#pragma once

#include "contentbuild/core/SourceValue.h"
#include "contentbuild/ui/LayoutWriter.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class BinaryWriter;

// Turns the parts of a layout source that several kinds share into their records. Each refuses, naming the entry,
// what the format cannot hold.
namespace ContentBuild::Layout
{

/// Names that a field may take; none allows any.
using NameList = std::span<const std::string_view>;

/// A name that a path or a template lookup can find.
std::string WidgetName(const cSourceValue& name);
std::string TextureName(const cSourceValue& texture);
std::uint32_t Unsigned(const cSourceValue& number, std::uint32_t fallback);
/// `{ r, g, b }` or `{ r, g, b, a }`, each a byte.
Colour32 PackedColour(const cSourceValue& colour, Colour32 fallback);
/// The hash of a name that must be one of `names`; `place` is the entry blamed when it is not.
std::uint32_t NameHash(const cSourceValue& place, std::string_view name, NameList names);

sWidgetHeader ReadHeader(const cSourceValue& widget);
sTextStyle ReadTextStyle(const cSourceValue& style);

/// "#name" (or a text id in braces) names a text of the string tables; anything else is shown as it stands.
void WriteText(BinaryWriter& out, const cSourceValue& text);
/// A look: the canim whose animation "widget" draws the widget.
void WriteLook(BinaryWriter& out, const cSourceValue& canim);
/// The widget's `neighbours` and `bindings`.
void WriteNavigation(BinaryWriter& out, const cSourceValue& widget);
/// `{ key = "texture" }` or `{ key = { "texture", colour = { ... } } }`, and first the widget's own `texture` and
/// `colour` under the empty key when `withDefault` is set.
void WriteTextures(BinaryWriter& out, const cSourceValue& widget, NameList keys, bool withDefault);
/// `{ part = { offset = { x, y }, size = { w, h } } }`, in fractions of the widget.
void WritePartRegions(BinaryWriter& out, const cSourceValue& parts, NameList names);
/// `{ state = { colour = { ... }, size = 30 } }`: the text of a button while it is in the state.
void WriteStateStyles(BinaryWriter& out, const cSourceValue& styles, NameList states, const sTextStyle& style);

} // namespace ContentBuild::Layout
