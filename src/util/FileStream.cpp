#include "util/FileStream.h"

#include "util/FileSystem.h"

#include <physfs.h>

namespace Util
{
namespace
{

std::uint64_t ZeroOnFailure(PHYSFS_sint64 result)
{
    return result < 0 ? 0 : static_cast<std::uint64_t>(result);
}

} // namespace

std::unique_ptr<cFileStream> cFileStream::Open(std::string_view path)
{
    PHYSFS_File* file = FileExists(path) ? PHYSFS_openRead(ToVirtualPath(path).c_str()) : nullptr;
    return std::unique_ptr<cFileStream>(file ? new cFileStream(file) : nullptr);
}

cFileStream::cFileStream(PHYSFS_File* file) : file(file), size(ZeroOnFailure(PHYSFS_fileLength(file))) {}

cFileStream::~cFileStream()
{
    PHYSFS_close(file);
}

std::uint64_t cFileStream::Position() const
{
    return ZeroOnFailure(PHYSFS_tell(file));
}

std::size_t cFileStream::Read(void* buffer, std::size_t count)
{
    return ZeroOnFailure(PHYSFS_readBytes(file, buffer, count));
}

bool cFileStream::Seek(std::uint64_t position)
{
    return position <= size && PHYSFS_seek(file, position);
}

} // namespace Util
