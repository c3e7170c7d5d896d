#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

/// Reference-counted handles for objects that the GPU may still be drawing with when they are released.
/// Safe from any thread; objects are deleted only by `EndFrame` and with the table.
template <class T>
class HWResourceTable
{
public:
    using Handle = std::int32_t;
    static constexpr Handle kNone = -1;

    explicit HWResourceTable(std::size_t handleCount) : slots(handleCount), freeHandles(handleCount)
    {
        std::iota(freeHandles.begin(), freeHandles.end(), 0);
    }

    /// The handle has one reference. `kNone` when there is none left.
    Handle Allocate(std::unique_ptr<T> object)
    {
        const std::scoped_lock lock(mutex);
        if (freeHandles.empty())
            return kNone;
        const Handle handle = freeHandles.back();
        freeHandles.pop_back();
        slots[handle] = {std::move(object), 1};
        return handle;
    }

    void AddReference(Handle handle)
    {
        const std::scoped_lock lock(mutex);
        if (IsInUse(handle))
            ++slots[handle].references;
    }

    void Release(Handle handle)
    {
        const std::scoped_lock lock(mutex);
        if (IsInUse(handle) && --slots[handle].references == 0)
            releasedThisFrame.push_back(handle);
    }

    /// It still finds a released object that has not been deleted yet.
    T* Find(Handle handle) const
    {
        const std::scoped_lock lock(mutex);
        return std::size_t(handle) < slots.size() ? slots[handle].object.get() : nullptr;
    }

    /// Deletes what was released in the frame before this one.
    void EndFrame()
    {
        const std::scoped_lock lock(mutex);
        for (const Handle handle : releasedLastFrame)
        {
            slots[handle].object.reset();
            freeHandles.push_back(handle);
        }
        releasedLastFrame.clear();
        releasedLastFrame.swap(releasedThisFrame);
    }

private:
    struct sSlot
    {
        std::unique_ptr<T> object;
        std::uint32_t references = 0;
    };

    bool IsInUse(Handle handle) const { return std::size_t(handle) < slots.size() && slots[handle].references > 0; }

    mutable std::mutex mutex;
    std::vector<sSlot> slots;
    std::vector<Handle> freeHandles;
    std::vector<Handle> releasedThisFrame;
    std::vector<Handle> releasedLastFrame;
};
