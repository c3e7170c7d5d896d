#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/BankWriter.h"
#include "util/AABB.h"

#include <gtest/gtest.h>

namespace
{

using namespace ContentBuild;

TEST(BankPacking, ImagesStayApartAndInsideTheirPages)
{
    std::vector<sBankImage> images{{"huge", sImage(1100, 8)}, {"spark", sImage(8, 8), true}};
    for (int i = 0; i < 30; ++i)
        images.push_back({std::to_string(i), sImage(300 - 7 * i, 100 + 9 * i)});

    cBuildJob job({}, "art/a.bank.lua", ".bank.lua");
    const sBankFile bank = PackBank(job, job.Stem(), "a", images);
    ASSERT_EQ(bank.images.size(), images.size());
    EXPECT_EQ(job.Outputs().size(), bank.textures.size());

    for (const sBankFile::sRectangle& image : bank.images)
    {
        const AABB box = MakeAABBFromPositionSize(image.corner, image.size);
        const Vect2 pageSize = std::ranges::find(bank.textures, image.texture, &sBankFile::sTexture::name)->size;
        EXPECT_TRUE((AABB{{}, pageSize}).Contains(box.max));
        EXPECT_EQ(image.size == pageSize, image.name == "huge" || image.name == "spark");
        for (const sBankFile::sRectangle& other : bank.images)
            EXPECT_FALSE(&other != &image && other.texture == image.texture &&
                         box.Intersects(MakeAABBFromPositionSize(other.corner, other.size)));
    }
}

} // namespace
