#include "sim/ai/TokenHolder.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"

#include <iterator>

namespace Sim
{
bool cTokenHolder::CanGrabToken(ItemId itemId, cHashedString token) const
{
    const auto found = tokens.find(token);
    return found == tokens.end() || found->second.holder == itemId;
}

bool cTokenHolder::GrabToken(ItemId itemId, cHashedString token, cHashedString watchTag, float cooldown)
{
    if (!CanGrabToken(itemId, token))
        return false;
    tokens[token] = {.holder = itemId, .cooldown = cooldown, .held = true, .watchTag = watchTag};
    return true;
}

void cTokenHolder::Update(float dt)
{
    for (auto entry = tokens.begin(); entry != tokens.end();)
    {
        sToken& token = entry->second;
        bool isFree = false;
        if (token.held)
            token.held = IsStillHeld(token);
        else
        {
            token.cooldown -= dt;
            isFree = token.cooldown < 0.0f;
        }
        entry = isFree ? tokens.erase(entry) : std::next(entry);
    }
}

bool cTokenHolder::IsStillHeld(const sToken& token) const
{
    const cGameItem* holder = GetSimulation().FindGameItem(token.holder);
    return holder && holder->HasStateTag(token.watchTag) && !holder->IsHeld();
}
} // namespace Sim
