#pragma once

#include "screens/campaign/TextureMap.h"
#include "ui/widgets/Custom.h"
#include "util/LocString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Input
{
struct sInputEvent;
}

namespace Rendering
{
struct VirtualTexture;
}

namespace UI
{
class Form;
class WidgetDrawContext;
} // namespace UI

/// The strip of level pictures of the level select: one world at a time over the world's background and
/// foreground, which pan with the selection. It eases its scroll, picks with the mouse (a second click on the
/// selected picture within the double-click delay activates it) and moves across levels and worlds with the pad
/// and keys. Without any world it draws, picks and moves nothing.
class LevelSelector
{
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    static constexpr float kItemStep = 0.75f; ///< Of an item's width: neighbours overlap by a quarter.
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kScrollTime = 0.75f; ///< Seconds.
    static constexpr float kNextWorldScroll = -1.0f;
    static constexpr float kPreviousWorldScroll = 2.0f;

    struct sItem
    {
        std::int32_t entry = -1; ///< The screen's level entry.
        std::int32_t world = 0;
        bool locked = false;
        std::string on;  ///< Shown while selected.
        std::string off; ///< Shown otherwise, and black while locked.
        const Rendering::VirtualTexture* onTexture = nullptr;
        const Rendering::VirtualTexture* offTexture = nullptr;
        Vect2 size; ///< Screen units, from the "on" picture.
    };

    struct sWorld
    {
        LocString name;
        std::string bg;
        std::string fg;
        std::vector<sItem> items;
    };

    enum class Direction
    {
        Previous,
        Next,
    };

    std::function<void(std::int32_t world, std::int32_t item)> onWorldChanged;
    std::function<void(std::int32_t oldItem, std::int32_t newItem)> onSelectionChanged;
    std::function<void(std::int32_t oldItem, std::int32_t newItem)> onItemActivated;

    LevelSelector() = default;
    LevelSelector(const LevelSelector&) = delete;
    LevelSelector& operator=(const LevelSelector&) = delete;
    ~LevelSelector();

    void Bind(const UI::Form& screen);
    void AddWorld(const LocString& name, const std::string& bg, const std::string& fg);
    /// An item of a world that was not added is left out, with a log line.
    void AddItem(sItem item);
    /// Makes the entry's world current and selects it, without a sound or a callback.
    void SelectEntry(std::int32_t entry);
    /// -1 without a selection.
    std::int32_t GetSelectedEntry() const;
    void ChangeWorld(Direction direction);
    bool HandleInput(const Input::sInputEvent& event);
    void Update(float dt);
    /// Forgets every world. The pictures stay loaded until the next update, so that a strip rebuilt at once finds
    /// those it shares with the old one without loading them again.
    void Clear();

    /// The index of the item under the point, or -1.
    std::int32_t HitTest(Vect2 point) const;

    const std::vector<sWorld>& GetWorlds() const { return worlds; }
    const sWorld* GetCurrentWorld() const;
    std::int32_t GetCurrentWorldIndex() const { return currentWorld; }
    std::int32_t GetSelectedItem() const { return selected; }
    float GetScroll() const { return scroll; }
    float GetScrollTarget() const { return scrollTarget; }
    float GetTotalWidth() const { return totalWidth; }
    float GetDoubleClickTimer() const { return doubleClickTimer; }

private:
    void Draw(UI::WidgetDrawContext& context);
    void DrawLayer(UI::WidgetDrawContext& context, const Rendering::VirtualTexture* layer, float at) const;
    void DrawItem(UI::WidgetDrawContext& context, const sItem& item, Vect2 centre, bool isSelected) const;
    void LoadWorldTextures();
    void Relayout();
    void RetargetScroll();
    float ParallaxFactor() const;
    float GetStripOrigin() const;
    Vect2 ItemCentre(std::int32_t index, float origin) const;
    void MoveSelection(Direction direction);
    void Select(std::int32_t index);
    bool OnPointerPress(const Input::sInputEvent& event);
    void Play(const char* sound) const;
    const Rendering::VirtualTexture* Load(const std::string& name);

    UI::Custom canvas;
    UI::TextureMap textures;
    UI::TextureMap retired; ///< The pictures of the strip before the last `Clear`.
    const Rendering::VirtualTexture* bgTexture = nullptr;
    const Rendering::VirtualTexture* fgTexture = nullptr;
    float scroll = 0.0f;
    float scrollTarget = 0.0f;
    float scrollStart = 0.0f;
    float scrollRemaining = 0.0f;
    float totalWidth = 0.0f;
    std::vector<sWorld> worlds;
    std::int32_t currentWorld = -1;
    std::int32_t selected = -1;
    float doubleClickTimer = 0.0f;
};
