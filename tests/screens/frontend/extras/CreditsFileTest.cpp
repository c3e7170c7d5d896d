#include "screens/frontend/CreditsScreen.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/ReferenceText.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

const std::string kGood = R"(<credits scrollspeed="60">
<line type="header" height="70" str="#credits_project"/>
<line type="double" height="45" str="Left" str2="Right"/>
</credits>)";

std::string Damaged(std::string_view from, std::string_view to)
{
    return std::string(kGood).replace(kGood.find(from), from.size(), to);
}

/// One line about what is wrong with the file, which names it.
TEST(CreditsFile, ADamagedCopyIsRefusedWithOneLine)
{
    const std::string notUtf8 = "could not load credits file 'credits.xml': a byte that is not UTF-8 on line 3";
    const std::string heightOutOfRange = "height out of range in <line> element #2: 'line' in 'credits.xml'";
    const std::string speedOutOfRange = "scroll speed out of range in 'credits.xml'";
    const struct
    {
        std::string text;
        std::string fault;
    } cases[] = {
        {Damaged("Left", "\xC3\x28"), notUtf8},
        {Damaged("Left", "\xFF"), notUtf8},
        {Damaged("Left", "\xED\xBF\xBF"), notUtf8},
        {Damaged("Left", "\xF5\x80\x80\x80"), notUtf8},
        {Damaged("Left", "\xF0\x9F\x98"), notUtf8},
        {Damaged("height=\"45\"", "height=\"2147483648\""), heightOutOfRange},
        {Damaged("height=\"45\"", "height=\"-2147483649\""), heightOutOfRange},
        {Damaged("height=\"45\"", "height=\"99999999999999999999999\""), heightOutOfRange},
        {Damaged("height=\"45\"", "height=\"2147483600\""), heightOutOfRange}, // Its offset would not fit.
        {Damaged("height=\"45\"", "height=\"1e40\""), heightOutOfRange},
        {Damaged("height=\"45\"", "height=\"nan\""), heightOutOfRange},
        {Damaged("scrollspeed=\"60\"", "scrollspeed=\"4294967356\""), speedOutOfRange},
        {Damaged("scrollspeed=\"60\"", "scrollspeed=\"-1e40\""), speedOutOfRange},
        {Damaged("scrollspeed=\"60\"", "scrollspeed=\"inf\""), speedOutOfRange},
        {kGood + "<!--" + std::string(sCredits::kLargestFileBytes - kGood.size() - 6, ' ') + "-->",
         "could not load credits file 'credits.xml': it has 1048577 bytes, more than the 1048576 that it may have"},
        // Ends inside a declaration, in the lead bytes of characters whose other bytes are missing.
        {ReadTestsFile("util/unfinished_characters.xml"),
         "could not load credits file 'credits.xml': a byte that is not UTF-8 on line 2"},
    };
    for (const auto& c : cases)
    {
        const TestFiles files;
        files.Write(sCredits::kFileName, c.text);
        const LogCapture log;
        EXPECT_FALSE(CreditsScreen::ReadCreditsFile()) << c.fault;
        EXPECT_EQ(log.Count(c.fault), 1) << log.Text();
        EXPECT_EQ(log.lines.size(), 1u) << log.Text();
    }
}

TEST(CreditsFile, NumbersAtTheEdgesOfTheirRangeAreRead)
{
    const TestFiles files;
    files.Write(sCredits::kFileName, R"(<credits scrollspeed=" -2147483648"><line type="blank" height="2147483647"/>
        <line type="blank" height="-2147483648 units"/><line type="single" height="+1" str="&#x20AC; &#xE9;"/></credits>)");
    const std::unique_ptr<sCredits> credits = CreditsScreen::ReadCreditsFile();
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->scrollSpeed, std::numeric_limits<std::int32_t>::min());
    ASSERT_EQ(credits->lines.size(), 3u);
    EXPECT_EQ(credits->lines[1].offset, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(credits->lines[2].offset, -1);
    EXPECT_EQ(credits->lines[2].str, LocString::FromText("\xE2\x82\xAC \xC3\xA9"));
}

std::string Describe(const LocString& text)
{
    if (text.IsDynamic())
        return "\"" + text.ToUtf8() + "\"";
    if (text.IsEmpty())
        return "-";
    const auto& words = text.Id().words;
    return Util::Format("#%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
}

TEST(CreditsFile, TheShippedCreditsReadAsTheyAlwaysHave)
{
    const TestFiles files;
    ASSERT_TRUE(Util::MountFS("/", BuiltDataFolder()));
    const std::unique_ptr<sCredits> credits = CreditsScreen::ReadCreditsFile();
    Util::UnmountFS(BuiltDataFolder());
    ASSERT_TRUE(credits);

    std::string described = Util::Format("scroll speed %d\n", credits->scrollSpeed);
    constexpr const char* kTypes[] = {"blank", "header", "single", "double"};
    for (const sCredits::sCreditLine& line : credits->lines)
        described += Util::Format("%s at %d: %s %s\n", kTypes[int(line.type)], line.offset, Describe(line.str).c_str(),
                                  Describe(line.str2).c_str());
    EXPECT_EQ(MismatchFromReferenceText(described, "screens/frontend/extras/shipped_credits.txt"), "");
}

} // namespace
