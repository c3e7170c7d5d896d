#include "presentation/cinematics/Action.h"

#include "util/BinaryReader.h"

namespace Presentation
{
namespace
{

class InstantAction final : public Action
{
public:
    InstantAction(const InstantActionDefinition& kind, const sActionContext& context)
        : Action(kind), kind(kind), context(context)
    {
    }

    bool Update(float) override
    {
        kind.Run(context, IsReverting());
        return false;
    }

private:
    const InstantActionDefinition& kind;
    sActionContext context;
};

} // namespace

void ActionDefinition::Read(BinaryReader& reader)
{
    ReadBody(reader);
    time = reader.ReadF32();
    revertAtEnd = reader.ReadBool();
}

std::unique_ptr<Action> InstantActionDefinition::CreateAction(const sActionContext& context) const
{
    return std::make_unique<InstantAction>(*this, context);
}

std::string ReadShortString(BinaryReader& reader, std::size_t maxLength)
{
    std::string text = reader.ReadString();
    if (text.size() > maxLength)
        reader.Fail("a string is too long");
    return text;
}

} // namespace Presentation
