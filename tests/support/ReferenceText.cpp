#include "support/ReferenceText.h"

#include "support/Folders.h"
#include "util/StringUtil.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace
{

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::string MismatchFromReferenceText(const std::string& text, const std::string& path)
{
    const std::string reference = ReadTestsFile(path);
    if (reference.empty())
    {
        const std::string hostPath = ContentFolder() + "/../tests/" + path;
        std::ofstream file(hostPath, std::ios::binary);
        return file << text ? "made the reference " + hostPath + ": read it and commit it"
                            : "there is no reference " + hostPath + ", and it could not be written";
    }
    const std::vector<std::string> got = Lines(text);
    const std::vector<std::string> want = Lines(reference);
    for (std::size_t line = 0; line < std::max(got.size(), want.size()); ++line)
    {
        const std::string gotLine = line < got.size() ? got[line] : "(the end)";
        const std::string wantLine = line < want.size() ? want[line] : "(the end)";
        if (gotLine != wantLine)
            return Util::Format("%s differs on line %zu: \"%s\", not \"%s\"", path.c_str(), line + 1, gotLine.c_str(),
                                wantLine.c_str());
    }
    return {};
}
