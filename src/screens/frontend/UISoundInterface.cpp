#include "screens/frontend/UISoundInterface.h"

#include "sound/FenkSound.h"

void UISoundInterface::PlaySound(const char* soundName)
{
    if (enabled && FenkSound::Exists())
        FenkSound::Instance().PlayEvent(soundName);
}
