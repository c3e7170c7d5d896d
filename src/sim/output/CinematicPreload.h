#pragma once

#include <functional>
#include <string>

namespace Sim
{

/// Cinematics belong to the presentation, which plugs its loader in here before a level loads, and takes it out
/// again (with an empty one) when the level has ended. The loader answers false when no file gives the cinematic.
void SetCinematicLoader(std::function<bool(const std::string& name)> loader);

/// Has the cinematic read now, so that it is ready when it is played. False when no file gives it; without a loader,
/// or without a name, it does nothing and answers true.
bool PreloadCinematic(const std::string& name);

} // namespace Sim
