#include "sim/output/CinematicPreload.h"

#include <utility>

namespace Sim
{
namespace
{

std::function<bool(const std::string&)> cinematicLoader;

} // namespace

void SetCinematicLoader(std::function<bool(const std::string& name)> loader)
{
    cinematicLoader = std::move(loader);
}

bool PreloadCinematic(const std::string& name)
{
    return !cinematicLoader || name.empty() || cinematicLoader(name);
}

} // namespace Sim
