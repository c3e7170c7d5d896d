#include "FuzzStore.h"
#include "FuzzTarget.h"
#include "HostFiles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace
{

/// The store's text files: the achievements, the user's id and the friends, with what the store starts with.
struct sTextFile
{
    std::string_view service;
    std::string_view name;
    std::string_view starting;
};

constexpr std::array<sTextFile, 3> kTextFiles{{{"stats", "achievements.txt", ""},
                                               {"user", "id.txt", Fuzz::cStore::kIdText},
                                               {"user", "friends.txt", Fuzz::cStore::kFriendsText}}};

const Fuzz::cStore* store = nullptr;

Fuzz::Bytes Seed(std::uint8_t file, std::string_view text)
{
    Fuzz::Bytes seed = Fuzz::TextSeed(text);
    seed.insert(seed.begin(), file);
    return seed;
}

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    store = &KeepUntilExit<Fuzz::cStore>();
}

/// The first byte picks the file that the rest replaces.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {Seed(0, "ACH_A\r\n\n\nACH_B"), Seed(1, "12345678901234\n"),
            Seed(2, "12 Ann\r\nx Bob\n0 Zero\n13\n14 Cy d\n")};
}

/// The user stats read all three when they are made; each line is asked for as an achievement and as a friend's id.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    const sTextFile& file = kTextFiles[bytes[0] % kTextFiles.size()];
    store->Write(file.service, file.name, bytes.subspan(1));
    {
        const Services::cUserStats stats;
        const std::string text(bytes.begin() + 1, bytes.end());
        for (std::size_t start = 0; start < text.size();)
        {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            stats.IsAchieved(line);
            stats.GetPersonaName(std::strtoull(line.c_str(), nullptr, 10));
            start = end + 1;
        }
        stats.GetPersonaName(stats.GetUserId());
    }
    // The next input finds the other files as they were.
    store->Write(file.service, file.name, file.starting);
}
