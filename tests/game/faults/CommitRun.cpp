#include "game/faults/CommitRun.h"

#include "game/campaignrun/CampaignRunParts.h"
#include "profile/SaveFiles.h"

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
    // The results' write begins as soon as the run says they come next: what lay there before is taken as the run
    // names its folder, while play has still to begin.
    const auto named = [&] { return run.Output().find(kLevelLine) != std::string::npos; };
    if (!Eventually([&] { return named() || run.HasEnded(); }) || !named())
        return std::nullopt;
    sPlayed played{LineAfter(run.Output(), kFolderLine), LineAfter(run.Output(), kLevelLine), {}};
    played.earlier = StoredProfile::Leftovers(played.folder);
    const auto committing = [&] { return run.Output().find(kCommittingLine) != std::string::npos; };
    if (!Eventually([&] { return committing() || run.HasEnded(); }) || !committing())
        return std::nullopt;
    return played;
}

bool WaitForTheWrite(const sPlayed& played)
{
    // A write some 70 ms long may be over before it is looked for, on a busy machine.
    const auto isNew = [&](const std::string& name) {
        return std::ranges::find(played.earlier, name) == played.earlier.end();
    };
    const StoredProfile::Bytes before = Before(played.folder);
    const auto stored = [&] {
        const std::optional<StoredProfile::Bytes> now = StoredProfile::Read(played.folder, SaveFiles::kSaveDataName);
        return now && *now != before;
    };
    return Eventually([&] { return std::ranges::any_of(StoredProfile::Leftovers(played.folder), isNew) || stored(); });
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
