// Objects of the 3D scene stand on the document's terrain: which objects take the terrain height under them when
// they are written into their items, which keep the height stored before, and lights at their final position. Two
// boxes on a slope are drawn on the OpenGL back end (terrain_heights.png in the test's temporary folder).
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_licht.h"
#include "app/view3d/item_data.h"
#include "app/view3d/tests/running_logic.h"
#include "platform/basilo/kes_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A slope rising 10 cm per metre towards +x: 1000 cm at x = 0, interpolated inside the two triangles.
void Slope(CGesMesh& mesh)
{
    mesh.AddTriangle({-10000, -10000, 0}, {10000, -10000, 2000}, {10000, 10000, 2000});
    mesh.AddTriangle({-10000, -10000, 0}, {10000, 10000, 2000}, {-10000, 10000, 0});
}

TEST(TerrainHeights, ObjectsWithoutParentStandOnTheTerrainExceptTerrainsBodiesAndFlatAreas)
{
    CKesData data;
    Slope(data.mGesMesh);
    C3D_Engine scene;
    const struct
    {
        const char* what;
        int kind;
        bool withDocument;
        bool withParent;
        double x;
        double expectedZ; // item z for Pos.z = 50 and a stored TerrainZ of 7
    } rows[] = {
        {"a box at x = 0 takes 1000 under it", 3, true, false, 0, 1050},
        {"a tree at x = 50 m on the interpolated slope", 11, true, false, 5000, 1550},
        {"beyond the terrain the ground is 0", 3, true, false, 20000, 50},
        {"without document data the terrain is 0", 3, false, false, 0, 57},
        {"a terrain picture keeps its stored height", 19, true, false, 0, 57},
        {"a vehicle body keeps its stored height", C3D_Object::kVehicleBodyKind, true, false, 0, 57},
        {"a flat area keeps its stored height", 51, true, false, 0, 57},
        {"a child adds the stored height", 3, true, true, 0, 57},
    };
    for (const auto& row : rows)
    {
        C3D_Object parent(1, &scene, 3);
        C3D_Object object(2, &scene, row.kind);
        ItemData item;
        object.Item = &item;
        object.Doc = row.withDocument ? &data : nullptr;
        object.Parent = row.withParent ? &parent : nullptr;
        object.Pos = {row.x, 0, 50};
        object.TerrainZ = 7;
        object.ApplyToItem();
        EXPECT_DOUBLE_EQ(item.z, row.expectedZ) << row.what;
    }
}

TEST(TerrainHeights, ALightTakesTheTerrainAtItsFinalPosition)
{
    CKesData data;
    Slope(data.mGesMesh);
    C3D_Engine scene;
    C3D_Object lamp(1, &scene, 12);
    lamp.Pos = {-5000, 0, 0};
    lamp.Yaw = 0;
    C3D_Licht light(&lamp, 2, &scene);
    light.Doc = &data;
    LightData record;
    light.LightHandle = &record;
    light.Pos = {10000, 0, 300}; // 100 m ahead of the lamp: at x = 50 m
    light.ApplyToItem();
    EXPECT_DOUBLE_EQ(record.x, 5000);
    EXPECT_DOUBLE_EQ(record.z, 300 + 1500) << "the slope at x = 50 m, not under the lamp";
}

class TerrainRenderTest : public RunningLogicTest::RunningLogic
{
protected:
    // A box of the cube model, 3 m on each side, standing on the terrain at x (centimetres) on the east-west line.
    C3D_Object* Box(double x, int colour)
    {
        mEngine3D.Objects.push_back(std::make_unique<C3D_Object>(mEngine3D.NewObjectID(), &mEngine3D, 3));
        C3D_Object* box = mEngine3D.Objects.back().get();
        box->Doc = &mData;
        box->Visible = 1;
        box->LoadModel(CString(mScene.Path("Standard3D/cube.veskpkg").c_str()), CString(), 1);
        box->SizeX = box->SizeY = box->SizeZ = 3;
        box->Scale = {3 / box->NativeSizeX, 3 / box->NativeSizeY, 3 / box->NativeSizeZ};
        box->Pos = {x, 0, 150};
        box->Colour = colour;
        box->ApplyToItem();
        return box;
    }

    CKesData mData;
};

TEST_F(TerrainRenderTest, BoxesOnASlopeStandAtTheTerrainsHeight)
{
    CopyStandardScene();
    CopyStandardModel("cube");
    ASSERT_TRUE(Open(320, 240));
    Logic()->SetDocumentData(nullptr, &mData);
    // The ground rises from 0 at x = -10 m by half a metre per metre towards the east.
    mData.mGesMesh.AddTriangle({-1000, -10000, 0}, {10000, -10000, 5500}, {10000, 10000, 5500});
    mData.mGesMesh.AddTriangle({-1000, -10000, 0}, {10000, 10000, 5500}, {-1000, 10000, 0});
    // From 40 m south, 5 m up, looking north.
    PlaceCameras(0.0f, 500.0f, 4000.0f);
    // A sun low in the south, behind the cameras: it lights the boxes' fronts.
    Logic()->SetSunPosition(-90, 0, 50);
    C3D_Object* low = Box(-800, 0x0000FF); // red, 1 m up the slope
    C3D_Object* high = Box(800, 0xFF0000); // blue, 9 m up
    Frames(3);
    EXPECT_DOUBLE_EQ(low->Item->z, 150 + 100);
    EXPECT_DOUBLE_EQ(high->Item->z, 150 + 900);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "terrain_heights.png");
    // The red box just below the horizon, the blue one high above it; where each would stand at the other's
    // height there is ground, respectively sky.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"red box, 1 m up", 104, 137, 255, 104, 78},
                                              {"blue box, 9 m up", 215, 79, 130, 104, 255},
                                              {"ground below the blue box", 215, 137, 21, 24, 18},
                                              {"sky above the red box", 104, 79, 158, 189, 227},
                                          });
}
} // namespace
