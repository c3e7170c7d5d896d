#include "sim/core/QuickSave.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Log.h"
#include "util/Serializer.h"

namespace QuickSave
{

namespace
{

constexpr std::string_view kMagic = "QSAV";
constexpr std::uint32_t kVersion = 1;

void Transfer(cSerializer& s, Vect2& point)
{
    s.Serialize("point", point);
}

void Transfer(cSerializer& s, AABB& box)
{
    s.Serialize("min", box.min);
    s.Serialize("max", box.max);
}

void Transfer(cSerializer& s, Sim::sSimTime& time)
{
    s.Serialize("ticks", time.ticks);
    s.Serialize("fraction", time.fraction);
}

void Transfer(cSerializer& s, Sim::sSkinChoice& skin)
{
    s.Serialize("skin", skin.skin);
    s.Serialize("lit", skin.lit);
}

void Transfer(cSerializer& s, Sim::sGuardEncounter& encounter)
{
    s.Serialize("guard", encounter.guard);
    s.Serialize("typeName", encounter.typeName);
    s.Serialize("state", encounter.state);
}

void Transfer(cSerializer& s, sItemSnapshot& item);

template <class T>
void Transfer(cSerializer& s, std::optional<T>& value)
{
    bool present = value.has_value();
    s.Serialize("present", present);
    if (present)
        Transfer(s, value ? *value : value.emplace());
}

/// Grows as it reads, so that a false count cannot claim much memory.
template <class T>
void Transfer(cSerializer& s, std::vector<T>& elements)
{
    const std::uint32_t count = s.SerializeCount(elements.size());
    for (std::uint32_t i = 0; i < count && s.Ok(); ++i)
        Transfer(s, s.IsReading() ? elements.emplace_back() : elements[i]);
}

void TransferIdentity(cSerializer& s, Sim::sGameItemState& state)
{
    s.Serialize("team", state.team);
    s.Serialize("controllerId", state.controllerId);
    s.Serialize("playerNumber", state.playerNumber);
    s.Serialize("parentId", state.parentId);
    s.Serialize("rootOwnerId", state.rootOwnerId);
    s.Serialize("spawnerId", state.spawnerId);
    s.Serialize("relatedId", state.relatedId);
    s.Serialize("tags", state.tags);
    s.Serialize("spawnPosition", state.spawnPosition);
    s.Serialize("spawnFacingRight", state.spawnFacingRight);
    s.Serialize("spawnAimAngle", state.spawnAimAngle);
    s.Serialize("voice", state.voice);
}

void TransferLooks(cSerializer& s, Sim::sGameItemState& state)
{
    s.Serialize("cloaked", state.cloaked);
    s.Serialize("stencil", state.stencil);
    s.Serialize("rotation", state.rotation);
    s.Serialize("layer", state.layer);
    s.Serialize("depth", state.depth);
    s.Serialize("defaultDepth", state.defaultDepth);
    s.Serialize("costume", state.costume);
    s.Serialize("paletteOverride", state.paletteOverride);
    Transfer(s, state.baseSkin);
    Transfer(s, state.skinOverride);
    s.Serialize("overriddenSymbols", state.overriddenSymbols);
}

void Transfer(cSerializer& s, sItemSnapshot& item)
{
    s.Serialize("id", item.id);
    s.Serialize("type", item.type);
    s.Serialize("active", item.state.active);
    s.Serialize("disabled", item.state.disabled);
    s.Serialize("counters", item.state.counters);
    s.Serialize("freezeTime", item.state.freezeTime);
    TransferIdentity(s, item.state);
    TransferLooks(s, item.state);
    s.Serialize("spawnRecord", item.spawnRecord);

    s.Serialize("position", item.position);
    s.Serialize("facingRight", item.facingRight);
    s.Serialize("restoreState", item.restoreState);
    s.Serialize("heartbeats", item.heartbeats);
    s.Serialize("swingId", item.swingId);
    s.Serialize("unlock", item.unlock);
    s.Serialize("inventory", item.inventory);
}

void Transfer(cSerializer& s, Sim::sSimState& state)
{
    s.Serialize("tickCount", state.tickCount);
    Transfer(s, state.time);
    s.Serialize("random", state.random.state);
    s.Serialize("timeStop", state.timeStop);
    s.Serialize("canQuickSave", state.canQuickSave);
    s.Serialize("paletteOverride", state.paletteOverride);
    s.Serialize("counters", state.counters);
    s.Serialize("checkpoint", state.checkpoint);
    Transfer(s, state.spawnPoint);

    s.Serialize("score", state.record.score);
    s.Serialize("multiplier", state.record.multiplier);
    s.Serialize("runningTotal", state.record.runningTotal);
    Transfer(s, state.record.encounters);

    s.Serialize("result", state.result.result);
    Transfer(s, state.result.time);
    s.Serialize("movie", state.result.movie);
    s.Serialize("ambientMusic", state.result.ambientMusic);
}

void Transfer(cSerializer& s, sSnapshot& snapshot)
{
    s.Serialize("levelName", snapshot.levelName);
    Transfer(s, snapshot.state);
    Transfer(s, snapshot.scriptedBounds);
    s.Serialize("defaultCameraId", snapshot.defaultCameraId);

    Transfer(s, snapshot.items);
    s.Serialize("nextItemId", snapshot.nextItemId);
    s.Serialize("players", snapshot.players);
    s.Serialize("activeTags", snapshot.activeTags);
    s.Serialize("groupCounters", snapshot.groupCounters);

    s.Serialize("alarmCooldown", snapshot.alarmCooldown);
    s.Serialize("spawnPoints", snapshot.spawnPoints);
    s.Serialize("groupTimers", snapshot.groupTimers);
    s.Serialize("triggers", snapshot.triggers);
    s.Serialize("objectives", snapshot.objectives);
    s.Serialize("exploredCells", snapshot.exploredCells);
    s.Serialize("sound", snapshot.sound);
}

std::span<const std::uint8_t> ReadCheckedBody(BinaryReader& reader)
{
    if (reader.ExpectMagic(kMagic) && reader.ReadU32() != kVersion)
        reader.Fail("wrong version");
    const std::uint64_t checksum = reader.ReadU64();
    const std::span<const std::uint8_t> body = reader.Take(reader.ReadCount());
    if (Checksum(body) != checksum)
        reader.Fail("wrong checksum");
    return body;
}

} // namespace

std::vector<std::uint8_t> WriteSnapshot(const sSnapshot& snapshot)
{
    BinaryWriter body;
    cSerializer serializer(body);
    Transfer(serializer, const_cast<sSnapshot&>(snapshot)); // A writing serializer changes nothing.

    BinaryWriter file;
    file.WriteMagic(kMagic);
    file.WriteU32(kVersion);
    file.WriteU64(Checksum(body.Bytes()));
    file.WriteByteVector(body.Bytes());
    return file.TakeBytes();
}

std::unique_ptr<sSnapshot> ReadSnapshot(BinaryReader& reader)
{
    BinaryReader body(ReadCheckedBody(reader));
    if (reader.Ok())
    {
        auto snapshot = std::make_unique<sSnapshot>();
        cSerializer serializer(body);
        Transfer(serializer, *snapshot);
        if (body.Ok() && body.AtEnd())
            return snapshot;
        reader.Fail("invalid contents");
    }
    LogError(LogChannel::Game, "QuickSave::ReadSnapshot -- %s", reader.FailureReason());
    return nullptr;
}

/// FNV-1a.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t sum = kOffsetBasis;
    for (const std::uint8_t byte : bytes)
        sum = (sum ^ byte) * kPrime;
    return sum;
}

} // namespace QuickSave
