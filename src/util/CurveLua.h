#pragma once

#include "util/Curve.h"
#include "util/LuaObject.h"

/// Reads a list of `{ time = ..., val = ... }` in its own order, skipping entries that lack either.
/// False, with the curve untouched, when `list` is no table; an empty list also leaves it alone.
template <typename T>
bool LoadEnvelope(const LuaObject& list, Curve<T>& curve)
{
    if (!list.IsTable())
        return false;
    if (list.Length() > 0)
        curve.keys.clear();
    for (const LuaObject& entry : list.Array())
    {
        if (typename Curve<T>::sKey key; entry.Get("time", key.time) && entry.Get("val", key.value))
            curve.keys.push_back(key);
    }
    return true;
}

/// Lets `LuaObject::Get` read curves.
template <typename T>
bool ReadLua(const LuaObject& list, Curve<T>& curve)
{
    return LoadEnvelope(list, curve);
}
