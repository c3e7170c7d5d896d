#include "util/ResourceManager.h"

#include "util/Log.h"

namespace Util
{

cHashedString LocalizedResourceId(cHashedString id)
{
    return id;
}

std::string LocalizedResourceName(std::string_view name)
{
    return std::string(name);
}

void LogResourceFailure(const std::string& name, const std::string& path)
{
    LogError(LogChannel::Load, "Failed to load resource '%s' [%s]", name.c_str(), path.c_str());
}

} // namespace Util
