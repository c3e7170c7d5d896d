#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace AI
{
struct Interest;

enum class SquadRole : std::int32_t
{
    Investigate = 0,
    Sentry = 1,
    Bystander = 2
};

const char* GetSquadRoleName(SquadRole role);

/// Characters who react to the same disturbance. The dead stay members and keep their roles.
struct sSquad
{
    bool HasMember(Sim::ItemId itemId) const { return members.contains(itemId); }
    std::uint32_t CountRole(SquadRole role) const;

    /// The first to join investigates, the second stands sentry, and the rest stand by.
    void AddMember(Sim::ItemId itemId);

    std::uint32_t id = 0;
    std::map<Sim::ItemId, SquadRole> members; ///< Erase from it to leave; clear it to disband.
};

/// Forms squads around whoever notices something, and drops a squad once none of its members is alive.
class SquadManager final : public Sim::cSimComponent
{
public:
    using cSimComponent::AppendDebugText;
    using cSimComponent::cSimComponent;

    const char* GetName() const override { return "SquadManager"; }
    void PreUpdate() override;

    sSquad* FindSquad(Sim::ItemId itemId);

    /// An item without a squad first gets one of its own.
    SquadRole GetRole(Sim::ItemId itemId);

    /// Draws the idle guards who can see the item into its squad, then those who can see them, and so on. Everyone
    /// reached is added to `visited`, the item included.
    void GatherSquad(Sim::ItemId itemId, std::set<Sim::ItemId>& visited);

    /// Adds the item and its squad mates to the set.
    void CollectSquadMembers(Sim::ItemId itemId, std::set<Sim::ItemId>& ids);

    /// Reaches dead members too.
    void SendEventToSquad(const sSquad& squad, cHashedString event) const;

    /// Reaches the living members, but not the interest's source.
    void ShareInterestWithSquad(const sSquad& squad, const Interest& interest) const;

    void AppendDebugText(Sim::ItemId itemId, cStringBuilder& text);

private:
    sSquad& CreateSquad(Sim::ItemId itemId);
    sSquad& FindOrCreateSquad(Sim::ItemId itemId);
    std::vector<Sim::cGameItem*> FindNeighbours(const Sim::cGameItem& item) const;
    bool Recruit(Sim::ItemId recruitId, sSquad& squad, Sim::ItemId gathererId);
    bool HasLivingMember(const sSquad& squad) const;

    std::map<std::uint32_t, sSquad> squads;
    std::uint32_t nextSquadId = 0;
};
} // namespace AI
