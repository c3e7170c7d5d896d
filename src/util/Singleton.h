#pragma once

#include "util/Assert.h"

/// Base of a manager that is reached globally. Its owner holds it like any other object, by value or in a
/// `unique_ptr`; `Instance` finds it for as long as it lives.
template <class T>
class cSingleton
{
public:
    cSingleton(const cSingleton&) = delete;
    cSingleton& operator=(const cSingleton&) = delete;

    static bool Exists() { return s_instance != nullptr; }

    static T& Instance()
    {
        VANTOREL_ASSERT(s_instance);
        return static_cast<T&>(*s_instance);
    }

protected:
    cSingleton()
    {
        VANTOREL_ASSERT(s_instance == nullptr);
        s_instance = this;
    }

    ~cSingleton() { s_instance = nullptr; }

private:
    static inline cSingleton* s_instance = nullptr;
};
