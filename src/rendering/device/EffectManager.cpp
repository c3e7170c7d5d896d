#include "rendering/device/EffectManager.h"

#include "rendering/device/Effect.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <string>

namespace Rendering
{
namespace
{

std::unique_ptr<Effect> ReadEffect(std::string_view path)
{
    if (const Util::FileData file = Util::LoadFile(path))
        return Effect::Parse(path, file.Text());
    LogError(LogChannel::Load, "%s: the file cannot be read", std::string(path).c_str());
    return nullptr;
}

} // namespace

EffectManager::EffectManager() = default;
EffectManager::~EffectManager() = default;

cHashedString EffectManager::Load(std::string_view path)
{
    const cHashedString key(path);
    const std::scoped_lock lock(mutex);
    if (!effects.contains(key))
    {
        std::unique_ptr<Effect> effect = ReadEffect(path);
        if (!effect)
            return {};
        effects[key].effect = std::move(effect);
    }
    ++effects[key].references;
    return key;
}

void EffectManager::Release(cHashedString key)
{
    const std::scoped_lock lock(mutex);
    const auto found = effects.find(key);
    if (found == effects.end() || --found->second.references > 0)
        return;
    released.push_back(std::move(found->second.effect));
    effects.erase(found);
}

Effect* EffectManager::Find(cHashedString key) const
{
    const std::scoped_lock lock(mutex);
    const auto found = effects.find(key);
    return found == effects.end() ? nullptr : found->second.effect.get();
}

void EffectManager::DeleteReleased()
{
    const std::scoped_lock lock(mutex);
    released.clear();
}

} // namespace Rendering
