#include "ui/WidgetDefinitions.h"

#include "ui/DuloScreenDef.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryReader.h"

namespace UI
{
namespace
{

bool ReadStateStyles(BinaryReader& reader, StateStyleList& styles)
{
    constexpr std::size_t kStyleSize = 3 * sizeof(std::uint32_t);
    const std::uint32_t count = reader.ReadCount(kStyleSize);
    styles.clear();
    styles.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        StateStyle& style = styles.emplace_back();
        style.state = cHashedString(reader.ReadU32());
        style.colour = ReadPackedColour(reader);
        style.fontSize = reader.ReadFiniteF32();
    }
    return reader.Ok();
}

} // namespace

bool ButtonDefinition::Load(sLoadContext& context)
{
    BinaryReader& reader = context.reader;
    text = LocString::Read(reader);
    return look.LoadBinary(reader) && textStyle.Read(reader, context.version) && navigation.Read(reader) &&
           textures.Load(reader) && ReadStateStyles(reader, stateStyles) && reader.ReadStringInto(clickSound);
}

bool CheckBoxDefinition::Load(sLoadContext& context)
{
    return ButtonDefinition::Load(context) && ReadPartRegions(context.reader, parts);
}

bool NumericSpinnerDefinition::Load(sLoadContext& context)
{
    BinaryReader& reader = context.reader;
    minimum = reader.ReadI32();
    maximum = reader.ReadI32();
    return ReadPartRegions(reader, parts) && textStyle.Read(reader, context.version) && look.LoadBinary(reader) &&
           navigation.Read(reader);
}

bool SpinnerDefinition::Load(sLoadContext& context)
{
    BinaryReader& reader = context.reader;
    return ReadPartRegions(reader, parts) && look.LoadBinary(reader) && navigation.Read(reader) &&
           ReadLimitedString(reader, kShortNameLimit, itemTemplate);
}

bool LabelDefinition::Load(sLoadContext& context)
{
    text = LocString::Read(context.reader);
    return textStyle.Read(context.reader, context.version);
}

bool MoviePlayerDefinition::Load(sLoadContext& context)
{
    return context.reader.ReadStringInto(movie) && subtitleStyle.Read(context.reader, context.version);
}

bool ProgressBarDefinition::Load(sLoadContext& context)
{
    fillKind = FillKind(context.reader.ReadU32());
    return textures.Load(context.reader);
}

bool ImageDefinition::Load(sLoadContext& context)
{
    return textures.Load(context.reader);
}

bool ListBoxDefinition::Load(sLoadContext& context)
{
    return ReadLimitedString(context.reader, kShortNameLimit, itemName);
}

bool GroupDefinition::Load(sLoadContext& context)
{
    if (context.depth >= kMaxGroupDepth)
        return context.reader.Fail("groups nested too deep");
    constexpr std::size_t kSmallestRecord = 4 + 1 + 7 * sizeof(float) + 4 + 1;
    const std::uint32_t count = context.reader.ReadCount(kSmallestRecord);
    children.reserve(count);
    ++context.depth;
    for (std::uint32_t i = 0; i < count && context.reader.Ok(); ++i)
    {
        if (std::unique_ptr<WidgetDefinition> child = ReadWidgetRecord(context))
            children.push_back(std::move(child));
    }
    --context.depth;
    return context.reader.Ok();
}

bool AnimDefinition::Load(sLoadContext& context)
{
    initialState = cHashedString(context.reader.ReadU32());
    return look.LoadBinary(context.reader);
}

bool InstanceDefinition::Load(sLoadContext& context)
{
    return ReadLimitedString(context.reader, kShortNameLimit, templateName);
}

bool ScrollListDefinition::Load(sLoadContext& context)
{
    BinaryReader& reader = context.reader;
    navigation.Read(reader);
    ReadEnum(reader, Orientation::Vertical, orientation);
    rows = reader.ReadU32();
    scrollMode = ScrollMode(reader.ReadU32());
    const std::uint32_t frames = reader.ReadU32();
    scrollFrames = frames == 0 ? 1e-6f : static_cast<float>(frames);
    scrollGain = reader.ReadFiniteF32();
    startRow = reader.ReadU32();
    endRow = reader.ReadU32();
    minCursorRow = reader.ReadU32();
    maxCursorRow = reader.ReadU32();
    reader.ReadStringInto(itemTemplate);
    itemSpacing = reader.ReadFiniteF32();
    itemWidth = reader.ReadFiniteF32();
    itemHeight = reader.ReadFiniteF32();
    ReadLimitedString(reader, kFileNameLimit, backgroundImage);
    backgroundColour = ReadPackedColour(reader);
    ReadLimitedString(reader, kFileNameLimit, focusedBackgroundImage);
    focusedBackgroundColour = ReadPackedColour(reader);
    backgroundFillsList = reader.ReadBool();
    reader.ReadStringInto(navigateSound);
    if (!reader.Ok())
        return false;
    OrderRows();
    itemPitch = (orientation == Orientation::Vertical ? itemHeight : itemWidth) + itemSpacing;
    scrollSpeed = itemPitch / scrollFrames;
    textures.Set(cHashedString(backgroundImage), backgroundColour, backgroundImage);
    textures.Set(cHashedString(focusedBackgroundImage), focusedBackgroundColour, focusedBackgroundImage);
    return true;
}

void ScrollListDefinition::OrderRows()
{
    startRow = std::min(startRow, rows);
    endRow = std::clamp(endRow, startRow, rows);
    minCursorRow = std::max(minCursorRow, startRow);
    maxCursorRow = std::min(maxCursorRow, endRow);
    minCursorRow = std::min(minCursorRow, maxCursorRow);
}

bool GridDefinition::Load(sLoadContext& context)
{
    BinaryReader& reader = context.reader;
    navigation.Read(reader);
    columns = reader.ReadU32();
    wrap = reader.ReadBool();
    reader.ReadStringInto(itemTemplate);
    columnGap = reader.ReadFiniteF32();
    rowGap = reader.ReadFiniteF32();
    for (float& value : unused)
        value = reader.ReadF32();
    return reader.Ok();
}

} // namespace UI
