#include "profile/ProfileManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/game/GameModeParams.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/ObjectiveManager.h"
#include "support/LogCapture.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace
{

constexpr cHashedString kOwnTag = "progresstest"_hash;
constexpr const char* kExtraStats = R"(Trackables = {
    { id = "styled", cset = "stats", total = 3, honour = 10, unlockreward = "sash", trophy = "t_styled" },
    { id = "climbed", cset = "stats", total = 5 },
})";
constexpr const char* kExtraUnlocks = R"(Unlocks = {
    { id = "sash", category = "outfits", displayname = "#unlock_sash", image = "sash.tex" },
    { id = "t_scroll", category = "scrolls", trackunlocked = "styled", loadout = false },
})";

/// The foundry under its campaign screen with a profile, and the game's catalogues with a stat and an unlock of the
/// test's own.
struct Progress : testing::Test
{
    Progress()
    {
        StartupOptions().platformServices = false;
        profiles.emplace(play.bus);
        profiles->EnableStorage(0);
        play.bus.Dispatch();
        LuaObject stats, unlocks;
        EXPECT_TRUE(stats.DoString(kExtraStats));
        EXPECT_TRUE(unlocks.DoString(kExtraUnlocks));
        cStatTrackingManager::Instance().ReadTrackables(stats, {kOwnTag});
        UnlocksManager::Instance().ReadUnlocks(unlocks, {kOwnTag});
        Mark();
    }
    ~Progress() override
    {
        cStatTrackingManager::Instance().RemoveTrackablesWithTags({kOwnTag});
        UnlocksManager::Instance().RemoveUnlocksWithTags({kOwnTag});
        profiles.reset();
        StartupOptions().platformServices = true;
    }

    ProfileSaveData Save() const
    {
        ProfileSaveData saveData;
        EXPECT_TRUE(profiles->GetSaveData(saveData));
        return saveData;
    }
    void Count(const char* id)
    {
        Sim::cSimulation& simulation = play.Game().GetSimulation();
        const Sim::cGameItem* player = simulation.GetPlayerItem(0);
        play.Screen().CountTrackedStat(
            Sim::cProgressEvent(simulation, player->GetId(), Sim::kStatsSet, cHashedString(id), 0));
    }
    /// The level's start and a spawned objective queue notices of their own: only what follows counts.
    void Mark()
    {
        for (std::size_t panel = 0; panel < initial.size(); ++panel)
            initial[panel] = play.Screen().GetPanel(cCampaignGameScreen::Panel(panel)).queue.size();
        play.TakeSounds();
    }
    /// The titles queued since the last mark.
    std::vector<std::wstring> Titles(cCampaignGameScreen::Panel panel)
    {
        std::vector<std::wstring> titles;
        const auto& queue = play.Screen().GetPanel(panel).queue;
        for (std::size_t index = initial[panel]; index < queue.size(); ++index)
            titles.emplace_back(queue[index].title.c_str());
        return titles;
    }
    static std::wstring Text(const char* id) { return LocString::FromStringID(id).c_str(); }
    Sim::cObjectiveManager& Objectives() { return *play.Game().GetSimulation().GetObjectiveManager(); }
    void Spawn(const char* name, Sim::ObjectiveState state, bool optional, const char* follow = "", bool notify = false)
    {
        Sim::sObjective objective;
        objective.name = cHashedString(name);
        objective.description = LocString::FromText(name);
        objective.state = state;
        objective.optional = optional;
        objective.active = objective.visible = true;
        objective.subObjective = cHashedString(follow);
        objective.notifyOnCompletion = notify;
        Objectives().SpawnObjective(objective);
        Mark();
    }

    PlayStage play;
    std::optional<ProfileManager> profiles;
    std::array<std::size_t, cCampaignGameScreen::kPanelCount> initial{};
};

TEST_F(Progress, AStatGivesHonourOnReachingItsTotalAndItsStyleAndTrophyOnce)
{
    const LogCapture log;
    std::vector<std::uint32_t> honour;
    for (int count = 0; count < 4; ++count)
    {
        Count("styled");
        honour.push_back(Save().honour);
    }
    EXPECT_EQ(honour, (std::vector<std::uint32_t>{0, 0, 10, 10}));
    EXPECT_EQ(Titles(cCampaignGameScreen::kStyleUnlockPanel), std::vector<std::wstring>{Text("#hud_style_unlocked")});
    EXPECT_TRUE(Save().IsPurchased("sash"_hash.value));
    EXPECT_TRUE(Save().IsUnlocked("sash"_hash.value));
    EXPECT_EQ(std::ranges::count(Save().trophiesAwarded, "t_styled"_hash.value), 1);
    EXPECT_EQ(log.Count("AwardTrophy -- UNK"), 1) << "the platform is asked once";
}

TEST_F(Progress, ACategoryRewardComesWithTheCountThatCompletesItsLastStat)
{
    const std::uint32_t reward = "soft_soles"_hash.value;
    for (const char* id : {"unseenexits", "takedowns", "takedowns", "hiddenbodies"})
    {
        Count(id);
        EXPECT_FALSE(Save().IsPurchased(reward)) << id;
    }
    Count("takedowns");
    EXPECT_TRUE(Save().IsPurchased(reward));
}

TEST_F(Progress, AnotherPlayersOrAnUnknownStatCountsNothing)
{
    Sim::cSimulation& simulation = play.Game().GetSimulation();
    play.Screen().CountTrackedStat(
        Sim::cProgressEvent(simulation, simulation.GetPlayerItem(0)->GetId(), Sim::kStatsSet, "styled"_hash, 3));
    Count("nosuchstat");
    EXPECT_TRUE(Save().statCounters.empty());
}

TEST_F(Progress, ACompletedSealGivesOneHonourOncePerLevelAndIsAnnouncedEachTime)
{
    Spawn("seal_a", Sim::ObjectiveState::Complete, true);
    play.Screen().ShowObjectiveProgress("seal_a"_hash, false);
    play.Screen().ShowObjectiveProgress("seal_a"_hash, false);
    EXPECT_EQ(Save().honour, 1u);
    const std::uint32_t level = play.Game().GetStartParams().levelId.value;
    EXPECT_TRUE(Save().HasSeal(level, "seal_a"_hash.value));
    EXPECT_EQ(Titles(cCampaignGameScreen::kSealPanel),
              (std::vector<std::wstring>{Text("#hud_seal_unlocked"), Text("#hud_seal_unlocked")}));
}

TEST_F(Progress, ANewObjectiveQueuesItsFollowUpFirstAndANewSealOnlyAsAFollowUp)
{
    Spawn("goal", Sim::ObjectiveState::Open, false, "next");
    Spawn("next", Sim::ObjectiveState::Open, false, "seal_b");
    Spawn("seal_b", Sim::ObjectiveState::Open, true);
    Spawn("seal_c", Sim::ObjectiveState::Open, true);
    play.Screen().ShowObjectiveProgress("seal_c"_hash, false);
    play.Screen().ShowObjectiveProgress("goal"_hash, false);
    EXPECT_EQ(Titles(cCampaignGameScreen::kSealPanel), std::vector<std::wstring>{Text("#hud_seal_new")});
    EXPECT_EQ(Titles(cCampaignGameScreen::kObjectivePanel),
              (std::vector<std::wstring>{Text("#hud_objective_new"), Text("#hud_objective_new")}));
    const auto& queue = play.Screen().GetPanel(cCampaignGameScreen::kObjectivePanel).queue;
    EXPECT_EQ(std::wstring(queue[queue.size() - 2].name.c_str()), L"next") << "the follow-up comes first";
    EXPECT_EQ(std::wstring(queue.back().name.c_str()), L"goal");
}

TEST_F(Progress, FollowUpsThatLoopShowEachObjectiveOnce)
{
    Spawn("loop_a", Sim::ObjectiveState::Open, false, "loop_b");
    Spawn("loop_b", Sim::ObjectiveState::Open, false, "loop_a");
    Spawn("self", Sim::ObjectiveState::Open, false, "self");
    play.Screen().ShowObjectiveProgress("loop_a"_hash, false);
    play.Screen().ShowObjectiveProgress("self"_hash, false);
    EXPECT_EQ(Titles(cCampaignGameScreen::kObjectivePanel).size(), 3u);
}

TEST_F(Progress, AnOrdinaryObjectiveCompletedWithoutItsNoticeFlagOnlyPlaysItsSound)
{
    Spawn("quiet", Sim::ObjectiveState::Complete, false);
    Spawn("loud", Sim::ObjectiveState::Complete, false, "", true);
    play.Screen().ShowObjectiveProgress("quiet"_hash, false);
    EXPECT_EQ(play.TakeSounds(), std::vector<std::string>{"tovak/GUI/objective_complete"});
    EXPECT_TRUE(Titles(cCampaignGameScreen::kObjectivePanel).empty());
    play.Screen().ShowObjectiveProgress("loud"_hash, false);
    EXPECT_EQ(Titles(cCampaignGameScreen::kObjectivePanel), std::vector<std::wstring>{Text("#hud_objective_complete")});
}

TEST_F(Progress, AFoundScrollIsNarratedAndGivesHonourOnceAndFoundAgainOnlyShows)
{
    play.Screen().OnUnlockItem("scroll_founder"_hash, true);
    play.Screen().OnUnlockItem("scroll_founder"_hash, true);
    EXPECT_EQ(Titles(cCampaignGameScreen::kUnlockPanel),
              (std::vector<std::wstring>{Text("#hud_scroll_unlocked"), Text("#hud_scroll_unlocked")}));
    EXPECT_TRUE(play.Screen().GetPanel(cCampaignGameScreen::kUnlockPanel).queue.back().narrated);
    EXPECT_EQ(Save().honour, 1u);
    EXPECT_TRUE(Save().IsUnlocked("scroll_founder"_hash.value));

    play.Screen().OnUnlockItem("t_scroll"_hash, false);
    play.Screen().OnUnlockItem("t_scroll"_hash, false);
    std::uint32_t counted = 0;
    EXPECT_TRUE(Save().GetCounter(Sim::kStatsSet.value, "styled"_hash.value, counted));
    EXPECT_EQ(counted, 1u) << "a scroll's own stat counts when it is first found";
    EXPECT_EQ(Save().honour, 2u);
}

TEST_F(Progress, AnAcquiredUnlockOrCommentaryShowsItsCatalogueEntryElseTheEventsOwnTexts)
{
    const auto title = [](const UI::Form& form) {
        return std::wstring(static_cast<const UI::DuloLabel&>(FrontEndStage::Find(form, "title")).GetText().c_str());
    };
    for (const char* id : {"scroll_founder", "nosuch"})
    {
        SCOPED_TRACE(id);
        Sim::cShowUnlockAcquiredEvent unlock;
        unlock.unlock = cHashedString(id);
        unlock.title = LocString::FromText("Its own title");
        play.Screen().OnExternalEvent(unlock);
        EXPECT_EQ(title(play.Screen().GetUnlockNotice()),
                  id[0] == 's' ? Text("#unlock_scroll_founder") : std::wstring(L"Its own title"));
        Sim::cShowCommentaryEvent commentary;
        commentary.commentary = cHashedString(id[0] == 's' ? "foundry_street" : id);
        commentary.title = LocString::FromText("Its own title");
        play.Screen().OnExternalEvent(commentary);
        EXPECT_EQ(title(play.Screen().GetCommentaryPopup()),
                  id[0] == 's' ? Text("#commentary_design") : std::wstring(L"Its own title"));
    }
}

TEST_F(Progress, UnreadableSaveDataChangesNothingButNoticesStillQueue)
{
    profiles.reset();
    Spawn("seal_d", Sim::ObjectiveState::Complete, true);
    play.Screen().ShowObjectiveProgress("seal_d"_hash, false);
    play.Screen().OnUnlockItem("scroll_founder"_hash, true);
    Count("styled");
    EXPECT_EQ(Titles(cCampaignGameScreen::kSealPanel).size(), 1u);
    EXPECT_EQ(Titles(cCampaignGameScreen::kUnlockPanel).size(), 1u);
}

TEST_F(Progress, AMultiplierCountsTheStatThatTheWayToPlayListsForItOnlyOnClimbingToIt)
{
    LuaObject modes;
    ASSERT_TRUE(modes.DoString(R"(Campaign = { multiplierstats = { [3] = "climbed", [4] = "" } })"));
    Sim::cGameModeParamsManager::Instance().Read(modes);
    const auto change = [&](std::uint32_t from, std::uint32_t to) {
        Sim::cScoreChangedEvent event;
        event.newScore = 100;
        event.oldMultiplier = from;
        event.newMultiplier = to;
        play.Screen().OnExternalEvent(event);
        std::uint32_t count = 0;
        Save().GetCounter(Sim::kStatsSet.value, "climbed"_hash.value, count);
        return count;
    };
    EXPECT_EQ(change(1, 2), 0u) << "nothing listed";
    EXPECT_EQ(change(3, 3), 0u) << "not a climb";
    EXPECT_EQ(change(4, 3), 0u) << "a fall";
    EXPECT_EQ(change(2, 4), 0u) << "a name that is no stat";
    EXPECT_EQ(change(2, 3), 1u);
    EXPECT_EQ(change(1, 3), 2u);
    Sim::cGameModeParamsManager::Instance().Read(LuaObject());
    EXPECT_EQ(change(2, 3), 2u) << "without the table, nothing";
}

} // namespace
