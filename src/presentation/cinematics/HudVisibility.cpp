#include "presentation/cinematics/HudVisibility.h"

#include "presentation/cinematics/CinematicInterface.h"

namespace Presentation
{

void cHudVisibility::Claim(GameScreen& screen, const Action& movie, bool drawn)
{
    if (claims.empty())
        wasDrawn = screen.IsDrawn();
    claims.push_back({&movie, drawn});
    screen.SetDrawn(drawn);
}

void cHudVisibility::Release(GameScreen& screen, const Action& movie)
{
    if (std::erase_if(claims, [&](const sClaim& claim) { return claim.movie == &movie; }) > 0)
        screen.SetDrawn(claims.empty() ? wasDrawn : claims.back().drawn);
}

} // namespace Presentation
