#include "screens/campaign/hudwidgets/HudStage.h"

#include "sim/combat/CombatComponent.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace
{

TEST(HudStatus, Smoke)
{
    HudStage stage;
    stage.form.portrait.Update(stage.view, stage.Player());
    EXPECT_TRUE(stage.Shown("healthBar.life0.image"));
}

} // namespace
