#pragma once

#include <string>
#include <string_view>

/// The build's date and time, "Mmm dd yyyy hh:mm:ss": quick saves are trusted only by the build that wrote them.
const std::string& GetBuildRevision();
/// For tests, which play other builds. An empty text restores the build's own.
void SetBuildRevision(std::string_view revision);
