#include "util/LuaObject.h"

#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestFiles.h"
#include "util/Colour.h"
#include "util/FileSystem.h"
#include "util/LuaLibRegistry.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <gtest/gtest.h>

TEST(LuaObject, ReadsTypedFields)
{
    const LuaObject lua =
        LuaObject::Evaluate(R"({ n = -2.7, text = "12.5", big = 0xC067AFD2, on = false, name = "OnLand",
        list = { 1, 2 }, point = { x = 3, y = 4 }, colour = { 10, 300, 30 }, words = "a, b", tags = { "c" }, "first" })");
    enum class Kind
    {
        Twelve = 12
    };

    EXPECT_EQ(lua.GetOr("n", 0), -2);
    EXPECT_EQ(lua.GetOr("text", 0.0f), 12.5f);
    EXPECT_EQ(lua.GetOr("text", Kind{}), Kind::Twelve);
    EXPECT_EQ(lua.GetOr("big", 0u), 0xC067AFD2u);
    EXPECT_FALSE(lua.GetOr("on", true));
    EXPECT_EQ(lua.GetHash("name"), "onland"_hash);
    EXPECT_EQ(lua.GetString("name", 2), "On");
    EXPECT_EQ(lua.GetString("n"), "-2.7");
    EXPECT_EQ(lua.GetString("1"), "first");
    EXPECT_EQ(lua.GetOr("list", Vect2{}), (Vect2{1, 2}));
    EXPECT_EQ(lua.GetOr("point", Vect2{}), (Vect2{3, 4}));
    EXPECT_EQ(lua.GetOr("list", std::vector<int>{9}), (std::vector<int>{1, 2}));
    EXPECT_EQ(lua.GetOr("colour", Colour32{0, 0, 0, 7}), (Colour32{10, 255, 30, 7}));
    EXPECT_EQ(lua.GetOr("tags", lua.GetOr("words", cTagSet{})), (cTagSet{"a"_hash, "b"_hash, "c"_hash}));
}

TEST(LuaObject, AbsentOrMistypedFieldsLeaveTheTargetExceptHashes)
{
    const LuaObject lua = LuaObject::Evaluate("{ word = '3 men', nan = 0/0, one = 1, half = { 1 } }");
    for (const char* key : {"absent", "word", "nan", "half"})
    {
        EXPECT_EQ(lua.GetOr(key, 5.0f), 5.0f) << key;
        EXPECT_EQ(lua.GetOr(key, Vect2{6, 7}), (Vect2{6, 7})) << key;
    }
    EXPECT_FALSE(lua.GetOr("one", false));
    EXPECT_FALSE(lua.GetOr("absent", "old"_hash));
    EXPECT_FALSE(lua.Table("one"));
    EXPECT_TRUE(lua["absent"]["deeper"].Entries().empty());
}

TEST(LuaObject, HandlesOutliveTheirFileAndLaterRuns)
{
    LuaObject list, name;
    {
        LuaObject file;
        ASSERT_TRUE(file.DoString("list = { { id = 1 }, { id = 2 }, key = 3 }  list[1].owner = list  name = 'a' .. 1"));
        list = file["list"];
        name = file["name"];
        ASSERT_TRUE(file.DoString("seen = #list  list = nil  name = nil  collectgarbage()"));
        EXPECT_EQ(file.GetOr("seen", 0), 2);
    }
    EXPECT_EQ(name.AsString(), "a1");
    ASSERT_EQ(list.Array().size(), 2u);
    EXPECT_EQ(list.Array()[1].GetOr("id", 0), 2);
    EXPECT_EQ(list.Entries().back().key.AsString(), "key");
    EXPECT_EQ(list[1]["owner"].Identity(), list.Identity());
}

TEST(LuaObject, FieldsAreInheritedThroughMetatables)
{
    LuaObject lua;
    ASSERT_TRUE(lua.DoString(R"(child = setmetatable({}, { __index = { mass = 4 } })
                                broken = setmetatable({}, { __index = function() error("no") end }))"));
    EXPECT_EQ(lua["child"].GetOr("mass", 0), 4);
    EXPECT_FALSE(lua["broken"].Has("mass"));
}

TEST(LuaSandbox, ScriptsReadOnlyMountedSourceFiles)
{
    const TestFiles files;
    const std::string hostPath = files.Write("lib/base.lua", "return 7");
    files.Write("main.lua", "value = dofile('Lib/Base.lua') + loadfile('lib/base.lua')()");
    files.Write("../secret.lua", "return 1");

    LuaObject lua;
    ASSERT_TRUE(lua.LoadFile("main.lua"));
    EXPECT_EQ(lua.GetOr("value", 0), 14);
    EXPECT_FALSE(lua.DoString("dofile('../secret.lua')"));
    ASSERT_TRUE(Util::SaveFile("users/savegame.sav", "progress = 1"));
    for (const char* path :
         {"users/savegame.sav", "/Users/savegame.sav", "./users//savegame.sav", "users\\savegame.sav"})
    {
        EXPECT_FALSE(lua.DoString(std::string("dofile('") + path + "')")) << path;
        EXPECT_FALSE(lua.DoString(std::string("assert(loadfile('") + path + "'))")) << path;
    }
    EXPECT_FALSE(lua.DoString("dofile('" + hostPath + "')"));
    EXPECT_TRUE(lua.DoString(R"(
        assert(not (io or os or package or require or newproxy or debug.sethook) and debug.traceback)
        local function once(text) return function() local piece = text; text = nil; return piece end end
        local code = string.dump(function() end)
        assert(not loadstring(code) and not load(once(code)))
        assert(loadstring("return 1")() == 1 and load(once("return 2"))() == 2))"));
}

TEST(LuaSandbox, BadScriptsFailWithOneLogLine)
{
    const TestFiles files;
    const std::pair<const char*, const char*> cases[] = {
        {"x = = 1", "bad.lua:1"},
        {"\x1bLuaQ", "byte code"},
        {"error({})", "unknown error"},
        {"while true do pcall(function() while true do end end) end", "too long"},
        {"coroutine.wrap(function() while true do end end)()", "too long"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        // Patterns and repeats run within the same budget as the rest of the script.
        {"string.find(string.rep('a', 28), string.rep('a?', 28) .. string.rep('a', 28) .. 'b')", "too long"},
        {"for i = 1, 20 do local s = string.rep('', 2^31 - 1) end", "too long"},
        {"while true do pcall(string.rep, '', 2^30) end", "too long"},
        {"local s = string.rep('a', 5000) while true do s:gsub('a-a-a-b', '') end", "too long"},
        {"string.rep('ab', 2^30)", "resulting string too large"},
        {"string.find('a', '[a')", "missing ']'"},
        {"string.find(string.rep('a', 300), string.rep('a?', 300))", "pattern too complex"},
    };
    for (const auto& [source, reason] : cases)
    {
        files.Write("bad.lua", source);
        const LogCapture log;
        EXPECT_FALSE(LuaObject().LoadFile("bad.lua")) << source;
        EXPECT_EQ(log.errors.size(), 1u) << source;
        EXPECT_EQ(log.Count(reason), 1) << log.Text();
    }
    EXPECT_FALSE(LuaObject().LoadFile("absent.lua"));
}

TEST(LuaLibRegistry, FunctionsReachOnlyFilesThatAskForThem)
{
    LuaLibRegistry registry;
    Vect2 received;
    registry.Register({{"MoveTo", [&](const LuaObject& arguments) { arguments.As(received); }}});

    EXPECT_FALSE(LuaObject().DoString("MoveTo(1, 2)", LuaLibs::None));
    EXPECT_TRUE(LuaObject().DoString("MoveTo(3, 4)"));
    EXPECT_EQ(received, (Vect2{3, 4}));
}
