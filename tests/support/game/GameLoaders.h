#pragma once

#include "animation/AnimationManager.h"
#include "presentation/scene/GameEffectServices.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "sim/game/SimManagers.h"
#include "sound/SoundAssetManager.h"

/// The managers that the program loads a level through, in its order of start-up. The sound system must outlive them.
struct sGameLoaders
{
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    Animation::cAnimationManager animations;
    BitmapFontManager fonts;
    cGameEffectServices effects;
    cSoundAssetManager soundAssets;
    Sim::cSimManagers simManagers;
};
