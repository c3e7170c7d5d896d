#include "game/faults/ProfileGame.h"

#include "profile/SaveFiles.h"

namespace
{

using StoredProfile::Bytes;

struct sDamage
{
    const char* name;
    Bytes (*make)(const Bytes& whole);
};

Bytes Shortened(const Bytes& whole)
{
    return {whole.begin(), whole.begin() + 1000};
}

Bytes LengthPastTheBlock(const Bytes& whole)
{
    Bytes damaged = whole;
    std::fill_n(damaged.begin(), SaveFiles::kLengthSize, 0xFF);
    return damaged;
}

/// A whole block whose record stops after its first few fields.
Bytes RecordCutShort(const Bytes& whole)
{
    constexpr std::size_t kKept = 12;
    Bytes payload(whole.begin() + SaveFiles::kLengthSize, whole.begin() + SaveFiles::kLengthSize + kKept);
    return SaveFiles::Pack(payload, whole.size());
}

const sDamage kDamages[] = {
    {"Shortened", Shortened},
    {"LengthPastTheBlock", LengthPastTheBlock},
    {"RecordCutShort", RecordCutShort},
};

std::string NameOf(const testing::TestParamInfo<sDamage>& info)
{
    return info.param.name;
}

class DamagedFiles : public ProfileGame, public testing::WithParamInterface<sDamage>
{
protected:
    ProfileSettings settings;
    const Bytes settingsFile = StoredProfile::Pack(settings);
    const Bytes saveFile = StoredProfile::Pack(StoredProfile::SomeProgress());
};

using DamagedSettings = DamagedFiles;
using DamagedProgress = DamagedFiles;

// Nothing asks about the settings: the player has the defaults until they store their own.
TEST_P(DamagedSettings, LeaveTheDefaultsInForceUntilThePlayerAcceptsNewOnes)
{
    const Bytes damaged = GetParam().make(settingsFile);
    StoredProfile::Write(files.Root(), SaveFiles::kSettingsName, damaged);
    StoredProfile::Write(files.Root(), SaveFiles::kSaveDataName, saveFile);

    Process game = StartGame();
    ASSERT_TRUE(Eventually([&] { return !SettingsLoad().empty(); })) << Log();
    // A whole block reads, but its record does not; either way nothing of it applies.
    EXPECT_EQ(SettingsLoad().ends_with("\tSuccess."), std::string_view(GetParam().name) == "RecordCutShort");
    ASSERT_TRUE(ReachTitle() && ReachMainMenu() && ReachLevelSelect()) << Log();
    EXPECT_TRUE(SaveDataLoad().ends_with("\tSuccess.")) << Log();
    const std::string applied = FirstLineWith("cApp::ApplySettings --");
    EXPECT_TRUE(applied.empty() || applied.find("music 1.00,") != std::string::npos) << applied;
    EXPECT_EQ(Stored(SaveFiles::kSettingsName), damaged);

    ASSERT_TRUE(Press("Escape", Deactivated("levelselectscreen")) && ReachSettings()) << Log();
    AcceptMusicChange(-1);
    ASSERT_TRUE(CloseSettings()) << Log();
    const auto stored = StoredProfile::ReadSettings(Stored(SaveFiles::kSettingsName));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->musicVolume, 0.9f);
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), saveFile);
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
}

// The level plays under the question; its start and its checkpoint keep the progress in memory.
TEST_P(DamagedProgress, IsAskedAboutAndOnlyTheOverwriteAnswerWritesOverIt)
{
    const Bytes damaged = GetParam().make(saveFile);
    StoredProfile::Write(files.Root(), SaveFiles::kSettingsName, settingsFile);
    StoredProfile::Write(files.Root(), SaveFiles::kSaveDataName, damaged);

    Process game = StartGame("-level foundry");
    ASSERT_TRUE(Eventually([&] { return !SaveDataLoad().empty(); })) << Log();
    EXPECT_TRUE(SaveDataLoad().ends_with("\tLoad failed.")) << Log();
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("saveloaddialog")); })) << Log();
    ASSERT_TRUE(Eventually([&] { return HasLogged(Activating("campaignscreen")); })) << Log();
    EXPECT_FALSE(Within(std::chrono::seconds(3), [&] { return HasLogged("SaveSaveData --"); })) << Log();
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), damaged);

    // Load again: the same answer.
    ASSERT_TRUE(Press("Return", "LoadSaveData --")) << Log();
    EXPECT_TRUE(Eventually([&] { return CountLogged("\tLoad failed.") >= 2; })) << Log();
    // Asked whether to write over it, the player says no, and is back at the question about the damage.
    for (const char* key : {"Right", "Return", "Return"})
        Tap(key);
    EXPECT_FALSE(Within(std::chrono::seconds(2), [&] {
        return HasLogged("SaveSaveData --") || HasLogged(Deactivated("saveloaddialog"));
    })) << Log();
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), damaged);

    // Then yes: the progress is written whole, as fresh as the second load left it.
    for (const char* key : {"Right", "Return", "Left"})
        Tap(key);
    ASSERT_TRUE(Press("Return", Deactivated("saveloaddialog"))) << Log();
    EXPECT_EQ(CountSaved(), 1u) << Log();
    EXPECT_TRUE(StoredProfile::ReadSaveData(Stored(SaveFiles::kSaveDataName))) << Log();
    EXPECT_EQ(Stored(SaveFiles::kSettingsName), settingsFile);
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << Log();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings, testing::ValuesIn(kDamages), NameOf);
INSTANTIATE_TEST_SUITE_P(Files, DamagedProgress, testing::ValuesIn(kDamages), NameOf);

} // namespace
