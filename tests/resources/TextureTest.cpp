#include "contentbuild/textures/BankWriter.h"
#include "contentbuild/textures/TextureWriter.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/Corruption.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using namespace ContentBuild;

constexpr const char* kBankPath = "art/hud.tex.bank";

std::unique_ptr<HWTexture> ReadTexture(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    return HWTexture::CreateFromMemory("test", reader);
}

class Banks : public testing::Test
{
protected:
    Banks() { files.Write("art/p0.tex", EncodeTexture(sImage(4, 4))); }

    const Rendering::TextureBank* Load(const sBankFile& file, const char* path = kBankPath)
    {
        files.Write(path, file.Encode());
        return banks.Load(path);
    }

    TestFiles files;
    LogCapture log;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    sBankFile hud{"hud", {{"page", "p0.tex", {256, 128}}}, {{"icon", "page", {64, 32}, {32, 32}}}};
};

TEST(Textures, EveryFormatReadsBackWithWholeBlocksDownToOnePixel)
{
    const std::pair<PixelFormat, std::size_t> lastLevelBytes[] = {
        {PixelFormat::DXT1, 8}, {PixelFormat::DXT5, 16}, {PixelFormat::R8G8B8, 3}, {PixelFormat::A8, 1}};
    for (const auto& [format, bytes] : lastLevelBytes)
    {
        const auto texture = ReadTexture(EncodeTexture(sImage(10, 6), format, kAllLevels));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->levels.size(), 4u);
        EXPECT_EQ(texture->levels.back().pixels.size(), bytes);
    }
    const auto texture = ReadTexture(EncodeTexture(sImage(1, 1, {1, 2, 3, 4})));
    EXPECT_EQ(texture->levels[0].pixels, (std::vector<std::uint8_t>{3, 2, 1, 4}));
}

TEST(Textures, ImpossibleLevelsAreRefusedButAnUnknownFormatWaitsForTheUpload)
{
    const auto loadsWith = [](std::size_t offset, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = EncodeTexture(sImage(4, 4));
        bytes[offset] = value;
        return ReadTexture(bytes) != nullptr;
    };
    EXPECT_FALSE(loadsWith(6, 0)) << "no level";
    EXPECT_FALSE(loadsWith(8, 0)) << "no width";
    EXPECT_FALSE(loadsWith(10, 5)) << "more rows than bytes";
    EXPECT_TRUE(loadsWith(7, 8));

    ExpectSurvivesCorruption(EncodeTexture(sImage(8, 4), PixelFormat::DXT5, kAllLevels),
                             [](auto bytes) { return ReadTexture(bytes) != nullptr; });
}

TEST_F(Banks, AMissingTextureIsReplacedAndADamagedOneFailsWithOneLine)
{
    EXPECT_FALSE(textures.Load("lost.tex"));
    files.Write(Rendering::kDefaultTexturePath, EncodeTexture(sImage(64, 64)));
    EXPECT_EQ(textures.Load("lost.tex")->texture->levels[0].width, 64);
    EXPECT_EQ(log.Count("replacing content with"), 1);

    log.Clear();
    files.Write("bad.tex", "VTEX");
    EXPECT_FALSE(textures.Load("bad.tex"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Banks, ImagesGetTexelCentresWithEitherKindOfString)
{
    for (const auto kind : {sBankFile::StringKind::U32Length, sBankFile::StringKind::VarintLength})
    {
        files.Write(kBankPath, hud.Encode(kind));
        ASSERT_TRUE(banks.Load(kBankPath));
        const Rendering::SubTexture* icon = banks.FindSubTexture("hud"_hash, "icon"_hash);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon, banks.FindSubTextureById(cHashedString(kBankPath), "icon"_hash));
        EXPECT_EQ(icon->texture, textures.GetById("page"_hash));
        EXPECT_EQ(icon->uvOffset, (Vect2{0.251953125f, 0.25390625f}));
        EXPECT_EQ(icon->uvScale, (Vect2{0.125f, 0.25f}));
        banks.Release(cHashedString(kBankPath));
    }
}

TEST_F(Banks, AReleasedTextureOutlivesOneFlush)
{
    struct sWatch : DeviceTexture
    {
        std::shared_ptr<int> alive = std::make_shared<int>();
    };
    Load(hud);
    auto watch = std::make_unique<sWatch>();
    const std::weak_ptr<int> alive = watch->alive;
    textures.GetById("page"_hash)->texture->device = std::move(watch);

    banks.Release(cHashedString(kBankPath));
    textures.Flush();
    EXPECT_FALSE(alive.expired());
    textures.Flush();
    EXPECT_TRUE(alive.expired());
}

TEST_F(Banks, TheEarliestLoadedOfANameAnswers)
{
    const Rendering::TextureBank* first = Load(hud);
    const Rendering::TextureBank* second = Load(hud, "art/other.tex.bank");
    EXPECT_EQ(banks.FindSubTexture("hud"_hash, "icon"_hash), first->FindImage("icon"_hash));
    banks.Release(cHashedString(kBankPath));
    EXPECT_EQ(banks.FindSubTexture("hud"_hash, "icon"_hash), second->FindImage("icon"_hash));
}

TEST_F(Banks, AFailedBankGivesBackOnlyWhatItTook)
{
    sBankFile lostTexture = hud;
    lostTexture.textures.push_back({"lost", "lost.tex", {4, 4}});
    lostTexture.images.push_back({"ghost", "lost", {}, {4, 4}});
    sBankFile flat = hud;
    flat.textures[0].size.y = 0;

    EXPECT_FALSE(Load(lostTexture));
    EXPECT_EQ(log.Count("Image lost not found in Bank hud"), 1);
    EXPECT_FALSE(Load(flat));
    ExpectSurvivesCorruption(hud.Encode(), [](auto bytes) {
        BinaryReader reader(bytes);
        return Rendering::TextureBankManager::LoadFromReader(reader, "art/") != nullptr;
    });
    EXPECT_EQ(textures.LoadedCount(), 0u);
}

TEST_F(Banks, LookupsAreSafeWhileAWorkerLoadsAndReleases)
{
    Load(hud);
    hud.name = "other";
    files.Write("art/other.tex.bank", hud.Encode());
    const std::jthread worker([&] {
        for (int i = 0; i < 200; ++i)
        {
            banks.Load("art/other.tex.bank");
            banks.Release("art/other.tex.bank"_hash);
        }
    });
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(banks.FindSubTexture("hud"_hash, "icon"_hash)->texture->size.x, 256);
}

} // namespace
