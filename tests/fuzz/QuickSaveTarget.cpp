#include "FuzzTarget.h"

#include "sim/core/QuickSave.h"
#include "support/TestLevel.h"

#include <algorithm>

namespace
{

constexpr const char* kLevel = R"(
    floor{ y = 0 }
    item_type{ name = "hero", type = "player", physics = { radius = 16 }, combat = { maxhealth = 10 },
               inventory = { consumables = { { name = "dart", maxcount = 5 } } } }
    state_graph{ name = "hero", States = { { name = "idle" }, { name = "crouch" } } }
    player{ type = "hero", at = { 0, 16 } }
    checkpoint{ Name = "roof", SpawnLocation = { 900, 16 }, FaceRight = false, StartAnim = "crouch",
                Region = { Type = "rectangle", Position = { 500, 0 }, Size = { 100, 100 } } }
    item{ type = "crate", at = { -300, 16 }, ItemGroups = { 3 }, GroupLinks = { { key = "own", value = 3 } } }
)";

constexpr std::size_t kChecksumAt = 8;
constexpr std::size_t kBodyAt = 20;

TestLevel* level = nullptr;

/// A damaged checksum would refuse nearly every input before the snapshot is read at all.
void RecomputeChecksum(std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < kBodyAt)
        return;
    std::uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = count << 8 | bytes[kBodyAt - 4 + static_cast<std::size_t>(i)];
    const std::size_t length = std::min<std::size_t>(count, bytes.size() - kBodyAt);
    std::uint64_t checksum = QuickSave::Checksum(std::span(bytes).subspan(kBodyAt, length));
    for (std::size_t i = 0; i < 8; ++i, checksum >>= 8)
        bytes[kChecksumAt + i] = static_cast<std::uint8_t>(checksum);
}

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    level = &KeepUntilExit<TestLevel>(kLevel);
}

/// The level as it starts, and after a walk into its checkpoint.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    const std::vector<std::uint8_t> start = level->Save();
    level->Player().PlaceInState({550, 16}, {});
    level->Step(30);
    return {start, level->Save()};
}

/// Restores the snapshot and plays a tick from it. What was played before leaves no trace in a restored level.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> snapshot(bytes.begin(), bytes.end());
    RecomputeChecksum(snapshot);
    level->Log().Clear();
    if (level->Restore(snapshot))
        level->Step();
}
