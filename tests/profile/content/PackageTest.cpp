#include "PackageFixture.h"
#include "support/SoundProject.h"

#include "util/FileSystem.h"
#include "util/StartupOptions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace
{

constexpr cHashedString kAlphaId{0x94FEF25Eu};

constexpr std::string_view kAlphaManifest = R"(Manifest = {
    id = "alpha",
    Levels = { { id = "alpha_docks", world = 0, level = 2, filename = "alpha_docks" } },
    Unlocks = { { id = "alpha_hook", category = "tools" } },
    Trackables = { { id = "alpha_steps", cset = "stats", total = 3, trophy = "ACH_ALPHA" } },
    Leaderboards = { Store = { { name = "alpha_docks", normal = { complete = "Alpha_Docks" } } } },
    Commentary = { Commentaries = { { id = "alpha_talk", level = "alpha_docks" } } },
    costumes = { { name = "alpha_coat" } },
    trophies = { { name = "ACH_ALPHA" } },
})";

void WriteAlphaAndBeta(const PackageFixture& packages)
{
    packages.files.Write("textures/shared.tex", "base");
    packages.WritePackageFile("alpha/package.lua", kAlphaManifest);
    packages.WritePackageZip("beta/data-pc/data-pc.zip",
                             {{"beta/package.lua", R"(Manifest = { id = "beta" })"}, {"textures/shared.tex", "beta"}});
    packages.WritePackageFile(".SVN/package.lua", R"(Manifest = { id = "svn" })");
    packages.WritePackageFile("readme.txt", "not a package");
}

std::vector<std::int32_t> Ids(const std::vector<const sMessage*>& messages)
{
    std::vector<std::int32_t> ids;
    for (const sMessage* message : messages)
        ids.push_back(message->arguments[0]);
    return ids;
}

} // namespace

TEST(Packages, AreFoundMountedMergedAndRemovedExactly)
{
    PackageFixture packages;
    WriteAlphaAndBeta(packages);
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    const sCatalogueSizes before = MeasureCatalogues("alpha_coat"_hash);

    packages.content->Scan();
    packages.Dispatch(2);
    ASSERT_EQ(packages.Posted(MessageType::PackageListReady).size(), 1u);
    EXPECT_EQ(packages.Posted(MessageType::PackageListReady)[0]->arguments[1], 2);
    ASSERT_EQ(packages.content->GetLoaded().size(), 2u);
    packages.Dispatch();
    EXPECT_EQ(Ids(packages.Posted(MessageType::ContentAdded)),
              (std::vector<std::int32_t>{static_cast<std::int32_t>(kAlphaId.value),
                                         static_cast<std::int32_t>(("beta"_hash).value)}));
    EXPECT_EQ(Util::LoadFile("textures/shared.tex").Text(), "beta");

    const sCatalogueSizes loaded = MeasureCatalogues("alpha_coat"_hash);
    EXPECT_EQ(loaded.levels, before.levels + 1);
    EXPECT_EQ(loaded.unlocks, before.unlocks + 1);
    EXPECT_EQ(loaded.trackables, before.trackables + 1);
    EXPECT_EQ(loaded.definitions, before.definitions + 1);
    EXPECT_EQ(loaded.commentaries, before.commentaries + 1);
    EXPECT_EQ(loaded.trophies, before.trophies + 1);
    EXPECT_TRUE(loaded.hasCostume);
    EXPECT_STREQ(Leaderboards::GetBoardName("alpha_docks"_hash, 0).data(), "Alpha_Docks");
    cTagSet installed;
    DLC::GetInstalledContentTags(installed);
    EXPECT_EQ(installed, (cTagSet{kAlphaId, "beta"_hash}));

    packages.ClearPosted();
    packages.content->Scan();
    packages.Dispatch(3);
    EXPECT_EQ(packages.Posted(MessageType::PackageListReady)[0]->arguments[1], 2);
    EXPECT_TRUE(packages.Posted(MessageType::MountPackage).empty());

    packages.content->RemoveByName("alpha");
    packages.Dispatch(2);
    EXPECT_EQ(Ids(packages.Posted(MessageType::ContentRemoved)),
              (std::vector<std::int32_t>{static_cast<std::int32_t>(kAlphaId.value)}));
    sCatalogueSizes expected = before;
    expected.trophies += 1; // a package's trophies stay
    EXPECT_EQ(MeasureCatalogues("alpha_coat"_hash), expected);
    EXPECT_EQ(packages.content->GetAvailable().size(), 1u);
    EXPECT_FALSE(Util::FileExists("alpha/package.lua"));
    EXPECT_EQ(packages.log.Count("failed to unmount"), 6); // all but its folder
}

TEST(Packages, UnloadingTheArchiveShowsTheBaseFilesAgain)
{
    PackageFixture packages;
    WriteAlphaAndBeta(packages);
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.Dispatch(2);
    packages.content.reset();
    packages.Dispatch();
    EXPECT_EQ(Util::LoadFile("textures/shared.tex").Text(), "base");
    EXPECT_EQ(Ids(packages.Posted(MessageType::ContentRemoved)).size(), 2u);
}

TEST(Packages, ManifestsGetNoneOfTheProgramsFunctionsNorTheHostsFiles)
{
    PackageFixture packages;
    packages.WritePackageFile("caller/package.lua", R"(UnlockAll() Manifest = { id = "caller" })");
    packages.WritePackageFile("reader/package.lua", R"(dofile("/etc/passwd") Manifest = { id = "reader" })");
    packages.WritePackageFile("opener/package.lua", R"(io.open("/etc/passwd") Manifest = { id = "opener" })");
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.Dispatch(3);

    EXPECT_FALSE(StartupOptions().unlockEverything);
    EXPECT_TRUE(packages.Posted(MessageType::ContentAdded).empty());
    // Each still counts as loaded, with id 0, and its places are unmounted again.
    ASSERT_EQ(packages.content->GetLoaded().size(), 3u);
    EXPECT_FALSE(packages.content->GetLoaded()[0].id);
    packages.log.Clear();
    packages.content.reset();
    EXPECT_EQ(packages.log.Count("failed to unmount"), 3 * 7);
}

TEST(Packages, NeverStandInForThePlayersFiles)
{
    PackageFixture packages;
    std::filesystem::create_directories(packages.files.Root() / "users");
    std::ofstream(packages.files.Root() / "users" / "savegame.sav") << "mine";
    packages.WritePackageFile("shadow/package.lua", R"(Manifest = { id = "shadow" })");
    packages.WritePackageFile("shadow/data/users/savegame.sav", "theirs");
    packages.WritePackageFile("shadow/data/users/settings.sav", "theirs");
    packages.WritePackageFile("users/package.lua", R"(Manifest = { id = "users" })");
    packages.WritePackageFile("users/savegame.sav", "theirs");
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.Dispatch(3);
    ASSERT_EQ(packages.content->GetLoaded().size(), 2u);

    EXPECT_EQ(Util::LoadFile("users/savegame.sav").Text(), "mine");
    EXPECT_EQ(Util::GetRealDirectory("users/savegame.sav"), (packages.files.Root() / "users").string());
    EXPECT_FALSE(Util::FileExists("users/settings.sav"));
    EXPECT_FALSE(Util::LoadFile("users/settings.sav"));
}

TEST(Packages, ScansListFoldersOnceAndSkipOverlongNames)
{
    PackageFixture packages;
    const std::string longName(32, 'p');
    packages.WritePackageFile(longName + "/package.lua", R"(Manifest = { id = "long" })");
    packages.WritePackageFile(std::string(31, 'q') + "/package.lua", R"(Manifest = { id = "short" })");
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.content->Scan();
    ASSERT_EQ(packages.content->GetAvailable().size(), 1u);
    EXPECT_EQ(packages.content->GetAvailable()[0].id, 1u);
    EXPECT_STREQ(packages.content->GetAvailable()[0].nameCopy.data(), std::string(31, 'q').c_str());
    EXPECT_EQ(packages.log.Count("skipping '" + longName + "'"), 2);
}

TEST(Packages, AMountBeforeTheCataloguesDropsTheRecordUntilTheNextScan)
{
    PackageFixture packages;
    packages.WritePackageFile("alpha/package.lua", kAlphaManifest);
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.Dispatch(3);
    EXPECT_TRUE(packages.content->GetLoaded().empty());
    EXPECT_TRUE(packages.content->GetAvailable().empty());
    EXPECT_EQ(packages.Posted(MessageType::UnmountPackage).size(), 1u);

    packages.MakeCatalogues();
    packages.content->Scan();
    packages.Dispatch(2);
    EXPECT_EQ(packages.content->GetLoaded().size(), 1u);

    // Asking again for a loaded package loads nothing.
    sMessage again(MessageType::MountPackage);
    again.text = "alpha";
    packages.bus.Post(again);
    packages.Dispatch(2);
    EXPECT_EQ(packages.content->GetLoaded().size(), 1u);
    EXPECT_EQ(packages.Posted(MessageType::ContentAdded).size(), 1u);
}

TEST(Packages, BadManifestsAndArchivesChangeNothingElse)
{
    PackageFixture packages;
    packages.WritePackageFile("types/package.lua", R"(Manifest = { id = 7, Levels = "none", Unlocks = { 1, "x", {} },
        Leaderboards = { Store = { 5, { name = {} , normal = "x" } } }, trophies = { { name = {} } },
        Commentary = 3, costumes = 4 })");
    packages.WritePackageFile("loops/package.lua", R"(local t = {} t.Store = t t.Levels = t t[1] = t
        Manifest = { id = "loops", Leaderboards = t, Levels = t, Commentary = t, Trackables = t })");
    packages.WritePackageFile("huge/package.lua", R"(local big = {} for i = 1, 20000 do big[i] = 1 end
        Manifest = { id = "huge", Levels = big, Unlocks = big, trophies = big })");
    packages.WritePackageFile("nozip/data-pc/data-pc.zip", "not a zip at all");
    packages.files.Write("textures/shared.tex", "base");
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    const sCatalogueSizes before = MeasureCatalogues("none"_hash);
    packages.content->Scan();
    packages.Dispatch(3);
    EXPECT_EQ(packages.content->GetLoaded().size(), 4u);
    EXPECT_EQ(Util::LoadFile("textures/shared.tex").Text(), "base");
    packages.content.reset();
    EXPECT_EQ(MeasureCatalogues("none"_hash).unlocks, before.unlocks);
    EXPECT_EQ(MeasureCatalogues("none"_hash).levels, before.levels);
}

TEST(Packages, KeepTheCaseOfTheirFoldersButNotOfTheirMountPoints)
{
    PackageFixture packages;
    packages.WritePackageFile("MixedCase/package.lua", R"(Manifest = { id = "mixed" })");
    packages.WritePackageFile("MixedCase/data/textures/own.tex", "mixed");
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    packages.content->Scan();
    packages.Dispatch(3);
    ASSERT_EQ(packages.content->GetLoaded().size(), 1u);
    EXPECT_EQ(packages.content->GetLoaded()[0].name, "MixedCase");
    EXPECT_EQ(packages.content->GetLoaded()[0].id, "mixed"_hash);
    EXPECT_EQ(Util::LoadFile("textures/own.tex").Text(), "mixed");
    EXPECT_TRUE(Util::FileExists("mixedcase/package.lua"));
}

TEST(Packages, BringTheirSoundProjectAndTakeItAway)
{
    PackageFixture packages;
    WriteSoundProject(packages.files);
    // The project moves into the package, so that only the package has it.
    const std::filesystem::path project = packages.files.Root() / "dlc" / "loud" / "data" / "sound" / "loud.fev";
    std::filesystem::create_directories(project.parent_path());
    std::filesystem::rename(packages.files.DataFolder() / "sound" / "tovak.fev", project);
    packages.WritePackageFile("loud/package.lua", R"(Manifest = { id = "loud", sounds = "loud.fev" })");
    FenkSound sound(Audio::Output::Null);
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    EXPECT_EQ(sound.GetSystem().GetEventCategory("test/tone"), nullptr);

    packages.content->Scan();
    packages.Dispatch(3);
    EXPECT_NE(sound.GetSystem().GetEventCategory("test/tone"), nullptr) << packages.log.Text();
    packages.content->RemoveByName("loud");
    packages.Dispatch(2);
    EXPECT_EQ(sound.GetSystem().GetEventCategory("test/tone"), nullptr);
}

TEST(Packages, AManifestCutOrMutatedAnywhereLeavesTheCataloguesAsTheyWere)
{
    PackageFixture packages;
    packages.WritePackageFile("alpha/package.lua", kAlphaManifest);
    packages.MakeCatalogues();
    packages.content.emplace(packages.bus);
    const sCatalogueSizes before = MeasureCatalogues("alpha_coat"_hash);
    const auto loadAndUnload = [&](std::string_view manifest) {
        packages.WritePackageFile("alpha/package.lua", manifest);
        for (const MessageType type : {MessageType::MountPackage, MessageType::UnmountPackage})
        {
            sMessage message(type);
            message.text = "alpha";
            packages.bus.Post(message);
            packages.Dispatch();
        }
        sCatalogueSizes after = MeasureCatalogues("alpha_coat"_hash);
        after.trophies = before.trophies; // a package's trophies stay
        EXPECT_EQ(after, before) << manifest;
        EXPECT_TRUE(packages.content->GetLoaded().empty());
    };

    for (std::size_t length = 0; length < kAlphaManifest.size(); length += 3)
        loadAndUnload(kAlphaManifest.substr(0, length));
    std::mt19937 random(7);
    for (int mutation = 0; mutation < 200; ++mutation)
    {
        std::string mutated(kAlphaManifest);
        mutated[random() % mutated.size()] = static_cast<char>(random() % 128);
        loadAndUnload(mutated);
    }
}
