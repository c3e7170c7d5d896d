#pragma once

#include <cstddef>
#include <vector>

namespace Particle
{

/// A fixed number of objects that are lent out, and keep their storage between loans. The one that came back last
/// goes out next.
template <class T>
class FixedPool
{
public:
    explicit FixedPool(std::size_t capacity) : objects(capacity)
    {
        available.reserve(capacity);
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            available.push_back(&*object);
    }

    /// Null when all are out.
    T* Take()
    {
        if (available.empty())
            return nullptr;
        T* const object = available.back();
        available.pop_back();
        return object;
    }

    void GiveBack(T& object) { available.push_back(&object); }

private:
    std::vector<T> objects;
    std::vector<T*> available;
};

} // namespace Particle
