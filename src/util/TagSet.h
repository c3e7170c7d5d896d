#pragma once

#include "util/HashedString.h"

#include <boost/container/small_vector.hpp>
#include <initializer_list>
#include <string>
#include <string_view>

class BinaryReader;

/// A small set of names, kept in the order in which they were added.
class cTagSet
{
public:
    cTagSet();
    cTagSet(std::initializer_list<cHashedString> names);
    cTagSet(const cTagSet&);
    cTagSet(cTagSet&&) noexcept;
    cTagSet& operator=(const cTagSet&);
    cTagSet& operator=(cTagSet&&) noexcept;
    ~cTagSet();

    void Add(cHashedString tag);
    void AddAll(const cTagSet& other);
    void RemoveAll(cHashedString tag);
    void Clear();

    /// Adds every word of a text split at commas and white space.
    void FromString(std::string_view text);

    /// A u32 count and the hashes, of which the set keeps one each. `Read` empties the set first.
    bool Read(BinaryReader& reader);
    bool ReadAppend(BinaryReader& reader);

    bool Contains(cHashedString tag) const
    {
        for (const cHashedString member : *this)
            if (member == tag)
                return true;
        return false;
    }

    bool ContainsAny(const cTagSet& other) const;

    /// Mind the direction: true when `superset` contains all of this set, and so always for an empty one.
    bool ContainsAll(const cTagSet& superset) const;

    /// Appends each hash as a signed number, followed by `separator`.
    void Dump(std::string& text, char separator) const;

    bool operator==(const cTagSet& other) const;

    bool empty() const { return tags.empty(); }
    std::size_t size() const { return tags.size(); }
    const cHashedString* begin() const { return tags.data(); }
    const cHashedString* end() const { return tags.data() + tags.size(); }

private:
    boost::container::small_vector<cHashedString, 12> tags;
};
