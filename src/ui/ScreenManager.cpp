#include "ui/ScreenManager.h"

#include "input/InputThread.h"
#include "util/Log.h"

#include <algorithm>

namespace UI
{
namespace
{

bool HasLayoutExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && name.substr(dot + 1) == "dulo";
}

std::int32_t AsSigned(cHashedString hash)
{
    return static_cast<std::int32_t>(hash.value);
}

} // namespace

cScreenManager::cScreenManager(const sScreenManagerSettings& settings, const Input::cInputThreadPC* input)
    : settings(settings), input(input)
{
    RegisterWidgetKinds(factory);
    SetUpBink();
    LogInfo(LogChannel::UI, "######## Screen Manager initialized! ###########");
    LogInfo(LogChannel::UI, "%s", "");
    sounds = std::make_unique<UISoundTable>(settings.sounds);
    sounds->Load();
    if (input)
        labelGlyphSource = &input->GetCurrentController();
}

cScreenManager::~cScreenManager()
{
    ProcessPendingDestroys();
    LogInfo(LogChannel::UI, "%s", "");
    LogInfo(LogChannel::UI, "######## Screen Manager destroyed! ###########");
    active.clear();
    // Leftover screens go while their definitions are still here.
    while (!screens.empty())
        DestroyScreen(screens.begin()->first);
    ShutDownBink();
    DeleteAll();
}

std::unique_ptr<ScreenDef> cScreenManager::LoadResource(const std::string& name, std::string& path,
                                                        EmptyLoadContext& /*context*/)
{
    path = "ui/" + name;
    return LoadScreen(name);
}

std::unique_ptr<ScreenDef> cScreenManager::LoadScreen(const std::string& name)
{
    if (HasLayoutExtension(name))
    {
        if (std::unique_ptr<ScreenDef> definition = ScreenDef::LoadScreen(name, *this))
            return definition;
    }
    LogInfo(LogChannel::UI, "cScreenManager::LoadScreen( %d, '%s') -- definition not found",
            AsSigned(cHashedString(name)), name.c_str());
    return std::make_unique<NullScreenDef>(name);
}

std::uint32_t cScreenManager::CreateForm(cHashedString definitionId)
{
    ScreenDef* definition = GetById(definitionId);
    std::unique_ptr<Screen> screen = definition ? definition->Instantiate() : nullptr;
    if (!screen)
    {
        LogInfo(LogChannel::UI, "cScreenManager::CreateForm( %d ) -- Cannot find screen definition!",
                AsSigned(definitionId));
        return 0;
    }
    const std::uint32_t id = screen->GetId();
    screens[id] = std::move(screen);
    return id;
}

void cScreenManager::ActivateForm(std::uint32_t screenId)
{
    Screen* screen = GetScreen(screenId);
    if (!screen)
        return;
    if (!IsListed(screen))
    {
        const auto above =
            std::ranges::find_if(active, [&](const Screen* listed) { return listed->GetLayer() > screen->GetLayer(); });
        active.insert(above, screen);
    }
    LogInfo(LogChannel::UI, "cScreenManager::ActivateForm( %d ) -- Activating form '%s'", screenId,
            screen->GetDefinition().GetName().c_str());
    screen->Activate();
}

void cScreenManager::DeactivateForm(std::uint32_t screenId)
{
    Screen* screen = GetScreen(screenId);
    if (!screen)
        return;
    const char* name = screen->GetDefinition().GetName().c_str();
    if (!IsListed(screen))
    {
        LogInfo(LogChannel::UI, "cScreenManager::DeactivateForm( %d ) -- Form '%s' is not active!", screenId, name);
        return;
    }
    LogInfo(LogChannel::UI, "cScreenManager::DeactivateForm( %d ) -- Deactivating form '%s'", screenId, name);
    screen->Deactivate();
}

void cScreenManager::DeactivateAll()
{
    LogInfo(LogChannel::UI, "cScreenManager::DeactivateAll() -- %u active screens.",
            static_cast<unsigned>(active.size()));
    const std::vector<Screen*> walk(active.begin(), active.end());
    for (Screen* screen : walk)
    {
        if (IsListed(screen) && screen->GetLayer() <= 0)
            DeactivateForm(screen->GetId());
    }
}

void cScreenManager::Update(float dt)
{
    ProcessPendingDestroys();
    const std::vector<Screen*> walk(active.begin(), active.end());
    for (Screen* screen : walk)
    {
        if (!IsListed(screen))
            continue;
        if (screen->IsActive())
        {
            screen->SendScreenUpdate(dt);
            continue;
        }
        Unlist(screen);
        LogInfo(LogChannel::UI, "cScreenManager::Update( %d ) -- Deactivated form '%s'", screen->GetId(),
                screen->GetDefinition().GetName().c_str());
    }
    ProcessPendingDestroys();
}

void cScreenManager::HandleInput(const Input::sInputEvent& event)
{
    const sInputRecord record{event, {}};
    const std::vector<Screen*> walk(active.rbegin(), active.rend());
    for (Screen* screen : walk)
    {
        if (IsListed(screen) && screen->IsActive() && screen->HandleRawInput(record))
            return;
    }
}

void cScreenManager::Draw(float frameTime, const Replay::sReplayPacket* packet)
{
    for (Screen* screen : active)
    {
        screen->SetButtonGlyphSource(buttonGlyphSource);
        screen->SetLabelGlyphSource(labelGlyphSource);
        screen->Render(frameTime, packet);
    }
}

void cScreenManager::CancelInput()
{
    const std::vector<Screen*> walk(active.rbegin(), active.rend());
    for (Screen* screen : walk)
    {
        if (IsListed(screen))
            screen->CancelInput();
    }
}

void cScreenManager::ProcessPendingDestroys()
{
    // A screen's deletion may queue more.
    for (std::size_t i = 0; i < pendingDestroy.size(); ++i)
        DestroyScreen(pendingDestroy[i]);
    pendingDestroy.clear();
}

Screen* cScreenManager::GetScreen(std::uint32_t screenId) const
{
    const auto found = screens.find(screenId);
    return found != screens.end() ? found->second.get() : nullptr;
}

void cScreenManager::SetGlyphSources(const GlyphSource* button, const GlyphSource* label)
{
    buttonGlyphSource = button;
    labelGlyphSource = label;
}

std::uint32_t cScreenManager::GetCurrentSlot() const
{
    return input ? input->GetCurrentSlot() : Input::kKeyboardSlot;
}

void cScreenManager::RefreshGlyphSources()
{
    if (!input)
        return;
    // With a pad in, every text shows the player's pad, whichever device was pressed last.
    if (input->IsKeyboardOnly())
        return SetGlyphSources(nullptr, &input->GetCurrentController());
    const GlyphSource& pad = input->GetUserController();
    SetGlyphSources(&pad, &pad);
}

bool cScreenManager::IsListed(const Screen* screen) const
{
    return std::ranges::find(active, screen) != active.end();
}

void cScreenManager::Unlist(const Screen* screen)
{
    active.remove_if([screen](const Screen* listed) { return listed == screen; });
}

void cScreenManager::DestroyScreen(std::uint32_t screenId)
{
    const auto found = screens.find(screenId);
    if (found == screens.end())
        return;
    Unlist(found->second.get());
    const cHashedString definitionId(found->second->GetDefinition().GetName());
    std::unique_ptr<Screen> doomed = std::move(found->second);
    screens.erase(found);
    doomed.reset();
    Release(definitionId);
}

} // namespace UI
