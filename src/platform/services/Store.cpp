#include "platform/services/Store.h"

#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Services
{
namespace
{

constexpr std::string_view kStoreFolder = "store";

bool storeOpen = false;

bool IsPlainName(std::string_view name)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '/';
    };
    return !name.empty() && name.front() != '/' && name.back() != '/' && std::ranges::all_of(name, allowed) &&
           name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos;
}

/// The store's file below the write folder; empty for a name that is not plain.
std::string VirtualStorePath(std::string_view service, std::string_view name)
{
    if (!storeOpen || !IsPlainName(service) || !IsPlainName(name))
        return {};
    return std::string(kStoreFolder) + "/" + std::string(service) + "/" + std::string(name);
}

} // namespace

bool OpenStore()
{
    storeOpen = true;
    // The services stay up over a folder that cannot be made: nothing is found in it, and every write fails and
    // says so, as on a failing disk.
    if (!Util::MakeFolder(kStoreFolder))
    {
        LogError(LogChannel::Game, "Services::OpenStore -- '%s/%s' is not a folder: nothing of the player's is kept",
                 Util::GetWriteFolder().c_str(), kStoreFolder.data());
        return false;
    }
    // The store's files are saved as the player's are, and a kill can leave the same leftovers.
    Util::RemoveStaleTemporaries(kStoreFolder);
    return true;
}

void CheckStoreFolder(std::string_view service, std::string_view folder)
{
    namespace fs = std::filesystem;
    const std::string path = VirtualStorePath(service, folder);
    const std::string writeFolder = Util::GetWriteFolder();
    std::error_code error;
    if (path.empty() || writeFolder.empty() || !fs::is_directory(fs::path(writeFolder) / kStoreFolder, error))
        return;
    fs::path host = fs::path(writeFolder) / kStoreFolder;
    for (const fs::path& part : fs::path(path).lexically_relative(kStoreFolder))
    {
        host /= part;
        const fs::file_status status = fs::status(host, error);
        if (!fs::exists(status))
            return;
        if (!fs::is_directory(status))
        {
            LogError(LogChannel::Game,
                     "Services::CheckStoreFolder -- '%s' is not a folder: nothing of the player's is kept",
                     host.c_str());
            return;
        }
    }
}

void CloseStore()
{
    storeOpen = false;
}

bool IsStoreOpen()
{
    return storeOpen;
}

std::string StorePath(std::string_view service, std::string_view name)
{
    const std::string path = VirtualStorePath(service, name);
    const std::string writeFolder = Util::GetWriteFolder();
    return path.empty() || writeFolder.empty() ? std::string() : writeFolder + "/" + path;
}

bool WriteStoreFile(std::string_view service, std::string_view name, std::span<const std::uint8_t> bytes)
{
    const std::string path = VirtualStorePath(service, name);
    return !path.empty() && Util::SaveFile(path, bytes);
}

void ApplyDelay(const sServiceFaults& faults)
{
    if (faults.delay.count() > 0)
        std::this_thread::sleep_for(faults.delay);
}

} // namespace Services
