#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Whole files of one service in the store.
namespace Services::StoreFiles
{

/// Empty when the store is closed or the file cannot be read.
std::optional<std::vector<std::uint8_t>> Read(std::string_view service, std::string_view name);
/// Replaces the file whole; false, with a log line, when it cannot.
bool Write(std::string_view service, std::string_view name, std::span<const std::uint8_t> bytes);
bool Write(std::string_view service, std::string_view name, std::string_view text);

} // namespace Services::StoreFiles
