#pragma once

#include "platform/services/Store.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Services
{

/// The platform's files of the player, kept below the store's "remote" folder under their own names. Written
/// whole: a temporary file, synced and renamed, so the old file survives any failure. Main thread only.
class cRemoteStorage
{
public:
    bool FileExists(std::string_view name) const;
    /// 0 for a missing file.
    std::int32_t GetFileSize(std::string_view name) const;
    /// Reads up to `into.size()` bytes from the start; answers how many it read, 0 on failure.
    std::int32_t FileRead(std::string_view name, std::span<std::uint8_t> into) const;
    bool FileWrite(std::string_view name, std::span<const std::uint8_t> bytes);
    /// `CheckStoreFolder` for a folder of these files.
    void CheckFolder(std::string_view folder) const;
};

/// Null while the store is closed or a test has taken the service away.
cRemoteStorage* GetRemoteStorage();

/// What a test can do to the remote files; see `sServiceFaults`.
struct sRemoteStorageFaults : sServiceFaults
{
    bool refuseWrites = false;              ///< `FileWrite` fails and leaves the old file.
    bool filesMissing = false;              ///< `FileExists` answers false.
    std::optional<std::int32_t> sizeChange; ///< Added to every size that `GetFileSize` answers.
    std::optional<std::int32_t> readLimit;  ///< `FileRead` reads no more than this.
};

/// For tests only. Cleared by `ClearRemoteStorageFaults`.
void SetRemoteStorageFaults(const sRemoteStorageFaults& faults);
void ClearRemoteStorageFaults();

} // namespace Services
