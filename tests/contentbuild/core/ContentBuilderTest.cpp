#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/Compiler.h"
#include "contentbuild/core/LuaSource.h"
#include "support/TestFiles.h"
#include "util/LuaObject.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using namespace ContentBuild;
using Strings = std::vector<std::string>;

/// Adds up the `size` of every `box{}`, and repeats the global `extra`.
void CompileBoxes(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"box"});
    int total = 0;
    for (const cSourceValue& box : source.declarations)
    {
        box.AllowOnly({"size", "at"});
        box["at"].Point({});
        total += box["size"].Int();
    }
    job.Write(job.Stem() + ".sum", std::to_string(total));
    if (source.globals.Has("extra"))
        job.Write(job.Stem() + ".extra", source.globals["extra"].ToLua());
}

class ContentBuilder : public testing::Test
{
protected:
    sBuildReport Build(const std::string& toolVersion = "1")
    {
        const sCompiler compilers[] = {{".lua", CopyLua}, {".boxes.lua", CompileBoxes}, {".xml", CopyXml}};
        return BuildContent({content.DataFolder(), out, toolVersion}, compilers);
    }

    std::string Output(const std::string& path) const
    {
        std::ifstream file(out / path);
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(absent)";
    }

    TestFiles content;
    std::filesystem::path out = content.Root() / "out";
};

TEST_F(ContentBuilder, RedoesOnlyWhatChanged)
{
    content.Write("sizes.inc", "big = 10");
    content.Write("a.boxes.lua", "dofile 'sizes.inc'  box{ size = big }  box{ size = 1 }");
    content.Write("sub/b c.boxes.lua", "box{ size = 2 }");
    content.Write("plain.lua", "x = 1");
    EXPECT_EQ(Build().built, (Strings{"a.boxes.lua", "plain.lua", "sub/b c.boxes.lua"}));
    EXPECT_EQ(Output("a.sum"), "11");
    EXPECT_EQ(Output("plain.lua"), "x = 1");
    EXPECT_EQ(Output("a.boxes.lua"), "(absent)");
    EXPECT_EQ(Build().built, Strings{});

    content.Write("sizes.inc", "big = 20");
    std::filesystem::remove(out / "plain.lua");
    EXPECT_EQ(Build().built, (Strings{"a.boxes.lua", "plain.lua"}));
    EXPECT_EQ(Output("a.sum"), "21");

    std::filesystem::remove(content.DataFolder() / "sub/b c.boxes.lua");
    EXPECT_EQ(Build().upToDate, 2u);
    EXPECT_EQ(Output("sub/b c.sum"), "(absent)");
    EXPECT_FALSE(std::filesystem::exists(out / "sub")) << "a folder that only it wrote to goes with it";
    EXPECT_EQ(Build("2").built.size(), 2u);
}

TEST_F(ContentBuilder, AMistakeNamesTheFileAndTheEntryUntilItIsMended)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\nbox{ size = 'big' }", "a.boxes.lua:2: box.size: expected a number"},
        {"box{}", "a.boxes.lua:1: box.size: missing"},
        {"box{ size = 1.5 }", "box.size: expected a whole number"},
        {"box{ size = 1, at = { 1, {} } }", "box.at[2]: expected a number"},
        {"box{ size = 1, sise = 2 }", "box.sise: unknown key"},
        {"bax{}", "a.boxes.lua:1: attempt to call global 'bax'"},
        {"box{", "a.boxes.lua:1:"},
        {"t = {} t.t = t", "holds itself"},
        {"dofile 'nowhere.inc'", "a.boxes.lua:1: cannot read 'nowhere.inc'"},
        {"dofile '../secret'", "leaves its folder"},
        {"box{\n size = 1,\n at = {\n 1, 'x' } }", "a.boxes.lua:3: box.at[2]: expected a number"},
        {"\ndofile 'lib/bad.inc'", "a.boxes.lua:2: lib/bad.inc:1: attempt to index local 't' (a nil value)"},
        {"box{ size = 1 }\nwhile true do end", "a.boxes.lua:2: the script runs for too long"},
        {"while true do pcall(function() while true do end end) end", "the script runs for too long"},
        {"local s = 'x'\nwhile true do s = s .. s end", "a.boxes.lua: not enough memory"},
    };
    content.Write("lib/bad.inc", "local t return t.x");
    content.Write("a.boxes.lua", "box{ size = 7 }");
    Build();
    for (const auto& [source, message] : cases)
    {
        content.Write("a.boxes.lua", source);
        Build();
        const Strings errors = Build().errors;
        ASSERT_EQ(errors.size(), 1u) << source;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        EXPECT_EQ(Output("a.sum"), "7");
    }
}

TEST_F(ContentBuilder, RefusesBrokenLuaOrXmlAndTwoSourcesOfOneFile)
{
    content.Write("broken.lua", "x = = 1");
    content.Write("broken.xml", "<credits>\n<line type='blank'>\n</credits>");
    content.Write("good.xml", "<credits scrollspeed='1'/>");
    content.Write("twin.lua", "");
    std::ofstream(content.DataFolder() / "Twin.lua") << "";
    const Strings errors = Build().errors;
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].starts_with("broken.lua:1:"));
    EXPECT_TRUE(errors[1].starts_with("broken.xml:3: ")) << errors[1];
    EXPECT_EQ(errors[2], "twin.lua: 'twin.lua' is also written by Twin.lua");
    EXPECT_EQ(Output("broken.xml"), "(absent)");
    EXPECT_EQ(Output("good.xml"), "<credits scrollspeed='1'/>");
}

TEST_F(ContentBuilder, ACheckReadsWhatWasBuiltAndRunsOverEverySourceOnceAnythingIsBuilt)
{
    Strings checked;
    const auto sumOf = [](const std::filesystem::path& file, int otherwise) {
        std::ifstream sum(file);
        int total = otherwise;
        sum >> total;
        return total;
    };
    // The limit that a source uses lies in another source, as a level uses the types of its items.
    const auto refuseHeavy = [&](const std::filesystem::path& data, const Strings& sources) {
        std::vector<sCheckFailure> failures;
        for (const std::string& source : sources)
        {
            checked.push_back(source);
            if (sumOf(data / (source.substr(0, source.find('.')) + ".sum"), 0) > sumOf(data / "limit.sum", 0))
                failures.push_back({source, "too heavy"});
        }
        return failures;
    };
    const sCompiler compilers[] = {{".boxes.lua", CompileBoxes, refuseHeavy}};
    const auto build = [&] {
        checked.clear();
        return BuildContent({content.DataFolder(), out, "1"}, compilers).errors;
    };

    content.Write("a.boxes.lua", "box{ size = 11 }");
    content.Write("b.boxes.lua", "box{ size = 1 }");
    content.Write("limit.boxes.lua", "box{ size = 10 }");
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"});
    EXPECT_EQ(checked, (Strings{"a.boxes.lua", "b.boxes.lua", "limit.boxes.lua"}));
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"});
    EXPECT_EQ(checked, Strings{}) << "a refusal stands, unchecked, while nothing changes";
    content.Write("a.boxes.lua", "box{ size = 2 }");
    EXPECT_EQ(build(), Strings{});
    EXPECT_EQ(build(), Strings{});
    EXPECT_EQ(checked, Strings{}) << "nothing was built";

    content.Write("limit.boxes.lua", "box{ size = 1 }");
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"}) << "a source is refused for what another changed";
    EXPECT_EQ(checked, (Strings{"a.boxes.lua", "b.boxes.lua", "limit.boxes.lua"}));
    content.Write("a.boxes.lua", "box{ size = 1 }");
    EXPECT_EQ(build(), Strings{});

    std::filesystem::remove(content.DataFolder() / "limit.boxes.lua");
    EXPECT_EQ(build(), (Strings{"a.boxes.lua: too heavy", "b.boxes.lua: too heavy"})) << "as for a removed source";
}

// What a failed build left stays for the check and the next build, as before, and its errors lie beside it until a
// build succeeds: whether the compiler or the check refused it, and whatever mends it.
TEST_F(ContentBuilder, AFailedBuildRecordsItsErrorsBesideWhatItLeftUntilABuildSucceeds)
{
    const auto sumOf = [&](const std::string& path) { return std::stoi("0" + Output(path)); };
    const auto refuseHeavy = [&](const std::filesystem::path&, const Strings&) {
        std::vector<sCheckFailure> failures;
        if (sumOf("a.sum") > sumOf("limit.sum"))
            failures.push_back({"a.boxes.lua", "too heavy"});
        return failures;
    };
    const auto recordOf = [](const std::string& source) { return source.substr(0, source.find('.')) + ".failed"; };
    const sCompiler compilers[] = {{".boxes.lua", CompileBoxes, refuseHeavy, recordOf}};
    const auto build = [&] { return BuildContent({content.DataFolder(), out, "1"}, compilers).errors; };

    content.Write("a.boxes.lua", "box{ size = 7 }");
    content.Write("limit.boxes.lua", "box{ size = 10 }");
    EXPECT_EQ(build(), Strings{});
    EXPECT_EQ(Output("a.failed"), "(absent)");
    content.Write("a.boxes.lua", "box{ size = 'big' }");
    const Strings errors = build();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(Output("a.failed"), errors[0] + "\n");
    EXPECT_EQ(Output("a.sum"), "7");
    EXPECT_EQ(build(), errors);
    EXPECT_EQ(Output("a.failed"), errors[0] + "\n");

    content.Write("a.boxes.lua", "box{ size = 11 }");
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"});
    EXPECT_EQ(Output("a.failed"), "a.boxes.lua: too heavy\n");
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"}) << "a refusal stands, with its record";
    EXPECT_EQ(Output("a.failed"), "a.boxes.lua: too heavy\n");
    content.Write("limit.boxes.lua", "box{ size = 20 }");
    EXPECT_EQ(build(), Strings{}) << "mended by another source";
    EXPECT_EQ(Output("a.failed"), "(absent)");
    EXPECT_EQ(Output("limit.failed"), "(absent)");

    content.Write("a.boxes.lua", "box{ size = 30 }");
    EXPECT_EQ(build(), Strings{"a.boxes.lua: too heavy"});
    content.Write("a.boxes.lua", "box{ size = 8 }");
    EXPECT_EQ(build(), Strings{});
    EXPECT_EQ(Output("a.failed"), "(absent)");
    EXPECT_EQ(Output("a.sum"), "8");
}

TEST_F(ContentBuilder, ValuesSurviveTheWayBackToLua)
{
    content.Write("a.boxes.lua", R"(extra = { 0.1, -394921557, { false }, ["end"] = 'a"\\\n1' })");
    ASSERT_EQ(Build().errors, Strings{});
    const LuaObject extra = LuaObject::Evaluate(Output("a.extra"));
    EXPECT_EQ(extra.GetOr(1, 0.0), 0.1);
    EXPECT_EQ(extra.GetOr(2, 0), -394921557);
    EXPECT_FALSE(extra[3].GetOr(1, true));
    EXPECT_EQ(extra.GetString("end"), "a\"\\\n1");
}

} // namespace
