#pragma once

#include "sim/core/Value.h"

/// Named values of the simulation, items and components, as conditions and scripts see them.
/// Each operation returns whether the key was known; an unknown key leaves the output alone.
class cValStore
{
public:
    virtual ~cValStore() = default;

    virtual bool QueryBool(cHashedString /*key*/, cHashedString /*argument*/, bool& /*out*/) const { return false; }
    virtual bool GetValue(cHashedString /*key*/, sValue& /*out*/) const { return false; }
    virtual bool SetValue(cHashedString /*key*/, const sValue& /*value*/) { return false; }
};
