#include "presentation/cinematics/CinematicDefinition.h"

#include "presentation/cinematics/CinematicFormat.h"
#include "presentation/cinematics/Factory.h"
#include "util/BinaryReader.h"

namespace Presentation
{
namespace
{

bool ReadActions(BinaryReader& reader, const Factory& factory, CinematicDefinition::Actions& actions)
{
    for (std::uint32_t left = reader.ReadCount(); left > 0 && reader.Ok(); --left)
    {
        // Bodies do not carry their length, so there is no stepping over one of an unknown kind.
        std::unique_ptr<ActionDefinition> action =
            factory.Create(cHashedString(ReadShortString(reader, kMaxKindLength)));
        if (!action)
            return reader.Fail("unknown kind of action");
        action->Read(reader);
        actions.push_back(std::move(action));
    }
    return reader.Ok();
}

} // namespace

bool CinematicDefinition::Read(BinaryReader& reader, const Factory& factory)
{
    if (reader.ReadU32() != kCinematicVersion)
        return reader.Ok();
    name = reader.ReadString();
    return ReadActions(reader, factory, startActions) && ReadActions(reader, factory, timedActions) &&
           ReadActions(reader, factory, endActions);
}

} // namespace Presentation
