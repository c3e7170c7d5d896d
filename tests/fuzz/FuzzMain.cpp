#include "FuzzTarget.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>

namespace
{

namespace fs = std::filesystem;

constexpr std::size_t kMostContentSeeds = 64;
constexpr std::uintmax_t kLargestContentSeed = std::uintmax_t{4} << 20;

void WriteSeed(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The smallest of the built content's files that the reader reads, which are the quickest to mutate.
std::vector<fs::path> ContentSeeds(const fs::path& contentFolder)
{
    std::vector<fs::path> found;
    std::error_code error;
    if (*Fuzz::kContentFiles == '\0' || !fs::is_directory(contentFolder, error))
        return found;
    const std::regex read(Fuzz::kContentFiles);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(contentFolder, error))
        if (entry.is_regular_file(error) &&
            std::regex_search(entry.path().lexically_relative(contentFolder).generic_string(), read) &&
            entry.file_size(error) <= kLargestContentSeed)
            found.push_back(entry.path());
    std::ranges::sort(found, {}, [&](const fs::path& path) { return fs::file_size(path, error); });
    found.resize(std::min(found.size(), kMostContentSeeds));
    return found;
}

/// VANTOREL_FUZZ_SEEDS names the folder to fill; VANTOREL_FUZZ_CONTENT the built content to take files from.
void WriteSeeds(const fs::path& folder)
{
    fs::create_directories(folder);
    int number = 0;
    for (const Fuzz::Bytes& seed : Fuzz::Seeds())
        WriteSeed(folder / ("fixture-" + std::to_string(++number)), seed);
    if (const char* content = std::getenv("VANTOREL_FUZZ_CONTENT"))
        for (const fs::path& file : ContentSeeds(content))
            fs::copy_file(file, folder / ("content-" + std::to_string(++number)), fs::copy_options::overwrite_existing);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SetUp();
    if (const char* seeds = std::getenv("VANTOREL_FUZZ_SEEDS"))
    {
        WriteSeeds(seeds);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Run({data, size});
    return 0;
}
