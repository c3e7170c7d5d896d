#pragma once

#include "sim/core/Costume.h"
#include "sim/core/GameItemAttributes.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <vector>

namespace Sim
{

/// The item types, each from "attributes/NAME.lua", and the costumes, from "costumes.lua".
/// Whoever names a type in data holds a cResourceHandle of the kind Attributes.
class cAttributesManager : public cResourceManager<sGameItemAttributes>, public cSingleton<cAttributesManager>
{
public:
    cAttributesManager();
    ~cAttributesManager() override;

    const char* GetTypeName() const override { return "Attributes"; }
    /// Whether some file gives the type, loadable or not.
    static bool IsGiven(const std::string& name);

    /// Adds the entries of the table "costumes", each tagged with `tags`.
    void ReadCostumes(const LuaObject& lua, const cTagSet& tags);
    void RemoveTagged(const cTagSet& tags);
    const sCostume* FindCostume(cHashedString id) const;
    const sCostume* FindCostumeByUnlock(cHashedString unlock) const;

private:
    std::unique_ptr<sGameItemAttributes> LoadResource(const std::string& name, std::string& path,
                                                      EmptyLoadContext& context) override;

    std::vector<sCostume> costumes;
};

/// Reads the parts that belong to the other subsystems. False, after a log line, when one is unusable.
bool ReadAttributeParts(const LuaObject& lua, sGameItemAttributes& attributes);

} // namespace Sim
