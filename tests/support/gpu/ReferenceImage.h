#pragma once

#include "support/gpu/Picture.h"

#include <string>

/// Empty when the picture matches, within 2 levels a channel, the committed reference "tests/<path>.png". Without a
/// reference it writes one, to be looked at and committed, and says so; on a mismatch it keeps the picture in the
/// test's temporary folder.
std::string MismatchFromReference(const Picture& picture, const std::string& path);
