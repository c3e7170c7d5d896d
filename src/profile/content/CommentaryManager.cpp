#include "profile/content/CommentaryManager.h"

#include "profile/CatalogueEntries.h"
#include "profile/CatalogueTextures.h"

#include <algorithm>

namespace
{

/// Counts every commentary read, also one dropped as a twin and those of packages.
std::uint32_t nextOrder = 0;

CommentaryManager::sImage ReadImage(const LuaObject& entry, const char* key)
{
    CommentaryManager::sImage image;
    if (entry.Get(key, image.name))
        image.texture = CatalogueTextures::Request(image.name);
    return image;
}

void ReleaseImages(const CommentaryManager::sCommentary& commentary)
{
    for (const CommentaryManager::sImage& image : commentary.images)
        CatalogueTextures::Release(image.texture);
}

cTagSet ReadTags(const LuaObject& entry, const cTagSet& tags)
{
    cTagSet read;
    entry.Get("tags", read);
    read.AddAll(tags);
    return read;
}

} // namespace

CommentaryManager::CommentaryManager()
{
    if (const LuaObject table = LoadCatalogueTable("commentary.lua", "Commentary"))
    {
        ReadCategories(table, {});
        ReadCommentaries(table, {});
    }
}

CommentaryManager::~CommentaryManager()
{
    std::ranges::for_each(commentaries, ReleaseImages);
    for (const sCategory& category : categories)
        CatalogueTextures::Release(category.icon.texture);
}

void CommentaryManager::ReadCategories(const LuaObject& table, const cTagSet& tags, std::string_view file)
{
    ForEachCatalogueEntry(table.Table("Categories").Values(), {"CommentaryManager", file, "Categories"},
                          [&](const LuaObject& entry) {
                              categories.push_back({entry.GetHash("id"), ReadImage(entry, "icon"),
                                                    LocString::FromLua(entry, "title"), ReadTags(entry, tags)});
                          });
}

void CommentaryManager::ReadCommentaries(const LuaObject& table, const cTagSet& tags, std::string_view file)
{
    ForEachCatalogueEntry(
        table.Table("Commentaries").Values(), {"CommentaryManager", file, "Commentaries"}, [&](const LuaObject& entry) {
            sCommentary commentary;
            commentary.id = entry.GetHash("id");
            commentary.category = entry.GetHash("category");
            commentary.levelName = LocString::FromLua(entry, "levelname");
            commentary.description = LocString::FromLua(entry, "desc");
            entry.Get("world", commentary.world);
            commentary.level = entry.GetHash("level");
            const char* imageKeys[] = {"image", "image2", "image3", "bg"};
            for (std::size_t i = 0; i < sCommentary::kImageCount; ++i)
                commentary.images[i] = ReadImage(entry, imageKeys[i]);
            commentary.tags = ReadTags(entry, tags);
            commentary.order = nextOrder++;

            const auto place = std::ranges::lower_bound(commentaries, commentary.id, {}, &sCommentary::id);
            if (place != commentaries.end() && place->id == commentary.id)
                ReleaseImages(commentary); // The first of an id stays.
            else
                commentaries.insert(place, std::move(commentary));
        });
}

void CommentaryManager::RemoveTagged(const cTagSet& tags)
{
    std::erase_if(commentaries, [&](const sCommentary& commentary) {
        if (!commentary.tags.ContainsAny(tags))
            return false;
        ReleaseImages(commentary);
        return true;
    });
    std::erase_if(categories, [&](const sCategory& category) {
        if (!category.tags.ContainsAny(tags))
            return false;
        CatalogueTextures::Release(category.icon.texture);
        return true;
    });
}

const CommentaryManager::sCommentary* CommentaryManager::FindCommentary(cHashedString id) const
{
    const auto found = std::ranges::lower_bound(commentaries, id, {}, &sCommentary::id);
    return found != commentaries.end() && found->id == id ? &*found : nullptr;
}

const CommentaryManager::sCategory* CommentaryManager::FindCategory(cHashedString id) const
{
    const auto found = std::ranges::find(categories, id, &sCategory::id);
    return found != categories.end() ? &*found : nullptr;
}

std::vector<CommentaryManager::sCommentary> CommentaryManager::GetCommentariesInOrder() const
{
    std::vector<sCommentary> inOrder = commentaries;
    std::ranges::sort(inOrder, {}, &sCommentary::order);
    return inOrder;
}
