#pragma once

#include "game/faults/StoredProfile.h"
#include "support/Process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The results' write of the progress, which no walk by keys reaches soon enough to be cut short: the in-process
/// campaign run plays a level to its results in a process of its own, on copies of a game folder's player's folders.
namespace CommitRun
{

inline constexpr const char* kFromVariable = "VANTOREL_COMMIT_RUN_FROM";
/// What the run prints: its own folder, its level, and that play has ended and the results come next.
inline constexpr const char* kFolderLine = "commit run in ";
inline constexpr const char* kLevelLine = "commit run plays ";
inline constexpr const char* kCommittingLine = "commit run: the results come next";
/// Beside the run's folders: the progress as play left it.
inline constexpr const char* kBeforeName = "progress-before-results.sav";

/// This test program's run, on copies of the players' folders below `root`, in a folder of its own below `runs`,
/// which must be there; `environment` comes before the command, as the failing store's does.
Process Start(const std::filesystem::path& root, const std::filesystem::path& runs, const std::string& environment);

struct sPlayed
{
    std::filesystem::path folder;
    std::string level; ///< Its file name.
    /// Half-written files that lay in the folder as the run named it, long before the results' write.
    std::vector<std::string> earlier;
};

/// Once play is over and the results are about to store the progress; none if it never was.
std::optional<sPlayed> WaitForTheResults(const Process& run);
/// Whether the results' write of the progress has begun in the run's folder, or is done already.
bool WaitForTheWrite(const sPlayed& played);

/// The players' folders as the run left them, over those below `root`.
void KeepWhatItLeft(const std::filesystem::path& folder, const std::filesystem::path& root);
/// The progress as play left it.
StoredProfile::Bytes Before(const std::filesystem::path& folder);

} // namespace CommitRun
