#include "game/faults/ProfileGame.h"

#include "profile/SaveFiles.h"
#include "support/Folders.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr const char* kSettingsDialog = "SettingsDialog";
constexpr std::chrono::seconds kIntroLength(12);
constexpr std::string_view kSuccess = "\tSuccess.";
constexpr std::string_view kResults[] = {kSuccess, "\tLoad failed.", "\tSave failed."};

} // namespace

bool Within(std::chrono::milliseconds limit, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

Process ProfileGame::StartGame(const std::string& options, const std::string& environment)
{
    return Start("ALSOFT_DRIVERS=null " + environment, options);
}

std::string ProfileGame::FailingStore(const char* how) const
{
    return FailingFolder(how, std::filesystem::canonical(files.Root()) / "store");
}

std::string ProfileGame::FailingFolder(const char* how, const std::filesystem::path& folder)
{
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The sanitizer's runtime would rather come first, but the shim only passes calls on.
    return "LD_PRELOAD=" + ProgramFolder() + "/libfailing-writes.so VANTOREL_FAILING_FOLDER=" + folder.string() +
           " VANTOREL_FAILING_WITH=" + how + " ASAN_OPTIONS=" + (sanitizer ? std::string(sanitizer) + ":" : "") +
           "verify_asan_link_order=0";
}

bool ProfileGame::ReachTitle() const
{
    // The intro ends by itself, or at a press of Return. A press that reaches the title opens the menu instead.
    const auto shown = [&] { return HasLogged(Activating("titlescreen")); };
    return Within(kIntroLength, shown) || PressUntil("Return", shown);
}

bool ProfileGame::ReachMainMenu() const
{
    const auto shown = [&] { return HasLogged(Activating("MainMenuScreen")); };
    return shown() || PressUntil("Return", shown);
}

bool ProfileGame::ReachLevelSelect() const
{
    return Press("Return", Activating("levelselectscreen"));
}

bool ProfileGame::ReachShop() const
{
    return Press("Return", Activating("shop"));
}

bool ProfileGame::ReachLoadout() const
{
    // The question's yes has the focus, and the keyboard's player is the one the level listens to.
    return ClickUntil(kShopDone.x, kShopDone.y, Activating("ModalDialog")) && Press("Return", Activating("loadout"));
}

bool ProfileGame::ConfirmLoadout() const
{
    // Each step ends with the same button, which the last step's question leaves uncovered.
    return ClickUntil(kLoadoutNext.x, kLoadoutNext.y, Activating("ModalDialog"));
}

bool ProfileGame::StartTheLevel() const
{
    // From the keyboard, whose player the level then listens to.
    return Press("Return", Activating("campaignscreen"));
}

bool ProfileGame::ReachLevel() const
{
    // The progress is stored as the level starts, and again at its first checkpoint.
    const std::size_t saved = CountSaved();
    return ConfirmLoadout() && StartTheLevel() && Eventually([&] { return CountSaved() >= saved + 2; });
}

bool ProfileGame::ReachSettings() const
{
    // Help is the fourth entry of the menu, settings the third of help.
    for (int entry = 0; entry < 3; ++entry)
        Tap("Down");
    if (!Press("Return", Activating("HelpOptionsDialog")))
        return false;
    for (int entry = 0; entry < 2; ++entry)
        Tap("Down");
    return Press("Return", Activating(kSettingsDialog));
}

void ProfileGame::AcceptMusicChange(int tenths) const
{
    // The music is the first option and has the focus.
    Tap(tenths > 0 ? "Right" : "Left");
    Click(kSettingsAccept.x, kSettingsAccept.y);
}

bool ProfileGame::CloseSettings() const
{
    if (!Eventually([&] { return HasLogged(Deactivated(kSettingsDialog)); }) ||
        !Press("Escape", Deactivated("HelpOptionsDialog")))
        return false;
    // The menu keeps the focus on help.
    for (int entry = 0; entry < 3; ++entry)
        Tap("Up");
    return true;
}

std::size_t ProfileGame::CountSaved() const
{
    const std::string log = Log();
    const std::vector<std::string_view> lines = Util::Split(log, "\r\n");
    std::size_t saved = 0;
    for (std::size_t index = 0; index + 1 < lines.size(); ++index)
        saved += lines[index].find("SaveSaveData --") != std::string_view::npos && lines[index + 1].ends_with(kSuccess);
    return saved;
}

std::string ProfileGame::FirstLineWith(std::string_view text) const
{
    const std::string log = Log();
    for (const std::string_view line : Util::Split(log, "\r\n"))
        if (line.find(text) != std::string_view::npos)
            return std::string(line);
    return {};
}

std::string ProfileGame::ResultOf(std::string_view step) const
{
    const std::string log = Log();
    const std::vector<std::string_view> lines = Util::Split(log, "\r\n");
    const auto start =
        std::ranges::find_if(lines, [&](std::string_view line) { return line.find(step) != std::string_view::npos; });
    const auto result = std::find_if(start, lines.end(), [](std::string_view line) {
        return std::ranges::any_of(kResults, [&](std::string_view result) { return line.ends_with(result); });
    });
    return result == lines.end() ? std::string() : std::string(result->substr(result->find('\t')));
}

std::string ProfileGame::SettingsLoad() const
{
    return ResultOf("LoadSettings --");
}

std::string ProfileGame::SaveDataLoad() const
{
    return ResultOf("LoadSaveData --");
}

StoredProfile::Bytes ProfileGame::Stored(const char* name) const
{
    return StoredProfile::Read(files.Root(), name).value_or(StoredProfile::Bytes{});
}
