#include "ProfileFixture.h"

#include "support/Folders.h"
#include "support/Process.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace
{

/// The file is one whole block whose payload is the one byte repeated, as the save loop writes it.
void ExpectWholeBlock(const Bytes& block, std::size_t blockSize, std::size_t payloadSize)
{
    ASSERT_EQ(block.size(), blockSize);
    Bytes payload;
    ASSERT_TRUE(SaveFiles::Unpack(block, payload));
    ASSERT_EQ(payload.size(), payloadSize);
    EXPECT_NE(payload.front(), 0);
    EXPECT_EQ(std::ranges::count(payload, payload.front()), static_cast<std::ptrdiff_t>(payloadSize));
    EXPECT_TRUE(std::all_of(block.begin() + 4 + static_cast<std::ptrdiff_t>(payloadSize), block.end(),
                            [](std::uint8_t byte) { return byte == 0; }));
}

} // namespace

TEST_P(ProfileTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew)
{
    std::mt19937 random(5);
    for (int kill = 0; kill < 50; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Process child({ProgramFolder() + "/profile-save-loop", files.Root().string(), GetParam() ? "store" : "users"});
        ASSERT_TRUE(Eventually([&] { return child.Output().find("saving") != std::string::npos; })) << child.Output();
        // A moment anywhere in the next few writes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        child.Terminate();
        child.Wait();
        ExpectWholeBlock(Stored(SaveFiles::kSettingsName), SaveFiles::kSettingsBlockSize, 300);
        ExpectWholeBlock(Stored(SaveFiles::kSaveDataName), SaveFiles::kSaveDataBlockSize, 200000);
    }
}
