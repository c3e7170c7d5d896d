#include "ui/SoundInterface.h"
#include "ui/UISoundTable.h"
#include "ui/toolkit/UITestSupport.h"

#include <gtest/gtest.h>

namespace
{

class UISounds : public testing::Test
{
protected:
    LogCapture log;
    TestFiles files;
    HeardSounds heard;
    UI::UISoundTable table{&heard};
};

TEST_F(UISounds, EventNamesAreFoundWhateverTheirCaseAndTheLastEntryWins)
{
    files.Write("uisounds.lua", R"(Sounds = {
        { event = "Navigate", sound = "tovak/GUI/Navigate" },
        { event = "buttonclick", sound = "first" },
        { event = "buttonclick", sound = "second" },
        { event = "nosound" },
        { sound = "noevent" },
    })");
    table.Load();

    table.Play("navigate"_hash);
    table.Play("buttonclick"_hash);
    table.Play("nosound"_hash);
    EXPECT_EQ(heard.played, "tovak/GUI/Navigate second ");
}

TEST_F(UISounds, AReloadWithoutTheTableOrWithABrokenFileEmptiesIt)
{
    files.Write("uisounds.lua", R"(Sounds = { { event = "navigate", sound = "beep" } })");
    table.Load();
    ASSERT_NE(table.Find("navigate"_hash), nullptr);

    for (const char* text : {"Other = {}", "Sounds = { {", "Sounds = 7"})
    {
        files.Write("uisounds.lua", text);
        table.Load();
        EXPECT_EQ(table.Find("navigate"_hash), nullptr) << text;
        table.Play("navigate"_hash);
    }
    EXPECT_EQ(heard.played, "");
}

} // namespace
