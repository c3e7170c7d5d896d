#pragma once

#include "sim/core/Snapshot.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class BinaryReader;

namespace QuickSave
{

std::vector<std::uint8_t> WriteSnapshot(const sSnapshot& snapshot);
/// Null, after a log line, for bytes that are cut short or damaged anywhere.
std::unique_ptr<sSnapshot> ReadSnapshot(BinaryReader& reader);

std::uint64_t Checksum(std::span<const std::uint8_t> bytes);

} // namespace QuickSave
