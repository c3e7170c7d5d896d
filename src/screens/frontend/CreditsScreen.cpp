#include "screens/frontend/CreditsScreen.h"

#include "input/InputEvent.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

namespace
{

/// The key that the front end's music and the credits' play under, so that one replaces the other.
constexpr cHashedString kMusicKey{0x7CE95126u};
constexpr const char* kFrontEndMusic = "tovak/MUSIC/Frontend";
/// The right trigger of a pad, E on the keyboard.
constexpr std::uint32_t kFastScrollKey = 8;

bool IsFastScrollKey(const Input::sInputEvent& event)
{
    return (Input::IsControllerEvent(event) || Input::IsKeyboardEvent(event)) && event.key == kFastScrollKey;
}

bool IsNewGamePlusLocked()
{
    ProfileSaveData saveData;
    return ReadPlayerSaveData(saveData) && !saveData.IsUnlocked(("newgameplus"_hash).value);
}

} // namespace

CreditsScreen::CreditsScreen(cUIHost& host)
    : UI::Form(host.GetManager()), host(host), skipDialog(host, true),
      notice(host, LocString::FromStringID("#new_game_plus_modal_title"),
             LocString::FromStringID("#new_game_plus_modal_body"), ModalDialog::kOk)
{
    LoadScreen("CreditsScreen.dulo");
    BindWidget(movie, "movie");
    LoadCredits();
    skipDialog.SetAnswerCallback([this](std::int32_t answer) { OnSkipAnswer(answer); });
    notice.SetCallback([this](std::int32_t result) { OnNoticeClosed(result); });
}

CreditsScreen::~CreditsScreen() = default;

void CreditsScreen::SetFinishedCallback(std::function<void()> callback)
{
    onFinished = std::move(callback);
    offerNotice = IsNewGamePlusLocked();
}

void CreditsScreen::LoadCredits()
{
    ClearLines();
    credits = ReadCreditsFile();
}

void CreditsScreen::OnActivated()
{
    state = State::FirstMovie;
    if (FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kMusicKey, kMusic);
    OpenMovie(kFirstMovie);
}

void CreditsScreen::OnDeactivated()
{
    if (FenkSound::Exists())
    {
        FenkSound::Instance().StopKeyedEvent(kMusicKey);
        if (!cAppFlow::Exists() || !cAppFlow::Instance().GetGame())
            FenkSound::Instance().PlayKeyedEvent(kMusicKey, kFrontEndMusic);
    }
    ClearLines();
    offerNotice = false;
    if (auto finished = std::exchange(onFinished, nullptr))
        finished();
}

void CreditsScreen::OpenMovie(const char* name)
{
    if (UI::DuloMovie* player = movie.Get())
        player->Open(name);
}

bool CreditsScreen::IsMovieFinished() const
{
    return !movie.IsBound() || movie.IsFinished();
}

void CreditsScreen::Update(float dt)
{
    switch (state)
    {
    case State::FirstMovie:
        OnFirstMovieUpdate();
        break;
    case State::Scrolling:
        OnScrollUpdate(dt);
        break;
    case State::SecondMovie:
        OnSecondMovieUpdate();
        break;
    case State::Notice:
        if (!notice.IsScreenActive())
            state = State::Closing;
        break;
    case State::Closing:
        GetManager().DeactivateForm(GetScreenId());
        break;
    }
}

void CreditsScreen::OnFirstMovieUpdate()
{
    if (!IsMovieFinished())
        return;
    state = State::Scrolling;
    ClearLines();
    speedMultiplier = 1.0f;
}

void CreditsScreen::OnScrollUpdate(float dt)
{
    if (UpdateScroll(dt))
        return;
    if (skipDialog.IsScreenActive())
        GetManager().DeactivateForm(skipDialog.GetScreenId());
    OpenMovie(kSecondMovie);
    state = State::SecondMovie;
}

void CreditsScreen::OnSecondMovieUpdate()
{
    if (!IsMovieFinished())
        return;
    if (!offerNotice)
    {
        state = State::Closing;
        return;
    }
    state = State::Notice;
    notice.SetController(GetController());
    GetManager().ActivateForm(notice.GetScreenId());
}

bool CreditsScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (state == State::Scrolling)
        return OnScrollInput(event);
    if (state == State::FirstMovie)
        return skipDialog.OfferInput(event);
    return false;
}

bool CreditsScreen::OnScrollInput(const Input::sInputEvent& event)
{
    if (!IsFastScrollKey(event) || Input::IsRepeatEvent(event))
        return skipDialog.OfferInput(event);
    if (speedMultiplier > 0.0f && Input::IsPressEvent(event))
        speedMultiplier = kFastScroll;
    else if (speedMultiplier > 0.0f && Input::IsReleaseEvent(event))
        speedMultiplier = 1.0f;
    return true;
}

void CreditsScreen::OnSkipAnswer(std::int32_t answer)
{
    if (answer != SkipMovieDialog::kSkip)
        return;
    UI::DuloMovie* player = movie.Get();
    if (player && player->IsOpen())
        player->Stop();
    else
        ClearLines();
}

void CreditsScreen::OnNoticeClosed(std::int32_t /*result*/)
{
    state = State::Closing;
}
