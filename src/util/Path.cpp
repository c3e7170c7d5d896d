#include "util/Path.h"

#include "util/StringUtil.h"

#include <algorithm>

namespace Util
{

std::string MakePath(std::string_view folder, std::string_view name, std::string_view extension)
{
    std::string path(folder);
    if (!folder.empty())
        path += '/';
    path += name;
    if (!extension.empty())
        path.append(".").append(extension);
    if (path.size() > kMaxPathLength)
        path.resize(kMaxPathLength);
    return path;
}

std::string_view GetFileName(std::string_view path)
{
    return path.substr(GetDirectory(path).size());
}

std::string_view GetDirectory(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string_view() : path.substr(0, separator + 1);
}

std::string_view RemoveExtension(std::string_view path)
{
    const std::size_t last = path.find_last_of("./\\");
    return last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
}

std::string ToVirtualPath(std::string_view path)
{
    std::string result = ToLowerCopy(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

} // namespace Util
