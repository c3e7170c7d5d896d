#include "ui/WidgetDefinition.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryReader.h"

namespace UI
{

void RegisterWidgetKinds(WidgetDefinitionFactory& factory)
{
    const auto add = [&factory]<class Kind>(Kind*) { factory.Register<Kind>(static_cast<std::uint32_t>(Kind::kType)); };
    add(static_cast<ButtonDefinition*>(nullptr));
    add(static_cast<ImageDefinition*>(nullptr));
    add(static_cast<LabelDefinition*>(nullptr));
    add(static_cast<NumericSpinnerDefinition*>(nullptr));
    add(static_cast<SpinnerDefinition*>(nullptr));
    add(static_cast<ProgressBarDefinition*>(nullptr));
    add(static_cast<CheckBoxDefinition*>(nullptr));
    add(static_cast<MoviePlayerDefinition*>(nullptr));
    add(static_cast<GroupDefinition*>(nullptr));
    add(static_cast<AnimDefinition*>(nullptr));
    add(static_cast<InstanceDefinition*>(nullptr));
    add(static_cast<ListBoxDefinition*>(nullptr));
    add(static_cast<CustomDefinition*>(nullptr));
    add(static_cast<ScrollListDefinition*>(nullptr));
    add(static_cast<GridDefinition*>(nullptr));
}

std::unique_ptr<WidgetDefinition> ReadWidgetRecord(sLoadContext& context)
{
    const std::uint32_t typeId = context.reader.ReadU32();
    if (!context.reader.Ok())
        return nullptr;
    std::unique_ptr<WidgetDefinition> definition = context.factory.Create(typeId);
    if (!definition)
    {
        context.reader.Fail("unknown widget type");
        return nullptr;
    }
    if (!ReadWidgetDefinition(context, *definition))
        return nullptr;
    return definition;
}

bool ReadWidgetDefinition(sLoadContext& context, WidgetDefinition& definition)
{
    BinaryReader& reader = context.reader;
    definition.name = reader.ReadString();
    definition.position = reader.ReadFiniteVect2();
    definition.size = reader.ReadFiniteVect2();
    definition.rotation = reader.ReadFiniteF32();
    definition.scale = reader.ReadFiniteVect2();
    reader.ReadU32(); // Reserved.
    definition.visible = reader.ReadBool();
    return reader.Ok() && definition.Load(context) && reader.Ok();
}

std::unique_ptr<WidgetInstance> InstantiateTransformed(const WidgetDefinition& definition, Screen& screen)
{
    std::unique_ptr<WidgetInstance> instance = definition.Instantiate(screen);
    if (instance)
    {
        const Matrix4 rotation = Matrix4().SetRotationZ(definition.rotation);
        const Matrix4 scale = Matrix4().SetScale({definition.scale.x, definition.scale.y, 1.0f});
        instance->SetTransform(Matrix4::Multiply(rotation, scale));
    }
    return instance;
}

} // namespace UI
