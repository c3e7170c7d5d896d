#include "game/campaignrun/CampaignRunParts.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/frontend/ControlsScreen.h"
#include "support/gpu/Picture.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

CampaignRun::CampaignRun(const std::filesystem::path& earlier) : parts(std::make_unique<sParts>(earlier))
{
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, ReferenceResource<cSoundAssetManager>);
    Presentation::SetMovieWidgetReader(ReadCinematicMovieWidget);
    Require(parts->config.Load() && parts->boot.Run() == JobResult::Ok, "The boot", parts->log);
    parts->host.MakeGlobalScreens();
    parts->host.MakeFrontEndScreens();
    OpenProfile();
}

CampaignRun::~CampaignRun()
{
    pilot.reset();
    parts->host.OnPlayEnded();
    parts->stage.reset();
    parts->flow.game = nullptr;
    parts->game.reset();
    parts->host.DestroyScreens();
    parts->level.reset();
    parts->choreographer.reset();
    parts->select.reset();
    parts->help.reset();
    Leaderboards::Clear();
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, nullptr);
    Presentation::SetMovieWidgetReader(nullptr);
}

/// As the intro, the title and the campaign menu do on the way in: the stored settings read and their bindings put
/// in force, then the first player's progress, or a fresh record.
void CampaignRun::OpenProfile()
{
    ProfileSettings settings;
    if (parts->profiles.LoadSettings() == SaveFiles::LoadResult::Success && parts->profiles.GetSettings(settings))
        parts->input.SetKeyboardBindings(settings.bindings);
    parts->flow.activeUser = kUser;
    parts->profiles.EnableStorage(kUser);
    if (parts->profiles.LoadSaveData(kUser) == SaveFiles::LoadResult::Missing)
        parts->profiles.DiscardSaveData(kUser);
    parts->flow.bus.Dispatch();
}

void CampaignRun::Frame()
{
    parts->flow.bus.Dispatch();
    parts->online.Update();
    parts->host.Update(kFrame);
    parts->sound.Update(kFrame, kViewport * 0.5f, kViewport * 0.5f);
    Services::RunCallbacks();
}

bool CampaignRun::FramesUntil(const std::function<bool()>& done, int frames)
{
    for (int frame = 0; frame < frames && !done(); ++frame)
        Frame();
    return done();
}

bool CampaignRun::DrawnFramesUntil(const std::function<bool()>& done)
{
    constexpr float kSlowFrame = 0.1f;
    for (int frame = 0; frame < 10 * 30 && !done(); ++frame)
    {
        Frame();
        FGraphics::BeginFrame();
        parts->host.Render(kSlowFrame, nullptr);
        FGraphics::EndFrame();
    }
    return done();
}

void CampaignRun::Send(const Input::sInputEvent& event)
{
    sMessage message(MessageType::InputEvent);
    message.SetPayload(event);
    parts->host.OnMessage(message);
}

void CampaignRun::TapKey(Input::KeyId key)
{
    Send({.kind = Input::EventKind::KeyPress, .user = kUser, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)});
    Send(
        {.kind = Input::EventKind::KeyRelease, .user = kUser, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)});
    Frame();
}

void CampaignRun::Click(const UI::Form& form, const char* path)
{
    auto* screen = dynamic_cast<UI::DuloScreen*>(form.GetScreen());
    UI::WidgetList* container = nullptr;
    const UI::WidgetInstance* widget = screen ? UI::FindWidgetByPath(path, screen->GetRoots(), container) : nullptr;
    if (!widget)
        throw std::runtime_error(std::string("no widget ") + path);
    const Vect2 at = widget->GetAbsolutePosition();
    for (const Input::EventKind kind :
         {Input::EventKind::PointerMove, Input::EventKind::PointerPress, Input::EventKind::PointerRelease})
        Send({.kind = kind,
              .user = kUser,
              .slot = Input::kKeyboardSlot,
              .key = std::uint32_t(Platform::MouseButton::Left),
              .pointerX = int(at.x * kViewport.x),
              .pointerY = int((1.0f - at.y) * kViewport.y)});
    Frame();
}

std::wstring CampaignRun::Text(const UI::Form& form, const char* path)
{
    auto* screen = dynamic_cast<UI::DuloScreen*>(form.GetScreen());
    UI::WidgetList* container = nullptr;
    auto* label =
        screen ? dynamic_cast<UI::DuloLabel*>(UI::FindWidgetByPath(path, screen->GetRoots(), container)) : nullptr;
    if (!label)
        throw std::runtime_error(std::string("no label ") + path);
    return label->GetText().c_str();
}

void CampaignRun::Press(const UI::Form& form, const char* path)
{
    auto* screen = dynamic_cast<UI::DuloScreen*>(form.GetScreen());
    UI::WidgetList* container = nullptr;
    auto* button =
        screen ? dynamic_cast<UI::DuloButton*>(UI::FindWidgetByPath(path, screen->GetRoots(), container)) : nullptr;
    if (!button)
        throw std::runtime_error(std::string("no button ") + path);
    button->Click({.kind = Input::EventKind::KeyRelease,
                   .user = kUser,
                   .slot = Input::kKeyboardSlot,
                   .key = std::uint32_t(Input::KeyId::Enter)});
    Frame();
}

Picture CampaignRun::DrawScreens() const
{
    FGraphics::BeginFrame();
    FGraphics::Clear(Colour32{0, 0, 0, 255});
    parts->host.Render(kFrame, nullptr);
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}

bool CampaignRun::IsActive(const UI::Form& form) const
{
    return form.IsScreenActive();
}

Pilot& CampaignRun::Player()
{
    return pilot.value();
}

FoundryRoute CampaignRun::Foundry()
{
    return FoundryRoute({Player(), [this](std::string_view name) -> Sim::cGameItem& { return Item(name); },
                         [this] { SkipTheCinematic(); }, [this] { return Game().HasEnded(); }});
}

CountingHouseRoute CampaignRun::CountingHouse()
{
    return CountingHouseRoute({Player(), [this](std::string_view name) -> Sim::cGameItem& { return Item(name); },
                               [this] { SkipTheCinematic(); }, [this] { return Game().HasEnded(); }});
}

LocalGame& CampaignRun::Game() const
{
    return parts->game.value();
}

Sim::cSimulation& CampaignRun::Simulation() const
{
    return Game().GetSimulation();
}

Sim::cGameItem& CampaignRun::Item(std::string_view name) const
{
    if (Sim::cGameItem* item = Simulation().GetRegistry().FindByTag(cHashedString(name)))
        return *item;
    throw std::runtime_error("There is no item named " + std::string(name));
}

CampaignPostGameScreen* CampaignRun::Results() const
{
    return dynamic_cast<CampaignPostGameScreen*>(parts->host.GetPostGameScreen());
}

std::vector<std::string> CampaignRun::Errors() const
{
    return ErrorsIn(parts->log);
}

std::vector<std::string> CampaignRun::Missing() const
{
    return MissingIn(parts->log);
}

std::string CampaignRun::Forms() const
{
    std::string forms;
    for (const std::string& line : parts->log.lines)
        if (line.find("ctivat") != std::string::npos)
            forms += line + "\n";
    return forms;
}

void CampaignRun::RebindOnTheControlsScreen(const std::string& slot, Input::KeyId key)
{
    parts->help = std::make_unique<HelpOptionsDialog>(parts->host);
    ControlsScreen& controls = parts->help->GetControls();
    controls.SetController(std::int32_t(Input::kKeyboardSlot));
    parts->host.GetManager().ActivateForm(controls.GetScreenId());
    Frame();
    Click(controls, ("keyboardGroup." + slot).c_str());
    TapKey(key);
    Click(controls, "acceptBtn");
    Require(FramesUntil([&] { return !controls.IsScreenActive(); }, 600), "The controls' accept", parts->log);
}

void CampaignRun::KeepPlayersFolders(const std::filesystem::path& to) const
{
    sInstallation::CopyPlayersFolders(parts->installation.files.Root(), to);
}
