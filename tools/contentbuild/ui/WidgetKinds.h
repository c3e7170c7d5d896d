#pragma once

#include "contentbuild/core/SourceValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BinaryWriter;

namespace ContentBuild::Layout
{

/// What the writing of one layout knows beyond the widget at hand.
struct sLayoutWriting
{
    std::uint32_t version = 0;
    /// Every constructor's table in calling order; a group's children refer to them.
    std::span<const cSourceValue> widgets;
    /// The names that an instance may give as its template.
    std::vector<std::string> templateNames;
    /// Of the group being written, counting the outermost as 1.
    std::uint32_t groupDepth = 0;
};

/// The constructors that a source calls, one for each kind: "group", "label", ...
std::vector<std::string_view> ConstructorNames();

/// A widget's record: its type, its header and its kind's fields. `widget` is a constructor's table.
void WriteWidgetRecord(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);

} // namespace ContentBuild::Layout
