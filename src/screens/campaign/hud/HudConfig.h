#pragma once

#include "screens/campaign/TovakUIConfig.h"

namespace Hud
{

/// The interface's configuration, or the defaults while none is loaded.
const UI::sGeneralUIConfig& GeneralConfig();

} // namespace Hud
