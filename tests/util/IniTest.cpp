#include "util/Ini.h"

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
