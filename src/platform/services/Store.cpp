#include "platform/services/Store.h"

#include <algorithm>
#include <thread>

namespace Services
{
namespace
{

std::string storeFolder;

bool IsPlainName(std::string_view name)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '/';
    };
    return !name.empty() && name.front() != '/' && name.back() != '/' && std::ranges::all_of(name, allowed) &&
           name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos;
}

} // namespace

void OpenStore(std::string hostFolder)
{
    storeFolder = std::move(hostFolder);
}

void CloseStore()
{
    storeFolder.clear();
}

bool IsStoreOpen()
{
    return !storeFolder.empty();
}

std::string StorePath(std::string_view service, std::string_view name)
{
    if (!IsStoreOpen() || !IsPlainName(service) || !IsPlainName(name))
        return {};
    return storeFolder + "/" + std::string(service) + "/" + std::string(name);
}

void ApplyDelay(const sServiceFaults& faults)
{
    if (faults.delay.count() > 0)
        std::this_thread::sleep_for(faults.delay);
}

} // namespace Services
