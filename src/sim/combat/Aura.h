#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <boost/container/flat_set.hpp>

namespace Sim
{

struct sAuraDef
{
    void Load(const LuaObject& lua);

    float radius = 0.0f;
    Vect2 offset; ///< Mirrored with the owner.
    bool hitsAllies = false;
    bool hitsEnemies = false;
    bool hitsSelf = false;
    float healthRate = 0.0f;
    cHashedString enterEvent;
    cHashedString exitEvent;
};

/// A circle around a character that heals or harms the characters in it. It never kills.
class cAura
{
public:
    explicit cAura(cGameItem& ownerItem) : owner(&ownerItem) {}

    void Configure(const sAuraDef& definition) { def = definition; }
    void SetActive(bool on);
    void Update(float dt);

private:
    bool Affects(const cGameItem& character) const;
    void SetInside(cGameItem& character, bool inside);

    cGameItem* owner;
    sAuraDef def;
    bool active = false;
    boost::container::flat_set<ItemId> members;
};

} // namespace Sim
