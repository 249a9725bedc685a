// Shadows drawn by the host logic into the standard scene on the OpenGL back end: a box that the application computes
// as a mesh stands on the ground in the sun and casts its shadow there while shadows are switched on, and none while
// they are off. The pictures are kept as shadows_on.png and shadows_off.png in the test's temporary folder.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "engine/graph/i_traversable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace
{
using RunningLogicTest::RunningLogic;

class ShadowRenderTest : public RunningLogic
{
protected:
    // A box of the given size standing on the ground around the item's origin, as the application computes such
    // meshes: eight corners, twelve triangles, the faces' corners in the order the item materials show.
    static ItemData* CreateBox(float width, float height, float depth)
    {
        ItemData* box = Create3DMeshItem(2, 8, 36, true, false, nullptr);
        if (box == nullptr)
        {
            return nullptr;
        }
        for (int v = 0; v < 8; ++v)
        {
            float* vertex = box->vertices + v * box->vertexStride;
            vertex[box->positionOffset] = (v & 1) != 0 ? width / 2 : -width / 2;
            vertex[box->positionOffset + 1] = (v & 2) != 0 ? height : 0.0f;
            vertex[box->positionOffset + 2] = (v & 4) != 0 ? depth / 2 : -depth / 2;
        }
        // Per face two triangles, clockwise seen from outside.
        const std::array<Vesk::UInt16, 36> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 2, 6, 0, 6, 4,
                                                    1, 5, 7, 1, 7, 3, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6};
        std::copy(faces.begin(), faces.end(), box->indices);
        box->boundsMin = {-width / 2, 0, -depth / 2};
        box->boundsMax = {width / 2, height, depth / 2};
        Update3DItemMesh(box, true, true);
        return box;
    }
};

TEST_F(ShadowRenderTest, ABoxInTheSunCastsItsShadowOnTheGroundWhileShadowsAreOn)
{
    CopyStandardScene();
    ASSERT_TRUE(Open(320, 200));
    // The cameras 3 m above the ground looking down at 20 degrees along the document's y axis.
    Vesk::Math::Matrix<float> eye;
    eye.SetRotation(-0.34906585f, 0.0f, 0.0f, Vesk::Math::Matrix<float>::OrderZYX);
    eye.SetTranslationComponent(0.0f, 300.0f, 0.0f);
    Logic()->cameraMatrix = eye;
    // The sun 35 degrees high behind the box and to its left: the shadow falls towards the cameras, to the right.
    Vesk::Math::Matrix<float> sun;
    sun.SetRotation(-0.6108652f, 3.7524579f, 0.0f, Vesk::Math::Matrix<float>::OrderYXZ);
    Logic()->sunMatrix = sun;
    ItemData* box = CreateBox(200, 150, 200);
    ASSERT_NE(box, nullptr);
    box->y = 800;

    Logic()->SetShadowsVisible(true);
    Frames(3);
    ASSERT_EQ(ItemOf(box)->shadowGeometries.GetCount(), 1);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "shadows_on.png");
    // The box in front, its shadow on the ground to its right and in front of it, half as bright as the ground
    // around it; the ground elsewhere and the sky as without shadows.
    const std::initializer_list<HostTest::ExpectedPixel> unchanged = {
        {"front of the box", 170, 100, 157, 157, 156},
        {"ground left of the box", 100, 150, 71, 79, 60},
        {"ground in front of the shadow", 160, 180, 71, 79, 60},
        {"ground behind the box", 160, 40, 71, 79, 60},
        {"sky", 160, 5, 186, 209, 235},
    };
    HostTest::ExpectCapturePixels(*mHost, unchanged);
    HostTest::ExpectCapturePixels(*mHost, {{"ground in the shadow", 200, 120, 35, 39, 30}});
    const Vesk::UInt32 pitch = mHost->GetCapturePitch();
    const std::vector<Vesk::UInt8> on(mHost->GetCaptureData(), mHost->GetCaptureData() + pitch * 200);

    Logic()->SetShadowsVisible(false);
    Frames(1);
    EXPECT_FALSE(dynamic_cast<Vesk::Graph::ITraversable*>(ItemOf(box)->shadowGeometries[0])->IsVisible());
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "shadows_off.png");
    HostTest::ExpectCapturePixels(*mHost, unchanged);
    HostTest::ExpectCapturePixels(*mHost, {{"the same ground in the sun", 200, 120, 71, 79, 60}});
    // The shadow only ever darkens, and only where it falls: beside and in front of the box, below its top.
    int darkened = 0;
    for (Vesk::UInt32 y = 0; y < 200; ++y)
    {
        for (Vesk::UInt32 x = 0; x < 320; ++x)
        {
            const std::array<Vesk::UInt8, 4> with = HostTest::PixelAt(on.data(), pitch, x, y);
            const std::array<Vesk::UInt8, 4> without = HostTest::PixelAt(mHost->GetCaptureData(), pitch, x, y);
            if (with == without)
            {
                continue;
            }
            ++darkened;
            EXPECT_TRUE(with[0] < without[0] && with[1] < without[1] && with[2] < without[2]) << x << ", " << y;
            EXPECT_TRUE(x > 120 && y > 90) << x << ", " << y;
        }
    }
    EXPECT_GT(darkened, 2000) << "a shadow about as large as the box's side";

    Delete3DItem(box);
    Frames(1);
}
} // namespace
