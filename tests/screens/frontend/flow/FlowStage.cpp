#include "screens/frontend/flow/FlowStage.h"

#include "ui/movie/MoviePlayback.h"

#include <gtest/gtest.h>

FlowStage::FlowStage(FrontEndStage::Data data) : stage(data)
{
    tips.Load();
    // Every frame of a movie is decoded in its turn, however slow the machine.
    if (UI::MoviePlayback* playback = UI::MoviePlayback::Get())
        playback->waitLimit = -1;
}

FlowStage::~FlowStage()
{
    stage.host->DestroyScreens();
}

void FlowStage::Run(float seconds, float dt)
{
    for (float passed = 0.0f; passed < seconds - dt / 2.0f; passed += dt)
    {
        app.bus.Dispatch();
        stage.Update(dt);
        stage.Draw(dt);
    }
}
