#include "util/Serializer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Corruption.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/TagSet.h"

namespace
{
enum class Mood : std::int32_t
{
    Calm = 0,
    Cross = -1
};

struct sGuard
{
    std::string name;
    Mood mood = Mood::Calm;

    void Serialize(cSerializer& serializer)
    {
        serializer.Serialize("name", name);
        serializer.Serialize("mood", mood);
    }
};

struct sCamp : cSerializerAble
{
    bool awake = false;
    Vect2 position;
    cTagSet tags;
    std::vector<sGuard> guards;
    std::map<std::uint32_t, float> timers;
    std::set<std::int32_t> seen;

    void Serialize(cSerializer& serializer) override
    {
        serializer.Serialize("awake", awake);
        serializer.Serialize("position", position);
        serializer.Serialize("tags", tags);
        serializer.Serialize("guards", guards);
        serializer.Serialize("timers", timers);
        serializer.Serialize("seen", seen);
    }
};

sCamp MakeCamp()
{
    sCamp camp;
    camp.awake = true;
    camp.position = {1.5f, -2.0f};
    camp.tags.Add("onused"_hash);
    camp.guards = {{"Ann", Mood::Cross}};
    camp.timers = {{4, 0.25f}};
    camp.seen = {3};
    return camp;
}

std::vector<std::uint8_t> Save(sCamp camp, cDumpTree* tree = nullptr)
{
    BinaryWriter writer;
    cSerializer serializer(writer, tree);
    camp.Serialize(serializer);
    return writer.TakeBytes();
}

bool Load(std::span<const std::uint8_t> bytes, sCamp& camp)
{
    BinaryReader reader(bytes);
    cSerializer serializer(reader);
    camp.Serialize(serializer);
    return serializer.Ok();
}

TEST(Serializer, ReadingReplacesEveryField)
{
    sCamp camp;
    camp.tags.Add("old"_hash);
    camp.guards.resize(3);
    camp.timers[9] = 1.0f;
    camp.seen.insert(8);

    const auto saved = Save(MakeCamp());
    ASSERT_TRUE(Load(saved, camp));
    EXPECT_EQ(Save(camp), saved);
}

TEST(Serializer, DumpTreeShowsNamesWithTheValuesOfTheGivenBytes)
{
    cDumpTree tree;
    auto bytes = Save(MakeCamp(), &tree);
    EXPECT_EQ(bytes, Save(MakeCamp()));
    bytes.front() = 0;
    bytes.pop_back();
    EXPECT_EQ(tree.ToText(bytes), R"(awake = false
position = 1.5, -2
tags
  count = 1
  _0000 = 0x4972743C
guards
  count = 1
  _0000
    name = "Ann"
    mood = -1
timers
  count = 1
  _0000
    key = 4
    value = 0.25
seen
  count = 1
  _0000 = ?
)");
}

TEST(Serializer, SurvivesCorruption)
{
    ExpectSurvivesCorruption(Save(MakeCamp()), [](auto bytes) {
        sCamp camp;
        return Load(bytes, camp);
    });
}
} // namespace
