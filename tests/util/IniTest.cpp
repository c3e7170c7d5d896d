#include "util/Ini.h"

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

TEST(Ini, SavingKeepsUnknownKeysInOrder)
{
    const TestFiles files;
    EXPECT_FALSE(Ini("users/graphics.ini").HasSection("Settings"));
    ASSERT_TRUE(Util::SaveFile("users/graphics.ini", "[Settings]\n Width\t= 800 \r\nnoise\nOther=a=b\n[Empty]"));

    Ini ini("users/graphics.ini");
    EXPECT_TRUE(ini.HasSection("Empty"));
    EXPECT_EQ(ini.GetValue("Settings", "Width"), "800");
    EXPECT_EQ(ini.GetValue("Empty", "Width"), "");

    ini.SetValue("Settings", "Height", "720");
    ini.SetValue("Settings", "Width", "1280");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(Util::LoadFile("users/graphics.ini").Text(),
              "[Settings]\r\nWidth=1280\r\nOther=a=b\r\nHeight=720\r\n[Empty]\r\n");
}

TEST(Ini, ManyKeysReadAtOnceAndAnOversizedFileIsDamaged)
{
    const TestFiles files;
    std::string text = "[Settings]\r\n";
    int lastOfKey0 = 0;
    for (int i = 0; text.size() < Ini::kLargestFile - 32; ++i)
    {
        text += "Key" + std::to_string(i % 3000) + "=" + std::to_string(i) + "\r\n";
        lastOfKey0 = i % 3000 == 0 ? i : lastOfKey0;
    }
    ASSERT_TRUE(Util::SaveFile("users/graphics.ini", text));
    const Ini many("users/graphics.ini");
    EXPECT_EQ(many.GetValue("Settings", "Key0"), std::to_string(lastOfKey0)) << "the last one holds";
    EXPECT_EQ(many.GetValue("Settings", "Key2999"), "2999");

    text.append(Ini::kLargestFile - text.size() + 1, '\n');
    ASSERT_TRUE(Util::SaveFile("users/graphics.ini", text));
    const LogCapture log;
    Ini damaged("users/graphics.ini");
    EXPECT_FALSE(damaged.HasSection("Settings"));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.Count("users/graphics.ini"), 1) << log.Text();

    damaged.SetValue("Settings", "Width", "1280");
    ASSERT_TRUE(damaged.Save());
    EXPECT_EQ(Util::LoadFile("users/graphics.ini").Text(), "[Settings]\r\nWidth=1280\r\n");
}
