#pragma once

#include <vector>

namespace Presentation
{

class Action;
class GameScreen;

/// Shares the game screen's draw flag among movies that overlap, in one cinematic or in several. The newest one has
/// its way, and when the last has ended the flag is as it was before the first.
class cHudVisibility
{
public:
    void Claim(GameScreen& screen, const Action& movie, bool drawn);
    /// Does nothing for a movie that has no claim.
    void Release(GameScreen& screen, const Action& movie);

private:
    struct sClaim
    {
        const Action* movie;
        bool drawn;
    };

    std::vector<sClaim> claims;
    bool wasDrawn = false;
};

} // namespace Presentation
