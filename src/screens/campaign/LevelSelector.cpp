#include "screens/campaign/LevelSelector.h"

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "rendering/device/Display.h"
#include "resources/VirtualTexture.h"
#include "screens/campaign/TovakUIConfig.h"
#include "ui/Form.h"
#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Input::EventKind;
using Platform::PadKey;

namespace
{

Vect2 PictureSize(const Rendering::VirtualTexture* texture)
{
    if (!texture || !texture->texture || texture->texture->levels.empty())
        return {};
    const sTextureLevel& top = texture->texture->levels.front();
    return {float(top.width) / LevelSelector::kReferenceWidth, float(top.height) / LevelSelector::kReferenceHeight};
}

bool IsMove(const Input::sInputEvent& event)
{
    return event.kind == EventKind::PadPress || event.kind == EventKind::PadRepeat ||
           event.kind == EventKind::KeyPress || event.kind == EventKind::KeyRepeat;
}

bool IsPadKey(const Input::sInputEvent& event, std::initializer_list<PadKey> keys)
{
    return Input::IsControllerEvent(event) && std::ranges::find(keys, PadKey(event.key)) != keys.end();
}

bool IsKey(const Input::sInputEvent& event, Input::KeyId key)
{
    return Input::IsKeyboardEvent(event) && Input::KeyId(event.key) == key;
}

} // namespace

LevelSelector::~LevelSelector()
{
    UI::ReleaseTextureMap(textures);
    UI::ReleaseTextureMap(retired);
}

void LevelSelector::Bind(const UI::Form& screen)
{
    if (screen.BindWidget(canvas, "customDrawSelector"))
        canvas.onDraw = [this](UI::WidgetDrawContext& context) { Draw(context); };
}

void LevelSelector::AddWorld(const LocString& name, const std::string& bg, const std::string& fg)
{
    worlds.push_back({name, bg, fg, {}});
    if (currentWorld != -1)
        return;
    currentWorld = 0;
    LoadWorldTextures();
    Relayout();
}

void LevelSelector::AddItem(sItem item)
{
    if (item.world < 0 || std::size_t(item.world) >= worlds.size())
    {
        LogInfo(LogChannel::Game, "LevelSelector: level entry %d names world %d, which has no strip", item.entry,
                item.world);
        return;
    }
    item.onTexture = Load(item.on);
    item.offTexture = Load(item.off);
    item.size = PictureSize(item.onTexture);
    const std::int32_t world = item.world;
    worlds[std::size_t(world)].items.push_back(std::move(item));
    if (world != currentWorld)
        return;
    if (selected == -1)
        selected = 0;
    Relayout();
}

void LevelSelector::SelectEntry(std::int32_t entry)
{
    for (std::size_t w = 0; w < worlds.size(); ++w)
        for (std::size_t i = 0; i < worlds[w].items.size(); ++i)
            if (worlds[w].items[i].entry == entry)
            {
                currentWorld = std::int32_t(w);
                selected = std::int32_t(i);
                LoadWorldTextures();
                Relayout();
                return;
            }
}

const LevelSelector::sWorld* LevelSelector::GetCurrentWorld() const
{
    return currentWorld >= 0 && std::size_t(currentWorld) < worlds.size() ? &worlds[std::size_t(currentWorld)]
                                                                          : nullptr;
}

std::int32_t LevelSelector::GetSelectedEntry() const
{
    const sWorld* world = GetCurrentWorld();
    if (!world || selected < 0 || std::size_t(selected) >= world->items.size())
        return -1;
    return world->items[std::size_t(selected)].entry;
}

void LevelSelector::Clear()
{
    bgTexture = fgTexture = nullptr;
    UI::ReleaseTextureMap(retired);
    retired.textures = std::exchange(textures.textures, {});
    currentWorld = selected = -1;
    worlds.clear();
    totalWidth = 0.0f;
}

void LevelSelector::LoadWorldTextures()
{
    const sWorld* world = GetCurrentWorld();
    bgTexture = world ? Load(world->bg) : nullptr;
    fgTexture = world ? Load(world->fg) : nullptr;
}

/// Takes the picture back from the old strip when it had it.
const Rendering::VirtualTexture* LevelSelector::Load(const std::string& name)
{
    if (auto kept = retired.textures.extract(cHashedString(name)))
        textures.textures.insert(std::move(kept));
    return UI::GetOrLoadTexture(name, textures);
}

/// The total width of the current world's strip, and the scroll aimed anew.
void LevelSelector::Relayout()
{
    totalWidth = 0.0f;
    if (const sWorld* world = GetCurrentWorld())
        for (const sItem& item : world->items)
            totalWidth += item.size.x * kItemStep;
    RetargetScroll();
}

void LevelSelector::RetargetScroll()
{
    scrollStart = scroll;
    scrollRemaining = kScrollTime;
    const sWorld* world = GetCurrentWorld();
    const std::size_t count = world ? world->items.size() : 0;
    if (count == 0)
        scrollTarget = 0.0f;
    else if (count == 1)
        scrollTarget = 0.75f; // Not centred: a lone picture sits where the data was tuned for it.
    else
        scrollTarget = float(selected) / float(count - 1);
}

/// The scroll follows a logistic curve; its last step leaves it a hair short of the target.
void LevelSelector::Update(float dt)
{
    UI::ReleaseTextureMap(retired);
    if (scrollRemaining > 0.0f)
    {
        const float x = 10.0f * scrollRemaining / kScrollTime - 6.0f;
        const float f = std::clamp(1.0f / (1.0f + std::exp(-x)), 0.0f, 1.0f);
        scroll = (1.0f - f) * scrollTarget + f * scrollStart;
        scrollRemaining -= dt;
    }
    if (doubleClickTimer > 0.0f)
        doubleClickTimer = std::max(doubleClickTimer - dt, 0.0f);
}

void LevelSelector::Select(std::int32_t index)
{
    const std::int32_t old = std::exchange(selected, index);
    RetargetScroll();
    Play("navigate");
    if (onSelectionChanged)
        onSelectionChanged(old, index);
}

void LevelSelector::Play(const char* sound) const
{
    canvas.PlaySound(cHashedString(sound));
}

bool LevelSelector::HandleInput(const Input::sInputEvent& event)
{
    if (event.kind == EventKind::PointerPress && event.key == std::uint32_t(Platform::MouseButton::Left))
        return OnPointerPress(event);
    if (!IsMove(event))
        return false;
    if (IsPadKey(event, {PadKey::DpadRight, PadKey::StickRight}) || IsKey(event, Input::KeyId::Right))
        MoveSelection(Direction::Next);
    else if (IsPadKey(event, {PadKey::DpadLeft, PadKey::StickLeft}) || IsKey(event, Input::KeyId::Left))
        MoveSelection(Direction::Previous);
    else if (IsPadKey(event, {PadKey::RightShoulder}) || IsKey(event, Input::KeyId::PageDown))
        ChangeWorld(Direction::Next);
    else if (IsPadKey(event, {PadKey::LeftShoulder}) || IsKey(event, Input::KeyId::PageUp))
        ChangeWorld(Direction::Previous);
    else
        return false;
    return true;
}

bool LevelSelector::OnPointerPress(const Input::sInputEvent& event)
{
    const Vect2 point = FGraphics::WindowToViewport(event.pointerX, event.pointerY);
    const std::int32_t hit = HitTest(point);
    LogInfo(LogChannel::Game, "LevelSelectScreen MouseDown (%d, %d)|(%.02f, %.02f) = %d", event.pointerX,
            event.pointerY, double(point.x), double(point.y), hit);
    const sWorld* world = GetCurrentWorld();
    if (!world || hit < 0 || std::size_t(hit) >= world->items.size())
        return false;
    if (world->items[std::size_t(hit)].locked)
        Play("navigate_fail");
    else if (hit != selected)
        Select(hit);
    else if (doubleClickTimer > 0.0f)
    {
        Play("buttonclick");
        if (onItemActivated)
            onItemActivated(selected, hit);
    }
    else
    {
        doubleClickTimer = UI::TovakUIConfig::Exists() ? UI::TovakUIConfig::Instance().general.doubleClickDelay : 0.0f;
        Play("navigate");
    }
    return true;
}

/// Moving left never checks the lock: a locked picture before the selection can be selected, not started.
void LevelSelector::MoveSelection(Direction direction)
{
    doubleClickTimer = 0.0f;
    const sWorld* world = GetCurrentWorld();
    if (!world)
        return Play("navigate_fail");
    const std::int32_t count = std::int32_t(world->items.size());
    if (direction == Direction::Previous)
        return selected > 0 ? Select(selected - 1) : ChangeWorld(Direction::Previous);
    if (selected >= count - 1)
        ChangeWorld(Direction::Next);
    else if (world->items[std::size_t(selected) + 1].locked)
        Play("navigate_fail");
    else
        Select(selected + 1);
}

void LevelSelector::ChangeWorld(Direction direction)
{
    doubleClickTimer = 0.0f;
    const bool next = direction == Direction::Next;
    const bool canMove = next ? currentWorld >= 0 && std::size_t(currentWorld) + 1 < worlds.size() : currentWorld > 0;
    if (!canMove)
        return Play("navigate_fail");
    currentWorld += next ? 1 : -1;
    const std::int32_t count = std::int32_t(worlds[std::size_t(currentWorld)].items.size());
    // An empty world selects nothing.
    selected = next ? (count > 0 ? 0 : -1) : count - 1;
    scroll = next ? kNextWorldScroll : kPreviousWorldScroll;
    LoadWorldTextures();
    Relayout();
    Play("navigate");
    if (onWorldChanged)
        onWorldChanged(currentWorld, selected);
}
