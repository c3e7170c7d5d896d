#pragma once

#include "ui/InputRecord.h"
#include "ui/ListenerList.h"
#include "util/Colour.h"
#include "util/Matrix4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BinaryReader;

namespace Input
{
class ControllerInterface;
}

namespace Replay
{
struct sReplayPacket;
}

namespace UI
{

class cScreenManager;
class Screen;
class WidgetDefinition;
class WidgetInstance;

/// Gives the text renderer the pictures of buttons for the control tokens of a text.
using GlyphSource = Input::ControllerInterface;

/// x, y, width and height.
struct sScreenRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const sScreenRect&) const = default;
};

/// What a widget handle asks of a screen when it binds.
struct sWidgetBindRequest
{
    std::uint32_t expectedType = 0; ///< A widget type id; 0 takes any kind.
    const char* path = nullptr;     ///< Dotted instance names; null is refused.
    const char* templateName = nullptr;
    const WidgetDefinition* templateDefinition = nullptr;
    WidgetInstance* parent = nullptr; ///< The path is then looked up among its children.
    Screen* screen = nullptr;         ///< Whose `CreateWidget` the handle calls.
};

/// A loaded layout: the screen manager's resource, shared by every screen made from it.
class ScreenDef
{
public:
    ScreenDef(cScreenManager* manager, std::string name) : manager(manager), name(std::move(name)) {}
    ScreenDef(const ScreenDef&) = delete;
    ScreenDef& operator=(const ScreenDef&) = delete;
    virtual ~ScreenDef() = default;

    /// A new live screen, or null.
    virtual std::unique_ptr<Screen> Instantiate() = 0;
    /// Fills the definition from a file in memory. False when the file is refused.
    virtual bool Load(BinaryReader& reader) = 0;

    /// Reads "ui/<name>" into a layout definition; null when the file cannot be read.
    static std::unique_ptr<ScreenDef> LoadScreen(std::string_view name, cScreenManager& manager);

    /// Null for a null definition.
    cScreenManager* GetManager() const { return manager; }
    /// The file name it was loaded under; the resource key is its hash.
    const std::string& GetName() const { return name; }

private:
    cScreenManager* manager;
    std::string name;
};

/// A live screen. Ids come from one counter shared by every kind, starting at 1000.
class Screen
{
public:
    explicit Screen(const ScreenDef& definition);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;
    virtual void Deactivate() = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(float frameTime, const Replay::sReplayPacket* packet) = 0;
    virtual bool OnRawInput(const sInputRecord& record) = 0;
    /// Binds a handle's request to an instance, or null (logged).
    virtual WidgetInstance* CreateWidget(const sWidgetBindRequest& request) = 0;
    /// Drops one binding; a template-made instance goes with its last.
    virtual void RemoveWidget(WidgetInstance& instance) = 0;
    virtual WidgetInstance* GetFocus() const = 0;
    /// The old focus hears FocusLost and the new one FocusGained, even when they are the same.
    virtual void SetFocus(WidgetInstance* instance) = 0;
    virtual void SetRect(const sScreenRect& rect) = 0;
    virtual sScreenRect GetRect() const = 0;
    virtual Matrix4 GetViewTransform() const { return {}; }
    virtual void SetViewTransform(const Matrix4& /*view*/) {}
    virtual Matrix4 GetProjection() const { return {}; }
    virtual void SetProjection(const Matrix4& /*projection*/) {}
    /// Every widget colour is multiplied by it.
    virtual void SetTint(Colour32 /*tint*/) {}
    virtual void SetButtonGlyphSource(const GlyphSource* /*source*/) {}
    virtual void SetLabelGlyphSource(const GlyphSource* /*source*/) {}
    /// Null returns to the base source.
    virtual void OverrideButtonGlyphSource(const GlyphSource* /*source*/) {}
    virtual void OverrideLabelGlyphSource(const GlyphSource* /*source*/) {}
    virtual void ResetItems() = 0;
    /// Drops transient pressed states.
    virtual void CancelInput() = 0;
    /// An instance of this screen is being deleted: the screen lets go of it without telling anyone.
    virtual void ForgetWidget(const WidgetInstance& /*instance*/) {}

    /// `Update`, then ScreenUpdate to the listeners.
    void SendScreenUpdate(float dt);
    /// Offers input to the listeners, then to the screen's own widgets. True when it goes no further down.
    bool HandleRawInput(const sInputRecord& record);
    /// Overrides both glyph sources at once; null returns to the base sources.
    void SetControllerOverride(const GlyphSource* source);

    const ScreenDef& GetDefinition() const { return definition; }
    std::uint32_t GetId() const { return id; }
    bool IsVisible() const { return visible; }
    void SetVisible(bool show) { visible = show; }
    ListenerList& GetListeners() { return listeners; }
    /// Bit (slot mod 32) set: input from that device slot is not offered.
    std::uint32_t GetIgnoredControllers() const { return ignoredControllers; }
    void SetIgnoredControllers(std::uint32_t mask) { ignoredControllers = mask; }
    /// Modal: input that reaches the screen never reaches one below, handled or not.
    bool IsModal() const { return inputMode == InputMode::Modal; }
    void SetModal(bool modal) { inputMode = modal ? InputMode::Modal : InputMode::PassThrough; }
    /// Orders the active screens; above 0 a screen survives `DeactivateAll`.
    std::int32_t GetLayer() const { return layer; }
    void SetLayer(std::int32_t value) { layer = value; }

private:
    enum class InputMode : std::int32_t
    {
        PassThrough = 0,
        Modal = 1,
    };

    const ScreenDef& definition;
    std::uint32_t id;
    bool visible = true;
    ListenerList listeners;
    std::uint32_t ignoredControllers = 0;
    InputMode inputMode = InputMode::Modal;
    std::int32_t layer = 0;
};

/// Stands in for a layout that cannot be loaded.
class NullScreenDef final : public ScreenDef
{
public:
    explicit NullScreenDef(std::string name) : ScreenDef(nullptr, std::move(name)) {}

    std::unique_ptr<Screen> Instantiate() override;
    bool Load(BinaryReader& /*reader*/) override { return true; }
};

/// Never active, so it leaves the active list at the first update and never takes input; nothing binds to it.
class NullScreen final : public Screen
{
public:
    using Screen::Screen;

    void Activate() override {}
    bool IsActive() const override { return false; }
    void Deactivate() override {}
    void Update(float /*dt*/) override {}
    void Render(float /*frameTime*/, const Replay::sReplayPacket* /*packet*/) override {}
    bool OnRawInput(const sInputRecord& /*record*/) override { return false; }
    WidgetInstance* CreateWidget(const sWidgetBindRequest& /*request*/) override { return nullptr; }
    void RemoveWidget(WidgetInstance& /*instance*/) override {}
    WidgetInstance* GetFocus() const override { return nullptr; }
    void SetFocus(WidgetInstance* /*instance*/) override {}
    void SetRect(const sScreenRect& /*rect*/) override {}
    sScreenRect GetRect() const override { return {}; }
    void ResetItems() override {}
    void CancelInput() override {}
};

} // namespace UI
