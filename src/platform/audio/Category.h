#pragma once

#include <list>
#include <string>
#include <string_view>

namespace Audio
{

/// A node of the tree that events are mixed in. Its volume and its pause also apply to everything below it.
class Category
{
public:
    explicit Category(std::string_view name, const Category* parent = nullptr) : name(name), parent(parent) {}
    Category(const Category&) = delete;
    Category& operator=(const Category&) = delete;

    const std::string& GetName() const { return name; }
    const std::list<Category>& GetChildren() const { return children; }

    /// `path` leads down from here, as in "voice/guards". Null when there is no such category.
    Category* Find(std::string_view path);
    Category& FindOrAdd(std::string_view path);
    bool IsWithin(const Category& other) const { return this == &other || (parent && parent->IsWithin(other)); }

    float GetGain() const { return parent ? volume * parent->GetGain() : volume; }
    bool IsHeld() const { return paused || (parent && parent->IsHeld()); }

    float volume = 1.0f;
    bool paused = false;

private:
    Category* FindChild(std::string_view childName);

    std::string name;
    const Category* parent;
    std::list<Category> children;
};

} // namespace Audio
