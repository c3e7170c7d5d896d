#include "contentbuild/strings/TipsCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

using namespace ContentBuild;

namespace
{

void Build(const TestFiles& files, const std::string& records)
{
    files.Write("tips.lua", "Tips = {" + records + "}");
    cBuildJob job(files.DataFolder(), "tips.lua", "tips.lua");
    CompileTips(job);
    for (const auto& [path, bytes] : job.Outputs())
        files.Write(path, bytes);
}

} // namespace

TEST(TipsCompiler, WritesEachRecordInOrderWithItsGroupsHash)
{
    const TestFiles files;
    Build(files, "{ group = 'Campaign', tips = { '#tip_a', '#tip_b' } }, { group = 'foundry', tips = {} }");
    const Util::FileData file = Util::LoadFile("tips.dat");
    ASSERT_TRUE(file);
    BinaryReader reader(file.Bytes());
    EXPECT_EQ(reader.ReadU32(), 1u);
    EXPECT_EQ(reader.ReadU32(), 2u);
    EXPECT_EQ(reader.ReadU32(), ("campaign"_hash).value);
    EXPECT_EQ(reader.ReadU32(), 2u);
    EXPECT_EQ(LocString::Read(reader).Id(), sTextId::Parse("#tip_a"));
    EXPECT_EQ(LocString::Read(reader).Id(), sTextId::Parse("#tip_b"));
    EXPECT_EQ(reader.ReadU32(), ("foundry"_hash).value);
    EXPECT_EQ(reader.ReadU32(), 0u);
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
}

TEST(TipsCompiler, MistakesFailTheBuild)
{
    const TestFiles files;
    for (const char* records :
         {"{ group = 'Campaign', tips = { 'plain words' } }", "{ group = 'x', tip = {} }", "{ tips = { '#a' } }"})
        EXPECT_THROW(Build(files, records), cContentError) << records;
}
