#pragma once

#include "animation/AnimationManager.h"
#include "app/OnlineServices.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "profile/net/Network.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "util/AppMessageBus.h"
#include "util/LuaLibRegistry.h"
#include "util/ThreadManager.h"

/// The engine's services, which know nothing of this game. They start in this order and stop in the reverse.
struct AppInterface
{
    AppMessageBus messageBus;
    ThreadManager threadManager;
    LuaLibRegistry luaLibraries;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager textureBanks;
    Animation::cAnimationManager animations;
    Net::Network network;
    /// Loads the settings at once. The defaults take the keyboard's bindings, which are the ones a record keeps.
    ProfileManager profiles{messageBus, [this] { return input.GetKeyboardController().GetBindings(); }};
    cOnlineServices online;
    Input::cInputThreadPC input{messageBus};
};
