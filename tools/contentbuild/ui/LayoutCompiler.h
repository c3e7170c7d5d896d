#pragma once

#include "ui/DuloScreenDef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// Compiles "ui/NAME.layout.lua" into the screen layout "ui/name.dulo". docs/formats.md describes the source.
void CompileLayout(cBuildJob& job);

/// The layout that a source text describes, at `version` unless the text sets its own. `path` names the text in
/// errors. Throws cContentError.
std::vector<std::uint8_t> CompileLayoutText(std::string_view source,
                                            std::uint32_t version = UI::DuloScreenDef::kVersion,
                                            const std::string& path = "layout.lua");

} // namespace ContentBuild
