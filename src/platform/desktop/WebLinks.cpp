#include "platform/desktop/WebLinks.h"

#include "util/Log.h"

#include <SDL.h>

namespace Platform
{

bool OpenWebAddress(const char* address)
{
    if (SDL_OpenURL(address) == 0)
        return true;
    LogError(LogChannel::Game, "Could not open '%s': %s", address, SDL_GetError());
    return false;
}

} // namespace Platform
