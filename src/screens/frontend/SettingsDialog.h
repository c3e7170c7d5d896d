#pragma once

#include "ui/Form.h"

#include <cstdint>

class cUIHost;

/// The options screen: the player's settings and the display's, previewed as they change and stored on accept.
class SettingsDialog final : public UI::Form
{
public:
    explicit SettingsDialog(cUIHost& host);

    std::int32_t user = 0; ///< Whose settings are edited; the opener sets it.

private:
    cUIHost& host;
};
