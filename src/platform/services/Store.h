#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The services' files live below the host folder "store", beside "users". Nothing mounts it, so no data path
/// reaches it; its paths are relative to it and lower case.
namespace Services::Store
{

/// Empty when the file cannot be read.
std::optional<std::vector<std::uint8_t>> Read(std::string_view path);
/// Replaces the file whole; false, with a log line, when it cannot.
bool Write(std::string_view path, std::span<const std::uint8_t> bytes);
bool Write(std::string_view path, std::string_view text);

} // namespace Services::Store
