#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The two files of the profile, each a block of fixed size: a u32 payload length, the payload, zeros.
namespace SaveFiles
{

inline constexpr std::string_view kPlayerFolder = "users";
inline constexpr const char* kSettingsName = "users/settings.sav";
inline constexpr const char* kSaveDataName = "users/savegame.sav";
inline constexpr std::size_t kSettingsBlockSize = 16384;
inline constexpr std::size_t kSaveDataBlockSize = 262144;
inline constexpr std::size_t kLengthSize = 4;

/// What a read answers.
enum class LoadResult : std::int32_t
{
    Success = 0,
    Failure = 1, ///< No storage, or the file cannot be read.
    Missing = 114,
    Damaged = 115, ///< Another size, or a payload that does not fit.
};

/// Empty when the payload does not fit the block.
std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> payload, std::size_t blockSize);
/// False when the stored length passes the block; nothing is reserved for it then.
bool Unpack(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& payload);

/// Says at the start, in one line, when the player's folder in the platform's remote storage cannot be made, which
/// every save would find.
void CheckPlayerFolder();
/// Through the platform's remote storage when platform services are on, else below the write folder. Both replace
/// a file whole. 0 on success, 1 on failure.
std::int32_t WriteSaveFile(std::string_view name, std::span<const std::uint8_t> block);
/// Fills `block`, whose size is the file's expected size.
LoadResult ReadSaveFile(std::string_view name, std::span<std::uint8_t> block);

} // namespace SaveFiles
