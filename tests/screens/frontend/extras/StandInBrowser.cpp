#include "screens/frontend/extras/StandInBrowser.h"

#include "support/Process.h"

#include <cstdlib>
#include <fstream>

namespace
{

/// What the desktop's opener answers when no program could show the address.
constexpr int kNoProgramFound = 3;

} // namespace

StandInBrowser::StandInBrowser(const std::filesystem::path& folder, Desktop desktop) : record(folder / "opened.txt")
{
    std::filesystem::create_directories(folder);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    if (desktop == Desktop::HasNoOpener)
    {
        setenv("PATH", folder.c_str(), 1);
        return;
    }
    const std::filesystem::path program = folder / "xdg-open";
    std::ofstream(program) << "#!/bin/sh\necho \"$1\" >> '" << record.string() << "'\n"
                           << (desktop == Desktop::HasNoBrowser ? "exit " + std::to_string(kNoProgramFound) : "")
                           << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
}

StandInBrowser::~StandInBrowser()
{
    setenv("PATH", oldPath.c_str(), 1);
}

std::vector<std::string> StandInBrowser::ReadRecord() const
{
    std::vector<std::string> lines;
    std::ifstream file(record);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> StandInBrowser::WaitForAddresses(std::size_t count) const
{
    Eventually([&] { return ReadRecord().size() >= count; });
    return ReadRecord();
}
