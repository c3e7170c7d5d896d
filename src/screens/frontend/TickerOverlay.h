#pragma once

#include "ui/Form.h"

class cUIHost;

/// The strip of news along the foot of the main menu. It takes no input: the menu under it gets everything.
class TickerOverlay final : public UI::Form
{
public:
    explicit TickerOverlay(cUIHost& host);
};
