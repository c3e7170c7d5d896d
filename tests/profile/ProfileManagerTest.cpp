#include "ProfileFixture.h"

#include "support/Corruption.h"
#include "support/LogCapture.h"
#include "util/BinaryWriter.h"

#include <chrono>

namespace
{

using enum MessageType;
using SaveFiles::LoadResult;
using namespace std::chrono_literals;

Bytes SaveDataBytes(std::uint32_t honour)
{
    ProfileSaveData record;
    record.honour = honour;
    BinaryWriter writer;
    record.Serialize(writer);
    return writer.TakeBytes();
}

std::uint32_t Honour(const ProfileManager& profiles)
{
    ProfileSaveData record;
    EXPECT_TRUE(profiles.GetSaveData(record));
    return record.honour;
}

} // namespace

TEST_P(ProfileTest, LoadsPostTheirStepsInOrder)
{
    ProfileManager& profiles = MakeManager();
    EXPECT_EQ(TakeTypes(), (Types{LoadStarted, LoadFinished, SettingsChanged}));
    profiles.LoadSaveData(4);
    const std::vector<sMessage> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].type, LoadStarted);
    EXPECT_EQ(messages[0].arguments[0], 4);
    EXPECT_EQ(messages[1].type, StorageBusy);
    EXPECT_EQ(messages[2].type, LoadFinished);
    EXPECT_EQ(messages[2].arguments[1], 114);
    EXPECT_EQ(messages[3].type, StorageIdle);
}

TEST_P(ProfileTest, EnablingStorageSaysWhatItWasAndIs)
{
    ProfileManager& profiles = MakeManager();
    TakeMessages();
    profiles.EnableStorage(0);
    const std::vector<sMessage> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, StorageEnabled);
    EXPECT_EQ(messages[0].arguments, (std::array<std::int32_t, 4>{0, 0, -1, 1}));
    EXPECT_EQ(messages[0].flags, (std::array<bool, 2>{true, false}));
}

TEST_P(ProfileTest, BadFilesLoadAsNothing)
{
    Bytes lengthTooLong = Block(SaveDataBytes(1), SaveFiles::kSaveDataBlockSize);
    std::fill_n(lengthTooLong.begin(), 4, 0xFF);
    const struct
    {
        const char* what;
        Bytes file;
        LoadResult result;
    } cases[] = {
        {"a byte short", Bytes(SaveFiles::kSaveDataBlockSize - 1), LoadResult::Damaged},
        {"a stored length of 0xFFFFFFFF", lengthTooLong, LoadResult::Damaged},
        {"whole", Block(SaveDataBytes(3), SaveFiles::kSaveDataBlockSize), LoadResult::Success},
    };
    for (const auto& [what, file, result] : cases)
    {
        SCOPED_TRACE(what);
        Store(SaveFiles::kSaveDataName, file);
        ProfileManager& profiles = MakeManager();
        Corruption::WatchAllocations();
        EXPECT_EQ(profiles.LoadSaveData(0), result);
        EXPECT_LE(Corruption::largestAllocation, 2 * SaveFiles::kSaveDataBlockSize) << "counted under asan";
        EXPECT_EQ(profiles.GetProfile()->saveData.empty(), result != LoadResult::Success);
    }
    std::filesystem::remove(HostPath(SaveFiles::kSaveDataName));
    EXPECT_EQ(MakeManager().LoadSaveData(0), LoadResult::Missing);
}

// The first start finds no profile and says only that the load failed; a damaged one is named as damaged.
TEST_P(ProfileTest, ADamagedProfileSaysSoNamingItsFileWhereAMissingOneFailsQuietly)
{
    Bytes lengthTooLong = Block(SaveDataBytes(1), SaveFiles::kSaveDataBlockSize);
    std::fill_n(lengthTooLong.begin(), 4, 0xFF);
    const struct
    {
        const char* what;
        const char* name;
        std::optional<Bytes> file;
        const char* says;
    } cases[] = {
        {"settings a byte long", SaveFiles::kSettingsName, Bytes(1),
         "\tSave settings are damaged: 'users/settings.sav'."},
        {"progress a byte short", SaveFiles::kSaveDataName, Bytes(SaveFiles::kSaveDataBlockSize - 1),
         "\tSaved data is damaged: 'users/savegame.sav'."},
        {"progress too long for its block", SaveFiles::kSaveDataName, lengthTooLong,
         "\tSaved data is damaged: 'users/savegame.sav'."},
        {"no progress", SaveFiles::kSaveDataName, std::nullopt, nullptr},
    };
    for (const auto& [what, name, file, says] : cases)
    {
        SCOPED_TRACE(what);
        std::filesystem::remove(HostPath(SaveFiles::kSettingsName));
        std::filesystem::remove(HostPath(SaveFiles::kSaveDataName));
        if (file)
            Store(name, *file);
        const LogCapture log;
        MakeManager().LoadSaveData(0);
        EXPECT_EQ(log.Count("\tLoad failed."), 2);
        EXPECT_EQ(log.Count("damaged"), says ? 1 : 0) << log.Text();
        EXPECT_EQ(log.Count(says ? says : "damaged"), says ? 1 : 0) << log.Text();
    }
}

TEST_P(ProfileTest, APayloadMustLeaveRoomForItsLength)
{
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    profiles.GetProfile()->saveData = Bytes(SaveFiles::kSaveDataBlockSize - 4, 7);
    EXPECT_TRUE(profiles.SaveSaveData(0));
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName).size(), SaveFiles::kSaveDataBlockSize);

    profiles.GetProfile()->saveData.push_back(7);
    TakeMessages();
    EXPECT_FALSE(profiles.SaveSaveData(0));
    EXPECT_EQ(TakeTypes(), (Types{SaveDataWriteStarted, StorageBusy, StorageIdle, SaveDataWriteFailed}));
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName)[4], 7) << "the old file stands";
}

TEST_P(ProfileTest, SavedProgressSurvivesTheMainMenusEarlyChange)
{
    Store(SaveFiles::kSaveDataName, Block(SaveDataBytes(500), SaveFiles::kSaveDataBlockSize));
    const Bytes before = Stored(SaveFiles::kSaveDataName);
    ProfileManager& profiles = MakeManager();

    ProfileSaveData record;
    ASSERT_TRUE(profiles.GetSaveData(record));
    record.unlocked.insert("newgameplus"_hash.value);
    ASSERT_TRUE(profiles.SetSaveData(0, record, false));
    ASSERT_TRUE(profiles.SetSaveData(0, record, true));
    EXPECT_FALSE(profiles.IsPending(0)) << "nothing is known of the stored save data yet";

    // The save prompt loads when the user has nothing pending, and would write otherwise.
    profiles.EnableStorage(0);
    EXPECT_EQ(profiles.LoadSaveData(0), LoadResult::Success);
    EXPECT_EQ(Honour(profiles), 500u);
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), before);
}

TEST_P(ProfileTest, AnEverythingUnlockedProfileIsStoredAsItsTagAlone)
{
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    profiles.EnableStorage(0);
    ProfileSaveData record;
    record.everythingUnlocked = true;
    record.AddHonour(5);
    ASSERT_TRUE(profiles.SetSaveData(0, record, true));

    Bytes expected{0x04, 0, 0, 0, 0x39, 0x39, 0x39, 0x56};
    expected.resize(SaveFiles::kSaveDataBlockSize);
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), expected);
}

TEST_P(ProfileTest, PendingSavesWaitForStorage)
{
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    ASSERT_TRUE(profiles.SetSaveData(2, ProfileSaveData(), true));
    EXPECT_TRUE(profiles.IsPending(2)) << "storage is not enabled";
    profiles.FlushPendingSaves(false);
    EXPECT_FALSE(std::filesystem::exists(HostPath(SaveFiles::kSaveDataName)));

    profiles.EnableStorage(2);
    profiles.SetSaveData(1, ProfileSaveData(), false);
    TakeMessages();
    profiles.FlushPendingSaves(false);
    std::vector<std::int32_t> written;
    for (const sMessage& message : TakeMessages())
        if (message.type == SaveDataWritten)
            written.push_back(message.arguments[0]);
    EXPECT_EQ(written, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(profiles.IsPending(1) || profiles.IsPending(2));
}

TEST_P(ProfileTest, FlushingNowWritesUserZeroWhateverTheStorage)
{
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    profiles.SetSaveData(3, ProfileSaveData(), false);
    profiles.GetProfile()->saveData.clear();
    profiles.FlushPendingSaves(true);
    EXPECT_FALSE(profiles.IsPending(3));
    EXPECT_EQ(Stored(SaveFiles::kSaveDataName), Bytes(SaveFiles::kSaveDataBlockSize));
}

// Stored, it is damaged like a torn block: read as fresh progress, the next save would write over it.
TEST_P(ProfileTest, DamagedSaveDataReadsAsAFreshRecord)
{
    Bytes payload = SaveDataBytes(9);
    payload.resize(40);
    Store(SaveFiles::kSaveDataName, Block(payload, SaveFiles::kSaveDataBlockSize));
    ProfileManager& profiles = MakeManager();
    EXPECT_EQ(profiles.LoadSaveData(0), LoadResult::Damaged);
    EXPECT_TRUE(profiles.GetProfile()->saveData.empty());
    profiles.GetProfile()->saveData = payload;
    ProfileSaveData record;
    record.honour = 4;
    EXPECT_FALSE(profiles.GetSaveData(record));
    EXPECT_EQ(record.honour, 0u);
    EXPECT_TRUE(profiles.IsSaveDataEmpty(0));
}

// The store's faults, which only the platform branch has.
/// Writes that the storage refuses, in either branch.
class RefusedWriteTest : public ProfileTest
{
protected:
    /// Stores both files with some progress, and keeps what they hold.
    void StoreBothFiles()
    {
        Store(SaveFiles::kSaveDataName, Block(SaveDataBytes(3), SaveFiles::kSaveDataBlockSize));
        Store(SaveFiles::kSettingsName, Block({1, 2}, SaveFiles::kSettingsBlockSize));
        oldSave = Stored(SaveFiles::kSaveDataName);
        oldSettings = Stored(SaveFiles::kSettingsName);
    }

    /// User 5's two writes each say that they failed, and both files stay as they were.
    void ExpectRefusedWritesLeaveTheOldFiles(ProfileManager& profiles)
    {
        EXPECT_FALSE(profiles.SaveSaveData(5));
        const std::vector<sMessage> messages = TakeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().type, SaveDataWriteFailed);
        EXPECT_EQ(messages.back().arguments[0], 5);
        EXPECT_EQ(messages.back().arguments[1], 1);

        profiles.SetSettings(5, ProfileSettings());
        EXPECT_EQ(TakeTypes(), (Types{StorageBusy, SettingsWriteFailed, StorageIdle}));
        EXPECT_EQ(Stored(SaveFiles::kSaveDataName), oldSave);
        EXPECT_EQ(Stored(SaveFiles::kSettingsName), oldSettings);
    }

    Bytes oldSave;
    Bytes oldSettings;
};

class StoreTest : public RefusedWriteTest
{
};

INSTANTIATE_TEST_SUITE_P(Store, StoreTest, ::testing::Values(true), BranchName);

TEST_P(StoreTest, NoStorageFailsEveryLoad)
{
    Services::SetRemoteStorageFaults({{.absent = true}});
    ProfileManager& profiles = MakeManager();
    const std::vector<sMessage> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1].type, LoadFinished);
    EXPECT_EQ(messages[1].arguments[1], 1);
    EXPECT_EQ(profiles.LoadSaveData(0), LoadResult::Failure);
}

TEST_P(StoreTest, ShortOrMisreportedFilesAreDamaged)
{
    Store(SaveFiles::kSaveDataName, Block(SaveDataBytes(3), SaveFiles::kSaveDataBlockSize));
    for (const Services::sRemoteStorageFaults& faults :
         {Services::sRemoteStorageFaults{.readLimit = 100}, Services::sRemoteStorageFaults{.sizeChange = -1}})
    {
        Services::SetRemoteStorageFaults(faults);
        ProfileManager& profiles = MakeManager();
        EXPECT_EQ(profiles.LoadSaveData(0), LoadResult::Damaged);
        EXPECT_TRUE(profiles.GetProfile()->saveData.empty());
    }
    Services::SetRemoteStorageFaults({.filesMissing = true});
    EXPECT_EQ(MakeManager().LoadSaveData(0), LoadResult::Missing);
}

TEST_P(StoreTest, ARefusedWriteSaysSoAndLeavesTheOldFile)
{
    StoreBothFiles();
    ProfileManager& profiles = MakeManager();
    profiles.LoadSaveData(0);
    TakeMessages();

    Services::SetRemoteStorageFaults({.refuseWrites = true});
    ExpectRefusedWritesLeaveTheOldFiles(profiles);
}

TEST_P(StoreTest, ASlowStoreHoldsTheSaveBetweenBusyAndIdle)
{
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    Services::SetRemoteStorageFaults({{.delay = 1500ms}});
    const auto start = std::chrono::steady_clock::now();
    TakeMessages();
    EXPECT_TRUE(profiles.SaveSaveData(0));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(TakeTypes(), (Types{SaveDataWriteStarted, StorageBusy, StorageIdle, SaveDataWritten}));
}

// Said once when the game starts, and each save then says why it fails; a store that is a file is said by the store.
TEST_P(StoreTest, APlainFileWhereThePlayersFolderGoesIsSaidAtTheStart)
{
    const std::filesystem::path root = std::filesystem::canonical(files.Root());
    for (const char* blocked : {"store/remote", "store/remote/users", "store"})
    {
        std::filesystem::remove_all(root / "store");
        std::filesystem::create_directories((root / blocked).parent_path());
        std::ofstream(root / blocked) << "not a folder";
        LogCapture log;
        ProfileManager& profiles = MakeManager();
        const int expected = std::string_view(blocked) == "store" ? 0 : 1;
        EXPECT_EQ(log.Count("'" + (root / blocked).string() + "' is not a folder"), expected) << log.Text();
        profiles.DiscardSaveData(0);
        EXPECT_FALSE(profiles.SaveSaveData(0));
        EXPECT_EQ(log.Count("Util::SaveFile( 'store/remote/users/savegame.sav' ) -- Not a directory"), 1) << log.Text();
    }
    std::filesystem::remove_all(root / "store");
    LogCapture log;
    MakeManager();
    EXPECT_EQ(log.Count("is not a folder"), 0) << "a store without the folder yet makes it at the first save";
}

// The users folder's own refusal: its folder is a link, which the file system does not follow.
class UsersTest : public RefusedWriteTest
{
};

INSTANTIATE_TEST_SUITE_P(Users, UsersTest, ::testing::Values(false), BranchName);

TEST_P(UsersTest, ARefusedWriteSaysSoAndLeavesTheOldFile)
{
    StoreBothFiles();
    std::filesystem::rename(files.Root() / "users", files.Root() / "elsewhere");
    std::filesystem::create_directory_symlink(files.Root() / "elsewhere", files.Root() / "users");
    ProfileManager& profiles = MakeManager();
    profiles.DiscardSaveData(0);
    TakeMessages();

    ExpectRefusedWritesLeaveTheOldFiles(profiles);
}
