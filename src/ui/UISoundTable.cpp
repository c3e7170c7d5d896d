#include "ui/UISoundTable.h"

#include "ui/SoundInterface.h"
#include "util/LuaObject.h"

namespace UI
{
namespace
{

constexpr std::size_t kEventNameLimit = 63;
constexpr std::size_t kSoundNameLimit = 127;

} // namespace

void UISoundTable::Load()
{
    entries.clear();
    LuaObject file;
    if (!file.LoadFile("uisounds.lua"))
        return;
    for (const LuaObject& entry : file.Table("Sounds").Array())
    {
        if (entry["event"].IsString() && entry["sound"].IsString())
        {
            const std::string event = entry.GetString("event", kEventNameLimit);
            entries[cHashedString(event)] = entry.GetString("sound", kSoundNameLimit);
        }
    }
}

void UISoundTable::Play(cHashedString eventName) const
{
    if (!sounds)
        return;
    if (const std::string* sound = Find(eventName))
        sounds->PlaySound(sound->c_str());
}

const std::string* UISoundTable::Find(cHashedString eventName) const
{
    const auto found = entries.find(eventName);
    return found != entries.end() ? &found->second : nullptr;
}

} // namespace UI
