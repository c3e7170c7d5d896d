#pragma once

#include "input/InputThread.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/campaign/hud/HudAlarm.h"
#include "screens/campaign/hud/HudBars.h"
#include "screens/campaign/hud/HudButtonMap.h"
#include "screens/campaign/hud/HudControllerDisplay.h"
#include "screens/campaign/hud/HudFloaters.h"
#include "screens/campaign/hud/HudInventory.h"
#include "screens/campaign/hud/HudNotificationPanel.h"
#include "screens/campaign/hud/HudPortrait.h"
#include "screens/campaign/hud/HudScoreGroup.h"
#include "support/TestLevel.h"
#include "support/gpu/Picture.h"
#include "support/gpu/TestGraphics.h"
#include "ui/ScreenManager.h"
#include "ui/toolkit/UITestSupport.h"
#include "util/AppMessageBus.h"
#include "util/LocalizationManager.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A form over the campaign screen's layout with each of the HUD's groups bound to it, as the campaign screen binds
/// them. The test drives the groups; the form's update runs `onUpdate`.
class HudForm final : public UI::Form
{
public:
    explicit HudForm(UI::cScreenManager& manager, const char* layout = "campaignscreen.dulo");

    void Update(float dt) override
    {
        if (onUpdate)
            onUpdate(dt);
    }
    bool OnRawInput(const Input::sInputEvent& event) override { return onInput && onInput(event); }

    HudPortrait portrait;
    HudInventory inventory;
    HudEnemyHealth enemy;
    HudScoreGroup score;
    HudFloaters floaters;
    HudAlarm alarm;
    HudUsing usingBar;
    HudButtonMap buttonMap;
    std::array<HudNotificationPanel, 4> panels; ///< "unlock", "objective", "seal", "style_unlock".
    HudControllerDisplay controller;
    std::function<void(float)> onUpdate;
    std::function<bool(const Input::sInputEvent&)> onInput;
};

/// The game's own player standing in a small level, under the campaign screen's layout compiled from the game's
/// content (or "empty.dulo", a layout without widgets), with the game's texts, catalogue and interface configuration,
/// over real OpenGL at 1280 x 720. UI sounds are heard by name.
class HudStage
{
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HudStage(std::string_view extraLevel = "", const char* layout = "campaignscreen.dulo");
    ~HudStage();

    /// One update of the screen manager, and so of the form.
    void Frame(float dt = kFrame) { manager.Update(dt); }
    /// The screens drawn over black, read back.
    Picture Draw();

    /// The form's instance at the path, which must be there.
    UI::WidgetInstance& Find(const char* path) const;
    bool Shown(const char* path) const { return Find(path).IsVisible(); }
    std::string Text(const char* path) const;
    /// Hands the event to the screen manager, as the UI host does.
    void Send(const Input::sInputEvent& event) { manager.HandleInput(event); }
    void PressKey(std::uint32_t key);
    /// The item group takes raw input with the player and the control bound to the event.
    void RouteInputToItems();
    /// Takes the UI sounds played so far.
    std::string TakeSounds() { return std::exchange(heard.played, {}); }

    Sim::cGameItem& Player() const { return level.Player(); }

    std::optional<TestGraphics> graphics;
    TestLevel level;
    Localizer::LocalizationManager localization;
    UnlocksManager unlocks;
    std::optional<UI::TovakUIConfig> config;
    AppMessageBus bus;
    std::optional<Input::cInputThreadPC> input;
    HeardSounds heard;
    UI::cScreenManager manager{UI::sScreenManagerSettings{.sounds = &heard}};
    HudForm form{manager};
    Sim::sViewRect view{{0.0f, 0.0f}, {1280.0f, 720.0f}};
};
