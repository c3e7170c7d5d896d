#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"

class cUIHost;

/// A page whose whole content is its layout; it waits to be closed by its back button or a cancel.
class PromotedGamesScreen final : public UI::Form
{
public:
    explicit PromotedGamesScreen(cUIHost& host);

    bool OnRawInput(const Input::sInputEvent& event) override;

private:
    void Close();

    UI::Button backBtn;
};
