#include "util/ResourceManager.h"

#include "util/LocalizationManager.h"
#include "util/Log.h"

namespace Util
{
namespace
{

const std::string* FindVariant(cHashedString id)
{
    using Localizer::LocalizationManager;
    return LocalizationManager::Exists() ? LocalizationManager::Instance().ResourceMapper().FindVariant(id) : nullptr;
}

} // namespace

cHashedString LocalizedResourceId(cHashedString id)
{
    const std::string* variant = FindVariant(id);
    return variant ? cHashedString(*variant) : id;
}

std::string LocalizedResourceName(std::string_view name)
{
    const std::string* variant = FindVariant(cHashedString(name));
    return variant ? *variant : std::string(name);
}

void LogResourceFailure(const std::string& name, const std::string& path)
{
    LogError(LogChannel::Load, "Failed to load resource '%s' [%s]", name.c_str(), path.c_str());
}

} // namespace Util
