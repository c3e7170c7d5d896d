#pragma once

#include "ui/Form.h"

class cUIHost;

/// A page whose whole content is its layout; it waits to be closed.
class PromotedGamesScreen final : public UI::Form
{
public:
    explicit PromotedGamesScreen(cUIHost& host);

    bool OnRawInput(const Input::sInputEvent& event) override;
};
