#include "contentbuild/core/LuaSource.h"

#include <gtest/gtest.h>

namespace
{

using namespace ContentBuild;

TEST(LuaSource, EachTableIsNamedAtTheLineWhereItsBraceIs)
{
    // Braces in texts and comments, calls with a table across lines and chained calls, as levels write them.
    const sLuaSource source = RunLuaText(R"(local function same(t) return t end local function curry() return same end
list = {
    { a = 1 },
    same{
        b = "{ -- }", c = '}',
    },
    same
    { d = [[}]] },
    --[[ { ]] { e = 2 }, -- {
    ("x"):rep(2) == "xx" and { f = 3 },
    curry "y" { g = 4 }, curry{}
    { h = 5 },
}
box{ size = 1,
     at = { 1, 2 },
     nested = {
         { deep = true } } }
)",
                                         "levels/a.level.lua", {"box"});
    const cSourceValue& list = source.globals["list"];
    EXPECT_EQ(list.Place(), "levels/a.level.lua:2");
    const std::pair<std::size_t, int> lines[] = {{0, 3}, {1, 4}, {2, 8}, {3, 9}, {4, 10}};
    for (const auto& [item, line] : lines)
        EXPECT_EQ(list.At(item).Place(), "levels/a.level.lua:" + std::to_string(line)) << item;
    EXPECT_EQ(list.At(1)["b"].Text(), "{ -- }");
    EXPECT_EQ(list.At(1)["c"].Text(), "}");
    EXPECT_EQ(list.At(2)["d"].Text(), "}");
    EXPECT_EQ(list.At(4)["f"].Int(), 3);
    EXPECT_EQ(list.At(5)["g"].Int(), 4);
    EXPECT_EQ(list.At(6).Place(), "levels/a.level.lua:12");

    ASSERT_EQ(source.declarations.size(), 1u);
    const cSourceValue& box = source.declarations[0];
    EXPECT_EQ(box.Place(), "levels/a.level.lua:14");
    EXPECT_EQ(box["at"].Place(), "levels/a.level.lua:15");
    EXPECT_EQ(box["nested"].At(0).Place(), "levels/a.level.lua:17");
    EXPECT_EQ(box["nested"].At(0)["deep"].ToLua(), "true");
}

TEST(LuaSource, AnActionOrAConditionThatAnotherLineMadeNamesThatLineForTheGame)
{
    const sLuaSource source = RunLuaText("a = { Type = 'x', Condition = { type = 'y' }, Then = {\n"
                                         "  { Type = 'z', at = {\n 1, 2 } } } }",
                                         "levels/a.level.lua");
    const cSourceValue& action = source.globals["a"];
    EXPECT_EQ(action.ToLua("Source", "levels/a.level.lua:1"),
              R"({["Condition"]={["type"]="y",},["Then"]={{["Type"]="z",["at"]={1,2,},)"
              R"(["Source"]="levels/a.level.lua:2",},},["Type"]="x",})");
    EXPECT_EQ(action.ToLua().find("Source"), std::string::npos);
}

} // namespace
