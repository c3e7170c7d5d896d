#pragma once

// Lets GoogleTest show our basic types in a failure's message.

#include "util/HashedString.h"
#include "util/StringUtil.h"
#include "util/Vect2.h"

#include <ostream>

inline void PrintTo(const Vect2& v, std::ostream* out)
{
    *out << Util::Format("(%.9g, %.9g)", v.x, v.y);
}

inline void PrintTo(const cHashedString& name, std::ostream* out)
{
    *out << Util::Format("0x%08X", name.value);
}

/// Expects `actual` to lie within `tolerance` of the point (x, y).
#define EXPECT_POINT_NEAR(actual, x, y, tolerance)                                                                     \
    EXPECT_LE((actual).Distance({float(x), float(y)}), tolerance) << "it is " << ::testing::PrintToString(actual)
