#pragma once

#include "ui/SoundInterface.h"

/// Plays the toolkit's sounds as one-shot events of the sound system.
class UISoundInterface final : public UI::SoundInterface
{
public:
    void PlaySound(const char* soundName) override;
    void SetEnabled(bool on) override { enabled = on; }

private:
    bool enabled = true;
};
