#include "support/TestFiles.h"

#include "util/FileSystem.h"

#include <cstdlib>
#include <fstream>
#include <minizip/zip.h>
#include <stdexcept>

TestFiles::TestFiles()
{
    std::string folder = std::filesystem::temp_directory_path() / "vantorel-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create " + folder);
    root = folder;
    std::filesystem::create_directory(DataFolder());
    if (!Util::InitializeFileSystem(folder) || !Util::MountGameFolders(folder))
        throw std::runtime_error("cannot mount " + folder + "; is another TestFiles alive?");
}

TestFiles::~TestFiles()
{
    Util::ShutdownFileSystem();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TestFiles::Write(std::string_view path, std::string_view text) const
{
    const std::filesystem::path hostPath = PrepareHostPath(path);
    std::ofstream file(hostPath, std::ios::binary);
    if (!file.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
        throw std::runtime_error("cannot write " + hostPath.string());
    return hostPath;
}

std::string TestFiles::Write(std::string_view path, std::span<const std::uint8_t> bytes) const
{
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TestFiles::WriteZip(std::string_view path, const ZipMembers& members) const
{
    const std::filesystem::path hostPath = PrepareHostPath(path);
    zipFile zip = zipOpen(hostPath.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot write " + hostPath.string());
    for (const auto& [name, contents] : members)
    {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return hostPath;
}

std::filesystem::path TestFiles::PrepareHostPath(std::string_view path) const
{
    const std::filesystem::path hostPath = (DataFolder() / Util::ToVirtualPath(path)).lexically_normal();
    std::filesystem::create_directories(hostPath.parent_path());
    return hostPath;
}
