// Blocks over 2D outlines and walls along polylines drawn by the host logic: the faces they turn outward are the
// ones the scene draws, whichever way an outline runs. The picture is kept as ribbon_blocks.png in the test's
// temporary folder.
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/polyline_wall_mesh.h"
#include "app/view3d/ribbon_mesh.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/view_program.h"

#include <algorithm>

namespace RibbonRenderTest
{
using ViewTest::ViewProgram;

class RibbonRender : public ViewProgram
{
protected:
    std::vector<Vesk::UInt8> CaptureBytes()
    {
        const Vesk::UInt8* data = mScene.Host->GetCaptureData();
        return {data, data + static_cast<size_t>(mScene.Host->GetCapturePitch()) * mScene.Host->GetCaptureHeight()};
    }

    ItemData* MakeBlock(const std::vector<OutlineCorner>& outline, double height)
    {
        const RibbonMesh mesh = BuildRibbonMesh(outline, height);
        const int vertices = static_cast<int>(mesh.vertices.size() / kWallVertexFloats);
        ItemData* item = Create3DMeshItem(2, vertices, static_cast<int>(mesh.indices.size()), false, false, nullptr);
        if (item == nullptr)
        {
            return nullptr;
        }
        for (int v = 0; v < vertices; ++v)
        {
            const float* from = mesh.vertices.data() + v * kWallVertexFloats;
            float* to = item->vertices + v * item->vertexStride;
            std::copy(from, from + 3, to + item->positionOffset);
            std::copy(from + 3, from + 6, to + item->normalOffset);
            std::copy(from + 6, from + 8, to + item->texCoordOffset);
        }
        std::copy(mesh.indices.begin(), mesh.indices.end(), item->indices);
        item->boundsMin = {0, 0, -400};
        item->boundsMax = {400, height, 0};
        item->colour = {200, 60, 60};
        Update3DItemMesh(item, false, true);
        return item;
    }
};

TEST_F(RibbonRender, BlocksShowTheirOutsideWhicheverWayTheOutlineRuns)
{
    Open();
    // 12 m before the blocks and 6 m up, looking along y and 25 degrees down.
    mScene.CameraPreset = {};
    mScene.CameraX = 4;
    mScene.CameraY = -12;
    mScene.CameraZ = 6;
    mScene.CameraRotZ = 90;
    mScene.CameraRotY = -25;
    const std::vector<OutlineCorner> square = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    ItemData* counter = MakeBlock(square, 250);
    ItemData* clockwise = MakeBlock({square.rbegin(), square.rend()}, 250);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(clockwise, nullptr);
    clockwise->x = 500;
    Frames(3);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "ribbon_blocks.png");
    // Both blocks alike: their fronts lit, their tops seen from above, the ground between them.
    HostTest::ExpectCapturePixels(*mScene.Host, {
                                                    {"front of the counter-clockwise block", 300, 250, 177, 57, 56},
                                                    {"front of the clockwise block", 550, 250, 177, 57, 56},
                                                    {"top of the counter-clockwise block", 300, 155, 192, 58, 58},
                                                    {"top of the clockwise block", 550, 155, 192, 58, 58},
                                                    {"ground before them", 420, 400, 129, 144, 110},
                                                });
    Delete3DItem(counter);
    Delete3DItem(clockwise);
    Frames(1);
}
// From inside a block or a wall every face is turned away: the picture is the one without them.
TEST_F(RibbonRender, FromInsideABlockOrAWallNoFaceIsSeen)
{
    Open();
    HostTest::HideDebugOverlay(*mScene.Host);
    mScene.CameraPreset = {};
    mScene.CameraX = 2;
    mScene.CameraY = 2;
    mScene.CameraZ = 1;
    mScene.CameraRotZ = 60;
    mScene.CameraRotY = 10;
    Frames(2);
    ASSERT_TRUE(Capture());
    const auto without = CaptureBytes();
    const std::vector<OutlineCorner> square = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    for (const auto& outline : {square, std::vector<OutlineCorner>{square.rbegin(), square.rend()}})
    {
        ItemData* block = MakeBlock(outline, 250);
        ASSERT_NE(block, nullptr);
        Frames(2);
        ASSERT_TRUE(Capture());
        EXPECT_EQ(CaptureBytes(), without);
        Delete3DItem(block);
        Frames(1);
    }

    PolylineWallMesh wall = BuildPolylineWallMesh({{-500, 200, 400}, {900, 200, 400}}, 300, nullptr);
    const int vertices = static_cast<int>(wall.vertices.size() / kPolylineWallVertexFloats);
    ItemData* item = Create3DMeshItem(2, vertices, static_cast<int>(wall.indices.size()), false, false, nullptr);
    for (int v = 0; v < vertices; ++v)
    {
        const float* from = wall.vertices.data() + v * kPolylineWallVertexFloats;
        std::copy(from, from + 3, item->vertices + v * item->vertexStride + item->positionOffset);
    }
    std::copy(wall.indices.begin(), wall.indices.end(), item->indices);
    item->boundsMin = {wall.boundsMin[0], wall.boundsMin[1], wall.boundsMin[2]};
    item->boundsMax = {wall.boundsMax[0], wall.boundsMax[1], wall.boundsMax[2]};
    Update3DItemMesh(item, true, true);
    Frames(2);
    ASSERT_TRUE(Capture());
    EXPECT_EQ(CaptureBytes(), without) << "a thick wall around the camera";
    Delete3DItem(item);
    Frames(1);
}
} // namespace RibbonRenderTest
