#include "util/LuaObject.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// Each call, as Lua source, and then every result of it (or its error) as text.
constexpr const char* kCalls[] = {
    R"~(string.find("hello world", "o w"))~",
    R"~(string.find("a.b", ".", 1, true))~",
    R"~(string.find("a+b", "+", 1))~",
    R"~(string.find("abc", "b", -1))~",
    R"~(string.find("abc", "b", -10))~",
    R"~(string.find("abc", "", 10))~",
    R"~(string.find("abc", "", 4))~",
    R"~(string.find("", ""))~",
    R"~(string.find("a\0b", "\0b"))~",
    R"~(string.find("a\0b", "%z"))~",
    R"~(string.find("abc", "^b"))~",
    R"~(string.find("abc", "^a"))~",
    R"~(string.find("abc", "c$"))~",
    R"~(string.find("abc", "b$"))~",
    R"~(string.find("a$c", "$c"))~",
    R"~(string.find("key = value", "(%w+)%s*=%s*(%w+)"))~",
    R"~(string.find("abc", "()b()"))~",
    R"~(string.find("f(a(b)c)d", "%b()"))~",
    R"~(string.find("f(a(b c", "%b()"))~",
    R"~(string.find("THE (quick) fox", "%f[%a]%a+", 5))~",
    R"~(string.find("hello", "%f[%l]"))~",
    R"~(string.find("end", "%f[%z]"))~",
    R"~(string.find("abcabc", "(a)(b)c%1%2"))~",
    R"~(string.find("aaa", "()a%1"))~",
    R"~(string.match("2024-12-29", "(%d+)-(%d+)-(%d+)"))~",
    R"~(string.match("  trim  ", "^%s*(.-)%s*$"))~",
    R"~(string.match("x = 10", "%a+"))~",
    R"~(string.match("x = 10", "%A+"))~",
    R"~(string.match("Hello World", "%u%l+", 2))~",
    R"~(string.match("tab\there", "%c"))~",
    R"~(string.match("0x1F!", "%x+"))~",
    R"~(string.match("a,b;c", "%p"))~",
    R"~(string.match("abc", "[b-c]+"))~",
    R"~(string.match("abc]", "[]]"))~",
    R"~(string.match("ab]c", "[^]]+"))~",
    R"~(string.match("a-b", "[a-]+"))~",
    R"~(string.match("a%b", "[%%]"))~",
    R"~(string.match("a.b", "%."))~",
    R"~(string.match("aaab", "a-b"))~",
    R"~(string.match("aaab", "a*"))~",
    R"~(string.match("aaab", "a+b"))~",
    R"~(string.match("ab", "a?a?b"))~",
    R"~(string.match("b", "a+"))~",
    R"~(string.match("[[x]]", "%[(%[?)(.-)%]"))~",
    R"~(string.match("abc", "((a)(b))"))~",
    R"~(string.match("abc", "()"))~",
    R"~(string.match("caps", ".-(%u*)$"))~",
    R"~(string.match("\200\201", "[\200-\210]+"))~",
    R"~(string.match("über", "%a+"))~",
    R"~((function() local t = {} for k, v in string.gmatch("a=1, b=2", "(%w+)=(%w+)") do t[#t + 1] = k .. v end
        return table.concat(t, ";") end)())~",
    R"~((function() local t = {} for w in string.gmatch("one two  three", "%a*") do t[#t + 1] = "<" .. w .. ">" end
        return table.concat(t) end)())~",
    R"~((function() local t = {} for w in string.gmatch("^a^b", "^.") do t[#t + 1] = w end
        return table.concat(t, ",") end)())~",
    R"~((function() local t = {} for p in string.gmatch("abc", "()") do t[#t + 1] = p end
        return table.concat(t, ",") end)())~",
    R"~(string.gsub("hello world", "o", "0"))~",
    R"~(string.gsub("hello world", "(%w+)", "<%1>"))~",
    R"~(string.gsub("hello", "", "-"))~",
    R"~(string.gsub("abc", "%w", "%0%0", 2))~",
    R"~(string.gsub("abc", "b", "%%"))~",
    R"~(string.gsub("abc", "b", "%x"))~",
    R"~(string.gsub("abc", "b", "end%"))~",
    R"~(string.gsub("abc", "^.", "X"))~",
    R"~(string.gsub("aaa", "^a", "X"))~",
    R"~(string.gsub("abc", "x*", "-"))~",
    R"~(string.gsub("$name is $age", "%$(%w+)", { name = "Ann", age = 7 }))~",
    R"~(string.gsub("$name $none", "%$(%w+)", { name = false }))~",
    R"~(string.gsub("1 2 3", "%d", function(d) return d * 2 end))~",
    R"~(string.gsub("1 2 3", "%d", function(d) if d ~= "2" then return nil end return "two" end))~",
    R"~(string.gsub("abc", "()", "%1"))~",
    R"~(string.gsub("abc", "b", 5))~",
    R"~(string.gsub("abc", "", "", 0))~",
    R"~(string.gsub("a b", "(%w) (%w)", "%2 %1"))~",
    R"~(string.rep("ab", 3))~",
    R"~(string.rep("ab", 0))~",
    R"~(string.rep("ab", -1))~",
    R"~(string.rep("", 5))~",
    R"~(("x"):rep(2) .. ("abc"):find("c"))~",
    R"~(string.find("a", "%"))~",
    R"~(string.find("a", "[a"))~",
    R"~(string.find("a", "[^"))~",
    R"~(string.find("a", "(a"))~",
    R"~(string.find("a", "a)"))~",
    R"~(string.find("a", "%1"))~",
    R"~(string.find("aa", "(a)%2"))~",
    R"~(string.find("a", "%b"))~",
    R"~(string.find("a", "%fa"))~",
    R"~(string.match("a", string.rep("(", 33)))~",
    R"~(string.gsub("abc", "b", "%2"))~",
    R"~(string.gsub("abc", "(b)", "%2"))~",
    R"~(string.gsub("abc", "b", {b = {}}))~",
    R"~(string.gsub("abc", "b", true))~",
    R"~(string.gsub("abc", "(", "x"))~",
    R"~(string.find())~",
    R"~(string.rep())~",
};

/// Runs every call in a protected call and lists what it gave, as "type:value" texts.
constexpr const char* kHarness = R"(
    results = {}
    for i, call in ipairs(calls) do
        local packed = { pcall(loadstring("return " .. call, "call")) }
        local shown = {}
        for k = 1, table.maxn(packed) do shown[k] = type(packed[k]) .. ":" .. tostring(packed[k]) end
        results[i] = table.concat(shown, " ")
    end)";

std::string CallsTable()
{
    std::string table = "calls = {";
    for (const char* call : kCalls)
        table += "[==========[" + std::string(call) + "]==========],\n";
    return table + "}";
}

std::vector<std::string> WithOurLibrary()
{
    LuaObject lua;
    EXPECT_TRUE(lua.DoString(CallsTable() + kHarness, LuaLibs::None));
    std::vector<std::string> results;
    for (const LuaObject& result : lua["results"].Array())
        results.push_back(result.AsString());
    return results;
}

std::vector<std::string> WithTheInterpretersLibrary()
{
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    const std::string source = CallsTable() + kHarness;
    EXPECT_EQ(luaL_dostring(lua.get(), source.c_str()), 0);
    std::vector<std::string> results;
    lua_getglobal(lua.get(), "results");
    for (int i = 1; lua_rawgeti(lua.get(), -1, i), lua_isstring(lua.get(), -1); ++i)
    {
        std::size_t length = 0;
        const char* result = lua_tolstring(lua.get(), -1, &length);
        results.emplace_back(result, length);
        lua_pop(lua.get(), 1);
    }
    return results;
}

TEST(LuaPattern, GivesWhatTheInterpretersOwnStringFunctionsGive)
{
    const std::vector<std::string> ours = WithOurLibrary();
    const std::vector<std::string> theirs = WithTheInterpretersLibrary();
    ASSERT_EQ(ours.size(), std::size(kCalls));
    ASSERT_EQ(theirs.size(), std::size(kCalls));
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(ours[i], theirs[i]) << kCalls[i];
}

} // namespace
