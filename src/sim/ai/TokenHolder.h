#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"

#include <map>

namespace Sim
{
/// Lets only one character at a time do a thing. A token is a name: its holder keeps it while its state has the
/// watch tag, and it stays reserved for that holder for a cooldown afterwards.
class cTokenHolder final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    const char* GetName() const override { return "Tokenholder"; }
    void Update(float dt) override;

    bool CanGrabToken(ItemId itemId, cHashedString token) const;
    bool GrabToken(ItemId itemId, cHashedString token, cHashedString watchTag, float cooldown);

private:
    struct sToken
    {
        ItemId holder;
        float cooldown;
        bool held;
        cHashedString watchTag;
    };

    bool IsStillHeld(const sToken& token) const;

    std::map<cHashedString, sToken> tokens;
};
} // namespace Sim
