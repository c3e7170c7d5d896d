#pragma once

#include "platform/services/RemoteStorage.h"
#include "profile/ProfileManager.h"
#include "support/TestFiles.h"
#include "util/AppMessageBus.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using Types = std::vector<MessageType>;

/// A private installation with the store open and a message bus that the test reads back. The parameter says
/// whether the profile is kept in the platform's store (true) or in users/ (false).
class ProfileTest : public ::testing::TestWithParam<bool>
{
protected:
    ProfileTest()
    {
        StartupOptions().platformServices = GetParam();
        Services::OpenStore();
        bus.AddListener([this](const sMessage& message) { received.push_back(message); });
    }

    ~ProfileTest() override
    {
        Services::ClearRemoteStorageFaults();
        Services::CloseStore();
        StartupOptions().platformServices = true;
    }

    ProfileManager& MakeManager()
    {
        manager.reset();
        manager = std::make_unique<ProfileManager>(bus);
        return *manager;
    }

    /// What was posted since the last call.
    std::vector<sMessage> TakeMessages()
    {
        bus.Dispatch();
        return std::exchange(received, {});
    }

    Types TakeTypes()
    {
        Types types;
        for (const sMessage& message : TakeMessages())
            types.push_back(message.type);
        return types;
    }

    /// Where the branch under test keeps a profile file, such as "users/savegame.sav".
    std::filesystem::path HostPath(const std::string& name) const
    {
        return GetParam() ? files.Root() / "store" / "remote" / name : files.Root() / name;
    }

    void Store(const std::string& name, const Bytes& bytes) const
    {
        std::filesystem::create_directories(HostPath(name).parent_path());
        std::ofstream file(HostPath(name), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes Stored(const std::string& name) const
    {
        std::ifstream file(HostPath(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// A file's block: the payload's length, the payload and zeros.
    static Bytes Block(const Bytes& payload, std::size_t size)
    {
        Bytes block = SaveFiles::Pack(payload, size);
        EXPECT_EQ(block.size(), size);
        return block;
    }

    TestFiles files;
    AppMessageBus bus;
    std::vector<sMessage> received;
    std::unique_ptr<ProfileManager> manager;
};

inline std::string BranchName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "InTheStore" : "InUsers";
}
