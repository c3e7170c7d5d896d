#pragma once

#include "screens/frontend/CreditsFile.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/SkipMovieDialog.h"
#include "ui/Form.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/MoviePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class cUIHost;

/// Plays the credits: a first movie, then the lines of credits.xml scrolling up the screen, then a second movie,
/// and, when the results screen asked for it and new game plus is still locked, a notice that it is open.
class CreditsScreen final : public UI::Form
{
public:
    enum class State : std::int32_t
    {
        FirstMovie = 0,
        Scrolling = 1,
        SecondMovie = 2,
        Notice = 3,
        Closing = 4,
    };

    static constexpr const char* kFirstMovie = "movies/Credits.bik";
    static constexpr const char* kSecondMovie = "movies/Credits2.bik";
    static constexpr const char* kMusic = "tovak/MUSIC/Credits";
    /// Held down, the scroll runs this many times faster.
    static constexpr float kFastScroll = 5.0f;

    /// Null, with the reason logged, when the file cannot be read or a line lacks a valid type or a height.
    static std::unique_ptr<sCredits> ReadCreditsFile(std::string_view path = sCredits::kFileName);
    /// A line's type by its word, in any case.
    static std::optional<sCredits::LineType> ParseLineType(const char* word);

    explicit CreditsScreen(cUIHost& host);
    ~CreditsScreen() override;

    /// Called when the credits close; with it, the new game plus notice follows them while it is still locked.
    void SetFinishedCallback(std::function<void()> callback);

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    State GetState() const { return state; }
    /// Null when credits.xml could not be read.
    const sCredits* GetCredits() const { return credits.get(); }
    std::size_t GetLineWidgetCount() const { return lineWidgets.size(); }
    float GetSpeedMultiplier() const { return speedMultiplier; }
    std::int32_t GetScrolledDistance() const { return scrolledDistance; }
    const UI::MoviePlayer& GetMovie() const { return movie; }
    bool IsOfferingNotice() const { return offerNotice; }

private:
    /// A line's instance from its template, with its labels.
    struct sLineWidget
    {
        UI::Widget instance;
        UI::Label txt; ///< `txt`, or `leftTxt` of a double line.
        UI::Label rightTxt;
        std::int32_t offset = 0;
    };

    void LoadCredits();
    void ClearLines();
    /// True while lines remain to scroll.
    bool UpdateScroll(float dt);
    void PlaceLine(sLineWidget& line) const;
    bool HasLeftTheTop(const sLineWidget& line) const;
    std::unique_ptr<sLineWidget> CreateLineWidget(const sCredits::sCreditLine& line) const;
    void OpenMovie(const char* name);
    bool IsMovieFinished() const;
    void OnFirstMovieUpdate();
    void OnScrollUpdate(float dt);
    void OnSecondMovieUpdate();
    bool OnScrollInput(const Input::sInputEvent& event);
    void OnSkipAnswer(std::int32_t answer);
    void OnNoticeClosed(std::int32_t result);

    cUIHost& host;
    State state = State::Closing;
    std::function<void()> onFinished;
    bool offerNotice = false;
    std::unique_ptr<sCredits> credits;
    SkipMovieDialog skipDialog;
    ModalDialog notice;
    UI::MoviePlayer movie;
    std::vector<std::unique_ptr<sLineWidget>> lineWidgets;
    float speedMultiplier = 0.0f;
    std::int32_t scrolledDistance = 0;
    std::size_t nextLine = 0;
};
