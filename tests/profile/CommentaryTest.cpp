#include "contentbuild/textures/TextureWriter.h"
#include "profile/content/CommentaryManager.h"
#include "resources/TextureManager.h"
#include "support/TestFiles.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kCommentary = R"(
Commentary = {
    Categories = { { id = "design", icon = "commentary_design" }, { id = "art" } },
    Commentaries = {
        { id = "c1", category = "design", world = 0, level = "foundry", image = "shot1", bg = "back" },
        { id = "c2", category = "art" },
        { id = "c1", category = "art" },
        { id = "c3", category = "design", tags = { "late" } },
    },
}
)";

std::vector<std::pair<cHashedString, std::uint32_t>> IdsAndOrders(
    const std::vector<CommentaryManager::sCommentary>& list)
{
    std::vector<std::pair<cHashedString, std::uint32_t>> result;
    for (const CommentaryManager::sCommentary& commentary : list)
        result.emplace_back(commentary.id, commentary.order);
    return result;
}

} // namespace

TEST(Commentary, FirstOfAnIdStaysAndTheOrderCountsEveryEntry)
{
    const TestFiles files;
    files.Write("commentary.lua", kCommentary);
    const CommentaryManager commentary;
    const std::uint32_t first = commentary.FindCommentary("c1"_hash)->order;
    EXPECT_EQ(IdsAndOrders(commentary.GetCommentariesInOrder()),
              (std::vector<std::pair<cHashedString, std::uint32_t>>{
                  {"c1"_hash, first}, {"c2"_hash, first + 1}, {"c3"_hash, first + 3}}));
    EXPECT_EQ(commentary.FindCommentary("c1"_hash)->category, "design"_hash);
    EXPECT_TRUE(std::ranges::is_sorted(commentary.GetCommentaries(), {}, &CommentaryManager::sCommentary::id));

    const CommentaryManager::sCommentary& c1 = *commentary.FindCommentary("c1"_hash);
    using Image = CommentaryManager::sCommentary::Image;
    EXPECT_EQ(c1.images[Image::kImage].texture, cHashedString("textures/ui/shot1"));
    EXPECT_EQ(c1.images[Image::kImage2].texture, cHashedString());
    EXPECT_EQ(c1.images[Image::kBackground].name, "back");

    ASSERT_EQ(commentary.GetCategories().size(), 2u);
    EXPECT_EQ(commentary.GetCategories()[0].icon.texture, cHashedString("textures/ui/commentary_design"));
    EXPECT_EQ(commentary.GetCategories()[1].icon.texture, cHashedString()) << "no icon";
}

TEST(Commentary, InOrderFollowsTheReadingNotTheIds)
{
    const TestFiles files;
    files.Write("commentary.lua",
                R"(Commentary = { Commentaries = { { id = "c3" }, { id = "c2" }, { id = "c3" }, { id = "c1" } } })");
    const CommentaryManager commentary;
    const std::uint32_t first = commentary.FindCommentary("c3"_hash)->order;
    EXPECT_EQ(IdsAndOrders(commentary.GetCommentariesInOrder()),
              (std::vector<std::pair<cHashedString, std::uint32_t>>{
                  {"c3"_hash, first}, {"c2"_hash, first + 1}, {"c1"_hash, first + 3}}));
    EXPECT_EQ(commentary.GetCommentaries().front().id, "c1"_hash) << "the list itself stays in id order";
}

TEST(Commentary, RemovingByTagTakesOnlyTheTagged)
{
    const TestFiles files;
    files.Write("commentary.lua", kCommentary);
    CommentaryManager commentary;
    LuaObject package;
    ASSERT_TRUE(package.DoString(R"(Categories = { { id = "extra" } } Commentaries = { { id = "c9" } })"));
    commentary.ReadCategories(package, {"pack"_hash});
    commentary.ReadCommentaries(package, {"pack"_hash});
    EXPECT_GT(commentary.FindCommentary("c9"_hash)->order, commentary.FindCommentary("c3"_hash)->order);

    commentary.RemoveTagged({"pack"_hash, "late"_hash});
    EXPECT_EQ(commentary.FindCommentary("c9"_hash), nullptr);
    EXPECT_EQ(commentary.FindCommentary("c3"_hash), nullptr);
    EXPECT_EQ(commentary.GetCommentaries().size(), 2u);
    EXPECT_EQ(commentary.GetCategories().size(), 2u);
}

TEST(Commentary, NoFileMeansNoCommentary)
{
    const TestFiles files;
    const CommentaryManager commentary;
    EXPECT_TRUE(commentary.GetCommentaries().empty());
    EXPECT_TRUE(commentary.GetCategories().empty());
}

TEST(Commentary, PicturesAreHeldForAsLongAsTheirEntry)
{
    const TestFiles files;
    Rendering::TextureManager textures;
    files.Write("commentary.lua", kCommentary);
    for (const char* name : {"commentary_design", "shot1", "back", "pack_icon"})
        files.Write(std::string("textures/ui/") + name, ContentBuild::EncodeTexture(ContentBuild::sImage(4, 4)));
    {
        CommentaryManager commentary;
        EXPECT_EQ(textures.LoadedCount(), 3u);
        commentary.RemoveTagged({"design"_hash});
        EXPECT_EQ(textures.LoadedCount(), 3u) << "nothing carries that tag";
        LuaObject package;
        ASSERT_TRUE(package.DoString(R"(Categories = { { id = "x", icon = "pack_icon", tags = { "pack" } } })"));
        commentary.ReadCategories(package, {});
        EXPECT_EQ(textures.LoadedCount(), 4u);
        commentary.RemoveTagged({"pack"_hash});
        EXPECT_EQ(textures.LoadedCount(), 3u) << "the package's icon went with its category";
    }
    EXPECT_EQ(textures.LoadedCount(), 0u);
}
