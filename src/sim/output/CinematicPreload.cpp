#include "sim/output/CinematicPreload.h"

#include <utility>

namespace Sim
{
namespace
{

std::function<void(const std::string&)> cinematicLoader;

} // namespace

void SetCinematicLoader(std::function<void(const std::string& name)> loader)
{
    cinematicLoader = std::move(loader);
}

void PreloadCinematic(const std::string& name)
{
    if (cinematicLoader && !name.empty())
        cinematicLoader(name);
}

} // namespace Sim
