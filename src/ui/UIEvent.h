#pragma once

#include "input/InputEvent.h"

#include <cstdint>
#include <string>

namespace UI
{

class WidgetDrawContext;

/// "No index" in every list-like widget.
inline constexpr std::int32_t kNoIndex = -11;

/// The kinds are stored in the event; 6 and 7 are not used.
enum class UIEventKind : std::uint32_t
{
    Activated = 1,
    Deactivated = 2,
    ScreenUpdate = 3,
    Command = 4,
    ButtonClicked = 5,
    ValueChanged = 8,
    ListScroll = 9,
    ListSelect = 10,
    GridSelect = 11,
    MovieStopped = 12,
    MoviePaused = 13,
    CustomDraw = 14,
    RawInput = 15,
    FocusLost = 16,
    FocusGained = 17,
};

/// What screens and widget instances tell their listeners. It is built on the sender's stack and lives for one
/// dispatch: listeners copy what they keep. The kinds with a payload have a class each; a listener casts by `kind`.
struct UIEvent
{
    explicit UIEvent(UIEventKind kind, std::uint32_t source = 0) : source(source), kind(kind) {}
    UIEvent(const UIEvent&) = default;
    UIEvent& operator=(const UIEvent&) = default;
    virtual ~UIEvent() = default;

    std::uint32_t source; ///< The instance's id for the focus events, else 0.
    UIEventKind kind;
};

struct UIEvent_ScreenUpdate : UIEvent
{
    explicit UIEvent_ScreenUpdate(float dt) : UIEvent(UIEventKind::ScreenUpdate), dt(dt) {}
    float dt; ///< Seconds.
};

struct UIEvent_Command : UIEvent
{
    explicit UIEvent_Command(std::string text) : UIEvent(UIEventKind::Command), text(std::move(text)) {}
    std::string text;
};

struct UIEvent_ButtonClicked : UIEvent
{
    explicit UIEvent_ButtonClicked(const Input::sInputEvent& input) : UIEvent(UIEventKind::ButtonClicked), input(input)
    {
    }
    Input::sInputEvent input; ///< What clicked.
};

struct UIEvent_ValueChanged : UIEvent
{
    UIEvent_ValueChanged(float oldValue, float newValue, std::int32_t slot)
        : UIEvent(UIEventKind::ValueChanged), oldValue(oldValue), newValue(newValue), slot(slot)
    {
    }
    float oldValue;
    float newValue;
    std::int32_t slot; ///< The selection slot that moved, from a grid; -1 from the other kinds.
};

struct UIEvent_ListScroll : UIEvent
{
    UIEvent_ListScroll(std::int32_t previous, std::int32_t selected, std::int32_t before, std::int32_t after,
                       std::int32_t slot)
        : UIEvent(UIEventKind::ListScroll), previous(previous), selected(selected), before(before), after(after),
          slot(slot)
    {
    }
    std::int32_t previous; ///< The selected index before the move.
    std::int32_t selected;
    std::int32_t before; ///< The index before the new one, or `kNoIndex`.
    std::int32_t after;  ///< The index after it, or `kNoIndex`.
    std::int32_t slot;   ///< -1 when set through a handle.
};

struct UIEvent_ListSelect : UIEvent
{
    UIEvent_ListSelect(std::int32_t index, const Input::sInputEvent& input)
        : UIEvent(UIEventKind::ListSelect), index(index), input(input)
    {
    }
    std::int32_t index;
    Input::sInputEvent input;
};

struct UIEvent_GridSelect : UIEvent
{
    UIEvent_GridSelect(std::int32_t index, const Input::sInputEvent& input)
        : UIEvent(UIEventKind::GridSelect), index(index), input(input)
    {
    }
    std::int32_t index;
    Input::sInputEvent input;
};

struct UIEvent_MovieStopped : UIEvent
{
    UIEvent_MovieStopped() : UIEvent(UIEventKind::MovieStopped) {}
};

struct UIEvent_MoviePaused : UIEvent
{
    explicit UIEvent_MoviePaused(bool paused) : UIEvent(UIEventKind::MoviePaused), paused(paused) {}
    bool paused; ///< False when it resumed.
};

struct UIEvent_CustomDraw : UIEvent
{
    explicit UIEvent_CustomDraw(WidgetDrawContext& context) : UIEvent(UIEventKind::CustomDraw), context(&context) {}
    WidgetDrawContext* context; ///< Of the render in progress.
};

struct UIEvent_RawInput : UIEvent
{
    explicit UIEvent_RawInput(const Input::sInputEvent& input) : UIEvent(UIEventKind::RawInput), input(input) {}
    Input::sInputEvent input;
};

struct UIEvent_FocusLost : UIEvent
{
    explicit UIEvent_FocusLost(std::uint32_t instanceId) : UIEvent(UIEventKind::FocusLost, instanceId) {}
};

struct UIEvent_FocusGained : UIEvent
{
    explicit UIEvent_FocusGained(std::uint32_t instanceId) : UIEvent(UIEventKind::FocusGained, instanceId) {}
};

/// Anything that takes UI events.
class UIEventListener
{
public:
    UIEventListener() = default;
    UIEventListener(const UIEventListener&) = delete;
    UIEventListener& operator=(const UIEventListener&) = delete;
    virtual ~UIEventListener() = default;

    /// True when the listener handled the event, which then goes no further.
    virtual bool HandleEvent(const UIEvent& event) = 0;
};

} // namespace UI
