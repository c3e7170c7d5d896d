#include "platform/services/Store.h"
#include "platform/services/StoreFiles.h"
#include "platform/services/UserStats.h"
#include "util/Log.h"

#include <charconv>
#include <random>
#include <string>

namespace Services
{
namespace
{

constexpr std::string_view kService = "user";
constexpr std::string_view kUserIdFile = "id.txt";

UserId MakeUserId()
{
    std::random_device device;
    std::uniform_int_distribution<UserId> pick(1);
    return pick(device);
}

UserId ParseUserId(const std::vector<std::uint8_t>& bytes)
{
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    UserId id = 0;
    const auto [end, error] = std::from_chars(text, text + bytes.size(), id);
    const bool whole = end == text + bytes.size() || *end == '\n';
    return error == std::errc() && whole ? id : 0;
}

} // namespace

void cUserStats::LoadUserId()
{
    if (const auto bytes = StoreFiles::Read(kService, kUserIdFile))
    {
        userId = ParseUserId(*bytes);
        if (userId != 0)
            return;
        LogError(LogChannel::Game, "cUserStats -- '%s' holds no user id; making a new one",
                 StorePath(kService, kUserIdFile).c_str());
    }
    userId = MakeUserId();
    StoreFiles::Write(kService, kUserIdFile, std::to_string(userId) + "\n");
}

} // namespace Services
