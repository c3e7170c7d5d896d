#pragma once

#include <functional>
#include <string>

namespace Sim
{

/// Cinematics belong to the presentation, which plugs its loader in here before a level loads, and takes it out
/// again (with an empty one) when the level has ended.
void SetCinematicLoader(std::function<void(const std::string& name)> loader);

/// Has the cinematic read now, so that it is ready when it is played. Does nothing without a loader.
void PreloadCinematic(const std::string& name);

} // namespace Sim
