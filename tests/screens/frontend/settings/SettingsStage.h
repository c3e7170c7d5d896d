#pragma once

#include "profile/ProfileManager.h"
#include "profile/SaveFiles.h"
#include "resources/BitmapFontManager.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/ModalDialog.h"
#include "support/screens/TestAppFlow.h"
#include "ui/DuloScreen.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/NumericSpinner.h"
#include "ui/widgets/Spinner.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

/// The front end's stage with a stand-in application and the player's profile in users/ of the test's folder.
class SettingsStage : public ::testing::Test
{
protected:
    using Bytes = std::vector<std::uint8_t>;

    SettingsStage() { StartupOptions().platformServices = false; }
    ~SettingsStage() override
    {
        help.reset();
        profiles.reset();
        StartupOptions().platformServices = true;
    }

    /// After any stored files are in place.
    void Start()
    {
        profiles.emplace(flow.bus, [this] { return stage.input->GetKeyboardController().GetBindings(); });
        // The game loads every font at boot; the keys' glyphs come from this one.
        BitmapFontManager::Instance().LoadFont("mousekeyboard");
        help = std::make_unique<HelpOptionsDialog>(*stage.host);
        stage.host->MakeGlobalScreens();
    }

    void Open(UI::Form& form, std::int32_t controller = std::int32_t(Input::kKeyboardSlot))
    {
        form.SetController(controller);
        stage.host->GetManager().ActivateForm(form.GetScreenId());
        stage.Update();
        stage.TakeSounds();
    }

    /// Delivers what was posted, then lets the screens update.
    void Settle()
    {
        flow.bus.Dispatch();
        stage.Update();
    }

    std::filesystem::path HostPath(const char* name) const { return stage.files.Root() / name; }

    void Store(const char* name, const Bytes& bytes) const
    {
        std::filesystem::create_directories(HostPath(name).parent_path());
        std::ofstream file(HostPath(name), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    bool Exists(const char* name) const { return std::filesystem::exists(HostPath(name)); }

    /// A settings file whose record stops after its tag and one byte.
    void StoreDamagedSettings() const
    {
        const Bytes tagAndFlagByte{0x30, 0x31, 0x30, 0x56, 0x41};
        Store(SaveFiles::kSettingsName, SaveFiles::Pack(tagAndFlagByte, SaveFiles::kSettingsBlockSize));
    }

    /// What the file holds now, read again.
    ProfileSettings StoredSettings()
    {
        profiles->LoadSettings();
        ProfileSettings settings;
        EXPECT_TRUE(profiles->GetSettings(settings));
        return settings;
    }

    static void Click(const UI::Form& form, const char* path, Input::EventKind kind = Input::EventKind::KeyRelease)
    {
        auto& button = static_cast<UI::DuloButton&>(FrontEndStage::Find(form, path));
        button.Click({.kind = kind, .slot = Input::kKeyboardSlot, .key = std::uint32_t(Input::KeyId::Enter)});
    }

    /// Answers the shared question that is open.
    void Answer(bool yes)
    {
        ASSERT_TRUE(stage.host->IsModalDialogOpen());
        Click(*stage.host->GetModalDialog(), yes ? "yesBtn" : "noBtn");
        stage.Update();
    }

    static UI::DuloSpinner& SpinnerOf(const UI::Form& form, const char* path)
    {
        return static_cast<UI::DuloSpinner&>(FrontEndStage::Find(form, path));
    }

    static UI::DuloNumericSpinner& NumberOf(const UI::Form& form, const char* path)
    {
        return static_cast<UI::DuloNumericSpinner&>(FrontEndStage::Find(form, path));
    }

    static UI::DuloLabel& LabelOf(const UI::Form& form, const char* path)
    {
        return static_cast<UI::DuloLabel&>(FrontEndStage::Find(form, path));
    }

    /// The texts of a spinner's options.
    static std::vector<std::string> Options(const UI::Form& form, const char* path);

    FrontEndStage stage;
    TestAppFlow flow;
    std::optional<ProfileManager> profiles;
    std::unique_ptr<HelpOptionsDialog> help;
};
