#include "screens/frontend/FrontEndStage.h"

#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "resources/BitmapFontManager.h"
#include "support/Folders.h"
#include "support/screens/HostInput.h"
#include "ui/DuloScreen.h"
#include "util/FileSystem.h"
#include "util/Message.h"
#include "util/StartupOptions.h"

#include <stdexcept>

FrontEndStage::FrontEndStage(Data data)
{
    // Before the device starts, so that the game's shaders and textures are the ones drawn with.
    if (data == Data::Game)
        Util::MountFS("/", BuiltDataFolder());
    graphics.emplace(files);
    localization.emplace();
    StartupOptions().noController = true;
    input.emplace(bus);
    host.emplace(*input, static_cast<UI::SoundInterface*>(this));
}

FrontEndStage::~FrontEndStage()
{
    host.reset();
    input.reset();
    localization.reset();
    graphics.reset();
    StartupOptions().noController = false;
}

void FrontEndStage::LoadGlyphFonts()
{
    for (const char* font : {"mousekeyboard", "xinput"})
        BitmapFontManager::Instance().LoadFont(font);
}

void FrontEndStage::Send(const Input::sInputEvent& event)
{
    SendInput(*host, event);
}

void FrontEndStage::Key(Input::EventKind kind, Input::KeyId key)
{
    Send(KeyboardEvent(kind, key));
}

void FrontEndStage::TapKey(Input::KeyId key)
{
    Key(Input::EventKind::KeyPress, key);
    Key(Input::EventKind::KeyRelease, key);
}

void FrontEndStage::Pad(Input::EventKind kind, Platform::PadKey key)
{
    Send({.kind = kind, .user = 0, .slot = 0, .key = std::uint32_t(key)});
}

void FrontEndStage::TapPad(Platform::PadKey key)
{
    Pad(Input::EventKind::PadPress, key);
    Pad(Input::EventKind::PadRelease, key);
}

void FrontEndStage::Pointer(Input::EventKind kind, Vect2 at)
{
    Send({.kind = kind,
          .user = 0,
          .slot = Input::kKeyboardSlot,
          .key = std::uint32_t(Platform::MouseButton::Left),
          .pointerX = int(at.x * 1280.0f),
          .pointerY = int((1.0f - at.y) * 720.0f)});
}

void FrontEndStage::Update(float dt)
{
    host->Update(dt);
}

Picture FrontEndStage::Draw(float dt)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    host->Render(dt, nullptr);
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}

UI::WidgetInstance& FrontEndStage::Find(const UI::Form& form, const char* path)
{
    auto& screen = dynamic_cast<UI::DuloScreen&>(*form.GetScreen());
    UI::WidgetList* container = nullptr;
    UI::WidgetInstance* found = UI::FindWidgetByPath(path, screen.GetRoots(), container);
    if (!found)
        throw std::runtime_error(std::string("no widget ") + path);
    return *found;
}

bool FrontEndStage::IsFocused(const UI::Form& form, const char* path)
{
    return form.GetScreen()->GetFocus() == &Find(form, path);
}

bool FrontEndStage::NothingFocused(const UI::Form& form)
{
    return form.GetScreen()->GetFocus() == nullptr;
}

Input::sInputEvent FrontEndStage::RandomEvent(std::mt19937& random)
{
    const auto pick = [&](std::uint32_t below) {
        return std::uniform_int_distribution<std::uint32_t>(0, below)(random);
    };
    return {.kind = Input::EventKind(pick(12)),
            .user = std::int32_t(pick(4)) - 1,
            .slot = pick(6),
            .key = pick(100),
            .pointerX = std::int32_t(pick(1400)) - 60,
            .pointerY = std::int32_t(pick(800)) - 40};
}
