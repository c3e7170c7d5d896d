#include "sound/MixStack.h"

#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// A mix stack over one category.
class Mixes : public testing::Test
{
protected:
    Mixes()
    {
        files.Write("sound/mixer.lua", R"(
            local function mix(name, priority, fadeintime, volume, reverb)
                return { name = name, priority = priority, fadeintime = fadeintime, reverb = reverb,
                         categories = { { name = "fx", volume = volume } } }
            end
            definitions = { mix("normal", 9, 1, 1), mix("a", 5, 2, 0, "hall"), mix("b", 5, 0, 0.5, "duct"),
                            mix("weak", 9, 0, 0.9), mix("unranked", nil, 0, 0.1) })");
        stack.LoadDefinitions();
    }

    const std::string& Top() const { return stack.GetCurrentMix()->name; }

    TestFiles files;
    float volume = 1.0f;
    std::string reverbs;
    cMixStack stack{{
        .setVolume = [this](const std::string&, float level) { volume = level; },
        .getVolume = [this](const std::string&, float& level) { level = volume; },
        .setPaused = [](const std::string&, bool) {},
        .applyReverb = [this](const std::string& preset) { reverbs += "<" + preset + ">"; },
    }};
};

TEST_F(Mixes, TheLowestPriorityWinsAndThenTheNewest)
{
    const LogCapture log;
    for (const char* name : {"a", "b", "a", "weak", "unranked", "unknown"})
        stack.PushMix(name);
    stack.PopMix("normal");
    for (const char* expected : {"a", "b", "a", "weak", "unranked"})
    {
        EXPECT_EQ(Top(), expected);
        stack.PopMix(expected);
    }
    EXPECT_EQ(Top(), "normal");
    EXPECT_EQ(log.Count("Could not push mix unknown, couldn't find mix definition"), 1);
}

TEST_F(Mixes, OnlyAChangeAtTheTopRestartsTheFadeAndItGoesOnFromWhereItWas)
{
    stack.PushMix("a");
    stack.Update(1.0f);
    stack.PushMix("weak");
    stack.PopMix("weak");
    stack.Update(0.0f);
    EXPECT_FLOAT_EQ(volume, 0.75f);

    stack.PopMix("a");
    for (const float expected : {0.75f, 0.8125f, 1.0f})
    {
        stack.Update(0.5f);
        EXPECT_FLOAT_EQ(volume, expected);
    }
    EXPECT_EQ(reverbs, "<hall><>");
}

TEST_F(Mixes, AMixWithoutAFadeSetsItsVolumesOnceAndItsReverbAlways)
{
    stack.PushMix("b");
    stack.Update(0.1f);
    EXPECT_EQ(volume, 0.5f);
    volume = 0.3f;
    stack.Update(0.1f);
    EXPECT_EQ(volume, 0.3f);
    EXPECT_EQ(reverbs, "<duct><duct>");
}

} // namespace
