#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"

/// A button's caption on each device: with a pad it leads with the pad button that presses it.
struct sButtonCaption
{
    cHashedString keyboard;
    cHashedString pad;

    LocString For(bool keyboardOnly) const { return LocString::LocStringByHash(keyboardOnly ? keyboard : pad); }
};
