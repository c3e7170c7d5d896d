#include "support/Printers.h"
#include "util/AABB.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Colour.h"
#include "util/Matrix4.h"
#include "util/Random.h"
#include "util/TagSet.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

TEST(NameHash, IsTheSameAtCompileTimeAndRunTimeInAnyCase)
{
    static_assert(("PhysicsWorld"_hash).value == 0xB3655B6B && ("ONUSED"_hash).value == 0x4972743C);
    EXPECT_EQ(cHashedString(std::string("physicsWORLD")).value, 0xB3655B6Bu);
    EXPECT_EQ(cHashedString(std::string("onused")).value, 0x4972743Cu);
    EXPECT_FALSE(cHashedString(""));
}

TEST(TagSet, KeepsFirstOccurrencesInOrderBeyondItsInlineRoom)
{
    cTagSet tags;
    tags.FromString(" a,b\tA\nc,, d e f g h i j k l m n");
    tags.RemoveAll("b"_hash);
    EXPECT_EQ(tags.size(), 13u);
    EXPECT_EQ(tags.begin()[1], "c"_hash);
    EXPECT_TRUE(cTagSet({"n"_hash, "a"_hash}).ContainsAll(tags));
    EXPECT_FALSE(tags.ContainsAll({"a"_hash}));
    EXPECT_FALSE(tags.ContainsAny({"b"_hash}));
}

TEST(TagSet, ReadsOneOfEachStoredHashAndOnlyReadAppendKeepsWhatItHeld)
{
    BinaryWriter writer;
    writer.WriteCount(3);
    for (const cHashedString tag : {"a"_hash, "b"_hash, "a"_hash})
        writer.Write(tag);

    cTagSet tags{"c"_hash};
    BinaryReader appended(writer.Bytes());
    ASSERT_TRUE(tags.ReadAppend(appended));
    EXPECT_EQ(tags, cTagSet({"c"_hash, "a"_hash, "b"_hash}));
    BinaryReader replaced(writer.Bytes());
    ASSERT_TRUE(tags.Read(replaced));
    EXPECT_EQ(tags, cTagSet({"a"_hash, "b"_hash}));

    BinaryReader cut(std::span(writer.Bytes()).first(9));
    EXPECT_FALSE(tags.Read(cut));
}

TEST(Random, FollowsItsSequenceAndNeverIndexesPastTheEnd)
{
    cRandom random;
    for (int draw = 0; draw < 4; ++draw)
        random.Next();
    EXPECT_EQ(random.state, 0xFFD7A00Du);

    cRandom aboutToDrawOne{0xB3789D6A};
    cRandom peek = aboutToDrawOne;
    ASSERT_GE(peek.Next(), 1.0);
    EXPECT_EQ(Util::RandomIndex(aboutToDrawOne, 5), 4u);
}

TEST(Matrices, MultiplyAppliesTheFirstThenTheSecondAndInvertUndoesIt)
{
    const Matrix23 turn = Matrix23::Place({}, kQuarterTurn, {2, 3});
    const Matrix23 both = Matrix23::Multiply(turn, Matrix23::Translation({10, 0}));
    EXPECT_POINT_NEAR(both.TransformPoint({1, 1}), 7, 2, 1e-5f);

    Matrix23 inverse;
    ASSERT_TRUE(both.Invert(inverse));
    EXPECT_FALSE(Matrix23::Scale({1, 0}).Invert(inverse));
    EXPECT_POINT_NEAR(inverse.TransformPoint({7, 2}), 1, 1, 1e-5f);

    Matrix4 wide = Matrix4::Multiply(Matrix4::From2D(turn), Matrix4().SetTranslation({10, 0, 0}));
    ASSERT_TRUE(wide.Invert());
    EXPECT_POINT_NEAR(wide.TransformPoint2D({7, 2}), 1, 1, 1e-5f);

    const Matrix4 pivoted = Matrix4().Set2DTransform({2, 2}, {1, 1}, kQuarterTurn, {10, 0}, {1, 1});
    EXPECT_POINT_NEAR(pivoted.TransformPoint2D({2, 1}), 11, 3, 1e-5f);
}

TEST(Box, MeetsSegmentsThatEnterItAndNotThoseThatPassACorner)
{
    const AABB box{{0, 0}, {10, 10}};
    EXPECT_TRUE(box.IntersectsSegment({-5, 5}, {15, 6}));
    EXPECT_TRUE(box.IntersectsSegment({5, 5}, {5, 5}));
    EXPECT_FALSE(box.IntersectsSegment({-5, 7}, {3, 15}));
    EXPECT_FALSE(AABB().IntersectsSegment({-5, 5}, {15, 5}));
}

TEST(Colours, PackingTruncatesAndClamps)
{
    EXPECT_EQ((Colour{0.5f, 2.0f, -1.0f, NAN}.ToBytes()), (Colour32{127, 255, 0, 0}));
}

} // namespace
