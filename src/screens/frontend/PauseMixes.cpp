#include "screens/frontend/PauseMixes.h"

#include "sound/FenkSound.h"
#include "util/StartupOptions.h"

namespace
{

constexpr const char* kPauseMix = "pause_with_music";

bool IsSoundOn()
{
    return !StartupOptions().noSound && FenkSound::Exists();
}

} // namespace

void PushPauseMix()
{
    if (IsSoundOn())
        FenkSound::Instance().PushMix(kPauseMix);
}

void PopPauseMix()
{
    if (IsSoundOn())
        FenkSound::Instance().PopMix(kPauseMix);
}
