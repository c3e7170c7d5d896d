#include "screens/frontend/extras/StandInBrowser.h"

#include "support/Process.h"

#include <cstdlib>
#include <fstream>

StandInBrowser::StandInBrowser(const std::filesystem::path& folder) : record(folder / "opened.txt")
{
    const std::filesystem::path program = folder / "xdg-open";
    std::filesystem::create_directories(folder);
    std::ofstream(program) << "#!/bin/sh\necho \"$1\" >> '" << record.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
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
