#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"
#include "util/LocString.h"

class cGameScreen;
class cUIHost;

/// The notice over the paused game for an unlock acquired in play: its name, description, picture and band, and
/// either an accept button or, for an unlock about the map, the invitation to open the map.
class UnlockAcquiredScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "UnlockAcquired.dulo";

    explicit UnlockAcquiredScreen(cUIHost& host);

    /// A band of 0 keeps the band of the last notice.
    void Setup(const LocString& name, const LocString& description, const char* picture, cHashedString band,
               bool mapHint);

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// Set by the opener; paused and hidden while the notice shows. May be null.
    cGameScreen* owner = nullptr;

private:
    void OpenMapAndClose(const Input::sInputEvent& event);
    void Close() const;
    bool OnPadInput(const Input::sInputEvent& event);
    bool OnKeyboardInput(const Input::sInputEvent& event);
    /// Releasing the map key opens the map; every event of that key is taken.
    bool OnMapKey(const Input::sInputEvent& event);

    cUIHost& host;
    bool mapHint = false;
    UI::Label title;
    UI::Label desc;
    UI::Image icon;
    UI::Image band;
    UI::Button acceptBtn;
    UI::Label mapTxt;
};
