#include "screens/frontend/SaveLoadDialog.h"
#include "screens/frontend/extras/StandInBrowser.h"
#include "screens/frontend/menu/MenuStage.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using Input::EventKind;

/// Mostly what moves through the menus, sometimes anything at all.
Input::sInputEvent MenuEvent(std::mt19937& random)
{
    const auto pick = [&](std::uint32_t below) {
        return std::uniform_int_distribution<std::uint32_t>(0, below)(random);
    };
    constexpr std::uint32_t kKeys[] = {1, 2, 3, 55, 87, 88, 89, 90, 20};
    constexpr std::uint32_t kPadKeys[] = {1, 2, 11, 12, 13, 14, 15, 16, 17, 18};
    const auto kind = EventKind(1 + pick(9));
    Input::sInputEvent event{.kind = kind, .user = std::int32_t(pick(3)) - 1, .slot = pick(5)};
    if (kind >= EventKind::PointerPress)
    {
        event.key = 1 + pick(2);
        event.pointerX = std::int32_t(pick(1300));
        event.pointerY = std::int32_t(pick(740));
    }
    else
        event.key = Input::IsKeyboardEvent(event) ? kKeys[pick(8)] : kPadKeys[pick(9)];
    if (pick(20) == 0)
        event.key = pick(200);
    return event;
}

/// The storage and profile messages with words in the ranges they carry, and others.
sMessage ProfileMessage(std::mt19937& random)
{
    constexpr MessageType kTypes[] = {
        MessageType::StorageEnabled,      MessageType::StorageChosen,   MessageType::SaveDataWritten,
        MessageType::SaveDataWriteFailed, MessageType::LoadStarted,     MessageType::StorageBusy,
        MessageType::LoadFinished,        MessageType::SettingsWritten, MessageType::OverlayActivated,
        MessageType::ContentAdded,        MessageType::ContentCount};
    constexpr std::int32_t kResults[] = {0, 1, 114, 115, -7};
    sMessage message(kTypes[random() % std::size(kTypes)], std::int32_t(random() % 3),
                     kResults[random() % std::size(kResults)]);
    message.arguments[2] = std::int32_t(random() % 3) - 1;
    message.arguments[3] = std::int32_t(random() % 3) - 1;
    if (random() % 10 == 0)
        message = sMessage(MessageType(random() % 60), std::int32_t(random()), std::int32_t(random()));
    return message;
}

TEST(MenuStorm, TheTitleMenuAndSavePromptsTakeAnyInputAndMessage)
{
    MenuStage stage;
    const StandInBrowser browser(stage.stage.files.Root() / "bin");
    std::mt19937 random(26);
    stage.OpenMenu();
    for (int step = 0; step < 10000; ++step)
    {
        if (random() % 40 == 0)
            stage.app.bus.Post(ProfileMessage(random));
        else
            stage.stage.Send(MenuEvent(random));
        if (step % 5 == 0)
            stage.Pump();
        if (step % 300 == 0 && !stage.IsActive(stage.Title()))
            stage.ShowTitle(random() % 2 == 0);
        if (step % 500 == 0)
            stage.profiles->FlushPendingSaves(false);
        if (step % 1000 == 0)
            stage.stage.Draw();
    }
    for (const char* layout : {"saveloaddialog", "ModalDialog", "HelpOptionsDialog"})
        EXPECT_GT(stage.stage.log.Count(std::string("Activating form '") + layout), 0) << layout << " never opened";
    stage.stage.host->GetSaveLoadDialog()->Reset();
    stage.stage.host->CloseModalDialog();
    stage.OpenMenu();
    EXPECT_TRUE(stage.IsActive(stage.Menu()));
}

TEST(MenuStorm, WithoutLayoutsTheScreensShowNothingAndBreakNothing)
{
    MenuStage stage(FrontEndStage::Data::None);
    stage.OpenMenu();
    stage.Title().GetMainMenu().DoAction(0, MainMenuScreen::kSinglePlayer);
    stage.EnableStorage();
    for (const std::int32_t action : {1, 2, 4, 5, 6, 7, 8, 3, -1})
        stage.Menu().DoAction(0, action);
    stage.Pump();
    stage.stage.Draw();
    EXPECT_FALSE(stage.IsActive(stage.Menu()));
}

} // namespace
