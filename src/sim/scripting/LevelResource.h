#pragma once

#include <cstdint>
#include <vector>

namespace Sim
{

class LevelResourceRegistry;

/// Something built from a level's script that saved games refer to by id.
class LevelResource
{
public:
    static constexpr std::int32_t kNoId = -1;

    LevelResource() = default;
    LevelResource(const LevelResource&) = delete;
    LevelResource& operator=(const LevelResource&) = delete;
    virtual ~LevelResource();

    std::int32_t GetResourceId() const { return resourceId; }

private:
    friend class LevelResourceRegistry;

    LevelResourceRegistry* registry = nullptr;
    std::int32_t resourceId = kNoId;
};

/// Numbers a level's resources in the order in which they load, which is the same on every load. It owns none of
/// them: a resource leaves when it is destroyed, and its id is not given out again.
class LevelResourceRegistry
{
public:
    LevelResourceRegistry() = default;
    LevelResourceRegistry(const LevelResourceRegistry&) = delete;
    LevelResourceRegistry& operator=(const LevelResourceRegistry&) = delete;
    ~LevelResourceRegistry();

    std::int32_t Register(LevelResource& resource);

    /// Null for an id that is absent or names a resource of another kind.
    template <class Kind = LevelResource>
    const Kind* Find(std::int32_t id) const
    {
        return dynamic_cast<const Kind*>(std::size_t(id) < resources.size() ? resources[std::size_t(id)] : nullptr);
    }

private:
    friend class LevelResource;

    std::vector<LevelResource*> resources;
};

} // namespace Sim
