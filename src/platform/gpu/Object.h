#pragma once

#include <cstdint>

namespace Gpu
{

/// The base of everything that lives on the GPU. Main thread only.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned GetName() const { return name; }

    /// How many have ever been made.
    static std::uint64_t GetCreatedCount() { return createdCount; }
    /// How many exist.
    static std::uint64_t GetLiveCount() { return createdCount - destroyedCount; }

protected:
    Object() { ++createdCount; }
    ~Object() { ++destroyedCount; }

    /// An object that outlives its context has gone with it, and must not be deleted again.
    bool IsAlive() const { return context == currentContext; }

    unsigned name = 0;

private:
    friend class Context;

    static inline std::uint64_t createdCount = 0;
    static inline std::uint64_t destroyedCount = 0;
    static inline std::uint32_t currentContext = 0;
    std::uint32_t context = currentContext;
};

} // namespace Gpu
