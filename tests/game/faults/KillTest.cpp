#include "game/faults/CommitRun.h"
#include "game/faults/ProfileGame.h"
#include "input/KeyboardInputController.h"
#include "profile/SaveFiles.h"
#include "util/StringUtil.h"

#include <cstdlib>
#include <random>

namespace
{

using StoredProfile::Bytes;

/// The writes that a kill may catch, and how the game is driven to them.
enum class Moment
{
    LevelStart,    ///< `-level foundry`: the progress as the level starts, then at its first checkpoint.
    Settings,      ///< The settings screen's music changed and accepted.
    CampaignStart, ///< The main menu, level select, shop and loadout, then the level's two writes.
};

struct sKill
{
    Moment moment;
    int write;                       ///< Which write of the run it follows: 1 or 2.
    std::chrono::milliseconds after; ///< How long after the write begins.
};

/// Kills are spread over shards that run side by side; the seed and the shard give the moments.
constexpr int kShards = 5;
constexpr int kKillsPerShard = 10;
constexpr unsigned kDefaultSeed = 30;
/// The results' write, cut short this many times, some 70 ms long on the slow store.
constexpr int kResultsKills = 3;
constexpr unsigned kResultsSpan = 100;

unsigned Seed()
{
    const char* seed = std::getenv("VANTOREL_KILL_SEED");
    return seed ? unsigned(std::strtoul(seed, nullptr, 10)) : kDefaultSeed;
}

sKill DrawKill(std::mt19937& random)
{
    const unsigned kind = random() % 6;
    const Moment moment = kind < 3 ? Moment::LevelStart : kind < 5 ? Moment::Settings : Moment::CampaignStart;
    // The slow store takes some 70 ms over a save and a few over the settings; some kills come after it is done.
    const unsigned span = moment == Moment::Settings ? 40 : 200;
    return {moment, moment == Moment::Settings ? 1 : int(random() % 2) + 1, std::chrono::milliseconds(random() % span)};
}

const char* DescribeMoment(Moment moment)
{
    return moment == Moment::LevelStart ? "level start" : moment == Moment::Settings ? "settings" : "campaign start";
}

/// The settings stored by an earlier run, with the keyboard's own bindings, the music at half and no commentary, and
/// some progress.
class KillingTheGame : public ProfileGame, public testing::WithParamInterface<int>
{
protected:
    KillingTheGame() { StoreTheEarlierRun(); }

    void StoreTheEarlierRun() const
    {
        std::filesystem::remove_all(files.Root() / "store");
        ProfileSettings settings(Input::KeyboardInputController().GetDefaultBindings());
        settings.musicVolume = 0.5f;
        // The run to the results plays with the commentary off, and stores that switch as it starts.
        settings.flags &= ~ProfileSettings::kCommentary;
        StoredProfile::Write(files.Root(), SaveFiles::kSettingsName, StoredProfile::Pack(settings));
        StoredProfile::Write(files.Root(), SaveFiles::kSaveDataName, StoredProfile::Pack(seedProgress));
    }

    /// The run up to the write; answers the step by which it changed the music.
    int DriveToTheWrite(const sKill& kill, std::mt19937& random)
    {
        if (kill.moment == Moment::LevelStart)
            return 0;
        EXPECT_TRUE(ReachTitle() && ReachMainMenu()) << Log();
        if (kill.moment == Moment::Settings)
        {
            const float music = StoredProfile::ReadSettings(Stored(SaveFiles::kSettingsName))->musicVolume;
            const int tenths = music < 0.15f ? 1 : music > 0.85f ? -1 : random() % 2 ? 1 : -1;
            EXPECT_TRUE(ReachSettings()) << Log();
            AcceptMusicChange(tenths);
            return tenths;
        }
        EXPECT_TRUE(ReachLevelSelect() && ReachShop() && ReachLoadout()) << Log();
        EXPECT_TRUE(ConfirmLoadout()) << Log();
        Tap("Return");
        return 0;
    }

    /// The previous run's files are what this one read.
    void ExpectLoaded() const
    {
        ASSERT_TRUE(Eventually([&] { return !SettingsLoad().empty(); })) << Log();
        EXPECT_TRUE(SettingsLoad().ends_with("\tSuccess.")) << SettingsLoad();
    }

    /// The first settings that the game applied, as the main menu or the level start makes the player active.
    void ExpectApplied(const Bytes& settings) const
    {
        const float music = StoredProfile::ReadSettings(settings)->musicVolume;
        const std::string applied = Util::Format("music %.2f,", double(music));
        EXPECT_NE(FirstLineWith("cApp::ApplySettings --").find(applied), std::string::npos)
            << applied << "\n"
            << FirstLineWith("cApp::ApplySettings --");
    }

    void ExpectOldOrNew(const Bytes& settingsBefore, const Bytes& saveBefore, int tenths) const
    {
        const Bytes settings = Stored(SaveFiles::kSettingsName);
        if (settings != settingsBefore)
        {
            ASSERT_NE(tenths, 0) << "the settings changed with no write of them";
            const auto old = StoredProfile::ReadSettings(settingsBefore);
            const Bytes expected = StoredProfile::Pack(StoredProfile::WithMusic(*old, tenths));
            EXPECT_TRUE(settings == expected) << StoredProfile::Describe(settings, expected);
        }
        const Bytes saveData = Stored(SaveFiles::kSaveDataName);
        if (saveData != saveBefore)
        {
            const auto now = StoredProfile::ReadSaveData(saveData);
            ASSERT_TRUE(now) << "the progress is not one whole record";
            EXPECT_TRUE(StoredProfile::KeepsProgress(*now, *StoredProfile::ReadSaveData(saveBefore)));
            EXPECT_TRUE(StoredProfile::KeepsProgress(*now, seedProgress));
        }
    }

    /// The installed game driven to the write and killed there; answers the step by which it changed the music.
    int KillTheGame(const sKill& kill, std::mt19937& random)
    {
        const Bytes settingsBefore = Stored(SaveFiles::kSettingsName);
        Process game = StartGame(kill.moment == Moment::LevelStart ? "-level foundry" : "", FailingStore("slow"));
        ExpectLoaded();
        const char* write = kill.moment == Moment::Settings ? "SaveSettings --" : "SaveSaveData --";
        const int tenths = DriveToTheWrite(kill, random);
        EXPECT_TRUE(Eventually([&] { return CountLogged(write) >= std::size_t(kill.write); })) << Log();
        ExpectApplied(settingsBefore);
        // The progress is read as the level starts or the level select opens.
        if (kill.moment != Moment::Settings)
        {
            EXPECT_TRUE(SaveDataLoad().ends_with("\tSuccess.")) << SaveDataLoad();
        }
        std::this_thread::sleep_for(kill.after);
        game.Kill();
        game.Wait();
        return tenths;
    }

    /// The run to the results killed as long after their write of the progress begins; what it left becomes this
    /// game's.
    void KillAtTheResults(std::chrono::milliseconds after)
    {
        const std::filesystem::path runs = files.Root() / "commit-runs";
        std::filesystem::create_directories(runs);
        const std::filesystem::path folder = std::filesystem::canonical(runs);
        Process run = CommitRun::Start(files.Root(), folder, FailingFolder("slow", folder));
        const std::optional<CommitRun::sPlayed> played = CommitRun::WaitForTheResults(run);
        ASSERT_TRUE(played) << run.Output();
        EXPECT_TRUE(CommitRun::WaitForTheWrite(*played)) << run.Output();
        std::this_thread::sleep_for(after);
        run.Kill();
        run.Wait();
        ExpectTheResultsOldOrNew(*played);
        CommitRun::KeepWhatItLeft(played->folder, files.Root());
        std::filesystem::remove_all(runs);
    }

    /// The progress as play left it, with its checkpoint, or that with all that the results store: the level's
    /// result and the honour it earned, and no checkpoint to go back to.
    static void ExpectTheResultsOldOrNew(const CommitRun::sPlayed& played)
    {
        const Bytes before = CommitRun::Before(played.folder);
        const auto was = StoredProfile::ReadSaveData(before);
        ASSERT_TRUE(was) << "the progress that play left is not one whole record";
        ASSERT_TRUE(was->HasQuickSave()) << "play stores its checkpoints";
        const Bytes saveData = StoredProfile::Read(played.folder, SaveFiles::kSaveDataName).value_or(Bytes{});
        std::printf("The results of %s were %s when killed\n", played.level.c_str(),
                    saveData == before ? "not yet stored" : "stored");
        if (saveData == before)
            return;
        const auto now = StoredProfile::ReadSaveData(saveData);
        ASSERT_TRUE(now) << "the progress is not one whole record";
        EXPECT_TRUE(StoredProfile::KeepsProgress(*now, *was));
        std::int32_t best = 0;
        EXPECT_TRUE(now->GetLevelScore(cHashedString(std::string_view(played.level)).value, &best, 0)) << played.level;
        EXPECT_FALSE(now->HasQuickSave());
    }

    /// What a kill left loads as it is: the level's start stores it again, with all that it had earned.
    void ExpectTheNextStartLoads()
    {
        const auto left = StoredProfile::ReadSaveData(Stored(SaveFiles::kSaveDataName));
        ASSERT_TRUE(left) << "the progress is not one whole record";
        Process game = StartGame("-level foundry");
        ExpectLoaded();
        ASSERT_TRUE(Eventually([&] { return CountSaved() >= 1; })) << Log();
        ExpectApplied(Stored(SaveFiles::kSettingsName));
        EXPECT_TRUE(SaveDataLoad().ends_with("\tSuccess.")) << SaveDataLoad();
        const auto stored = StoredProfile::ReadSaveData(Stored(SaveFiles::kSaveDataName));
        EXPECT_TRUE(stored && StoredProfile::KeepsProgress(*stored, *left));
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << Log();
    }

    const ProfileSaveData seedProgress = StoredProfile::SomeProgress();
};

TEST_P(KillingTheGame, AtAnyMomentLeavesTheOldFilesOrTheNewAndTheNextStartLoadsThem)
{
    const unsigned seed = Seed() * kShards + unsigned(GetParam());
    std::mt19937 random(seed);
    std::printf("Kill moments from seed %u (VANTOREL_KILL_SEED=%u, shard %d)\n", seed, Seed(), GetParam());
    int halfWritten = 0;
    for (int round = 0; round < kKillsPerShard; ++round)
    {
        const sKill kill = DrawKill(random);
        SCOPED_TRACE(Util::Format("kill %d: %s, %d ms after write %d", round, DescribeMoment(kill.moment),
                                  int(kill.after.count()), kill.write));
        const Bytes settingsBefore = Stored(SaveFiles::kSettingsName);
        const Bytes saveBefore = Stored(SaveFiles::kSaveDataName);
        const int tenths = KillTheGame(kill, random);
        halfWritten += !StoredProfile::Leftovers(files.Root()).empty();
        ExpectOldOrNew(settingsBefore, saveBefore, tenths);
        if (HasFailure())
            return;
    }

    std::printf("%d of %d kills came in the middle of a write\n", halfWritten, kKillsPerShard);
    ExpectTheNextStartLoads();
}

/// Each time from the earlier run's files, the level that the level select opens on played to its results, which are
/// killed as they store the progress.
TEST_F(KillingTheGame, AtTheResultsLeavesTheOldProgressOrTheNewAndTheNextStartLoadsIt)
{
    std::mt19937 random(Seed());
    for (int round = 0; round < kResultsKills; ++round)
    {
        const std::chrono::milliseconds after(random() % kResultsSpan);
        SCOPED_TRACE(Util::Format("kill %d: %d ms after the results' write begins", round, int(after.count())));
        StoreTheEarlierRun();
        const Bytes settingsBefore = Stored(SaveFiles::kSettingsName);
        const Bytes saveBefore = Stored(SaveFiles::kSaveDataName);
        KillAtTheResults(after);
        ExpectOldOrNew(settingsBefore, saveBefore, 0);
        if (HasFailure())
            return;
        ExpectTheNextStartLoads();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, KillingTheGame, testing::Range(0, kShards));

} // namespace
