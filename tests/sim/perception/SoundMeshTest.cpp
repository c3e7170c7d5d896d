#include "sim/perception/SoundMesh.h"

#include "support/Corruption.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

namespace
{

using AI::cSoundMesh;

/// The first triangle shares an edge with the second and only a corner with the third.
std::vector<AI::sSoundMeshTriangle> MakeTriangles()
{
    return {{{{{0, 0}, {300, 0}, {0, 300}}}, {1, -1, 2}},
            {{{{0, 300}, {300, 0}, {300, 300}}}, {}},
            {{{{300, 0}, {600, 0}, {600, -300}}}, {0}}};
}

std::vector<std::uint8_t> ToFile(const std::vector<AI::sSoundMeshTriangle>& triangles)
{
    BinaryWriter writer;
    cSoundMesh::Write(writer, triangles);
    return writer.TakeBytes();
}

bool Read(cSoundMesh& mesh, std::span<const std::uint8_t> file)
{
    BinaryReader reader(file);
    return mesh.Read(reader);
}

TEST(SoundMesh, LinksCrossSharedEdgesAndPassThroughLoneCorners)
{
    cSoundMesh mesh;
    ASSERT_TRUE(Read(mesh, ToFile(MakeTriangles())));
    const AI::cSoundMeshNode* first = mesh.FindNode({10, 10});
    ASSERT_EQ(first, &mesh.GetNodes()[0]);
    ASSERT_EQ(first->links.size(), 2u);

    EXPECT_FALSE(first->links[0].singleCorner);
    EXPECT_NEAR(first->links[0].cost, 141.42f, 0.01f);
    EXPECT_TRUE(first->links[1].singleCorner);
    EXPECT_EQ(first->links[1].point, (Vect2{300, 0}));
    EXPECT_NEAR(first->links[1].cost, 447.21f, 0.01f);
    EXPECT_TRUE(mesh.FindNode({290, 290})->links.empty());
    EXPECT_EQ(mesh.FindNode({400, 200}), nullptr);
}

TEST(SoundMesh, OldFilesHoldThreeNeighboursWithoutACount)
{
    BinaryWriter writer;
    writer.WriteMagic("SMSH");
    writer.WriteU32(1);
    writer.WriteU32(2);
    writer.Write(MakeTriangles()[0].corners);
    writer.Write(MakeTriangles()[1].corners);
    for (const std::int32_t neighbour : {-1, 1, -1, -1, -1, 0})
        writer.WriteI32(neighbour);

    cSoundMesh mesh;
    ASSERT_TRUE(Read(mesh, writer.Bytes()));
    EXPECT_NE(mesh.GetNodes()[1].FindLink(mesh.GetNodes()[0]), nullptr);
}

TEST(SoundMesh, NeighbourPastTheLastTriangleFailsAndChangesNothing)
{
    auto triangles = MakeTriangles();
    triangles[1].neighbours = {3};
    cSoundMesh mesh;
    EXPECT_FALSE(Read(mesh, ToFile(triangles)));
    EXPECT_EQ(mesh.FindNode({10, 10}), nullptr);
}

TEST(SoundMesh, SurvivesCorruption)
{
    ExpectSurvivesCorruption(ToFile(MakeTriangles()), [](auto file) {
        cSoundMesh mesh;
        const bool loaded = Read(mesh, file);
        if (const AI::cSoundMeshNode* node = mesh.FindNode({10, 10}))
            for (const AI::sSoundMeshLink& link : node->links)
                link.target->GetCentre();
        return loaded;
    });
}

} // namespace
