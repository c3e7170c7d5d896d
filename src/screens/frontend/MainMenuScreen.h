#pragma once

#include "ui/Form.h"

class cUIHost;
class TitleScreen;

/// The hub of the front end, opened over the title screen.
class MainMenuScreen final : public UI::Form
{
public:
    MainMenuScreen(cUIHost& host, TitleScreen& title);
    ~MainMenuScreen() override;

private:
    cUIHost& host;
    TitleScreen& title;
};
