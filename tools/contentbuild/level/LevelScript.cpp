#include "contentbuild/level/LevelScript.h"

#include "contentbuild/core/SourceValue.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/LevelResourceContext.h"

namespace ContentBuild
{
namespace
{

std::string Line(const std::string& table)
{
    return "  " + table + ",\n";
}

/// The table's Lua text with the place that made it, for the game's loader to name when the entry does not load.
std::string Sourced(std::string table, const std::string& place)
{
    if (place.empty())
        return table;
    table.pop_back();
    const char* separator = table.ends_with('{') || table.ends_with(',') ? "" : ",";
    return table + separator + "[" + QuoteLua(Sim::kSourceKey) + "]=" + QuoteLua(place) + "}";
}

/// An action of a list, named at the line that made it, as is each action and condition inside it that another line
/// made. A `Source` of its own comes first.
std::string SourcedAction(const cSourceValue& action, const std::string& listPlace)
{
    if (const cSourceValue& given = action[Sim::kSourceKey]; given.IsText())
        return action.ToLua(Sim::kSourceKey, given.Text());
    const std::string& place = action.Place().empty() ? listPlace : action.Place();
    return Sourced(action.ToLua(Sim::kSourceKey, place), place);
}

std::string SourcedActions(const cSourceValue& list, const std::string& listPlace)
{
    std::string text = "{";
    for (const cSourceValue& action : list.Items())
        text += SourcedAction(action, listPlace) + ",";
    return text + "}";
}

void CheckActionList(const cSourceValue& list)
{
    if (list.Has("Type"))
        list.Fail(std::string(Sim::kOneActionInPlaceOfAList));
    list.AllowOnly({});
    for (const cSourceValue& action : list.Items())
        action["Type"].Text();
}

} // namespace

std::string ReadTagText(const cSourceValue& tags)
{
    if (!tags.IsTable())
        return tags.Text("");
    std::string text;
    for (const cSourceValue& tag : tags.Items())
        text.append(tag.Text()).append(" ");
    return text;
}

std::string SpawnActionFor(const cSourceValue& item)
{
    const cSourceValue& facing = item["facing"];
    const std::string tags = item["name"].Text("") + " " + ReadTagText(item["tags"]) + " " + ReadTagText(item["Tags"]);

    std::string action = "{Type=\"spawngameobject\",name=" + QuoteLua(item["type"].Text());
    action += ",offset=" + item["at"].ToLua() + ",Tags=" + QuoteLua(tags);
    action +=
        ",facing=" + (facing.IsText() ? std::to_string(facing.OneOf({"right", "left", "player"})) : facing.ToLua());
    return action + "," +
           item.FieldsToLua({"type", "at", "name", "tags", "Tags", "facing"}, Sim::kSourceKey, item.Place()) + "}";
}

void cLevelScript::AddItem(const cSourceValue& item)
{
    actions += Line(Sourced(SpawnActionFor(item), item.Place()));
}

void cLevelScript::AddActions(const cSourceValue& list)
{
    CheckActionList(list);
    for (const cSourceValue& action : list.Items())
        actions += Line(SourcedAction(action, list.Place()));
}

void cLevelScript::AddNamedActions(const cSourceValue& entry)
{
    entry.AllowOnly({"name", "actions"});
    CheckActionList(entry["actions"]);
    actionMap += Line("{name=" + QuoteLua(entry["name"].Text()) +
                      ",actions=" + SourcedActions(entry["actions"], entry.Place()) + "}");
}

void cLevelScript::AddCheckpoint(const cSourceValue& checkpoint)
{
    CheckActionList(checkpoint["Actions"]);
    const std::string table = Sourced(
        "{" + checkpoint.FieldsToLua({"initial"}, Sim::kSourceKey, checkpoint.Place()) + "}", checkpoint.Place());
    if (!checkpoint["initial"].Bool(false))
        checkpoints += Line(table);
    else if (initialCheckpoint.empty())
        initialCheckpoint = Line("Initial = " + table);
    else
        checkpoint.Fail("the level already has an initial checkpoint");
}

std::string cLevelScript::ToLua(const std::string& sourcePath) const
{
    return std::string(Sim::kSourceKey) + " = " + QuoteLua(sourcePath) + "\nActions = {\n" + actions +
           "}\nActionMap = {\n" + actionMap + "}\nCheckpoints = {\n" + initialCheckpoint + "  Checkpoints = {\n" +
           checkpoints + "}}\n";
}

} // namespace ContentBuild
