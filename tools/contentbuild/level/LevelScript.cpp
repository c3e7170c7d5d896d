#include "contentbuild/level/LevelScript.h"

#include "contentbuild/core/SourceValue.h"

namespace ContentBuild
{
namespace
{

std::string Line(const std::string& table)
{
    return "  " + table + ",\n";
}

void CheckActionList(const cSourceValue& list)
{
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
    return action + "," + item.FieldsToLua({"type", "at", "name", "tags", "Tags", "facing"}) + "}";
}

void cLevelScript::AddItem(const cSourceValue& item)
{
    actions += Line(SpawnActionFor(item));
}

void cLevelScript::AddActions(const cSourceValue& list)
{
    CheckActionList(list);
    for (const cSourceValue& action : list.Items())
        actions += Line(action.ToLua());
}

void cLevelScript::AddNamedActions(const cSourceValue& entry)
{
    entry.AllowOnly({"name", "actions"});
    entry["name"].Text();
    CheckActionList(entry["actions"]);
    actionMap += Line(entry.ToLua());
}

void cLevelScript::AddCheckpoint(const cSourceValue& checkpoint)
{
    CheckActionList(checkpoint["Actions"]);
    const std::string table = "{" + checkpoint.FieldsToLua({"initial"}) + "}";
    if (!checkpoint["initial"].Bool(false))
        checkpoints += Line(table);
    else if (initialCheckpoint.empty())
        initialCheckpoint = Line("Initial = " + table);
    else
        checkpoint.Fail("the level already has an initial checkpoint");
}

std::string cLevelScript::ToLua() const
{
    return "Actions = {\n" + actions + "}\nActionMap = {\n" + actionMap + "}\nCheckpoints = {\n" + initialCheckpoint +
           "  Checkpoints = {\n" + checkpoints + "}}\n";
}

} // namespace ContentBuild
