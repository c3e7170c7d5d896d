#pragma once

#include "ui/Screen.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetInstance.h"

#include <cstdint>

namespace UI
{

class DuloScreenDef;

/// The live screen of a layout file: its root instances, the focus, the activation states, input routing, binding
/// by path and drawing.
class DuloScreen final : public Screen
{
public:
    enum class State : std::uint32_t
    {
        Inactive = 0,
        Activating = 1,
        Active = 2,
        Deactivating = 3,
    };

    explicit DuloScreen(const DuloScreenDef& definition);
    ~DuloScreen() override;

    void Activate() override;
    bool IsActive() const override;
    void Deactivate() override;
    void Update(float dt) override;
    void Render(float frameTime, const Replay::sReplayPacket* packet) override;
    bool OnRawInput(const sInputRecord& record) override;
    WidgetInstance* CreateWidget(const sWidgetBindRequest& request) override;
    void RemoveWidget(WidgetInstance& instance) override;
    WidgetInstance* GetFocus() const override { return focus; }
    void SetFocus(WidgetInstance* instance) override;
    void SetRect(const sScreenRect& value) override { rect = value; }
    sScreenRect GetRect() const override { return rect; }
    Matrix4 GetViewTransform() const override { return view; }
    void SetViewTransform(const Matrix4& matrix) override { view = matrix; }
    Matrix4 GetProjection() const override { return projection; }
    void SetProjection(const Matrix4& matrix) override { projection = matrix; }
    void SetTint(Colour32 tint) override { context.tint = tint; }
    void SetButtonGlyphSource(const GlyphSource* source) override;
    void SetLabelGlyphSource(const GlyphSource* source) override;
    void OverrideButtonGlyphSource(const GlyphSource* source) override;
    void OverrideLabelGlyphSource(const GlyphSource* source) override;
    void ResetItems() override;
    void CancelInput() override;
    void ForgetWidget(const WidgetInstance& instance) override;

    /// Moves the focus to the next enabled, visible neighbour in that direction; true when it moved.
    bool Navigate(Direction direction);

    State GetState() const { return state; }
    WidgetList& GetRoots() { return roots; }
    const DuloScreenDef& GetLayout() const;
    /// Adds a root instance.
    void AddRoot(std::unique_ptr<WidgetInstance> instance);

private:
    void ChangeState(State next, UIEventKind announce);
    void RefreshGlyphSources();

    sScreenRect rect;
    Matrix4 view;
    Matrix4 projection;
    State state = State::Inactive;
    WidgetList roots;
    WidgetInstance* focus = nullptr;
    WidgetDrawContext context;
    const GlyphSource* buttonGlyphs = nullptr;
    const GlyphSource* labelGlyphs = nullptr;
    const GlyphSource* buttonGlyphsOverride = nullptr;
    const GlyphSource* labelGlyphsOverride = nullptr;
};

/// Looks a dotted path up: each element among the children of the one before, or in the same list when that has
/// none. The instance, or null; `container` becomes the child list of the deepest instance found that has one.
WidgetInstance* FindWidgetByPath(std::string_view path, WidgetList& list, WidgetList*& container);

} // namespace UI
