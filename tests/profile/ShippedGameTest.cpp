#include "profile/ProfileSaveData.h"
#include "profile/ProfileSettings.h"
#include "profile/SaveFiles.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kDefaultCampaign = 0x5393AC01;
constexpr std::uint32_t kFoundry = 0x2CFE7A29;

/// The shipped game and its data in a private installation, keeping its profile in the platform's store.
class ShippedGame : public ::testing::Test
{
protected:
    ShippedGame()
    {
        root = fs::temp_directory_path() / ("vantorel-shipped-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directory_symlink(BuiltDataFolder(), root / "data");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    ~ShippedGame() override { fs::remove_all(root); }

    fs::path StorePath(const char* name) const { return root / "store" / "remote" / name; }

    void Store(const char* name, const Bytes& payload, std::size_t blockSize) const
    {
        fs::create_directories(StorePath(name).parent_path());
        const Bytes block = SaveFiles::Pack(payload, blockSize);
        std::ofstream(StorePath(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    }

    /// False until the store holds a whole save data file.
    bool ReadSaveData(ProfileSaveData& out) const
    {
        std::ifstream file(StorePath(SaveFiles::kSaveDataName), std::ios::binary);
        const Bytes block{std::istreambuf_iterator<char>(file), {}};
        Bytes payload;
        if (block.size() != SaveFiles::kSaveDataBlockSize || !SaveFiles::Unpack(block, payload))
            return false;
        BinaryReader reader(payload);
        out = {};
        out.Deserialize(reader);
        return reader.Ok();
    }

    Process Start(std::vector<std::string> options) const
    {
        options.insert(options.begin(), {ProgramFolder() + "/vantorel", "-enablelog", "-level", "foundry"});
        return Process(options, root / "bin");
    }

    fs::path root;
};

Bytes Serialized(const auto& record)
{
    BinaryWriter writer;
    record.Serialize(writer);
    return writer.TakeBytes();
}

} // namespace

TEST_F(ShippedGame, AppliesTheStoredSettingsAndKeepsProgressFromRunToRun)
{
    ProfileSettings settings;
    settings.flags = ProfileSettings::kCommentary | ProfileSettings::kSubtitles;
    settings.musicVolume = 0.25f;
    settings.effectsVolume = 0.75f;
    settings.language = 1;
    Store(SaveFiles::kSettingsName, Serialized(settings), SaveFiles::kSettingsBlockSize);

    ProfileSaveData saved;
    {
        Process game = Start({});
        ASSERT_TRUE(Eventually([&] { return ReadSaveData(saved) && saved.HasQuickSave(); })) << game.Output();
        ASSERT_TRUE(Eventually([&] { return game.Output().find("rumble off") != std::string::npos; }));
        game.Terminate();
        game.Wait();
        EXPECT_NE(game.Output().find("cApp::ApplySettings -- language 1, effects 0.75, music 0.25, gamma 0.50, "
                                     "rumble off, subtitles on, movie volume 0.75"),
                  std::string::npos)
            << game.Output();
    }
    EXPECT_EQ(saved.lastCampaign, kDefaultCampaign);
    EXPECT_EQ(saved.lastWorld, 0);
    EXPECT_EQ(saved.quickSaveCampaign, kDefaultCampaign);
    EXPECT_EQ(saved.quickSaveLevel, kFoundry);
    EXPECT_EQ(saved.quickSaveMode, 0);
    EXPECT_FALSE(saved.quickSaveSnapshot.empty());

    saved.honour = 9;
    Store(SaveFiles::kSaveDataName, Serialized(saved), SaveFiles::kSaveDataBlockSize);
    Process again = Start({"-noquicksave"});
    ProfileSaveData next;
    ASSERT_TRUE(Eventually([&] { return ReadSaveData(next) && !next.HasQuickSave(); })) << again.Output();
    again.Terminate();
    again.Wait();
    EXPECT_EQ(next.honour, 9u) << "the first run's progress";
    EXPECT_EQ(next.lastCampaign, kDefaultCampaign);
    EXPECT_FALSE(ReadSaveData(next) && next.HasQuickSave()) << "none with -noquicksave";
}

TEST_F(ShippedGame, StoredValuesOutsideTheirRangesAreAppliedWithinThem)
{
    ProfileSettings settings;
    settings.language = -1;
    settings.musicVolume = std::numeric_limits<float>::quiet_NaN();
    settings.effectsVolume = -2.0f;
    settings.gamma = 3.0f;
    Store(SaveFiles::kSettingsName, Serialized(settings), SaveFiles::kSettingsBlockSize);

    Process game = Start({"-nosound"});
    const char* applied = "cApp::ApplySettings -- language 0, effects 0.00, music 1.00, gamma 1.00, rumble on, "
                          "subtitles off, movie volume 0.00";
    EXPECT_TRUE(Eventually([&] { return game.Output().find(applied) != std::string::npos; })) << game.Output();
    game.Terminate();
    game.Wait();
}
