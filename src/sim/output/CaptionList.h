#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "util/LocString.h"

#include <cfloat>

/// What is shown while a line is spoken.
struct sCaptionList : LocStringParams
{
    static constexpr float kUntilLineEnds = FLT_MAX;

    bool IsEmpty() const { return durations[0] == 0.0f; }
    bool LastsUntilLineEnds() const { return durations[0] == kUntilLineEnds; }
};

/// The keys of each entry of a list of captions.
inline constexpr Sim::sKeyDecl kCaptionKeys[] = {{"caption", Sim::KeyKind::Text}, {"duration", Sim::KeyKind::Number}};

/// The field is a list of up to four `{ caption = ..., duration = ... }`, or one text that stays up for the whole line.
bool ReadCaptionList(sCaptionList& captions, const char* field, const LuaObject& lua);
