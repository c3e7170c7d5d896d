#include "platform/services/Store.h"

#include "util/FileSystem.h"

#include <fstream>
#include <iterator>

namespace Services::Store
{
namespace
{

constexpr std::string_view kFolder = "store/";

std::string VirtualPath(std::string_view path)
{
    return std::string(kFolder).append(path);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Read(std::string_view path)
{
    const std::string folder = Util::GetWriteFolder();
    if (folder.empty())
        return std::nullopt;
    std::ifstream file(folder + "/" + Util::ToVirtualPath(VirtualPath(path)), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool Write(std::string_view path, std::span<const std::uint8_t> bytes)
{
    return Util::SaveFile(VirtualPath(path), bytes);
}

bool Write(std::string_view path, std::string_view text)
{
    return Util::SaveFile(VirtualPath(path), text);
}

} // namespace Services::Store
