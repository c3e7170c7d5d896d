#pragma once

#include "ui/Form.h"

class cUIHost;

/// The controls: a page of the keyboard's keys, which the player rebinds, and a picture of the pad's.
class ControlsScreen final : public UI::Form
{
public:
    explicit ControlsScreen(cUIHost& host);

private:
    cUIHost& host;
};
