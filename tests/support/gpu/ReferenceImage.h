#pragma once

#include "support/gpu/Picture.h"

#include <string>

/// Empty when the picture matches the committed reference tests/FOLDER/NAME.png within two levels a channel;
/// otherwise says where it differs, and leaves the picture in the test's temporary folder. A missing reference is
/// made from the picture, to be looked at and committed, and reported as a failure.
std::string MismatchFromReference(const Picture& picture, const std::string& folder, const std::string& name);
