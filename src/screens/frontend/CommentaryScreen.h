#pragma once

#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/LocString.h"

#include <string>

class cGameScreen;
class cUIHost;

/// The commentary popup: one commentary, picked up in play, shown over the paused game.
class CommentaryScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "CommentaryPopup.dulo";

    explicit CommentaryScreen(cUIHost& host);

    /// One picture shows alone; a second or third shows the three together.
    void SetContent(const LocString& titleText, const LocString& descText, const std::string& image,
                    const std::string& image2, const std::string& image3);

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// Set by the opener; paused and hidden while the popup shows. May be null.
    cGameScreen* owner = nullptr;

private:
    void ShowDescPage(std::int32_t page) const;
    void OnMore() const;
    void Close() const;
    bool OnKeyboardInput(const Input::sInputEvent& event);

    cUIHost& host;
    UI::Label title;
    UI::Label desc;
    UI::Label pageInfo;
    UI::Widget single;
    UI::Image image;
    UI::Widget multi;
    UI::Image image1;
    UI::Image image2;
    UI::Image image3;
    UI::Image icon;
    UI::Button acceptBtn;
    UI::Button moreBtn;
};
