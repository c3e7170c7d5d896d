#include "screens/frontend/PauseDialog.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "profile/UserProfile.h"
#include "profile/content/CommentaryManager.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/CommentaryGridScreen.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "util/Message.h"

namespace
{

constexpr cHashedString kQuitHeader{0x625A6267u};
constexpr cHashedString kQuitBody{0xD949A768u};
constexpr cHashedString kOverlayUnavailable{0x6BABFEB2u};

std::unique_ptr<ModalDialog> MakeQuestion(cUIHost& host, const LocString& header, const LocString& body)
{
    return std::make_unique<ModalDialog>(host, header, body, ModalDialog::kYesNoNo);
}

bool IsCommentaryOffered()
{
    return CommentaryManager::Exists() && !CommentaryManager::Instance().GetCommentaries().empty();
}

} // namespace

PauseDialog::PauseDialog(cUIHost& host, cGameScreen* gameScreen)
    : UI::Form(host.GetManager()), host(host), gameScreen(gameScreen)
{
    LoadScreen(kLayout);
    helpOptions = std::make_unique<HelpOptionsDialog>(host);
    scrolls = std::make_unique<ScrollsScreen>(host);
    commentary = std::make_unique<CommentaryGridScreen>(host);
    quitQuestion = MakeQuestion(host, LocString::LocStringByHash(kQuitHeader), LocString::LocStringByHash(kQuitBody));
    restartQuestion = MakeQuestion(host, LocString::FromStringID("#pause_confirm_restartlevel_title"),
                                   LocString::FromStringID("#pause_confirm_restartlevel_text"));
    checkpointQuestion = MakeQuestion(host, LocString::FromStringID("#pause_confirm_restartcheckpoint_title"),
                                      LocString::FromStringID("#pause_confirm_restartcheckpoint_text"));
    quitQuestion->SetCallback([this](std::int32_t result) { OnQuitAnswered(result); });
    restartQuestion->SetCallback([this](std::int32_t result) { OnRestartAnswered(result); });
    checkpointQuestion->SetCallback([this](std::int32_t result) { OnCheckpointAnswered(result); });
    BindButtons();
    levelInfo.Bind("levelInfo", *this);
    BindWidget(levelInfoGroup, "levelInfo");
}

// A menu that goes while it is open takes its listener with it.
PauseDialog::~PauseDialog()
{
    if (listenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

void PauseDialog::BindButtons()
{
    using Input::sInputEvent;
    resumeBtn.onClick = [this](UI::Button&, const sInputEvent&) { Close(); };
    helpOptionsBtn.onClick = [this](UI::Button&, const sInputEvent& event) { OpenFor(*helpOptions, event); };
    achievementsBtn.onClick = [this](UI::Button&, const sInputEvent& event) {
        // This platform has no overlay to open.
        const UserProfile* profile = ProfileManager::Exists() ? ProfileManager::Instance().GetProfile() : nullptr;
        this->host.ShowOkDialog(profile ? profile->GetDisplayName() : LocString(),
                                LocString::LocStringByHash(kOverlayUnavailable), std::int32_t(event.slot));
    };
    scrollsBtn.onClick = [this](UI::Button&, const sInputEvent& event) {
        scrolls->user = event.user;
        OpenFor(*scrolls, event);
    };
    commentaryBtn.onClick = [this](UI::Button&, const sInputEvent& event) {
        commentary->user = event.user;
        OpenFor(*commentary, event);
    };
    leaderboardsBtn.onClick = [this](UI::Button&, const sInputEvent& event) { OpenLeaderboards(event); };
    restartBtn.onClick = [this](UI::Button&, const sInputEvent& event) { OpenQuestion(*restartQuestion, event); };
    restartCheckpointBtn.onClick = [this](UI::Button&, const sInputEvent& event) {
        OpenQuestion(*checkpointQuestion, event);
    };
    quitBtn.onClick = [this](UI::Button&, const sInputEvent& event) {
        if (cAppFlow::Exists())
            cAppFlow::Instance().LoadSettings(event.user);
        OpenQuestion(*quitQuestion, event);
    };
    BindWidget(resumeBtn, "resumeBtn");
    BindWidget(helpOptionsBtn, "helpOptionsBtn");
    BindWidget(achievementsBtn, "achievementsBtn");
    BindWidget(scrollsBtn, "scrollsBtn");
    BindWidget(commentaryBtn, "commentaryBtn");
    BindWidget(leaderboardsBtn, "leaderboardsBtn");
    BindWidget(restartBtn, "restartBtn");
    BindWidget(restartCheckpointBtn, "restartCheckpointBtn");
    BindWidget(quitBtn, "quitBtn");
}

void PauseDialog::OnActivated()
{
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
    resumeBtn.PlaySound("pause_open"_hash);
    if (gameScreen)
    {
        gameScreen->SetVisible(false);
        gameScreen->SetPaused(true);
    }
    resumeBtn.SetFocus();
    RefreshLevelInfo();
    ArrangeButtons();
}

void PauseDialog::OnDeactivated()
{
    user = -1;
    if (gameScreen)
    {
        gameScreen->SetVisible(true);
        gameScreen->SetPaused(false);
    }
    if (listenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
}

bool PauseDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsKeyboardEvent(event) || !Input::IsCancelReleased(event))
        return false;
    if (const UI::DuloButton* button = resumeBtn.Get())
        button->PlayClickSound(false);
    Close();
    return true;
}

void PauseDialog::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
        ArrangeButtons();
}

void PauseDialog::RefreshLevelInfo()
{
    ProfileSaveData saveData;
    const LocalGame* game = cGameScreen::GetGame();
    if (!ProfileManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData) || !game)
        return void(levelInfoGroup.SetVisible(false));
    const sLevelStartParams& params = game->GetStartParams();
    LevelSummary::Build(game->GetSimulation().GetObjectiveManager(), summary, saveData,
                        static_cast<std::int32_t>(params.playMode), params.levelId, nullptr);
    levelInfo.Show(summary);
    levelInfoGroup.SetVisible(true);
}

void PauseDialog::ArrangeButtons() const
{
    const bool offered = commentaryBtn.IsBound() && IsCommentaryOffered();
    commentaryBtn.SetEnabled(offered);
    commentaryBtn.SetVisible(offered);
    const Vect2 step(0.0f, -commentaryBtn.GetSize().y);
    PlaceAt(restartCheckpointBtn, commentaryBtn.GetAbsolutePosition() + (offered ? step : Vect2(0.0f, 0.0f)));
    PlaceAt(restartBtn, restartCheckpointBtn.GetAbsolutePosition() + Vect2(0.0f, -restartCheckpointBtn.GetSize().y));
    PlaceAt(quitBtn, restartBtn.GetAbsolutePosition() + Vect2(0.0f, -restartBtn.GetSize().y));
}

void PauseDialog::PlaceAt(const UI::Widget& button, Vect2 target)
{
    if (UI::WidgetInstance* instance = button.GetInstance())
        instance->SetPosition(instance->GetPosition() + (target - instance->GetAbsolutePosition()));
}

void PauseDialog::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

void PauseDialog::OpenFor(UI::Form& screen, const Input::sInputEvent& event) const
{
    screen.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(screen.GetScreenId());
}

void PauseDialog::OpenLeaderboards(const Input::sInputEvent& event) const
{
    LeaderboardsScreen* leaderboards = host.GetLeaderboardsScreen();
    const LocalGame* game = cGameScreen::GetGame();
    if (!leaderboards || !game)
        return;
    const sLevelStartParams& params = game->GetStartParams();
    leaderboards->SetController(std::int32_t(event.slot));
    const std::uint32_t mode = params.playMode == PlayMode::NewGamePlus ? 1u : 0u;
    leaderboards->Prepare(event.user, mode, params.levelId);
    GetManager().ActivateForm(leaderboards->GetScreenId());
}

void PauseDialog::OpenQuestion(ModalDialog& question, const Input::sInputEvent& event) const
{
    question.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(question.GetScreenId());
}

void PauseDialog::OnQuitAnswered(std::int32_t result) const
{
    if (result != 1)
        return;
    Close();
    if (!cAppFlow::Exists())
        return;
    const AppState state = cAppFlow::Instance().GetState();
    if (state == AppState::Playing || state == AppState::LoadingLevel)
        cAppFlow::Instance().RequestEndLevel();
}

// Every game played here is local, so a restart is always allowed while one runs.
void PauseDialog::OnRestartAnswered(std::int32_t result) const
{
    if (result != 1 || !cGameScreen::GetGame())
        return;
    Close();
    cAppFlow::Instance().RequestRestart();
}

void PauseDialog::OnCheckpointAnswered(std::int32_t result) const
{
    if (result != 1 || !cGameScreen::GetGame())
        return;
    if (gameScreen)
        gameScreen->StopAll();
    Close();
}
