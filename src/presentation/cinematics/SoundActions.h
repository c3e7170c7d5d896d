#pragma once

namespace Presentation
{

class Factory;

/// The kinds that act on the sound system. In a run without one they only log.
void RegisterSoundActions(Factory& factory);

} // namespace Presentation
