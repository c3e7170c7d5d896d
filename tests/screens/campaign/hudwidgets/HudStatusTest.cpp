#include "screens/campaign/hudwidgets/HudStage.h"

#include "sim/combat/CombatComponent.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"
#include "support/Printers.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

namespace
{

constexpr cHashedString kBreath = "heldbreath"_hash;

std::string PipPath(int i)
{
    return "healthBar.life" + std::to_string(i) + ".image";
}

class HudStatus : public testing::Test
{
protected:
    void UpdatePortrait() { stage.form.portrait.Update(stage.view, stage.Player()); }

    cHashedString Picture(const char* path) const
    {
        return dynamic_cast<const UI::DuloImage&>(stage.Find(path)).GetImage();
    }

    float Progress(const char* path) const
    {
        return dynamic_cast<const UI::DuloProgressBar&>(stage.Find(path)).GetValue();
    }

    void UpdateAlarm() const
    {
        const Sim::cSimulation& simulation = stage.level.Simulation();
        stage.form.alarm.Update(*simulation.GetSensoryManager(), simulation.GetTime());
    }

    Sim::cCombatComponent& Combat() const { return *stage.Player().GetCombat(); }

    HudStage stage{R"(item{ type = "guard", name = "guard", at = { 300, 50 } })"};
};

TEST(HealthPips, FourForTheBaseHealthAndOneForEachFurtherQuarter)
{
    struct sCase
    {
        float base, max, health;
        std::uint32_t shown, lit;
    };
    const sCase cases[] = {
        {100, 150, 75, 6, 3},    {100, 100, 100, 4, 4}, {100, 100, 0, 4, 0}, {100, 20, 20, 0, 0},
        {100, 400, 400, 10, 10}, {0, 100, 100, 0, 0},   {100, 0, 0, 0, 0},   {-5, 100, 100, 0, 0},
    };
    for (const sCase& c : cases)
    {
        const sHealthPips pips = CountHealthPips(c.base, c.max, c.health);
        EXPECT_EQ(pips.shown, c.shown) << c.base << " " << c.max << " " << c.health;
        EXPECT_EQ(pips.lit, c.lit) << c.base << " " << c.max << " " << c.health;
    }
}

TEST_F(HudStatus, PipsFollowTheMaximumAndTheHealthLeft)
{
    Combat().SetBonusHealth(50.0f);
    Combat().ResetHealth();
    Combat().SetHealthFraction(0.5f);
    ASSERT_EQ(Combat().GetMaxHealth(), 150.0f);

    UpdatePortrait();
    for (int i = 0; i < 10; ++i)
    {
        const std::string path = PipPath(i);
        EXPECT_EQ(stage.Shown(path.c_str()), i < 6) << path;
        if (i < 6)
        {
            EXPECT_EQ(Picture(path.c_str()), i < 3 ? "on"_hash : "off"_hash) << path;
        }
    }
}

TEST_F(HudStatus, PortraitBackTellsOfBeingHuntedWhileThePortraitTellsOfTheLight)
{
    UpdatePortrait();
    const cHashedString light = Picture("tovakPortrait");
    EXPECT_TRUE(light == "lit"_hash || light == "unlit"_hash);
    EXPECT_EQ(Picture("tovakPortraitBack"), light);

    stage.Player().GetStealth()->NoteAlarmTriggered();
    UpdatePortrait();
    EXPECT_EQ(Picture("tovakPortraitBack"), "detected"_hash);
    EXPECT_EQ(Picture("tovakPortrait"), light);
}

TEST_F(HudStatus, BreathBarStandsOverThePlayerOnlyWhileItsCounterHasALimit)
{
    cCounterSet& counters = stage.Player().State().counters;
    UpdatePortrait();
    EXPECT_FALSE(stage.Shown("breathBar")) << "no counter";
    counters.Set(kBreath, 3.0f);
    counters.SetLimit(kBreath, 0.0f);
    UpdatePortrait();
    EXPECT_FALSE(stage.Shown("breathBar")) << "limit 0";

    counters.SetLimit(kBreath, 4.0f);
    UpdatePortrait();
    EXPECT_TRUE(stage.Shown("breathBar"));
    EXPECT_FLOAT_EQ(Progress("breathBar.progress"), 0.75f);
    const Vect2 body = stage.Player().GetPosition() + Vect2{0.0f, 110.0f};
    EXPECT_POINT_NEAR(stage.Find("breathBar").GetPosition(), body.x / 1280.0f, body.y / 720.0f, 1e-5f);

    stage.view.size = {};
    counters.Set(kBreath, 1.0f);
    UpdatePortrait();
    EXPECT_FLOAT_EQ(Progress("breathBar.progress"), 0.25f);
    EXPECT_POINT_NEAR(stage.Find("breathBar").GetPosition(), body.x / 1280.0f, body.y / 720.0f, 1e-5f)
        << "a view without size places nothing";
}

TEST_F(HudStatus, TimedAlarmCountsDownWithItsOwnTextThenTheLevelsAlarmShows)
{
    const Sim::cSimulation& simulation = stage.level.Simulation();
    stage.form.alarm.SetOverride(simulation.GetTime(), 10.0f, LocString::FromText("Guards are coming"));
    stage.level.Step(120);
    UpdateAlarm();
    EXPECT_TRUE(stage.Shown("alarm.alarmtimeout"));
    EXPECT_EQ(stage.Text("alarm.alarmtimeout"), "8");
    EXPECT_EQ(stage.Text("alarm.alarmlabel"), "Guards are coming");

    stage.form.alarm.overrideEnd = simulation.GetTime();
    simulation.GetSensoryManager()->SetAlarmState(Sim::AlarmState::Raised);
    UpdateAlarm();
    EXPECT_FALSE(stage.Shown("alarm.alarmtimeout"));
    EXPECT_TRUE(stage.Shown("alarm.alarmlabel"));
    EXPECT_EQ(stage.Text("alarm.alarmlabel"), "Detected!");

    simulation.GetSensoryManager()->SetAlarmState(Sim::AlarmState::None);
    UpdateAlarm();
    EXPECT_FALSE(stage.Shown("alarm.alarmlabel"));
}

TEST_F(HudStatus, OverrideEndingLaterInTheSameTickStillCounts)
{
    Sim::sSimTime now = stage.level.Simulation().GetTime();
    stage.form.alarm.SetOverride(now, 0.25f * kTickSeconds, LocString::FromText("Soon"));
    stage.form.alarm.Update(*stage.level.Simulation().GetSensoryManager(), now);
    EXPECT_TRUE(stage.Shown("alarm.alarmtimeout"));
    EXPECT_EQ(stage.Text("alarm.alarmlabel"), "Soon");
}

TEST_F(HudStatus, OpponentBarFollowsTheFightAndDropsItsOpponentWhenHeDies)
{
    Sim::cGameItem& guard = stage.level.Item("guard");
    Combat().SetMeleeTarget(&guard);
    Combat().SetInCombat(true);
    guard.GetCombat()->SetHealthFraction(0.5f);
    stage.form.enemy.trackedId = guard.GetId();
    stage.form.enemy.Update(stage.level.Simulation(), stage.view);
    EXPECT_TRUE(stage.Shown("enemy0"));
    EXPECT_FLOAT_EQ(Progress("enemy0.healthBar"), 0.5f);
    const Vect2 over = guard.GetPosition() + Vect2{0.0f, 120.0f};
    EXPECT_POINT_NEAR(stage.Find("enemy0").GetPosition(), over.x / 1280.0f, over.y / 720.0f, 1e-5f);

    guard.GetCombat()->SetDeadWithoutEvent();
    stage.form.enemy.Update(stage.level.Simulation(), stage.view);
    EXPECT_FALSE(stage.Shown("enemy0"));
    EXPECT_EQ(stage.form.enemy.trackedId, Sim::kNoItem);
}

} // namespace
