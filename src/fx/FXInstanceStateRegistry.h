#pragma once

#include "fx/particles/EmitterState.h"
#include "util/Singleton.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace FX
{

using StateId = std::int32_t;
inline constexpr StateId kNoState = -1;

/// Holds what the copies of one instance share and change while they are drawn. Main thread only.
class FXInstanceStateRegistry : public cSingleton<FXInstanceStateRegistry>
{
public:
    /// By node id.
    using EmitterStates = std::map<std::uint32_t, Particle::EmitterState>;

    /// Enters the id with one reference, unless it is there.
    void Create(StateId id);
    void AddReference(StateId id);
    /// False when the id is unknown.
    bool Release(StateId id);

    EmitterStates* Find(StateId id);

    /// Frees what lost its last reference in the frame that has just been presented.
    void EndFrame() { released.clear(); }

private:
    struct sEntry
    {
        std::uint32_t references = 1;
        EmitterStates emitters;
    };

    std::map<StateId, sEntry> entries;
    std::vector<EmitterStates> released;
};

/// One counted reference on an entry of the registry, which it may outlive.
class cStateReference
{
public:
    cStateReference() = default;
    /// Creates the entry.
    explicit cStateReference(StateId newId);
    cStateReference(const cStateReference& other);
    cStateReference(cStateReference&& other) noexcept : id(std::exchange(other.id, kNoState)) {}
    cStateReference& operator=(cStateReference other) noexcept;
    ~cStateReference();

    StateId GetId() const { return id; }

private:
    StateId id = kNoState;
};

} // namespace FX
