#pragma once

#include "util/HashedString.h"

/// The one key under which the front end's music and ambience play, so that starting one replaces the other.
constexpr cHashedString kFrontEndMusicKey{0x7CE95126};
