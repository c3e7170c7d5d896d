#include "game/faults/CommitRun.h"

#include "game/campaignrun/CampaignRunParts.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace CommitRun
{
namespace
{

std::string LineAfter(const std::string& output, std::string_view start)
{
    const std::size_t at = output.find(start) + start.size();
    return output.substr(at, output.find('\n', at) - at);
}

} // namespace

Process Start(const std::filesystem::path& root, const std::filesystem::path& runs, const std::string& environment)
{
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    const std::string variables =
        "TMPDIR=" + runs.string() + " " + kFromVariable + "=" + root.string() + " " + environment;
    return Process({"sh", "-c", variables + " exec \"$0\" --gtest_filter=CommitRun.*", program});
}

std::optional<sPlayed> WaitForTheResults(const Process& run)
{
    const auto committing = [&] { return run.Output().find(kCommittingLine) != std::string::npos; };
    if (!Eventually([&] { return committing() || run.HasEnded(); }) || !committing())
        return std::nullopt;
    return sPlayed{LineAfter(run.Output(), kFolderLine), LineAfter(run.Output(), kLevelLine)};
}

bool WaitForTheWrite(const std::filesystem::path& folder)
{
    // What an earlier kill left may still lie there, as the run leaves it for the game to clear.
    const std::vector<std::string> earlier = StoredProfile::Leftovers(folder);
    return Eventually([&] {
        return std::ranges::any_of(StoredProfile::Leftovers(folder), [&](const std::string& name) {
            return std::ranges::find(earlier, name) == earlier.end();
        });
    });
}

void KeepWhatItLeft(const std::filesystem::path& folder, const std::filesystem::path& root)
{
    CampaignRunParts::sInstallation::CopyPlayersFolders(folder, root);
}

StoredProfile::Bytes Before(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kBeforeName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace CommitRun
