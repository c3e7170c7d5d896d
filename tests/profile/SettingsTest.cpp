#include "ProfileFixture.h"

#include "input/KeyboardInputController.h"
#include "support/LogCapture.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

namespace
{

/// Every control with no source and the code -1.
Input::ControlBindings Unbound()
{
    return {};
}

ProfileSettings Example()
{
    ProfileSettings settings(Unbound());
    settings.flags = 0x41;
    settings.effectsVolume = 0.75f;
    settings.musicVolume = 0.25f;
    settings.gamma = 0.5f;
    settings.contentCountSeen = 3;
    settings.language = 2;
    return settings;
}

Bytes ExampleBytes()
{
    Bytes bytes{0x30, 0x31, 0x30, 0x56, 0x41, 0, 0,    0, 0, 0, 0x40, 0x3F, 0,
                0,    0x80, 0x3E, 0,    0,    0, 0x3F, 3, 0, 0, 0,    2};
    for (int binding = 0; binding < 33; ++binding)
        bytes.insert(bytes.end(), {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    bytes.insert(bytes.end(), {2, 0, 0, 0});
    return bytes;
}

Bytes Serialized(const ProfileSettings& settings)
{
    BinaryWriter writer;
    settings.Serialize(writer);
    return writer.TakeBytes();
}

} // namespace

TEST(ProfileSettings, SerialisesEffectsBeforeMusicAndEveryBinding)
{
    EXPECT_EQ(Serialized(Example()), ExampleBytes());

    const Bytes bytes = ExampleBytes();
    BinaryReader reader(bytes);
    ProfileSettings read;
    read.Deserialize(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.effectsVolume, 0.75f);
    EXPECT_EQ(read.musicVolume, 0.25f);
    EXPECT_EQ(read.contentCountSeen, 3u);
    EXPECT_EQ(read.language, 2);
    EXPECT_EQ(read.bindings, Unbound());
}

TEST(ProfileSettings, AnotherTagLeavesEveryDefault)
{
    Bytes bytes = ExampleBytes();
    bytes[0] = 0x31; // 'V011'
    BinaryReader reader(bytes);
    ProfileSettings read;
    read.Deserialize(reader);
    EXPECT_EQ(read.flags, ProfileSettings::kDefaultFlags);
    EXPECT_EQ(read.musicVolume, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Branches, ProfileTest, ::testing::Bool(), BranchName);

TEST_P(ProfileTest, SettingsFileIsOneBlockAndKeepsBitsWithoutMeaning)
{
    ProfileManager& profiles = MakeManager();
    ProfileSettings settings = Example();
    settings.flags = 0x80;
    settings.bindings = Input::KeyboardDefaultBindings();
    ASSERT_TRUE(profiles.SetSettings(0, settings));

    const Bytes payload = Serialized(settings);
    Bytes expected{std::uint8_t(payload.size()), 0, 0, 0};
    expected.insert(expected.end(), payload.begin(), payload.end());
    expected.resize(SaveFiles::kSettingsBlockSize);
    EXPECT_EQ(Stored(SaveFiles::kSettingsName), expected);

    ProfileManager& reloaded = MakeManager();
    ProfileSettings read;
    ASSERT_TRUE(reloaded.GetSettings(read));
    EXPECT_EQ(read.flags, 0x80u);
    EXPECT_EQ(Serialized(read), payload);
}

TEST_P(ProfileTest, WithoutASettingsFileTheDefaultsStand)
{
    Input::ControlBindings current;
    current.controls[0] = {Input::BindingSource::Keyboard, 44};
    const ProfileManager profiles(bus, [&] { return current; });
    ProfileSettings read;
    read.flags = 0;
    ASSERT_TRUE(profiles.GetSettings(read));
    EXPECT_EQ(read.flags, 0x41u);
    EXPECT_EQ(read.musicVolume, 1.0f);
    EXPECT_EQ(read.effectsVolume, 1.0f);
    EXPECT_EQ(read.gamma, 0.5f);
    EXPECT_EQ(read.contentCountSeen, 0u);
    EXPECT_EQ(read.bindings, current);
}

TEST_P(ProfileTest, StoredBindingsThatCannotMoveOrPauseGiveWayToTheKeyboardsDefaults)
{
    using Input::BindingSource;
    using Input::GameControl;
    Input::ControlBindings padLike;
    padLike[GameControl::Jump] = {BindingSource::PadKey, 1};
    padLike[GameControl::Pause] = {BindingSource::PadKey, 12};
    padLike.axes[0] = {BindingSource::PadAxis, 0};
    Input::ControlBindings noPause = Input::KeyboardDefaultBindings();
    noPause[GameControl::Pause] = {};
    Input::ControlBindings walksAndPauses;
    walksAndPauses[GameControl::Left] = {BindingSource::Keyboard, 'J'};
    walksAndPauses[GameControl::Pause] = {BindingSource::Keyboard, 'P'};

    const std::pair<Input::ControlBindings, bool> cases[] = {
        {Unbound(), true}, {padLike, true}, {noPause, true}, {walksAndPauses, false}};
    for (const auto& [bindings, mended] : cases)
    {
        ProfileSettings settings = Example();
        settings.bindings = bindings;
        ASSERT_TRUE(MakeManager().SetSettings(0, settings));

        const LogCapture log;
        ProfileSettings read;
        ASSERT_TRUE(MakeManager().GetSettings(read));
        EXPECT_EQ(read.bindings, mended ? Input::KeyboardDefaultBindings() : bindings);
        EXPECT_EQ(log.Count("'users/settings.sav' binds no key to moving or to pausing"), mended ? 1 : 0) << log.Text();
        settings.bindings = read.bindings;
        EXPECT_EQ(Serialized(read), Serialized(settings)) << "the rest of the record stands";
    }
}

TEST_P(ProfileTest, AShortSettingsRecordKeepsWhatItHeldAndFails)
{
    const Bytes full = ExampleBytes();
    for (const std::size_t kept : {std::size_t{4}, std::size_t{12}})
    {
        Store(SaveFiles::kSettingsName, Block({full.begin(), full.begin() + kept}, SaveFiles::kSettingsBlockSize));
        ProfileManager& profiles = MakeManager();
        ProfileSettings read;
        EXPECT_FALSE(profiles.GetSettings(read));
        EXPECT_EQ(read.flags, 0x41u);
        EXPECT_EQ(read.effectsVolume, kept == 12 ? 0.75f : 1.0f) << "the effects volume was read whole";
        EXPECT_EQ(read.musicVolume, 1.0f);
    }
}
