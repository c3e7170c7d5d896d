#include "presentation/cinematics/PlayMovieAction.h"

#include "presentation/cinematics/HudVisibility.h"
#include "util/BinaryReader.h"
#include "util/StringUtil.h"

#include <cstdio>

namespace Presentation
{
namespace
{

MovieWidgetReader widgetReader = nullptr;

/// The numbers that the text lacks stay 0.
sMovieRect ReadRect(BinaryReader& reader)
{
    sMovieRect rect;
    const std::string text = ReadShortString(reader, kMaxRectangleLength);
    std::sscanf(text.c_str(), "%f,%f,%f,%f", &rect.x, &rect.y, &rect.width, &rect.height);
    return rect;
}

/// A preset is followed by the same fields as any other layout, and overrules them.
sMovieLayout ReadLayout(BinaryReader& reader)
{
    const sMovieLayout* preset = FindPresetLayout(reader.ReadStringView());
    sMovieLayout given;
    given.slideSeconds = preset ? reader.ReadF32() : reader.ReadFiniteF32();
    given.start = ReadRect(reader);
    given.end = ReadRect(reader);
    return preset ? *preset : given;
}

/// `fraction` is not clamped, so a slide overshoots in the frame in which it ends.
sMovieRect Blend(const sMovieRect& from, const sMovieRect& to, float fraction)
{
    const auto blend = [&](float sMovieRect::*field) { return from.*field * (1.0f - fraction) + to.*field * fraction; };
    return {blend(&sMovieRect::x), blend(&sMovieRect::y), blend(&sMovieRect::width), blend(&sMovieRect::height)};
}

/// Does nothing: it stands for a movie that has no widget to play in.
class UnboundMovieAction final : public Action
{
public:
    using Action::Action;

    bool Update(float) override { return false; }
};

} // namespace

class PlayMovieActionDefinition::PlayMovieAction final : public Action
{
public:
    PlayMovieAction(const PlayMovieActionDefinition& kind, const sActionContext& context, std::unique_ptr<Movie> widget)
        : Action(kind), kind(kind), stage(*context.stage), hud(context.hud), movie(std::move(widget))
    {
        movie->SetHoldLastFrame(kind.holdLastFrame);
    }

    ~PlayMovieAction() override
    {
        movie->Stop();
        movie->SetVisible(false);
    }

    void Start() override
    {
        Update(0.0f);
        movie->SetVisible(true);
        movie->Open("movies/" + kind.movieName);
        if (GameScreen* screen = stage.GetGameScreen())
            hud.Claim(*screen, *this, !kind.layout.hideHud);
        if (kind.layout.letterbox)
            stage.SetLetterbox(true);
    }

    bool Update(float dt) override
    {
        const sMovieLayout& layout = kind.layout;
        const bool isSliding = elapsed < layout.slideSeconds;
        elapsed += dt;
        Place(isSliding ? Blend(layout.start, layout.end, elapsed / layout.slideSeconds) : layout.end);
        if (dt == kSkipSeconds)
            Skip();
        return !movie->IsFinished();
    }

    void End() override
    {
        Place({0.0f, 0.0f, 1.0f, 1.0f});
        ReleaseHud();
        if (kind.layout.letterbox)
            stage.SetLetterbox(false);
    }

    void SetPaused(bool paused) override { movie->SetPaused(paused); }

    void Skip() override
    {
        movie->Stop();
        ReleaseHud();
    }

private:
    void Place(const sMovieRect& rect)
    {
        const Vect2 size{rect.width, rect.height};
        movie->Place(Vect2{rect.x, rect.y} + size * 0.5f, size);
    }

    void ReleaseHud()
    {
        if (GameScreen* screen = stage.GetGameScreen())
            hud.Release(*screen, *this);
    }

    const PlayMovieActionDefinition& kind;
    CinematicInterface& stage;
    cHudVisibility& hud;
    std::unique_ptr<Movie> movie;
    float elapsed = 0.0f;
};

void SetMovieWidgetReader(MovieWidgetReader reader)
{
    widgetReader = reader;
}

void PlayMovieActionDefinition::ReadBody(BinaryReader& reader)
{
    const std::uint32_t layoutVersion = reader.ReadU32();
    reader.ReadU32(); // Unused.
    widget = widgetReader ? widgetReader(reader, layoutVersion) : nullptr;
    if (!widget)
    {
        reader.Fail(widgetReader ? "its movie's widget is damaged" : "movies cannot be read here");
        return;
    }
    movieName = reader.ReadString();
    layout = ReadLayout(reader);
    holdLastFrame = reader.ReadBool();
}

std::unique_ptr<Action> PlayMovieActionDefinition::CreateAction(const sActionContext& context) const
{
    static int created = 0;
    const std::string name = Util::Format("Movie%d", created++);
    OverlayScreen* overlay = context.stage && !movieName.empty() ? context.stage->GetOverlayScreen() : nullptr;
    if (std::unique_ptr<Movie> movie = overlay ? overlay->CreateMovie(name, *widget) : nullptr)
        return std::make_unique<PlayMovieAction>(*this, context, std::move(movie));
    return std::make_unique<UnboundMovieAction>(*this);
}

} // namespace Presentation
