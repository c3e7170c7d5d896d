#pragma once

#include "ui/AnimContainer.h"
#include "ui/NavigationRecord.h"
#include "ui/PartRegion.h"
#include "ui/TextStyle.h"
#include "ui/WidgetDefinition.h"
#include "ui/WidgetTextureMap.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The definitions of every widget kind, as the layout files give them. Each kind's `Instantiate` lives beside its
// instance: ui/widgets/ for the kinds with behaviour of their own, ui/ for the rest.

namespace UI
{

/// Text colour and size that replace the text style's while a button is in a state.
struct StateStyle
{
    cHashedString state;
    Colour32 colour;
    float fontSize = 0.0f;
};

using StateStyleList = std::vector<StateStyle>;

/// Names of at most this many bytes fit the fixed buffers of the format; a longer one is damage.
inline constexpr std::size_t kShortNameLimit = 63;
inline constexpr std::size_t kKeyNameLimit = 67;
inline constexpr std::size_t kFileNameLimit = 259;

template <WidgetType Kind>
class WidgetDefinitionOf : public WidgetDefinition
{
public:
    static constexpr WidgetType kType = Kind;
    WidgetType TypeId() const override { return Kind; }
};

class ButtonDefinition : public WidgetDefinitionOf<WidgetType::Button>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    LocString text;
    AnimContainer look;
    TextStyle textStyle;
    NavigationRecord navigation;
    WidgetTextureMap textures; ///< By state name.
    StateStyleList stateStyles;
    std::string clickSound; ///< Empty for the default sounds.
};

/// A button that keeps a checked flag.
class CheckBoxDefinition final : public ButtonDefinition
{
public:
    static constexpr WidgetType kType = WidgetType::CheckBox;
    WidgetType TypeId() const override { return WidgetType::CheckBox; }
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    PartRegionList parts; ///< "button" places the look, "label" the text.
};

class NumericSpinnerDefinition final : public WidgetDefinitionOf<WidgetType::NumericSpinner>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    PartRegionList parts; ///< "leftarrow", "rightarrow", "label".
    TextStyle textStyle;
    AnimContainer look;
    NavigationRecord navigation;
};

class SpinnerDefinition final : public WidgetDefinitionOf<WidgetType::Spinner>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    PartRegionList parts; ///< "leftarrow", "rightarrow".
    AnimContainer look;
    NavigationRecord navigation;
    std::string itemTemplate;
};

class LabelDefinition final : public WidgetDefinitionOf<WidgetType::Label>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    LocString text;
    TextStyle textStyle;
};

class MoviePlayerDefinition final : public WidgetDefinitionOf<WidgetType::MoviePlayer>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    std::string movie; ///< The movie file's path.
    TextStyle subtitleStyle;
};

class ProgressBarDefinition final : public WidgetDefinitionOf<WidgetType::ProgressBar>
{
public:
    enum class FillKind : std::uint32_t
    {
        Horizontal = 0,
        Vertical = 1, ///< And any value that is not another kind.
        RadialClockwise = 2,
        RadialCounterClockwise = 3,
    };

    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    float minimum = 0.0f; ///< Fixed, not stored.
    float maximum = 1.0f;
    FillKind fillKind = FillKind::Horizontal; ///< As stored.
    WidgetTextureMap textures;                ///< The entry of the empty name is the bar's texture.
};

class ImageDefinition final : public WidgetDefinitionOf<WidgetType::Image>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    WidgetTextureMap textures; ///< By image name; the empty name is shown by default.
};

class ListBoxDefinition final : public WidgetDefinitionOf<WidgetType::ListBox>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    std::string itemName;
};

class GroupDefinition final : public WidgetDefinitionOf<WidgetType::Group>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    std::vector<std::unique_ptr<WidgetDefinition>> children;
};

class AnimDefinition final : public WidgetDefinitionOf<WidgetType::Anim>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    cHashedString initialState;
    AnimContainer look;
};

/// Stands for a copy of a named template of the same layout.
class InstanceDefinition final : public WidgetDefinitionOf<WidgetType::Instance>
{
public:
    bool Load(sLoadContext& context) override;
    /// The template's instance with this record's name and position; null when the template is missing.
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    std::string templateName;
};

class CustomDefinition final : public WidgetDefinitionOf<WidgetType::Custom>
{
public:
    bool Load(sLoadContext& /*context*/) override { return true; }
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;
};

class ScrollListDefinition final : public WidgetDefinitionOf<WidgetType::ScrollList>
{
public:
    enum class Orientation : std::uint32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    enum class ScrollMode : std::uint32_t
    {
        Stepwise = 0,
        Free = 1,
        /// Every other value: stepwise, without the eased animation.
    };

    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    NavigationRecord navigation;
    Orientation orientation = Orientation::Horizontal;
    std::uint32_t rows = 0;
    ScrollMode scrollMode = ScrollMode::Stepwise; ///< As stored.
    float scrollFrames = 0.0f;                    ///< Frames of one step; never 0.
    float scrollGain = 0.0f;
    std::uint32_t startRow = 0;
    std::uint32_t endRow = 0;
    std::uint32_t minCursorRow = 0;
    std::uint32_t maxCursorRow = 0;
    std::string itemTemplate;
    float itemSpacing = 0.0f;
    float itemWidth = 0.0f;
    float itemHeight = 0.0f;
    std::string backgroundImage;
    Colour32 backgroundColour;
    std::string focusedBackgroundImage; ///< Empty: the background image serves.
    Colour32 focusedBackgroundColour;
    bool backgroundFillsList = false;
    std::string navigateSound; ///< Empty: "navigate".

    float itemPitch = 0.0f; ///< Item length along the list plus the spacing.
    float scrollSpeed = 0.0f;
    WidgetTextureMap textures; ///< The two background images, by their names.

private:
    /// Forces the row fields into order, as unsigned numbers.
    void OrderRows();
};

class GridDefinition final : public WidgetDefinitionOf<WidgetType::Grid>
{
public:
    bool Load(sLoadContext& context) override;
    std::unique_ptr<WidgetInstance> Instantiate(Screen& screen) const override;

    NavigationRecord navigation;
    std::uint32_t columns = 0; ///< 0: no layout.
    bool wrap = false;         ///< Moves wrap round rows and columns.
    std::string itemTemplate;
    float columnGap = 0.0f;
    float rowGap = 0.0f;
    std::array<float, 2> unused{}; ///< Stored, never read again.
};

} // namespace UI
