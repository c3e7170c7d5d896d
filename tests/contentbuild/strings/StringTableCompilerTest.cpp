#include "contentbuild/strings/StringTableCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "support/TestFiles.h"
#include "util/LocalizationManager.h"

#include <gtest/gtest.h>

using namespace ContentBuild;

namespace
{

void Build(const TestFiles& files, const std::string& entries)
{
    files.Write("localization/english.strings.lua", "Strings = {" + entries + "}");
    cBuildJob job(files.DataFolder(), "localization/english.strings.lua", ".strings.lua");
    CompileStringTable(job);
    for (const auto& [path, bytes] : job.Outputs())
        files.Write(path, bytes);
}

} // namespace

TEST(StringTableCompiler, BuiltTextsAreFoundByEveryKindOfId)
{
    const TestFiles files;
    Build(files, "quit = 'Arrêter', ['0x1541E3C'] = 'Hashed', ['{00000001000000020000000300000004}'] = 'Long'");
    const Localizer::LocalizationManager manager;
    EXPECT_STREQ(LocString::FromStringID("#quit").c_str(), L"Arrêter");
    EXPECT_STREQ(LocString::LocStringByHash(cHashedString{0x1541E3C}).c_str(), L"Hashed");
    EXPECT_STREQ(LocString::FromId({{1, 2, 3, 4}}).c_str(), L"Long");
}

TEST(StringTableCompiler, MistakesFailTheBuild)
{
    const TestFiles files;
    for (const char* entries :
         {"quit = 'a', Quit = 'b'", "['{12}'] = 'a'", "['0xZ'] = 'a'", "a = '\\233'", "'unnamed'"})
        EXPECT_THROW(Build(files, entries), cContentError) << entries;
}
