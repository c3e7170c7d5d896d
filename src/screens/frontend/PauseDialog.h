#pragma once

#include "screens/frontend/LevelSummary.h"
#include "screens/frontend/LevelSummaryWidget.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "util/AppMessageBus.h"

#include <cstdint>
#include <memory>

class cGameScreen;
class cUIHost;
class CommentaryGridScreen;
class HelpOptionsDialog;
class ModalDialog;
class ScrollsScreen;

/// The pause menu of a running level: the level's summary over the paused game, and the way to the help, the
/// scrolls, the commentary, the leaderboards, a restart and leaving the level.
class PauseDialog final : public UI::Form
{
public:
    static constexpr const char* kLayout = "PauseDialog.dulo";

    PauseDialog(cUIHost& host, cGameScreen* gameScreen);
    ~PauseDialog() override;

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// The opener sets it before activating; -1 while closed.
    std::int32_t user = -1;

    ScrollsScreen& GetScrolls() const { return *scrolls; }
    CommentaryGridScreen& GetCommentary() const { return *commentary; }
    HelpOptionsDialog& GetHelpOptions() const { return *helpOptions; }

private:
    void BindButtons();
    void OnAppMessage(const sMessage& message);
    void RefreshLevelInfo();
    void ArrangeButtons() const;
    static void PlaceAt(const UI::Widget& button, Vect2 target);
    void Close() const;
    void OpenFor(UI::Form& screen, const Input::sInputEvent& event) const;
    void OpenLeaderboards(const Input::sInputEvent& event) const;
    void OpenQuestion(ModalDialog& question, const Input::sInputEvent& event) const;
    void OnQuitAnswered(std::int32_t result) const;
    void OnRestartAnswered(std::int32_t result) const;
    void OnCheckpointAnswered(std::int32_t result) const;

    cUIHost& host;
    cGameScreen* gameScreen;
    AppMessageBus::ListenerId listenerId = 0;
    std::unique_ptr<HelpOptionsDialog> helpOptions;
    std::unique_ptr<ScrollsScreen> scrolls;
    std::unique_ptr<CommentaryGridScreen> commentary;
    std::unique_ptr<ModalDialog> quitQuestion;
    std::unique_ptr<ModalDialog> restartQuestion;
    std::unique_ptr<ModalDialog> checkpointQuestion;
    UI::Button resumeBtn;
    UI::Button helpOptionsBtn;
    UI::Button achievementsBtn;
    UI::Button scrollsBtn;
    UI::Button commentaryBtn;
    UI::Button leaderboardsBtn;
    UI::Button restartBtn;
    UI::Button restartCheckpointBtn;
    UI::Button quitBtn;
    LevelSummary summary;
    LevelSummaryWidget levelInfo;
    UI::Widget levelInfoGroup;
};
