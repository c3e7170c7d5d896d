#include "ui/movie/CinematicMovies.h"

#include "ui/DuloScreenDef.h"
#include "util/BinaryReader.h"

std::unique_ptr<Presentation::MovieWidget> ReadCinematicMovieWidget(BinaryReader& reader, std::uint32_t version)
{
    // A widget read on its own belongs to no layout, and names no other kind.
    static UI::DuloScreenDef noLayout("cinematic");
    static const UI::WidgetDefinitionFactory noKinds;
    UI::sLoadContext context{reader, version, noLayout, noKinds};
    auto widget = std::make_unique<cCinematicMovieWidget>();
    if (version > UI::DuloScreenDef::kVersion)
        reader.Fail("its movie's widget is of a newer layout version");
    else if (UI::ReadWidgetDefinition(context, widget->definition) && reader.Ok())
        return widget;
    return nullptr;
}

std::unique_ptr<cScreenMovie> cScreenMovie::Create(UI::Screen& screen, const std::string& name,
                                                   const Presentation::MovieWidget& widget)
{
    std::unique_ptr<cScreenMovie> movie(new cScreenMovie);
    UI::sWidgetBindRequest request;
    request.path = name.c_str();
    request.templateDefinition = &static_cast<const cCinematicMovieWidget&>(widget).definition;
    request.screen = &screen;
    if (!movie->player.Bind(request))
        return nullptr;
    // The toolkit names a widget made from a template by its id.
    movie->player.GetInstance()->SetName(name);
    return movie;
}

void cScreenMovie::Open(const std::string& path)
{
    player.Get()->Open(path.c_str());
}

void cScreenMovie::Stop()
{
    player.Get()->Stop();
}

void cScreenMovie::SetPaused(bool paused)
{
    player.Get()->Pause(paused);
}

void cScreenMovie::SetVisible(bool visible)
{
    player.Get()->SetVisible(visible);
}

void cScreenMovie::Place(Vect2 centre, Vect2 size)
{
    player.Get()->SetPosition(centre);
    player.Get()->SetSize(size);
}

void cScreenMovie::SetHoldLastFrame(bool hold)
{
    player.Get()->SetHoldLastFrame(hold);
}

bool cScreenMovie::IsFinished() const
{
    return player.IsFinished();
}
