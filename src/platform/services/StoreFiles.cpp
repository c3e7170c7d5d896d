#include "platform/services/StoreFiles.h"

#include "platform/services/Store.h"

#include <fstream>
#include <iterator>
#include <string>

namespace Services::StoreFiles
{

std::optional<std::vector<std::uint8_t>> Read(std::string_view service, std::string_view name)
{
    const std::string path = StorePath(service, name);
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool Write(std::string_view service, std::string_view name, std::span<const std::uint8_t> bytes)
{
    return WriteStoreFile(service, name, bytes);
}

bool Write(std::string_view service, std::string_view name, std::string_view text)
{
    return Write(service, name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace Services::StoreFiles
