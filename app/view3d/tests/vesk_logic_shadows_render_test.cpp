// Sunlight and shadows drawn by the host logic into the standard scene on the OpenGL back end: a box that the
// application computes as a mesh stands on the ground in the sun; the sun's elevation shares its light between the
// ground and the box's sides, a mesh box is lit on the sides its normals turn to the sun, and the box casts its
// shadow on the ground while shadows are switched on, and none while they are off. The pictures are kept as
// sun_<elevation>.png, mesh_box_lit.png, shadows_on.png and shadows_off.png in the test's temporary folder.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_traversable.h"
#include "engine/video/i_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

class ShadowRenderTest : public RunningLogic
{
protected:
    // The cameras 3 m above the ground looking down at 20 degrees along the document's y axis.
    void LookAlongTheGroundFromThreeMetres() { PlaceCameras(-0.34906585f, 300.0f, 0.0f); }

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

TEST_F(ShadowRenderTest, TheSunsElevationTipsItsLightFromTheWallFacingItToTheGround)
{
    CopyStandardScene();
    // A white box model of 2 x 1.5 x 2 m standing on the ground (the engine's cube, with its faces' own normals).
    mScene.WritePackageFiles("sunbox",
                             "<Package id=\"sunbox\">\n  <Resource id=\"GraphInstance\" fileName=\"model.xml\" "
                             "type=\"GRAPH\"/>\n</Package>",
                             {{"model.xml", "<Graph><Namespace id=\"Model\"><Transform id=\"box\" posY=\"75\">"
                                            "<CubeGeometry scaleFactorX=\"200\" scaleFactorY=\"150\" "
                                            "scaleFactorZ=\"200\"/></Transform></Namespace></Graph>"}});
    ASSERT_TRUE(Open(320, 200));
    LookAlongTheGroundFromThreeMetres();
    ItemData* box = Create3DItem(mScene.Path("Standard3D/sunbox.veskpkg").c_str(), 1, nullptr);
    ASSERT_NE(box, nullptr);
    box->y = 800;
    // Azimuth -90: the sun stands in the south (the document's -y), behind the cameras, and lights the box's side
    // that faces them.
    struct Row
    {
        int elevation;
        // The ground's red: its material red 0.42 x 255 under the sun's ambient 0.2 and diffuse 0.8 x sin(elevation).
        double groundRed;
        // The grey of the box's side facing the sun and of its top, as the pictures show them.
        Vesk::UInt8 wall;
        Vesk::UInt8 top;
    };
    const Row rows[] = {{0, 21.4, 255, 25}, {40, 76.5, 199, 157}, {80, 105.8, 61, 230}};
    int wallBefore = 256;
    int groundBefore = -1;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.elevation);
        Logic()->SetSunPosition(-90, row.elevation, 50);
        Frames(2);
        // The light comes down at the elevation from the south and shines towards the north (engine -z).
        const Vesk::Math::Vector<float>& direction = Logic()->sunLight.GetNode()->GetLightObject(0)->GetDirection();
        const double e = row.elevation * 0.017453292519943295;
        EXPECT_NEAR(direction.x, 0.0, 1e-4);
        EXPECT_NEAR(direction.y, -std::sin(e), 1e-4);
        EXPECT_NEAR(direction.z, -std::cos(e), 1e-4);
        ASSERT_TRUE(mHost->CaptureFrame());
        HostTest::WriteCaptureToPng(*mHost, "sun_" + std::to_string(row.elevation) + ".png");
        const std::array<Vesk::UInt8, 4> wall =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 160, 100);
        const std::array<Vesk::UInt8, 4> ground =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 100, 150);
        EXPECT_NEAR(ground[2], row.groundRed, 2.0);
        HostTest::ExpectCapturePixels(*mHost, {{"side facing the sun", 160, 100, row.wall, row.wall, row.wall},
                                               {"top", 160, 62, row.top, row.top, row.top}});
        EXPECT_LT(wall[2], wallBefore) << "a higher sun lights the wall facing it less";
        EXPECT_GT(ground[2], groundBefore) << "and the ground more";
        wallBefore = wall[2];
        groundBefore = ground[2];
    }
    // The horizontal angle is the light dialog's -(azimuth) - 90, the azimuth counted from the south towards the
    // west: the light travels away from where the sun stands (document north is engine -z, east +x).
    struct Turn
    {
        const char* what;
        int horizontal;
        float x, z; // the light's horizontal travel at 30 degrees elevation, engine axes
    };
    const Turn turns[] = {
        {"sun in the west (azimuth 90): the light travels east", -180, 0.8660254f, 0.0f},
        {"sun in the east (azimuth -90): the light travels west", 0, -0.8660254f, 0.0f},
        {"sun in the north (azimuth 180): the light travels south", -270, 0.0f, 0.8660254f},
        {"sun in the south-west (azimuth 45)", -135, 0.6123724f, -0.6123724f},
    };
    for (const Turn& turn : turns)
    {
        SCOPED_TRACE(turn.what);
        Logic()->SetSunPosition(turn.horizontal, 30, 50);
        Frames(1);
        const Vesk::Math::Vector<float>& direction = Logic()->sunLight.GetNode()->GetLightObject(0)->GetDirection();
        EXPECT_NEAR(direction.x, turn.x, 1e-4);
        EXPECT_NEAR(direction.y, -0.5, 1e-4);
        EXPECT_NEAR(direction.z, turn.z, 1e-4);
    }
    Delete3DItem(box);
    Frames(1);
}

// The normals that the mesh computes point out of the box: the side turned to the sun is lit by it, the side
// turned away shows only the sun's ambient share. Each face has corners of its own, so each is lit evenly, as the
// closed form says: the box's ambient factor 0.5 under the sun's ambient 0.2, plus its diffuse factor 1 under the
// sun's diffuse 0.8 times the cosine between the face's normal and the way to the sun. The picture is kept as
// mesh_box_lit.png.
TEST_F(ShadowRenderTest, AMeshBoxIsLitOnTheSideTurnedToTheSun)
{
    CopyStandardScene();
    ASSERT_TRUE(Open(320, 200));
    LookAlongTheGroundFromThreeMetres();
    // The sun 30 degrees high in the east.
    Logic()->SetSunPosition(0, 30, 50);
    ItemData* box = Create3DMeshItem(2, 24, 36, false, false, nullptr);
    ASSERT_NE(box, nullptr);
    // Corner c of a face is (x, y, z) with c = x + 2y + 4z (x, y, z each 0 or 1), scaled to 2 x 1.5 x 2 m around
    // the item's origin on the ground; each face lists its corners clockwise seen from outside.
    const std::array<std::array<int, 4>, 6> faces = {
        {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}}};
    for (int f = 0; f < 6; ++f)
    {
        for (int k = 0; k < 4; ++k)
        {
            const int c = faces[f][k];
            float* vertex = box->vertices + (4 * f + k) * box->vertexStride + box->positionOffset;
            vertex[0] = (c & 1) != 0 ? 100.0f : -100.0f;
            vertex[1] = (c & 2) != 0 ? 150.0f : 0.0f;
            vertex[2] = (c & 4) != 0 ? 100.0f : -100.0f;
        }
        const Vesk::UInt16 v = static_cast<Vesk::UInt16>(4 * f);
        const std::array<Vesk::UInt16, 6> triangles = {
            v, static_cast<Vesk::UInt16>(v + 1), static_cast<Vesk::UInt16>(v + 2),
            v, static_cast<Vesk::UInt16>(v + 2), static_cast<Vesk::UInt16>(v + 3)};
        std::copy(triangles.begin(), triangles.end(), box->indices + 6 * f);
    }
    box->boundsMin = {-100, 0, -100};
    box->boundsMax = {100, 150, 100};
    Update3DItemMesh(box, true, true);
    // Turned by 45 degrees, the box shows the cameras its side facing south-east and its side facing south-west.
    box->y = 800;
    box->yaw = 45;
    box->specular = {0, 0, 0};
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "mesh_box_lit.png");
    const double cosElevation = std::cos(30 * 0.017453292519943295);
    struct Row
    {
        const char* what;
        Vesk::UInt32 x, y;
        double cosine; // between the face's normal and the way to the sun
    };
    const Row rows[] = {
        {"the side facing south-east, turned to the sun", 195, 100, cosElevation * std::sqrt(0.5)},
        {"the side facing south-west, turned away from it", 130, 100, 0.0},
        {"the top", 160, 62, 0.5},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::array<Vesk::UInt8, 4> pixel =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), row.x, row.y);
        for (int channel = 0; channel < 3; ++channel)
        {
            EXPECT_NEAR(pixel[channel], 255 * (0.5 * 0.2 + 0.8 * row.cosine), 2.0);
        }
    }
    Delete3DItem(box);
    Frames(1);
}

TEST_F(ShadowRenderTest, ABoxInTheSunCastsItsShadowOnTheGroundWhileShadowsAreOn)
{
    CopyStandardScene();
    ASSERT_TRUE(Open(320, 200));
    HostTest::HideDebugOverlay(*mHost);
    LookAlongTheGroundFromThreeMetres();
    // The sun 35 degrees high behind the box and to its left: the shadow falls towards the cameras, to the right.
    Logic()->SetSunPosition(125, 35, 50);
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
        {"front of the box, turned away from the sun", 170, 100, 26, 26, 26},
        {"ground left of the box", 100, 150, 71, 79, 60},
        {"ground in front of the shadow", 160, 180, 71, 79, 60},
        {"ground behind the box", 160, 40, 71, 79, 60},
        {"sky", 160, 1, 198, 217, 238},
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
