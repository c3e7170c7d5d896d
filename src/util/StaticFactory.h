#pragma once

#include "util/HashedString.h"

#include <map>
#include <memory>

namespace Util
{

/// Makes the kinds of `Base` by key: a name, a number or a FourCC. Explicit `Register...` functions fill it.
template <class Base, class Key = cHashedString>
class StaticFactory
{
public:
    using Creator = std::unique_ptr<Base> (*)();

    void Register(Key key, Creator creator) { creators[key] = creator; }

    template <class Product>
    void Register(Key key)
    {
        // Not `make_unique`: a smart pointer type for each of several hundred kinds is slow to compile.
        Register(key, [] { return std::unique_ptr<Base>(new Product()); });
    }

    bool Knows(Key key) const { return creators.contains(key); }

    /// Null for a key that has no product.
    std::unique_ptr<Base> Create(Key key) const
    {
        const auto found = creators.find(key);
        return found != creators.end() ? found->second() : nullptr;
    }

private:
    std::map<Key, Creator> creators;
};

} // namespace Util
