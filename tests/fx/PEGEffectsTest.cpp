#include "fx/peg/PEGEffectDefinitionManager.h"
#include "fx/peg/PEGInstanceLists.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/Corruption.h"
#include "support/gpu/EffectStage.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Units.h"

namespace
{

class PEGEffects : public testing::Test
{
protected:
    cHashedString Define(const std::string& name, const std::string& source)
    {
        InstallPegEffect(files, name, source);
        EXPECT_TRUE(definitions.Load(name));
        return cHashedString(name);
    }

    const sPEGFrameData& After(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            lists.Update(kTickSeconds);
        lists.FillFramePacket(frame);
        return frame;
    }

    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    PEGEffectDefinitionManager definitions;
    PEGInstanceLists::sItem item{{30.0f, 40.0f}};
    PEGInstanceLists lists{[this](Sim::ItemId id) { return id == 7 ? std::optional(item) : std::nullopt; }};
    sPEGFrameData frame;
};

TEST_F(PEGEffects, APlainOneEndsAfterItsDurationAndAWrappingOneStays)
{
    lists.Create(PEGCategory::Screen, {1}, Define("plain", "properties{}"));
    lists.Create(PEGCategory::Screen, {2}, Define("wrap", "time_mode = 'wrap'"));
    EXPECT_EQ(After(60).Of(PEGCategory::Screen).size(), 2u);
    EXPECT_EQ(After(1).Of(PEGCategory::Screen).size(), 1u);
    definitions.Release("wrap"_hash);
    EXPECT_TRUE(After(1).Of(PEGCategory::Screen).empty());
}

TEST_F(PEGEffects, AParameterGoesToTheOwnersNewestAndAStopPicksByTag)
{
    const cHashedString glow = Define("glow", "overlay{ image = 'haze' }");
    lists.Create(PEGCategory::UI, {1, {"old"_hash}}, glow);
    lists.Create(PEGCategory::UI, {1, {"new"_hash}}, glow);
    lists.SetParameter(PEGCategory::UI, {1}, PEGParameter::kTextureName, sValue("mist"_hash));
    EXPECT_EQ(After(0).Of(PEGCategory::UI)[0].GetParameter(PEGParameter::kTextureName).AsHash(), "mist"_hash);

    lists.Stop(PEGCategory::UI, {1, {"new"_hash}}, glow);
    ASSERT_EQ(After(0).Of(PEGCategory::UI).size(), 1u);
    EXPECT_EQ(frame.Of(PEGCategory::UI)[0].GetParameter(PEGParameter::kTextureName).AsHash(), "haze"_hash);
    lists.RemoveOwner(1);
    EXPECT_TRUE(After(0).Of(PEGCategory::UI).empty());
}

TEST_F(PEGEffects, DistanceCanStandInForTimeAndAFrozenOwnerHoldsIt)
{
    lists.Create(PEGCategory::Item, {7}, Define("near", "time_mode = 'clamp' proximity{ blur = { 1, 0 } }"));
    item.frozen = true;
    EXPECT_EQ(After(30).proximityA, 1.0f);

    lists.SetParameter(PEGCategory::Item, {7}, PEGParameter::kPosition, sValue(Vect2{}));
    lists.SetParameter(PEGCategory::Item, {7}, PEGParameter::kMaxDistance, sValue(200.0f));
    EXPECT_FLOAT_EQ(After(1).proximityA, 0.75f);
    EXPECT_EQ(frame.proximityPosition.x, 30.0f);
}

TEST_F(PEGEffects, ADamagedFileIsRefusedOrPlaysHarmlessly)
{
    Define(
        "all",
        R"(time_value = "health" overlay{ bank = "veils", image = "haze", blend = "add", colour = { "#000000", "#ffffff" } }
                     proximity{ blur = { 0, 1 } })");
    const Util::FileData file = Util::LoadFile("peg/all");
    ExpectSurvivesCorruption(file.Bytes(), [&](std::span<const std::uint8_t> bytes) {
        auto definition = std::make_unique<PEGEffectDefinition>("damaged");
        BinaryReader reader(bytes);
        if (!definition->Load(reader))
            return false;
        definitions.Insert("damaged"_hash, std::move(definition));
        lists.Create(PEGCategory::Item, {7}, "damaged"_hash);
        After(3);
        lists.Clear();
        definitions.Release("damaged"_hash);
        return true;
    });
}

} // namespace
