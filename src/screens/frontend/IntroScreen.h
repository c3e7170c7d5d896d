#pragma once

#include "ui/Form.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/MoviePlayer.h"

#include <cstdint>

class cUIHost;

/// The program's first screen: the intro movie plays while the boot loads what every level shares, and the title
/// follows once both are over. A skipped movie leaves a loading indicator until the boot is done.
class cIntroScreen final : public UI::Form
{
public:
    static constexpr const char* kMovie = "movies/intro.bik";

    enum class Phase : std::int32_t
    {
        Movie = 1,
        WaitingForBoot = 2,
    };

    explicit cIntroScreen(cUIHost& host);

    void OnActivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    Phase GetPhase() const { return phase; }

private:
    cUIHost& host;
    UI::MoviePlayer introMovie;
    UI::Widget groupLoading;
    UI::Image esrbImg;
    Phase phase = Phase::Movie;
};
