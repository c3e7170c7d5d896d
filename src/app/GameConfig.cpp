#include "app/GameConfig.h"

#include "util/LuaObject.h"

bool sGameConfig::Load()
{
    LuaObject file;
    if (!file.LoadFile(kPath))
        return false;

    file.Get("character", character);
    file.Get("texturebanks", textureBanks);
    file.Get("fonts", fonts);
    file.Get("maxticksperframe", maxTicksPerFrame);
    return true;
}

sLevelStartParams sGameConfig::MakeStartParams(const std::string& level) const
{
    sLevelStartParams params;
    params.levelName = level;
    params.levelId = cHashedString(level);
    params.kind = GameKind::Sandbox;
    params.playMode = PlayMode::Normal;
    if (!character.empty())
        params.player.Set("player", character, 0);
    return params;
}
