#pragma once

#include "HostFiles.h"
#include "platform/services/Store.h"
#include "platform/services/UserStats.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace Fuzz
{

/// A private installation with its store open. The user's id and a friend are already there, so that making the user
/// stats reads the store and writes nothing.
class cStore
{
public:
    static constexpr Services::UserId kUser = 7;
    static constexpr Services::UserId kFriend = 8;
    static constexpr std::string_view kIdText = "7\n";
    static constexpr std::string_view kFriendsText = "8 Friend\n";

    cStore()
    {
        Services::OpenStore();
        Write("user", "id.txt", kIdText);
        Write("user", "friends.txt", kFriendsText);
    }
    ~cStore() { Services::CloseStore(); }
    cStore(const cStore&) = delete;
    cStore& operator=(const cStore&) = delete;

    /// Without the syncing of a stored file, which would take most of the time.
    void Write(std::string_view service, std::string_view name, std::span<const std::uint8_t> bytes) const
    {
        const std::filesystem::path path = Services::StorePath(service, name);
        std::filesystem::create_directories(path.parent_path());
        WriteHostFile(path, bytes);
    }
    void Write(std::string_view service, std::string_view name, std::string_view text) const
    {
        Write(service, name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

private:
    TestFiles files;
};

} // namespace Fuzz
