#pragma once

#include "util/FileData.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Util
{

/// Zips of Lua files, kept open and indexed so that a level's many small scripts load quickly.
class ScriptArchives
{
public:
    bool Open(const std::string& hostPath);
    void CloseAll();

    /// Reads a file from the newest archive that has it.
    FileData Load(const std::string& virtualPath);

private:
    struct CloseZip
    {
        void operator()(void* zip) const;
    };

    struct sMember
    {
        void* zip = nullptr;
        std::uint64_t directoryOffset = 0;
        std::uint64_t size = 0;
    };

    std::mutex mutex;
    std::vector<std::unique_ptr<void, CloseZip>> zips;
    std::unordered_map<std::string, sMember> members;
};

} // namespace Util
