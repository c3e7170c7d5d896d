#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Singleton.h"
#include "util/TagSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LuaObject;

/// The developer commentary from "commentary.lua": categories in reading order, and commentaries kept in id order,
/// each id once. Packages add to both and remove theirs by tag. The catalogue holds the pictures of its entries
/// until they leave it.
class CommentaryManager : public cSingleton<CommentaryManager>
{
public:
    /// A picture of the interface: its name and the id of "textures/ui/<name>", none without a name.
    struct sImage
    {
        std::string name;
        cHashedString texture;
    };

    struct sCategory
    {
        cHashedString id;
        sImage icon;
        LocString title;
        cTagSet tags;
    };

    struct sCommentary
    {
        enum Image : std::size_t
        {
            kImage,
            kImage2,
            kImage3,
            kBackground,
            kImageCount
        };

        cHashedString id;
        std::uint32_t order = 0; ///< Reading order, across packages.
        cHashedString category;
        std::int32_t world = 0;
        cHashedString level;
        LocString levelName;
        LocString description;
        LocString extra; ///< Nothing fills it.
        std::array<sImage, kImageCount> images;
        cTagSet tags;
    };

    /// Reads "commentary.lua"; a missing file leaves both lists empty.
    CommentaryManager();
    virtual ~CommentaryManager();

    /// `table` is the "Commentary" table, which holds "Categories" or "Commentaries".
    void ReadCategories(const LuaObject& table, const cTagSet& tags, std::string_view file = "commentary.lua");
    void ReadCommentaries(const LuaObject& table, const cTagSet& tags, std::string_view file = "commentary.lua");
    /// The commentaries, then the categories, that share a tag with the set; their pictures are released.
    void RemoveTagged(const cTagSet& tags);

    const sCommentary* FindCommentary(cHashedString id) const;
    const sCategory* FindCategory(cHashedString id) const;
    /// Copies, in reading order.
    std::vector<sCommentary> GetCommentariesInOrder() const;
    const std::vector<sCommentary>& GetCommentaries() const { return commentaries; }
    const std::vector<sCategory>& GetCategories() const { return categories; }

private:
    std::vector<sCommentary> commentaries;
    std::vector<sCategory> categories;
};
