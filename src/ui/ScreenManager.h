#pragma once

#include "ui/Screen.h"
#include "ui/UISoundTable.h"
#include "ui/WidgetDefinition.h"
#include "util/ResourceManager.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Input
{
class cInputThreadPC;
}

namespace UI
{

class SoundInterface;

struct sScreenManagerSettings
{
    bool movieSound = true; ///< Off with "nosound".
    bool subtitles = true;
    float movieVolume = 1.0f;
    SoundInterface* sounds = nullptr; ///< Not owned; null is silent.
};

/// The toolkit's entry point: it shares layout definitions by name, owns every live screen, and runs, feeds and
/// draws the active ones, ordered by layer from the bottom. Main thread only, but for loading definitions, which
/// the loading jobs do too.
class cScreenManager final : public cResourceManager<ScreenDef>
{
public:
    /// Without an input system, the keyboard is the current device and labels draw no glyphs.
    explicit cScreenManager(const sScreenManagerSettings& settings, const Input::cInputThreadPC* input = nullptr);
    /// Deletes the screens left.
    ~cScreenManager() override;

    const char* GetTypeName() const override { return "Screen"; }

    /// Instantiates a loaded definition; the new screen's id, or 0.
    std::uint32_t CreateForm(cHashedString definitionId);
    void ActivateForm(std::uint32_t screenId);
    void DeactivateForm(std::uint32_t screenId);
    /// Every active screen of layer 0 or below.
    void DeactivateAll();
    void Update(float dt);
    /// Top first, until a screen takes it.
    void HandleInput(const Input::sInputEvent& event);
    /// Bottom first.
    void Draw(float frameTime, const Replay::sReplayPacket* packet);
    /// Top first.
    void CancelInput();
    void ProcessPendingDestroys();
    Screen* GetScreen(std::uint32_t screenId) const;
    /// How many screens live, active or not.
    std::size_t GetScreenCount() const { return screens.size(); }
    /// The screen goes at the next `ProcessPendingDestroys`.
    void QueueDestroy(std::uint32_t screenId) { pendingDestroy.push_back(screenId); }

    void SetGlyphSources(const GlyphSource* button, const GlyphSource* label);
    const GlyphSource* GetButtonGlyphSource() const { return buttonGlyphSource; }
    const GlyphSource* GetLabelGlyphSource() const { return labelGlyphSource; }

    /// The device slot of the input system's current controller.
    std::uint32_t GetCurrentSlot() const;
    /// The glyph sources for the devices now in use: keyboard and mouse, or the player's pad.
    void RefreshGlyphSources();

    sScreenManagerSettings& GetSettings() { return settings; }
    UISoundTable& GetSounds() { return *sounds; }
    const WidgetDefinitionFactory& GetWidgetFactory() const { return factory; }
    /// Bottom first.
    const std::list<Screen*>& GetActiveScreens() const { return active; }

protected:
    std::unique_ptr<ScreenDef> LoadResource(const std::string& name, std::string& path,
                                            EmptyLoadContext& context) override;

private:
    /// Movie playback lives from the manager's construction to its destruction.
    static void SetUpBink();
    static void ShutDownBink();
    /// A layout definition for a file name ending in "dulo", else a null one.
    std::unique_ptr<ScreenDef> LoadScreen(const std::string& name);
    bool IsListed(const Screen* screen) const;
    void Unlist(const Screen* screen);
    void DestroyScreen(std::uint32_t screenId);

    sScreenManagerSettings settings;
    const Input::cInputThreadPC* input;
    WidgetDefinitionFactory factory;
    std::unique_ptr<UISoundTable> sounds;
    std::map<std::uint32_t, std::unique_ptr<Screen>> screens;
    std::list<Screen*> active;
    std::vector<std::uint32_t> pendingDestroy;
    const GlyphSource* buttonGlyphSource = nullptr;
    const GlyphSource* labelGlyphSource = nullptr;
};

} // namespace UI
