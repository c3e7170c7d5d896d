#include "sim/core/QuickSave.h"
#include "support/TestLevel.h"
#include "support/sim/StateHash.h"
#include "util/BinaryReader.h"

std::vector<std::uint8_t> TestLevel::Save() const
{
    QuickSave::sSnapshot snapshot;
    simulation->SaveState(snapshot);
    return QuickSave::WriteSnapshot(snapshot);
}

bool TestLevel::Restore(const std::vector<std::uint8_t>& bytes)
{
    BinaryReader reader(bytes);
    const std::unique_ptr<QuickSave::sSnapshot> snapshot = QuickSave::ReadSnapshot(reader);
    return snapshot && simulation->RestoreState(*snapshot);
}

std::uint64_t TestLevel::StateHash() const
{
    return HashState(*simulation);
}
