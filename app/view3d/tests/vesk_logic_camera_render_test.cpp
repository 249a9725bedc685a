// The host logic's cameras on the OpenGL back end: the logic sets only their horizontal field of view and the
// vertical one follows the shape of the view, so a square on the ground seen from straight above is drawn square
// in a square, a wide and a tall view, as large as the horizontal field of view makes it. The pictures are kept as
// ground_square_<width>x<height>.png in the test's temporary folder.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

class CameraRenderTest : public RunningLogic
{
protected:
    // A plain red square (no shine) of `side` centimetres lying 1 cm above the ground around the item's origin, its
    // corners clockwise seen from above, the side the scene draws.
    static ItemData* CreateGroundSquare(float side)
    {
        ItemData* square = Create3DMeshItem(2, 4, 6, false, false, nullptr);
        if (square == nullptr)
        {
            return nullptr;
        }
        const float h = side / 2;
        const float corners[4][3] = {{-h, 1, -h}, {h, 1, -h}, {h, 1, h}, {-h, 1, h}};
        for (int v = 0; v < 4; ++v)
        {
            std::copy(corners[v], corners[v] + 3, square->vertices + v * square->vertexStride + square->positionOffset);
        }
        const std::array<Vesk::UInt16, 6> triangles = {0, 1, 2, 0, 2, 3};
        std::copy(triangles.begin(), triangles.end(), square->indices);
        square->boundsMin = {-h, 0, -h};
        square->boundsMax = {h, 1, h};
        square->colour = {255, 0, 0};
        square->specular = {0, 0, 0};
        Update3DItemMesh(square, true, true);
        return square;
    }

    bool IsSquare(Vesk::UInt32 x, Vesk::UInt32 y) const
    {
        const std::array<Vesk::UInt8, 4> bgrx =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), x, y);
        return bgrx[2] > 150 && bgrx[1] < 60 && bgrx[0] < 60;
    }
};

TEST_F(CameraRenderTest, ASquareOnTheGroundIsDrawnSquareWhateverTheViewsShape)
{
    struct Row
    {
        Vesk::UInt32 width, height;
    };
    CopyStandardScene();
    ASSERT_TRUE(Open(200, 200));
    // 5 m straight above the square, looking down; the sun straight above.
    PlaceCameras(-1.5707964f, 501.0f, 0.0f);
    Logic()->SetSunPosition(-90, 90, 50);
    ItemData* square = CreateGroundSquare(200);
    ASSERT_NE(square, nullptr);
    // The view keeps its engine while its window changes shape.
    const Row rows[] = {{200, 200}, {400, 200}, {200, 300}};
    for (const Row& row : rows)
    {
        const std::string name = "ground_square_" + std::to_string(row.width) + "x" + std::to_string(row.height);
        SCOPED_TRACE(name);
        ASSERT_TRUE(mHost->Resize(row.width, row.height));
        Frames(3);
        ASSERT_TRUE(mHost->CaptureFrame());
        ASSERT_EQ(mHost->GetCaptureWidth(), row.width);
        HostTest::WriteCaptureToPng(*mHost, name + ".png");
        // Its extent through the middle of the picture, across and down.
        int across = 0;
        int down = 0;
        for (Vesk::UInt32 x = 0; x < row.width; ++x)
        {
            across += IsSquare(x, row.height / 2) ? 1 : 0;
        }
        for (Vesk::UInt32 y = 0; y < row.height; ++y)
        {
            down += IsSquare(row.width / 2, y) ? 1 : 0;
        }
        // The view's width covers 500 x tan(50 degrees) cm at the square's distance (the logic puts the whole angle
        // into the tangent of the half opening).
        const double expected = 200.0 * row.width / (500.0 * std::tan(50 * 0.017453292519943295));
        EXPECT_NEAR(across, expected, 2.0);
        EXPECT_NEAR(down, across, 2.0) << "as tall as wide";
    }
    Delete3DItem(square);
    Frames(1);
}
} // namespace
