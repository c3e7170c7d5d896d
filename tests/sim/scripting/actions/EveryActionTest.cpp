#include "sim/scripting/SimActionFactory.h"
#include "support/TestLevel.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace
{

/// The names that levels rely on.
const std::vector<std::string_view> kTypeNames = Util::Split(R"(
    acquiretarget addaimer addareaeffect adddelayedaction addheartbeat addinterest addinterestsource
    addlightemitter addspawnpoint addswing addtagwatch adjustsimspeed attachrope auraaction blink bp breakaiming
    CameraShake changepositioning clearaimers clearalltaggedprojectiles clearcontrolbuffer cleargesture
    cleartrackedproj cloakaction conditionblock counteraction createshadow decloakaction depthaction despawnFX
    despawntrigger disablecontrol docommonaction DynamicParallax enablesave encountered energyaction equipitem
    fastsharetarget freeze gotostate grabstealthvictim grabtoken grappleusable groundwarp hangfromswingpoint
    healthdelta healthdrain hitgrapplepartner ifthenelse incrementprofilecounteraction inventoryaction
    investigation jumpdown jumpoverhang jumptocharacter leavesquad letterboxaction listenforstickrotate
    logaction LoopLayer markinterestsourceinvestigated multiplyfow multiplylightrange onewayphase
    overridepalette PanCamera pegeffectaction perchpointdangle pickup playcinematic playconversation
    playmovieoverlayanim playmusic playnarration playsound PopCamera popskin pounce pulltoposition
    pulltoswingpoint purchaseitem PushCamera pushskin raisealarm randomaction releasegrapplee removesoundregion
    removeswing reparent resetstamina retire revive rmvheartbeat rmvlightemitter rmvoccluders scoreaction
    selectcontext sendbehaviourevent sendevent sendeventprobe sendeventtogroup sendeventtosquad
    sendeventtousable sendgrappledusable sendsimevent sendstategraphevent sensoryaction setaimtarget
    setalarmstate setalertlevel setbonushealth setbool setbounds setbrush setcontroller setcostume setfloat
    setfollowpath setgameover setgloballuminance setgrappleeasusable sethash setint setinterestpriority
    setlightflicker setlistenpos setoccluder setonground setradialcontroller setrumble setspeed
    setspringcontroller setthrust setvect2 shareinterest sharetarget sharetargetwithgroup shimmyreposition shoot
    showacquiredunlock showcommentary showlinkfx showmeleetargethealth spawnalertresponders spawnambientregion
    spawnAR spawndistancetrigger spawnFX spawngameobject spawnguards spawnhiddenregion spawnloot spawnobjective
    spawnobjectivemarker spawnobjectiveregion spawnregiontrigger spawnsoundregion spawnsplat spawntrigger
    stealthkill sticktoitem stopFX stopnarration stoptime swingaction swingspeed switchbridgeside
    symboloverrideaction telemetryposaction teleport teleportcharactertoitem teleporter
    throwalltaggedprojectiles throwcurrentprojectile timedseq togglebool togglefow togglepathgrouptimeline
    trackedaction uievent uilabelaction uishowcontrolleraction uitimeraction uitipaction uititleaction
    uitogglehud uiupdatelabelaction unlockitem unlockusable updateactivetags updateaimers updateareaeffect
    updateFX updateobjective updateobjectivemarker useaction vulnerabilityaction WarpCamera)",
                                                             " \n");

TEST(EveryAction, IsKnownInAnyCaseOfLetters)
{
    const Sim::cTovakActionFactory factory;
    ASSERT_EQ(kTypeNames.size(), 200u);
    for (const std::string_view name : kTypeNames)
    {
        std::string shouted(name);
        std::ranges::transform(shouted, shouted.begin(), [](char letter) { return char(std::toupper(letter)); });
        EXPECT_TRUE(factory.Knows(cHashedString(shouted))) << name;
    }
}

/// Runs each kind from a table without keys; one that needs a key must say more than that it failed.
void RunEveryAction(TestLevel& level, const char* subjectType)
{
    for (const std::string_view name : kTypeNames)
    {
        const std::string subject = subjectType ? "subject_" + std::string(name) : "";
        if (subjectType)
            level.Spawn(Util::Format("{ type = '%s', name = '%s', at = { 0, 24 } }", subjectType, subject.c_str()));
        level.Log().Clear();
        if (!level.Run("{ { Type = '" + std::string(name) + "' } }", subject))
        {
            EXPECT_GT(level.Log().lines.size(), 1u) << name << " fails without a reason";
        }
        level.Step();
    }
}

TEST(EveryAction, SurvivesAnEmptyTableAndAnEmptyLevel)
{
    TestLevel level("floor{ y = 0 }");
    level.Simulation().SetExternalInterface(nullptr);
    RunEveryAction(level, nullptr);
}

TEST(EveryAction, SurvivesASubjectWithoutComponents)
{
    TestLevel level("floor{ y = 0 }  item_type{ name = 'ghost', stategraph = false }");
    RunEveryAction(level, "ghost");
}

TEST(EveryAction, SurvivesASubjectWithComponentsButNoBody)
{
    TestLevel level(R"(floor{ y = 0 }
        item_type{ name = "spirit", type = "player", combat = {}, grapple = {}, inventory = {}, pickup = {},
                   lighting = {}, stealth = {}, usable = {}, fogofwar = {}, teleporter = {} })");
    RunEveryAction(level, "spirit");
}

} // namespace
