#include "sim/output/CameraDefinition.h"

#include "sim/output/CameraSettings.h"
#include "util/CurveLua.h"
#include "util/Log.h"

#include <string>

namespace
{

PositionalCameraDefinition ReadPositional(const LuaObject& entry)
{
    PositionalCameraDefinition camera;
    entry.Get("target", camera.target);
    entry.Get("enablepan", camera.enablePan);
    entry.Get("zoom", camera.zoom);
    return camera;
}

FollowCameraDefinition ReadFollow(const LuaObject& entry)
{
    FollowCameraDefinition camera;
    entry.Get("zoom", camera.zoom);
    entry.Get("pushfacing", camera.pushFacing);
    entry.Get("pushoffset", camera.pushOffset);
    LoadEnvelope(entry["velocityblend"], camera.velocityBlend);
    return camera;
}

StealthKillCameraDefinition ReadStealthKill(const LuaObject& entry)
{
    StealthKillCameraDefinition camera;
    entry.Get("facingoffset", camera.facingOffset);
    entry.Get("zoomscale", camera.zoomScale);
    return camera;
}

BossCameraDefinition ReadBoss(const LuaObject& entry)
{
    BossCameraDefinition camera;
    camera.tag = entry.GetHash("tag");
    entry.Get("offset", camera.offset);
    entry.Get("minzoom", camera.minZoom);
    entry.Get("maxzoom", camera.maxZoom);
    entry.Get("zoominp", camera.zoomInGain);
    entry.Get("zoomoutp", camera.zoomOutGain);
    entry.Get("playerbias", camera.playerBias);
    entry["Region"].Get("Position", camera.regionPosition);
    entry["Region"].Get("Size", camera.regionSize);
    entry.Get("pidtimefactor", camera.pidTimeFactor);
    return camera;
}

/// The tables "node0", "node1" and so on, up to the first that is missing.
std::vector<LuaObject> NumberedTables(const LuaObject& entry, const std::string& prefix)
{
    std::vector<LuaObject> tables;
    while (LuaObject table = entry.Table(prefix + std::to_string(tables.size())))
        tables.push_back(std::move(table));
    return tables;
}

bool ToIndex(double number, std::size_t count, std::uint32_t& index)
{
    const double whole = std::trunc(number);
    if (!(whole >= 0.0 && whole < static_cast<double>(count)))
        return false;
    index = static_cast<std::uint32_t>(whole);
    return true;
}

/// "node0 to node1", "node0" or "no node".
std::string NamesOfAll(const char* kind, std::size_t count)
{
    const std::string first = kind + std::string("0");
    if (count == 0)
        return std::string("no ") + kind;
    return count == 1 ? first : first + " to " + kind + std::to_string(count - 1);
}

/// "5", "-1", "2.5".
std::string NumberText(double number)
{
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

/// ", but the rail has node0 to node1 only".
std::string ButTheRailHas(const char* kind, std::size_t count)
{
    return ", but the rail has " + NamesOfAll(kind, count) + (count ? " only" : "");
}

bool ReadRailNode(const LuaObject& table, std::size_t edgeCount, sRailNode& node, std::string& fault)
{
    table.Get("nodeOffset", node.nodeOffset);
    table.Get("position", node.position);
    table.Get("zoom", node.zoom);
    table.Get("pushoffset", node.pushOffset);
    table.Get("pushfacing", node.pushFacing);
    for (const LuaObject& listed : table["adjacentEdges"].Values())
    {
        double number = 0.0;
        listed.As(number);
        if (!ToIndex(number, edgeCount, node.adjacentEdges.emplace_back()))
        {
            fault = "lists edge " + NumberText(number) + " among its adjacentEdges" + ButTheRailHas("edge", edgeCount);
            return false;
        }
    }
    return true;
}

bool ReadRailEdge(const LuaObject& table, std::size_t nodeCount, sRailEdge& edge, std::string& fault)
{
    table.Get("enablepan", edge.enablePan);
    table.Get("priority", edge.priority);
    for (const auto& [key, node] : {std::pair{"node1", &edge.node1}, std::pair{"node2", &edge.node2}})
    {
        double number = 0.0;
        if (!table.Get(key, number))
            fault = std::string("gives no ") + key + ", the number of a node that it joins";
        else if (!ToIndex(number, nodeCount, *node))
            fault = std::string("has ") + key + " = " + NumberText(number) + ButTheRailHas("node", nodeCount);
        else
            continue;
        return false;
    }
    return true;
}

std::optional<CameraDefinition> ReadRail(const LuaObject& entry, sRailFault& fault)
{
    const std::vector<LuaObject> nodes = NumberedTables(entry, "node");
    const std::vector<LuaObject> edges = NumberedTables(entry, "edge");
    RailCameraDefinition rail;
    for (std::size_t index = 0; index < nodes.size(); ++index)
        if (!ReadRailNode(nodes[index], edges.size(), rail.nodes.emplace_back(), fault.reason))
        {
            fault.part = "node" + std::to_string(index);
            return std::nullopt;
        }
    for (std::size_t index = 0; index < edges.size(); ++index)
        if (!ReadRailEdge(edges[index], nodes.size(), rail.edges.emplace_back(), fault.reason))
        {
            fault.part = "edge" + std::to_string(index);
            return std::nullopt;
        }
    return rail;
}

} // namespace

std::optional<CameraDefinition> ReadCameraDefinition(const LuaObject& entry, sRailFault& fault)
{
    const cHashedString type(entry.GetString("Type", kMaxCameraNameLength));
    if (type == "PositionalCameraDefinition"_hash)
        return ReadPositional(entry);
    if (type == "FollowCameraDefinition"_hash)
        return ReadFollow(entry);
    if (type == "RailCameraDefinition"_hash)
        return ReadRail(entry, fault);
    if (type == "StealthKillCameraDefinition"_hash)
        return ReadStealthKill(entry);
    if (type == "BossCameraDefinition"_hash)
        return ReadBoss(entry);
    return std::nullopt;
}
