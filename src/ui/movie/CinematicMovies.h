#pragma once

#include "presentation/cinematics/CinematicInterface.h"
#include "ui/WidgetDefinitions.h"
#include "ui/widgets/MoviePlayer.h"

#include <cstdint>
#include <memory>
#include <string>

class BinaryReader;

namespace UI
{
class Screen;
}

/// The widget of a cinematic's movie, as the toolkit reads it.
class cCinematicMovieWidget final : public Presentation::MovieWidget
{
public:
    UI::MoviePlayerDefinition definition;
};

/// The reader that cinematics are given for their movies' widgets.
std::unique_ptr<Presentation::MovieWidget> ReadCinematicMovieWidget(BinaryReader& reader, std::uint32_t version);

/// A cinematic's movie in a widget of its own on a screen. The widget goes with it.
class cScreenMovie final : public Presentation::Movie
{
public:
    /// Null when the widget cannot be made there.
    static std::unique_ptr<cScreenMovie> Create(UI::Screen& screen, const std::string& name,
                                                const Presentation::MovieWidget& widget);

    void Open(const std::string& path) override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetVisible(bool visible) override;
    void Place(Vect2 centre, Vect2 size) override;
    void SetHoldLastFrame(bool hold) override;
    bool IsFinished() const override;

private:
    cScreenMovie() = default;

    UI::MoviePlayer player;
};
