#pragma once

#include "animation/AnimationManager.h"
#include "fx/EffectServices.h"
#include "fx/FXSpriteBatch.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "util/ThreadManager.h"

#include <string>

/// These compile a source into the files. An effect can use the image "white".
void InstallEffect(const TestFiles& files, const std::string& name, const std::string& source);
void InstallPegEffect(const TestFiles& files, const std::string& name, const std::string& source);

/// Compiles effects from Lua and draws them on black, with the origin at pixel (640, 360).
class EffectStage
{
public:
    /// Compiles it under a new name, and loads it.
    FX::FXInstance Make(const std::string& source);

    /// One whole frame, with the instance at that age. Gives what its nodes report.
    int DrawFrame(FX::FXInstance& instance, float age);

    LogCapture log;
    TestFiles files;
    TestGraphics graphics{files};
    ThreadManager threads;
    Animation::cAnimationManager animations;
    FX::sEffectServices services;
    FX::FXSpriteBatch batch;

    // Of the last frame.
    AABB bounds;
    std::uint32_t drawCalls = 0;

private:
    int madeCount = 0;
};
