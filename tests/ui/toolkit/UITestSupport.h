#pragma once

#include "animation/AnimationManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A layout with no widgets, as its file's bytes.
std::string EmptyLayout(std::uint32_t version = 4);

/// Compiles a layout source into "ui/<name>".
void InstallLayout(const TestFiles& files, std::string_view name, std::string_view source, std::uint32_t version = 4);
std::vector<std::uint8_t> CompileLayout(std::string_view source, std::uint32_t version = 4);

/// A form over one layout that writes what happens to it into a trace.
class TraceForm : public UI::Form
{
public:
    TraceForm(UI::cScreenManager& manager, std::string_view layout, std::string& trace, std::string name);

    void OnActivated() override { trace += name + "+ "; }
    void OnDeactivated() override { trace += name + "- "; }
    void Update(float /*dt*/) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::function<void()> onUpdate;
    bool takesInput = false;

private:
    std::string& trace;
    std::string name;
};

/// What the toolkit asks a game to play.
class HeardSounds final : public UI::SoundInterface
{
public:
    void PlaySound(const char* soundName) override { played += std::string(soundName) + " "; }
    void SetEnabled(bool /*enabled*/) override {}

    std::string played;
};

/// Installed files, a log and a screen manager whose UI sounds are heard by name; with graphics, also a device and
/// the managers of textures, fonts and canims.
struct UIFixture
{
    explicit UIFixture(bool withGraphics = false);

    /// A form over a layout compiled from the source, its screen active.
    std::unique_ptr<UI::Form> Show(std::string_view source, std::string_view name = "test.dulo");
    void Press(Input::EventKind kind, std::uint32_t key, std::uint32_t slot = Input::kKeyboardSlot);
    /// A pointer event at a point of the screen (0 to 1, y up).
    void Point(Input::EventKind kind, Vect2 at, std::uint32_t button = 1);

    LogCapture log;
    TestFiles files;
    std::unique_ptr<TestGraphics> graphics;
    std::unique_ptr<Animation::cAnimationManager> animations;
    HeardSounds heard;
    UI::cScreenManager manager{UI::sScreenManagerSettings{.sounds = &heard}};
};

Input::sInputEvent KeyPress(std::uint32_t key, std::uint32_t slot = Input::kKeyboardSlot);
