#pragma once

#include <string>

/// Empty when the text is the committed reference tests/PATH; otherwise the first line that differs. A missing
/// reference is made from the text, to be read and committed, and reported as a failure.
std::string MismatchFromReferenceText(const std::string& text, const std::string& path);
