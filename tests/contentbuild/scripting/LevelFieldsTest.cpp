#include "support/sim/LevelBuild.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr const char* kExit = "place.exit{";
constexpr const char* kCheckpoint = "checkpoint{ initial = true";
constexpr const char* kRegion = "a region { Type = 2, Position = { x, y }, Size = { width, height } }";
constexpr const char* kSetA = "{ { Type = \"setint\", var = \"a\", val = 1 } }";

/// A field of the guide's level that holds something of the wrong shape, or names a file that no file gives, added
/// after its exit, and the one line that the build stops with: at the line of the edit where the table at fault
/// begins.
const sLevelMistake kWrongFields[] = {
    {"region: a number", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, Region = 5, EnterActions = SET_A } }", true,
     "spawnregiontrigger: 'Region' must be REGION, found the number 5"},
    {"region: a text", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, Region = \"door\", EnterActions = SET_A } }", true,
     "spawnregiontrigger: 'Region' must be REGION, found the text \"door\""},
    {"region: a Type of no region", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 9, Position = { 900, FLOOR }, Size = { 100, 100 } } } }",
     true,
     "spawnregiontrigger: 'Type' must be 1 (a point), 2 (a rectangle), 3 (a circle) or 4 (a polygon), "
     "found the number 9",
     1},
    {"region: a rectangle without its size", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 2, Position = { 900, FLOOR } } } }",
     true, "spawnregiontrigger: 'Size' must be a size { width, height }, found nothing", 1},
    {"region: a checkpoint's, a number", kExit,
     "checkpoint{ Name = \"roof\", Region = 5, SpawnLocation = { 1500, FLOOR } }", true,
     "checkpoint: 'Region' must be REGION, found the number 5"},
    {"region: an objective's, a number", kExit,
     "actions{ { Type = \"spawnobjectiveregion\", name = \"escape\", Region = 5 } }", true,
     "spawnobjectiveregion: 'Region' must be REGION, found the number 5"},
    {"position: a region's, a number", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 2, Position = 900, Size = { 100, 100 } } } }",
     true, "spawnregiontrigger: 'Position' must be a position { x, y }, found the number 900", 1},
    {"position: an action's, a text", kExit, "actions{ { Type = \"addspawnpoint\", position = \"left\" } }", true,
     "addspawnpoint: 'position' must be a position { x, y }, found the text \"left\""},
    {"position: a condition's, a number", kExit,
     "actions{ { Type = \"spawntrigger\", TriggerCount = 1, Actions = SET_A,\n"
     "           Condition = { type = \"probe\", offset = 5, size = { 10, 10 } } } }",
     true, "condition probe: 'offset' must be a position { x, y }, found the number 5", 1},
    {"number", kExit, "actions{ { Type = \"setfloat\", var = \"a\", val = \"high\" } }", true,
     "setfloat: 'val' must be a number, found the text \"high\""},
    {"flag", kExit, "actions{ { Type = \"setbool\", var = \"a\", val = 1 } }", true,
     "setbool: 'val' must be true or false, found the number 1"},
    {"cinematic", kExit, "actions{ { Type = \"playcinematic\", Name = \"no_such_cinematic\" } }", true,
     "playcinematic: 'Name' must be the name of a cinematic, found \"no_such_cinematic\", which no file gives"},
    {"cinematic: none named", kExit, "actions{ { Type = \"playcinematic\", CanSkip = true } }", true,
     "playcinematic: 'Name' must be the name of a cinematic, found nothing"},
    {"effect", kExit, "actions{ { Type = \"spawnFX\", fx = \"no_such_effect\" } }", true,
     "spawnFX: 'fx' must be the name of an effect, found \"no_such_effect\", which no file gives"},
    {"sound", kExit, "actions{ { Type = \"playsound\", action = \"playsound\", sound = \"props/no_such_sound\" } }",
     true, "playsound: 'sound' must be the name of a sound, found \"props/no_such_sound\", which no file gives"},
    {"sound: a line of a conversation", kExit,
     "actions{ { Type = \"playconversation\",\n"
     "           lines = { { tag = \"guard\", line = \"guard/calm\" }, { tag = \"guard\", line = \"guard/calmm\" } } } "
     "}",
     true, "playconversation: 'line' must be the name of a sound, found \"guard/calmm\", which no file gives"},
    {"sound: a region's", kExit,
     "actions{ { Type = \"spawnsoundregion\", region = REGION_OK, sound = \"ambience/wind\", endsound = \"wind_end\" } "
     "}",
     true, "spawnsoundregion: 'endsound' must be the name of a sound, found \"wind_end\", which no file gives"},
    {"music cue", kExit, "actions{ { Type = \"playmusic\", action = \"playactive\", music = \"no_such_cue\" } }", true,
     "playmusic: 'music' must be the name of a music cue, found \"no_such_cue\", which no file gives"},
    {"music cue: a checkpoint's", kExit,
     "checkpoint{ Name = \"roof\", Region = REGION_OK, SpawnLocation = { 1500, FLOOR }, ActiveMusic = \"alarmm\" }",
     true, "checkpoint: 'ActiveMusic' must be the name of a music cue, found \"alarmm\", which no file gives"},
    {"position: a checkpoint's, inside a solid", kExit,
     "checkpoint{ Name = \"roof\", Region = REGION_OK, SpawnLocation = { 1500, FLOOR - 100 } }", true,
     "checkpoint: 'SpawnLocation' must be a position in the open, where the player can appear, found { 1500, 400 }, "
     "inside a solid"},
    {"position: a checkpoint's, outside the level", kExit,
     "checkpoint{ Name = \"roof\", Region = REGION_OK, SpawnLocation0 = { 1500, FLOOR }, SpawnLocation1 = { 1500, "
     "90000 } }",
     true,
     "checkpoint: 'SpawnLocation1' must be a position in the open, where the player can appear, found { 1500, 90000 "
     "}, outside the level, which spans { 0, 0 } to { 3000, 1500 }"},
    {"state: a spawned guard's own, of another's graph", kExit,
     "item{ type = \"guard\", at = { 1900, FLOOR }, SpawnActions = { { Type = \"gotostate\", state = \"hide\" } } }",
     true, "gotostate: 'state' must be a state of guard's state graph, found \"hide\""},
    {"state: a reinforcement's own, of another's graph", kExit,
     "actions{ { Type = \"spawnalertresponders\", AttributeName = \"guard\",\n"
     "           SpawnActions = { { Type = \"gotostate\", state = \"hide\" } } } }",
     true, "gotostate: 'state' must be a state of guard's state graph, found \"hide\"", 1},
    {"item", kExit, "item{ type = \"no_such_item\", at = { 800, FLOOR } }", true,
     "spawngameobject: 'name' must be the name of an item type, found \"no_such_item\", which no file gives"},
    {"level: a part of it", kExit, "dofile(\"levels/alley/no_such_part.lua\")", true,
     "cannot read 'levels/alley/no_such_part.lua'"},
    {"list of actions: a number", kExit,
     "actions{ { Type = \"spawnregiontrigger\", Region = REGION_OK, EnterActions = 5 } }", true,
     "spawnregiontrigger: 'EnterActions' must be a list of actions { { Type = ... }, ... }, found the number 5"},
    {"list of actions: one action's keys", kExit,
     "actions{ { Type = \"spawnregiontrigger\", Region = REGION_OK,\n"
     "           EnterActions = { Type = \"setint\", var = \"a\", val = 1 } } }",
     true,
     "spawnregiontrigger: a list of actions { { Type = ... }, ... } holds the keys of one action: give the action "
     "braces of its own",
     1},
    {"condition: a number", kExit, "actions{ { Type = \"spawntrigger\", Condition = 5, Actions = SET_A } }", true,
     "spawntrigger: 'Condition' must be a condition { type = ..., ... }, found the number 5"},
    {"action type: misspelt", kExit, "actions{ { Type = \"logactoin\", text = \"hi\" } }", true,
     "Unknown action type: logactoin"},
    {"action type: misspelt in a list of a trigger", kExit,
     "actions{ { Type = \"spawnregiontrigger\", Region = REGION_OK,\n"
     "           EnterActions = { { Type = \"logactoin\", text = \"hi\" } } } }",
     true, "Unknown action type: logactoin", 1},
    // Names that the item types and the catalogues give, a polygon without a triangle, and the player's place.
    {"state: an item's", kExit, "item{ type = \"guard\", at = { 800, FLOOR }, state = \"no_such_state\" }", true,
     "spawngameobject: 'state' must be a state of guard's state graph, found \"no_such_state\""},
    {"state: a guard's helper", kExit, "place.guard{ at = { 1900, FLOOR }, state = \"no_such_state\" }", true,
     "spawngameobject: 'state' must be a state of guard's state graph, found \"no_such_state\""},
    {"state: reinforcements' first", kExit,
     "actions{ { Type = \"spawnalertresponders\", AttributeName = \"guard\", InitialState = \"no_such_state\" } }",
     true, "spawnalertresponders: 'InitialState' must be a state of guard's state graph, found \"no_such_state\""},
    {"state: one to go to", kExit, "actions{ { Type = \"gotostate\", state = \"no_such_state\" } }", true,
     "gotostate: 'state' must be a state of an item type's state graph, found \"no_such_state\", which no state "
     "graph has"},
    {"state: a checkpoint's start", kCheckpoint,
     "checkpoint{ initial = true, Name = \"start\", SpawnLocation = { 400, FLOOR + 30 }, StartAnim = \"no_such_anim\" "
     "}",
     false, "checkpoint: 'StartAnim' must be a state of player's state graph, found \"no_such_anim\""},
    {"region: a polygon of two corners", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 4, Vertices = { { 900, FLOOR }, { 1000, FLOOR } } } } }",
     true,
     "spawnregiontrigger: 'Vertices' must be the corners of a triangle or more, three positions { { x, y }, ... } for "
     "each, found 2 positions",
     1},
    {"region: a polygon of four corners", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 4, Vertices = { { 900, FLOOR }, { 1000, FLOOR }, { 950, 600 }, { 900, 600 } } } } }",
     true,
     "spawnregiontrigger: 'Vertices' must be the corners of a triangle or more, three positions { { x, y }, ... } for "
     "each, found 4 positions",
     1},
    {"region: a polygon of five corners", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 4, Vertices = { { 900, FLOOR }, { 1000, FLOOR }, { 950, 600 },\n"
     "                                             { 900, 600 }, { 1000, 600 } } } } }",
     true,
     "spawnregiontrigger: 'Vertices' must be the corners of a triangle or more, three positions { { x, y }, ... } for "
     "each, found 5 positions",
     1},
    {"hint", kExit, "script.hint(\"no_such_hint\", { 900, FLOOR + 200 })", true,
     "hint: 'name' (argument 1) must be the name of a hint, found \"no_such_hint\", which no file gives"},
    {"unlock: a scroll's", kExit, "place.scroll{ unlock = \"no_such_scroll\", at = { 1700, FLOOR } }", true,
     "unlockitem: 'unlock' must be the name of an unlock, found \"no_such_scroll\", which no file gives"},
    {"unlock: a scroll's, a number", kExit, "place.scroll{ unlock = 5, at = { 1700, FLOOR } }", true,
     "scroll: 'unlock' must be a text \"...\""},
    {"camera", kExit, "script.camera_zone(\"no_such_camera\", { 1000, FLOOR, 400, 300 })", true,
     "PushCamera: 'id' must be the name of a camera, found \"no_such_camera\", which no file gives"},
    {"commentary", kExit, "place.commentary_point{ commentary = \"no_such_commentary\", at = { 1200, FLOOR } }", true,
     "showcommentary: 'commentary' must be the name of a commentary, found \"no_such_commentary\", which no file "
     "gives"},
    {"checkpoint: no initial one", kCheckpoint, "", false,
     "no checkpoint is the initial one: give one checkpoint{ initial = true, SpawnLocation = { x, y } }, where the "
     "player appears",
     -1},

    // A key or a word that the loaders do not know, and mistakes that were said badly or twice.
    {"key: a checkpoint's, misspelt", kExit,
     "checkpoint{ Name = \"roof\", Region = REGION_OK, Spawn = { 1500, FLOOR } }", true,
     "checkpoint: unknown key 'Spawn'; expected one of Actions, ActiveMusic, AmbientMusic, Condition, FaceRight, "
     "MusicIntensity, Name, Next, RefillAmmo, Region, SpawnLocation, SpawnLocation#, StartAnim, triggercount, "
     "triggerevent"},
    {"word: an alarm's state", kExit, "actions{ { Type = \"setalarmstate\", state = \"panic\" } }", true,
     "setalarmstate: 'state' must be \"raised\", \"cooling\" or \"none\", found the text \"panic\""},
    {"word: an alert level", kExit, "actions{ { Type = \"setalertlevel\", level = \"terrorized\" } }", true,
     "setalertlevel: 'level' must be \"normal\", \"suspicious\", \"agitated\" or \"terrified\", found the text "
     "\"terrorized\""},
    {"word: a vision cone's one-way edges", kExit,
     "actions{ { Type = \"sensoryaction\", action = 0, oneways = \"blok\", range = 100, angle = 1 } }", true,
     "sensoryaction: 'oneways' must be \"owner\", \"ignore\", \"oneway\" or \"block\", found the text \"blok\""},
    {"word: a sound's action", kExit,
     "actions{ { Type = \"playsound\", action = \"playsnd\", sound = \"props/pickup\" } }", true,
     "playsound: 'action' must be \"playsound\", \"playmusic\", \"playspeech\", \"setmusicparam\", \"pushmix\", "
     "\"popmix\", \"startlooping\", \"stoplooping\", \"stopallsounds\", \"stopallloopingsounds\", \"setreverb\" or "
     "\"resetreverb\", found the text \"playsnd\""},
    {"waypoints: a number", kExit, "item{ type = \"guard\", at = { 800, FLOOR }, waypoints = 5 }", true,
     "spawngameobject: 'waypoints' must be a list of waypoints { { position = { x, y }, ... }, ... }, found the "
     "number 5"},
    {"condition: a value's name, a number", kExit,
     "actions{ { Type = \"spawntrigger\", TriggerCount = 1, Actions = SET_A,\n"
     "           Condition = dofile(\"lib/conditions.lua\").set(5) } }",
     true,
     "condition bool: 'val' must be the name of a yes/no value of the item, such as \"onground\", found the number 5",
     1},
    {"condition: whom it asks about, a number out of range", kExit,
     "actions{ { Type = \"spawntrigger\", TriggerCount = 1, Actions = SET_A,\n"
     "           Condition = { type = 30, Selector = 99, node = { type = \"bool\", val = \"onground\" } } } }",
     true, "condition 30: 'Selector' must be a number from 0 to 20, found the number 99", 1},
    {"condition: a control's check, a number out of range", kExit,
     "actions{ { Type = \"spawntrigger\", TriggerCount = 1, Actions = SET_A,\n"
     "           Condition = { type = \"checkcontrol\", controlval = 12, checktype = 9 } } }",
     true, "condition checkcontrol: 'checktype' must be a number from 0 to 8, found the number 9", 1},
    {"facing: a street lamp's, a number", kExit, "place.street_lamp{ at = { 800, FLOOR }, facing = 7 }", true,
     "street_lamp: 'facing' must be \"left\" or \"right\""},
    {"key: a street lamp's, misspelt", kExit, "place.street_lamp{ at = { 800, FLOOR }, facng = \"left\" }", true,
     "street_lamp: unknown key 'facng'; expected one of at, facing, name"},
    {"facing: an item's, a number", kExit, "item{ type = \"lamp_post\", at = { 800, FLOOR }, facing = 7 }", true,
     "spawngameobject: 'facing' must be a number from 0 to 2, found the number 7"},
    {"list of actions: a checkpoint's, one action's keys", kExit,
     "checkpoint{ Name = \"roof\", Region = REGION_OK, SpawnLocation = { 1500, FLOOR },\n"
     "            Actions = { Type = \"logaction\", text = \"hi\" } }",
     true,
     "checkpoint.Actions: a list of actions { { Type = ... }, ... } holds the keys of one action: give the action "
     "braces of its own",
     1},
    {"list of random actions: an action without its entry", kExit,
     "actions{ { Type = \"randomaction\", actions = { { Type = \"setint\", var = \"a\", val = 1 } } } }", true,
     "randomaction: 'action' must be an action { Type = ... }, found nothing"},
    {"list of random choices: a number for a choice", kExit, "actions{ { Type = \"randomaction\", actions = { 5 } } }",
     true, "randomaction: '1' must be a choice { action = { Type = ... } }, found the number 5"},
    {"list of elements: one element's keys", kExit,
     "actions{ { Type = \"conditionblock\", elements = { condition = { type = 18, val = true }, actions = SET_A } } }",
     true,
     "conditionblock: a list of elements { { condition = ..., actions = ... }, ... } holds the keys of one element: "
     "give the element braces of its own"},
    {"condition: a number where a yes/no condition goes", kExit,
     "actions{ { Type = \"spawntrigger\", Condition = { type = \"constant\", val = 1 }, Actions = SET_A } }", true,
     "condition type 'constant' gives a number where a yes/no condition goes"},
    {"condition: a constant's value, a text", kExit,
     "actions{ { Type = \"spawntrigger\", Actions = SET_A, Condition = { type = \"gt\",\n"
     "           lnode = { type = \"getvalue\", ValueName = \"timeinstate\" }, rnode = { type = \"constant\", val = "
     "\"yes\" } } } }",
     true, "condition constant: 'val' must be a number, found the text \"yes\"", 1},
    // A key inside a table inside another, named at the line of the innermost table.
    {"key: a conditionblock element's, misspelt", kExit,
     "actions{ { Type = \"conditionblock\",\n"
     "           elements = { { conditon = { type = 18, val = true }, actions = SET_A } } } }",
     true, "conditionblock: unknown key 'conditon' in 'elements'; expected one of actions, condition", 1},
    {"key: a rectangle's radius", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, EnterActions = SET_A,\n"
     "           Region = { Type = 2, Position = { 900, FLOOR }, Size = { 100, 100 }, Radius = 40 } } }",
     true, "spawnregiontrigger: unknown key 'Radius' in 'Region', a rectangle; expected one of Position, Size, Type",
     1},
    {"key: a waypoint's, misspelt", kExit,
     "item{ type = \"guard\", at = { 800, FLOOR }, waypoints = { { postion = { 900, FLOOR } } } }", true,
     "spawngameobject: unknown key 'postion' in 'waypoints'; expected one of pausetime, placeonground, position, "
     "sendevent, traveltime"},
    {"key: a path's loop type inside the path that a follower is given", kExit,
     "actions{ { Type = \"setfollowpath\", motionpath = { duration = 2, looptype = 2 } } }", true,
     "setfollowpath: unknown key 'looptype' in 'motionpath'; expected one of aim, duration, enddelay, events, "
     "grouptimeline, haslocaltimeline, position, startdelay"},
    {"key: a hit's, misspelt", kExit,
     "actions{ { Type = \"spawnAR\", fulldamage = { damage = 10, knockbakspeed = 300 } } }", true,
     "spawnAR: unknown key 'knockbakspeed' in 'fulldamage'; expected one of createinterest, damage, freezetime, "
     "harmless, interestpriority, interestsource, knockbackangle, knockbackanglenoise, knockbackgroundspeed, "
     "knockbackspeed, knockbackspeednoise, nocombo, nullall, nullifies, selffreezetime, setdistance, staminadrain, "
     "tags, targetdistance, targetdistancepushonly, targetdistancetime, unnoticeable"},
    {"key: a conversation line's, misspelt", kExit,
     "actions{ { Type = \"playconversation\", lines = { { tag = \"guard\", lien = \"guard/calm\" } } } }", true,
     "playconversation: unknown key 'lien' in 'lines'; expected one of caption, delay, line, tag"},
    {"key: a caption's, misspelt", kExit,
     "actions{ { Type = \"playsound\", sound = \"guard/calm\", caption = { { caption = \"a\", duraton = 2 } } } }",
     true, "playsound: unknown key 'duraton' in 'caption'; expected one of caption, duration"},
    {"steps: a timed sequence's written as a list", kExit,
     "actions{ { Type = \"timedseq\", Sequence = { { Ticks = 30, Actions = SET_A } } } }", true,
     "timedseq: 'Sequence' must be a table { Ticks, TriggerCount, Actions, Next }, found a list"},
    {"music cue: a number", "script.music{", "script.music{ calm = 5, suspicion = \"suspicion\", alarm = \"alarm\" }",
     false, "playmusic: 'music' must be the name of a music cue, found \"5\", which no file gives"},
};

std::string Replaced(std::string text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += by.size())
        text.replace(at, mark.size(), by);
    return text;
}

std::string Filled(const std::string& text)
{
    const std::string regionOk = "{ Type = 2, Position = { 900, FLOOR }, Size = { 100, 100 } }";
    return Replaced(Replaced(Replaced(text, "REGION_OK", regionOk), "REGION", kRegion), "SET_A", kSetA);
}

// Each of these built without a word, and the game played on with a dead trigger, no cinematic or no effect. Each
// row is a level of its own, and one build makes them all.
TEST(LevelFields, AFieldOfTheWrongShapeOrANameThatNoFileGivesStopsTheBuildAtItsLineInOneLine)
{
    const std::string level = FirstLevelOfTheDoc();
    const LevelBuild build(level);
    const std::vector<std::string> expected = build.WriteRows(std::size(kWrongFields), [&](std::size_t row,
                                                                                           const std::string& file) {
        const sLevelMistake& field = kWrongFields[row];
        const std::string edit = Filled(field.edit);
        sLevelMistake filled = field;
        filled.edit = edit.c_str();
        return sRowLevel{WithMistake(level, filled),
                         Replaced(PlaceOf(level, field), "levels/alley.level.lua", file) + ": " + Filled(field.reason)};
    });
    EXPECT_EQ(build.SortedErrors(), expected);
}

/// A level's cameras.lua whose rail is broken, and the reason that the build names at its line there, after the level
/// that it stops: the level's line that pushes the rail is not at fault.
struct sRailMistake
{
    const char* what;
    const char* rail;
    const char* reason;
    int line;
};

const sRailMistake kRailMistakes[] = {
    {"an edge to a node that the rail lacks", "node0 = {}, node1 = {},\n    edge0 = { node1 = 0, node2 = 5 }",
     "edge0 has node2 = 5, but the rail has node0 to node1 only", 4},
    {"an edge that joins one node", "node0 = {}, node1 = {},\n    edge0 = { node1 = 1 }",
     "edge0 gives no node2, the number of a node that it joins", 4},
    {"a node beside an edge that the rail lacks",
     "node0 = {}, node1 = { adjacentEdges = { 0, 3 } },\n    edge0 = { node1 = 0, node2 = 1 }",
     "node1 lists edge 3 among its adjacentEdges, but the rail has edge0 only", 3},
};

// Each built, and the level played on without the camera; the build blamed the line of the level that pushes it.
TEST(LevelFields, ARailCameraThatJoinsWhatItLacksStopsTheBuildAtItsLineOfTheCameras)
{
    const std::string level = FirstLevelOfTheDoc();
    const LevelBuild build(level);
    const std::vector<std::string> expected =
        build.WriteRows(std::size(kRailMistakes), [&](std::size_t row, const std::string& file) {
            const sRailMistake& mistake = kRailMistakes[row];
            const std::string cameras = "levels/row" + std::to_string(row) + "/cameras.lua";
            build.Write(cameras, "Cameras = {\n  { Type = 'RailCameraDefinition', Parameters = { id = 'lane' },\n    " +
                                     std::string(mistake.rail) + " } }\n");
            const sLevelMistake push = {mistake.what, kExit, "actions{ { Type = \"PushCamera\", id = \"lane\" } }",
                                        true, ""};
            return sRowLevel{WithMistake(level, push), file + ": " + cameras + ":" + std::to_string(mistake.line) +
                                                           ": rail camera \"lane\" is left out: " + mistake.reason};
        });
    EXPECT_EQ(build.SortedErrors(), expected);
}

// A field that its action reads as either of two kinds, such as a camera's id, a caption given as one text or a steady
// shake's one number, is no mistake; nor is a sound's name that takes the speaker's voice or alert level as it plays,
// one of a package's project, or one that ignores case.
TEST(LevelFields, AFieldOfEitherOfItsKindsOrASoundNamedAsItPlaysBuilds)
{
    const sLevelMistake none = {
        "no mistake", kExit,
        "actions{ { Type = \"PopCamera\", id = \"roofs\" }, { Type = \"PopCamera\", id = 3 },\n"
        "         { Type = \"playsound\", action = \"playspeech\", sound = \"vo/<voice>/Alert\" },\n"
        "         { Type = \"playsound\", action = \"playsound\", sound = \"guard/Alert\", usealertlevel = true },\n"
        "         { Type = \"playsound\", action = \"playsound\", sound = \"tovak_DLC/props/bell\" },\n"
        "         { Type = \"playsound\", action = \"pushmix\", sound = \"pause\" },\n"
        "         { Type = \"playsound\", action = \"playsound\", sound = \"Props/Pickup\" },\n"
        "         { Type = \"playmusic\", action = \"playambient\", music = \"tovak/Ambience/Amb_shop\" },\n"
        "         { Type = \"playsound\", action = \"playsound\", sound = \"props/pickup\", caption = \"Got it\" },\n"
        "         { Type = \"playconversation\",\n"
        "           lines = { { tag = \"boss\", line = \"props/pickup\", caption = \"Hm\" } } },\n"
        "         { Type = \"CameraShake\", magnitude = 5, duration = 1 } }",
        true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

// A state that the item's graph has, or the player's graph or some item's (for another subject that an item's own
// actions pick), an unlock of the catalogue and a listed hint.
TEST(LevelFields, NamesThatTheItemTypesAndTheCataloguesGiveBuild)
{
    const sLevelMistake none = {"no mistake", kExit,
                                "place.guard{ at = { 1900, FLOOR }, state = \"walk\" }\n"
                                "item{ type = \"guard\", at = { 2100, FLOOR }, SpawnActions = {\n"
                                "          { Type = \"gotostate\", state = \"walk\" }, { Type = \"selectcontext\", "
                                "Selector = 2,\n"
                                "            Actions = { { Type = \"gotostate\", state = \"hide\" } } } } }\n"
                                "checkpoint{ Name = \"roof\", Region = { Type = 4, Vertices = { { 900, 500 }, { 1000, "
                                "500 }, { 950, 600 } } },\n"
                                "            SpawnLocation = { 1500, FLOOR }, StartAnim = \"land\" }\n"
                                "actions{ { Type = \"gotostate\", state = \"Run\" }, { Type = \"equipitem\" }, { Type "
                                "= \"PushCamera\", id = 1 },\n"
                                "         { Type = \"PushCamera\", id = \"stealthkill\" },\n"
                                "         { Type = \"spawnalertresponders\", AttributeName = \"guard\", InitialState = "
                                "\"walk\" } }\n"
                                "place.commentary_point{ commentary = \"foundry_street\", at = { 1200, FLOOR } }\n"
                                "place.scroll{ unlock = \"scroll_founder\", at = { 1700, FLOOR } }\n"
                                "script.hint(\"move\", { 900, FLOOR + 200 })",
                                true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

// "none" is the state that calls the alarm off.
TEST(LevelFields, EveryStateOfTheAlarmBuilds)
{
    const sLevelMistake none = {"no mistake", kExit,
                                "actions{ { Type = \"setalarmstate\", state = \"raised\" },\n"
                                "         { Type = \"setalarmstate\", state = \"cooling\", cooldowntime = 5 },\n"
                                "         { Type = \"setalarmstate\", state = \"none\" } }",
                                true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

// Layer 3 is the level's layers for an effect given a depth, and the subject's own for a rope: no layer out of range.
TEST(LevelFields, TheLayerBeyondTheThreeBuildsWhereItHasAMeaning)
{
    const sLevelMistake none = {"no mistake", kExit,
                                "actions{ { Type = \"spawnFX\", fx = \"words\", layer = 3, depth = 2 },\n"
                                "         { Type = \"attachrope\", target = 1, layer = 3 } }",
                                true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

// A number written as its key's default, which does nothing, is no number out of range.
TEST(LevelFields, ANumberWrittenAsItsDefaultBuilds)
{
    const sLevelMistake none = {
        "no mistake", kExit,
        "actions{ { Type = \"depthaction\", action = 3, layer = 3 },\n"
        "         { Type = \"symboloverrideaction\", symbol = \"hat\", action = 2 },\n"
        "         { Type = \"incrementprofilecounteraction\", counter = \"kills\", target = 2 } }",
        true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

// Each of these keys is read only when the key that stands in its place is not given, and each kind of table holds it
// once in the level: it is no unknown key.
TEST(LevelFields, AKeyThatItsLoaderReadsOnlyInSomeCasesBuilds)
{
    const std::string edit = Filled(
        "checkpoint{ Name = \"roof\", Region = REGION_OK, Condition = { type = 18, val = true },\n"
        "            SpawnLocation = { 1500, FLOOR }, SpawnLocation0 = { 1400, FLOOR } }\n"
        "item{ type = \"lamp_post\", at = { 800, FLOOR }, depth = 3, sublayer = 1 }\n"
        "item{ type = \"lamp_post\", at = { 700, FLOOR }, depth = 2, sublayer = 7 }\n"
        "actions{ { Type = \"spawnFX\", fx = \"words\", layer = 1, depth = 2 },\n"
        "         { Type = \"ifthenelse\", globalcondition = \"dark\", condition = { type = 18, val = true } },\n"
        "         { Type = \"setrumble\", magnitude = 1, Envelope = { { time = 0, val = 1 } } },\n"
        "         { Type = \"uitogglehud\", hudvisible = true, tipsvisible = false },\n"
        "         { Type = \"releasegrapplee\", slot = 1, knockbackspeed = 100 },\n"
        "         { Type = \"addareaeffect\", region = REGION_OK, lower = { 900, FLOOR }, upper = { 1000, 600 } } }");
    const sLevelMistake none = {"no mistake", kExit, edit.c_str(), true, ""};
    EXPECT_EQ(LevelBuild(WithMistake(FirstLevelOfTheDoc(), none)).Errors(), std::vector<std::string>());
}

} // namespace
