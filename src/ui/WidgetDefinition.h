#pragma once

#include "util/StaticFactory.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <string>

class BinaryReader;

namespace UI
{

class DuloScreenDef;
class Screen;
class WidgetInstance;

/// The kinds of widget. The same number marks a record of a layout file, makes its definition and is what a
/// widget handle asks for when it binds.
enum class WidgetType : std::uint32_t
{
    Button = 1,
    NumericSpinner = 2,
    Spinner = 3,
    Label = 4,
    CheckBox = 5,
    MoviePlayer = 7,
    ProgressBar = 8,
    Image = 10,
    ListBox = 13,
    Group = 14,
    Anim = 15,
    Instance = 16,
    Custom = 18,
    ScrollList = 19,
    Grid = 20,
};

class WidgetDefinition;

/// Makes an empty definition for a widget type id.
using WidgetDefinitionFactory = Util::StaticFactory<WidgetDefinition, std::uint32_t>;

/// Fills the factory with every kind. Called once at start-up.
void RegisterWidgetKinds(WidgetDefinitionFactory& factory);

/// What a definition reads itself from.
struct sLoadContext
{
    BinaryReader& reader;
    std::uint32_t version;
    DuloScreenDef& screenDef;
    const WidgetDefinitionFactory& factory;
    std::uint32_t depth = 0; ///< Of the group being read, for the nesting limit.
};

/// Groups nest at most this deep; a deeper file is damaged.
inline constexpr std::uint32_t kMaxGroupDepth = 64;

/// Shared, read-only data of one widget of a layout, loaded once per file. Each kind adds its fields.
class WidgetDefinition
{
public:
    WidgetDefinition() = default;
    WidgetDefinition(const WidgetDefinition&) = delete;
    WidgetDefinition& operator=(const WidgetDefinition&) = delete;
    virtual ~WidgetDefinition() = default;

    virtual WidgetType TypeId() const = 0;
    /// Reads the kind's own fields. False when the file is damaged.
    virtual bool Load(sLoadContext& context) = 0;
    /// A new instance for the screen; the caller owns it. Null when none can be made.
    virtual std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const = 0;

    std::string name;
    Vect2 position; ///< Of the centre, relative to the parent, in screen units.
    Vect2 size;
    float rotation = 0.0f; ///< Radians about z.
    Vect2 scale{1.0f, 1.0f};
    bool visible = true;
};

/// Reads a widget record's type id, makes its definition and reads it. Null with a failed reader when the file is
/// damaged or names an unknown kind.
std::unique_ptr<WidgetDefinition> ReadWidgetRecord(sLoadContext& context);
/// The header common to every kind, then the kind's `Load`.
bool ReadWidgetDefinition(sLoadContext& context, WidgetDefinition& definition);
/// `Instantiate`, with the instance's transform set to the definition's rotation followed by its scale.
std::unique_ptr<WidgetInstance> InstantiateTransformed(const WidgetDefinition& definition, Screen& screen);

} // namespace UI
