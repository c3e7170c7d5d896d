#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Util
{

constexpr std::size_t kMaxPathLength = 259;

/// "folder/name.extension", leaving out the separator of an empty folder or extension.
std::string MakePath(std::string_view folder, std::string_view name, std::string_view extension = {});

/// What follows the last separator ('/' or '\').
std::string_view GetFileName(std::string_view path);
/// Everything up to and including the last separator.
std::string_view GetDirectory(std::string_view path);
std::string_view RemoveExtension(std::string_view path);

/// Lower case with forward slashes, as the virtual file system names its files.
std::string ToVirtualPath(std::string_view path);

} // namespace Util
