#pragma once

#include "util/FileStream.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Audio
{

/// Keeps sound files open between their uses, since opening a member of an archive is slow. Safe from any thread.
class FileTable
{
public:
    static constexpr std::size_t kCapacity = 32;

    /// Goes back to its table, which must outlive it.
    using File = std::unique_ptr<Util::cFileStream, std::function<void(Util::cFileStream*)>>;

    /// The file at its first byte, or null.
    File Open(const std::string& path);
    /// Closes every file that is not in use.
    void CloseIdleFiles();

private:
    struct sRecord
    {
        std::string path;
        std::unique_ptr<Util::cFileStream> file; ///< Null in a free record.
        bool inUse = false;
    };

    File Reuse(const std::string& path);
    File Lend(sRecord& record);

    std::mutex mutex;
    std::array<sRecord, kCapacity> records;
};

} // namespace Audio
