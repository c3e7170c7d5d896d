#include "platform/audio/EventSystem.h"
#include "screens/campaign/shop/ShopStage.h"
#include "sound/FenkSound.h"
#include "support/LogCapture.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

/// A downloadable pack brings its own speech with its own project, so without one that group is missing.
constexpr std::string_view kPackSpeech = "tovak_DLC/DLC/Speech";

std::vector<std::string> AudioErrorsOutsideThePack(const LogCapture& log)
{
    std::vector<std::string> found;
    std::ranges::copy_if(log.lines, std::back_inserter(found), [](const std::string& line) {
        return line.find("Audio error!") != std::string::npos && line.find(kPackSpeech) == std::string::npos;
    });
    return found;
}

} // namespace

TEST(ShopSound, TheGamesProjectHasTheShopsAmbienceAndItsEquipmentLogs)
{
    LogCapture log;
    ShopStage stage;
    FenkSound sound(Audio::Output::Null);
    sound.LoadProject("tovak.fev", 0); // and the menus' sounds, as the boot loads them
    for (const char* group : {"tovak/HUD", "tovak/GUI", "tovak/MUSIC", "tovak/Ambience/Amb_shop"})
        sound.LoadGroup(group);

    stage.Open();
    EXPECT_FALSE(sound.GetSystem().FindRunning("tovak/Ambience/Amb_shop").empty());
    for (const char* item : {"dart", "noisemaker"})
    {
        stage.Select(item);
        const Input::sInputEvent click{.kind = Input::EventKind::KeyRelease, .key = std::uint32_t(Input::KeyId::Enter)};
        static_cast<UI::DuloButton&>(FrontEndStage::Find(*stage.shop, "detailsBtn")).Click(click);
        stage.menu.Pump();
    }
    stage.OpenLoadout();
    ASSERT_TRUE(stage.IsOpen(stage.shop->GetLoadout()));
    EXPECT_EQ(AudioErrorsOutsideThePack(log), std::vector<std::string>{}) << log.Text();
}
