#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

/// What each fuzz target defines, around one reader of the game's files. FuzzMain.cpp turns it into a program for
/// libFuzzer, which scripts/fuzz.sh runs.
namespace Fuzz
{

using Bytes = std::vector<std::uint8_t>;

/// Runs once, before the first input: the managers and files that the reader needs.
void SetUp();

/// Reads one input, and uses a little of what it accepted, so that a bad count or index that slipped through shows.
void Run(std::span<const std::uint8_t> bytes);

/// Good files made by the content writers or the game itself, to start from beside the built content's.
std::vector<Bytes> Seeds();

/// A pattern of the paths, relative to the built content and searched as a regular expression, of the files that this
/// reader reads, such as R"(\.tex$)"; empty for none.
extern const char* const kContentFiles;

/// Makes what `SetUp` needs to keep, and deletes it when the program ends, before the statics that it uses are gone.
template <class T, class... Arguments>
T& KeepUntilExit(Arguments&&... arguments)
{
    static T* kept = nullptr;
    kept = new T(std::forward<Arguments>(arguments)...);
    std::atexit([] { delete kept; });
    return *kept;
}

} // namespace Fuzz
