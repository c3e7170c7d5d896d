#include "support/gpu/Picture.h"
#include "contentbuild/textures/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// A picture test's first run makes its reference in a folder that the test's author has yet to make.
TEST(Picture, IsSavedInAFolderThatDoesNotExistYetAndReadsBackTheSame)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "picture-saved" / "new";
    std::filesystem::remove_all(folder.parent_path());
    const Picture picture{2, 1, {{10, 20, 30, 0}, {200, 100, 50, 255}}};

    ASSERT_TRUE(picture.SavePng((folder / "two.png").string()));

    std::ifstream file(folder / "two.png", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const ContentBuild::sImage read = ContentBuild::DecodePng(bytes.str());
    ASSERT_EQ(read.width, 2);
    ASSERT_EQ(read.height, 1);
    EXPECT_EQ(read.pixels[0], (Colour32{10, 20, 30, 255}));
    EXPECT_EQ(read.pixels[1], (Colour32{200, 100, 50, 255}));
    std::filesystem::remove_all(folder.parent_path());
}

} // namespace
