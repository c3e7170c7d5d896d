#include "ui/AnimContainer.h"

#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetDefinitions.h"
#include "util/Log.h"

namespace
{

constexpr cHashedString kWidgetAnimation = "widget"_hash;

} // namespace

bool AnimContainer::LoadBinary(BinaryReader& reader)
{
    std::string name;
    if (!UI::ReadLimitedString(reader, UI::kFileNameLimit, name))
        return false;
    Release();
    if (name.empty() || !Animation::cAnimationManager::Exists())
        return true;

    Animation::cAnimationManager& animations = Animation::cAnimationManager::Instance();
    const cHashedString id(name);
    if (!animations.Load(name, id))
    {
        LogInfo(LogChannel::UI, "AnimContainer::LoadBinary -- failed to load anim '%s'", name.c_str());
        return true;
    }
    canim = id;
    table = id;
    animations.AcquireLookupTable(table);
    animations.BuildLookupTable(canim, table);
    if (const Animation::cAnimation* widget = animations.FindAnimation(canim, kWidgetAnimation))
    {
        box = Animation::GetAnimationBounds(*widget, table);
        found = true;
    }
    else
    {
        LogInfo(LogChannel::UI, "AnimContainer::LoadBinary -- canim '%s' does not have a widget root anim",
                name.c_str());
    }
    return true;
}

void AnimContainer::Release()
{
    if (canim && Animation::cAnimationManager::Exists())
    {
        Animation::cAnimationManager& animations = Animation::cAnimationManager::Instance();
        animations.ReleaseLookupTable(table);
        animations.Release(canim);
    }
    box = {};
    canim = {};
    table = {};
    found = false;
}
