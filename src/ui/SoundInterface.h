#pragma once

namespace UI
{

/// How the toolkit's sounds reach the game's sound system.
class SoundInterface
{
public:
    SoundInterface() = default;
    SoundInterface(const SoundInterface&) = delete;
    SoundInterface& operator=(const SoundInterface&) = delete;
    virtual ~SoundInterface() = default;

    virtual void PlaySound(const char* soundName) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace UI
