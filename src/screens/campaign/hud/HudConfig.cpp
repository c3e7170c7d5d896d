#include "screens/campaign/hud/HudConfig.h"

namespace Hud
{

const UI::sGeneralUIConfig& GeneralConfig()
{
    static const UI::sGeneralUIConfig defaults;
    return UI::TovakUIConfig::Exists() ? UI::TovakUIConfig::Instance().general : defaults;
}

} // namespace Hud
