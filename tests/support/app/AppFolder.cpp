#include "support/app/AppFolder.h"

#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

AppFolder::AppFolder()
{
    std::string folder = std::filesystem::temp_directory_path() / "vantorel-app-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create " + folder);
    root = folder;
    std::filesystem::create_directory_symlink(BuiltDataFolder(), root / "data");
    std::filesystem::create_directory(ProgramFolder());
}

AppFolder::~AppFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
