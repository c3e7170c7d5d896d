#include "support/app/AppFolder.h"

#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

AppFolder::AppFolder(std::string_view displaySettings)
{
    std::string folder = std::filesystem::temp_directory_path() / "vantorel-app-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create " + folder);
    root = folder;
    std::filesystem::create_directory_symlink(BuiltDataFolder(), root / "data");
    std::filesystem::create_directory(ProgramFolder());
    if (displaySettings.empty())
        return;
    std::filesystem::create_directory(root / "users");
    std::ofstream(root / "users/graphics.ini") << "[Settings]\n" << displaySettings << "\n";
}

AppFolder::~AppFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
