#include "game/faults/StoredProfile.h"

#include "profile/SaveFiles.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace StoredProfile
{
namespace
{

/// With platform services on, the profile's files are the store's "remote" files, under their own names.
constexpr const char* kRemoteFolder = "store/remote";

constexpr std::uint32_t kSeedLevel = 0x5EED0001;
constexpr std::uint32_t kSeedUnlock = 0x5EED0002;
constexpr std::uint32_t kSeedPurchase = 0x5EED0003;

std::size_t BlockSizeOf(const char* name)
{
    return std::string_view(name) == SaveFiles::kSettingsName ? SaveFiles::kSettingsBlockSize
                                                              : SaveFiles::kSaveDataBlockSize;
}

/// The payload of a whole block: the right size, a length within it and nothing but zeros after the payload.
std::optional<Bytes> Payload(const Bytes& file, std::size_t blockSize)
{
    Bytes payload;
    if (file.size() != blockSize || !SaveFiles::Unpack(file, payload))
        return std::nullopt;
    const auto tail = file.begin() + std::ptrdiff_t(SaveFiles::kLengthSize + payload.size());
    if (!std::all_of(tail, file.end(), [](std::uint8_t byte) { return byte == 0; }))
        return std::nullopt;
    return payload;
}

template <class Record>
std::optional<Record> ReadRecord(const Bytes& file, std::size_t blockSize)
{
    const std::optional<Bytes> payload = Payload(file, blockSize);
    if (!payload)
        return std::nullopt;
    // The empty payload is a fresh record, as the profile reads it.
    Record record;
    if (payload->empty())
        return record;
    BinaryReader reader(*payload);
    record.Deserialize(reader);
    if (!reader.Ok() || !reader.AtEnd())
        return std::nullopt;
    return record;
}

template <class Record>
Bytes PackRecord(const Record& record, std::size_t blockSize)
{
    BinaryWriter writer;
    record.Serialize(writer);
    return SaveFiles::Pack(writer.TakeBytes(), blockSize);
}

template <class Set>
bool Includes(const Set& now, const Set& before)
{
    return std::includes(now.begin(), now.end(), before.begin(), before.end());
}

bool KeepsResults(const ProfileSaveData::LevelResults& now, const ProfileSaveData::LevelResults& before)
{
    return std::ranges::all_of(before, [&](const auto& entry) {
        const auto found = now.find(entry.first);
        return found != now.end() && found->second.bestTime <= entry.second.bestTime &&
               found->second.bestScore >= entry.second.bestScore;
    });
}

} // namespace

std::filesystem::path PathOf(const std::filesystem::path& root, const char* name)
{
    return root / kRemoteFolder / name;
}

std::optional<Bytes> Read(const std::filesystem::path& root, const char* name)
{
    std::ifstream file(PathOf(root, name), std::ios::binary);
    if (!file)
        return std::nullopt;
    return Bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& root, const char* name, const Bytes& bytes)
{
    const std::filesystem::path path = PathOf(root, name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> Leftovers(const std::filesystem::path& root)
{
    std::vector<std::string> leftovers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(root, "users"), error))
        if (const std::string name = entry.path().filename(); name != "settings.sav" && name != "savegame.sav")
            leftovers.push_back(name);
    return leftovers;
}

std::string Describe(const Bytes& file, const Bytes& expected)
{
    const auto [at, unused] = std::ranges::mismatch(file, expected);
    return std::to_string(file.size()) + " bytes where " + std::to_string(expected.size()) +
           " were expected, first different at byte " + std::to_string(at - file.begin());
}

Bytes Pack(const ProfileSettings& settings)
{
    return PackRecord(settings, SaveFiles::kSettingsBlockSize);
}

Bytes Pack(const ProfileSaveData& saveData)
{
    return PackRecord(saveData, SaveFiles::kSaveDataBlockSize);
}

std::optional<ProfileSettings> ReadSettings(const Bytes& file)
{
    return ReadRecord<ProfileSettings>(file, BlockSizeOf(SaveFiles::kSettingsName));
}

std::optional<ProfileSaveData> ReadSaveData(const Bytes& file)
{
    return ReadRecord<ProfileSaveData>(file, BlockSizeOf(SaveFiles::kSaveDataName));
}

ProfileSettings WithMusic(ProfileSettings settings, int tenths)
{
    constexpr int kSteps = 10;
    const int steps = std::clamp(int(std::floor(settings.musicVolume * float(kSteps) + 0.5f)) + tenths, 0, kSteps);
    settings.musicVolume = float(double(steps) / kSteps);
    return settings;
}

ProfileSaveData SomeProgress()
{
    ProfileSaveData progress;
    progress.AddHonour(7);
    progress.RecordLevelResult(0, kSeedLevel, 61000, 1500);
    progress.unlocked.insert(kSeedUnlock);
    progress.GrantPurchase(kSeedPurchase);
    return progress;
}

bool KeepsProgress(const ProfileSaveData& now, const ProfileSaveData& before)
{
    return now.honourTotal >= before.honourTotal && KeepsResults(now.levelResults[0], before.levelResults[0]) &&
           KeepsResults(now.levelResults[1], before.levelResults[1]) && Includes(now.unlocked, before.unlocked) &&
           Includes(now.purchased, before.purchased) && Includes(now.seenInShop, before.seenInShop);
}

} // namespace StoredProfile
