#pragma once

#include "presentation/cinematics/Action.h"

#include <memory>
#include <string>
#include <vector>

namespace Presentation
{

class Factory;

/// The contents of a cinematic file.
struct CinematicDefinition
{
    using Actions = std::vector<std::unique_ptr<ActionDefinition>>;

    /// On failure the reader has the reason. A file of another version reads as an empty cinematic.
    bool Read(BinaryReader& reader, const Factory& factory);

    std::string name;
    Actions startActions;
    Actions timedActions;
    Actions endActions;
};

} // namespace Presentation
