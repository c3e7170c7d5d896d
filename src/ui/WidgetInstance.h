#pragma once

#include "ui/InputRecord.h"
#include "ui/ListenerList.h"
#include "util/AABB.h"
#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Matrix4.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UI
{

class Screen;
class Widget;
class WidgetDefinition;
class WidgetDrawContext;
class WidgetInstance;

using WidgetList = std::vector<std::unique_ptr<WidgetInstance>>;

enum class Direction : std::uint32_t
{
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
};

inline constexpr Colour32 kOpaqueWhite{255, 255, 255, 255};

/// A live widget of a screen, made from a definition. Ids come from one counter starting at 10000.
class WidgetInstance
{
public:
    WidgetInstance(const WidgetDefinition& definition, Screen& screen);
    WidgetInstance(const WidgetInstance&) = delete;
    WidgetInstance& operator=(const WidgetInstance&) = delete;
    /// Unbinds the handles still bound to it and makes its screen forget it.
    virtual ~WidgetInstance();

    /// How many exist, on every screen.
    static std::size_t GetLiveCount() { return liveCount; }

    /// The local box round the position.
    virtual AABB GetBounds() const;
    /// The neighbour's path in that direction; empty for none.
    virtual std::string_view GetNavigationTarget(Direction direction) const;
    /// FocusLost to the listeners; handled.
    virtual bool FocusLost();
    /// FocusGained to the listeners; handled.
    virtual bool FocusGained();
    /// Its screen was activated or deactivated.
    virtual void OnScreenStateChanged() {}
    virtual void Render(WidgetDrawContext& /*context*/) {}
    virtual bool HandleInput(const sInputRecord& /*record*/) { return false; }
    /// Drops transient pressed states.
    virtual void CancelInput() {}
    /// Refills a list-like instance with its default items.
    virtual void ResetItems() {}

    const WidgetDefinition& GetDefinition() const { return definition; }
    Screen& GetScreen() const { return screen; }
    std::uint32_t GetId() const { return id; }
    /// The instance's own name, or its definition's when that is empty.
    const std::string& GetName() const;
    void SetName(std::string text) { name = std::move(text); }
    bool IsMadeFromTemplate() const { return madeFromTemplate; }
    void SetMadeFromTemplate(bool made) { madeFromTemplate = made; }
    std::uint32_t GetBindingCount() const { return bindingCount; }
    void AddBinding() { ++bindingCount; }
    /// The count left.
    std::uint32_t DropBinding();

    bool IsVisible() const { return visible; }
    void SetVisible(bool show) { visible = show; }
    /// A disabled instance takes no input and is passed over by navigation.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable) { enabled = enable; }

    /// Null for kinds without children.
    WidgetList* GetChildren() const { return children; }
    WidgetInstance* GetParent() const { return parent; }
    void SetParent(WidgetInstance* instance) { parent = instance; }

    Vect2 GetPosition() const { return position; }
    void SetPosition(Vect2 value) { position = value; }
    /// Plus the positions of every parent; rotation and scale are not applied.
    Vect2 GetAbsolutePosition() const;
    Vect2 GetSize() const { return size; }
    void SetSize(Vect2 value) { size = value; }
    const Matrix4& GetTransform() const { return transform; }
    void SetTransform(const Matrix4& matrix) { transform = matrix; }
    /// The translation to the position after the transform.
    Matrix4 GetLocalMatrix() const;
    /// The tint that handles set; kinds that draw a plain image multiply it in.
    Colour32 GetColour() const { return colour; }
    void SetColour(Colour32 value) { colour = value; }

    bool IsFocused() const;
    /// Plays the sound that the UI sound table maps to the event name, if any.
    void PlayUISound(cHashedString eventName) const;

    ListenerList& GetListeners() { return listeners; }
    /// The handles bound to the instance, which it unbinds when it goes.
    void AttachHandle(Widget& handle);
    void DetachHandle(const Widget& handle);

protected:
    /// Containers point it at the list they own.
    void SetChildList(WidgetList* list) { children = list; }

private:
    static inline std::atomic<std::size_t> liveCount = 0;

    const WidgetDefinition& definition;
    std::uint32_t bindingCount = 0;
    std::uint32_t id;
    Screen& screen;
    std::string name;
    bool madeFromTemplate = false;
    bool visible;
    bool enabled = true;
    WidgetList* children = nullptr;
    WidgetInstance* parent = nullptr;
    Vect2 position;
    Vect2 size;
    Matrix4 transform;
    Colour32 colour = kOpaqueWhite;
    ListenerList listeners;
    std::vector<Widget*> handles;
};

/// The base of the list-like instances (scroll list, spinner, grid): items made from a template, and a selection
/// for each controller slot 0 to 10 and one for any controller (slot -1).
class ItemContainer : public WidgetInstance
{
public:
    static constexpr std::size_t kSelectionSlots = 12;
    static constexpr std::int32_t kAnySlot = -1;

    ItemContainer(const WidgetDefinition& definition, Screen& screen);

    /// The new item's index, or -1.
    virtual std::int32_t AddItem();
    /// True when the slot's selection moved back by one.
    virtual bool SelectPrevious(std::int32_t slot);
    virtual bool SelectNext(std::int32_t slot);
    /// A new item from the kind's template, or null.
    virtual std::unique_ptr<WidgetInstance> CreateItem() = 0;
    virtual void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot) = 0;

    std::int32_t GetSelection(std::int32_t slot) const;
    /// True when it changed; force repeats an unchanged one.
    bool SetSelection(std::int32_t index, std::int32_t slot, bool force);
    /// Deletes every item and clears every selection.
    void ClearItems();

    const WidgetList& GetItems() const { return items; }
    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(items.size()); }
    /// `kNoIndex` stays; below 0 gives 0; past the end the last, or `kNoIndex` when empty.
    std::int32_t ClampIndex(std::int32_t index) const;

private:
    static std::size_t SlotIndex(std::int32_t slot);
    bool MoveSelection(std::int32_t slot, std::int32_t step);

    WidgetList items;
    std::array<std::int32_t, kSelectionSlots> selections;
};

/// Walks instance trees.
class WidgetVisitor
{
public:
    WidgetVisitor() = default;
    WidgetVisitor(const WidgetVisitor&) = delete;
    WidgetVisitor& operator=(const WidgetVisitor&) = delete;
    virtual ~WidgetVisitor() = default;
    virtual void Visit(WidgetInstance& instance) = 0;
};

/// Tells every instance that its screen was activated or deactivated.
class OnScreenStateChangedVisitor final : public WidgetVisitor
{
public:
    void Visit(WidgetInstance& instance) override { instance.OnScreenStateChanged(); }
};

/// Each instance of the list in order, each before its children.
void VisitWidgets(const WidgetList& list, WidgetVisitor& visitor);
/// The list that holds the instance: the given one, or depth first a child list; null when none does.
WidgetList* FindWidgetList(const WidgetInstance& instance, WidgetList& list);
/// Offers input to an enabled, visible instance with the pointer brought into its frame.
bool DispatchWidgetInput(WidgetInstance& instance, const sInputRecord& record);

} // namespace UI
