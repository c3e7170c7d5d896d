#pragma once

#include "profile/ProfileManager.h"
#include "profile/content/TipManager.h"
#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/TestAppFlow.h"

#include <string>

/// The front end's stage with the application's stand-in, the player's profile and the loading tips.
struct FlowStage
{
    explicit FlowStage(FrontEndStage::Data data = FrontEndStage::Data::Game);
    ~FlowStage();

    cUIHost& Host() { return *stage.host; }
    /// Updates of `dt` until `seconds` have passed, drawing each.
    void Run(float seconds, float dt = FrontEndStage::kFrameTime);

    FrontEndStage stage;
    TestAppFlow app;
    ProfileManager profiles{stage.bus};
    TipManager tips;
};
