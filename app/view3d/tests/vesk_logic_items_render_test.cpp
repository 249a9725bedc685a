// Items drawn by the host logic into the standard scene on the OpenGL back end: a car of a vehicle variant package
// in its body colour with its brake lights on, beside the standard car shown as a static model, before a wall that
// the application computes as a mesh. The picture is kept
// as items_scene.png in the test's temporary folder.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The standard car's graphs under a package identifier of the 2020 vehicle variant.
const char* const kVariantCarPackage = R"(<Package id="_Vehicle2020_PKW">
  <Resource id="GraphInstance" fileName="graph_instance.xml" type="GRAPH"/>
  <Resource id="GraphInstanceModel" fileName="graph_instance_model.xml" type="GRAPH"/>
  <Resource id="GraphInstanceMaterials" fileName="graph_instance_materials.xml" type="GRAPH"/>
</Package>)";

class ItemRenderTest : public RunningLogic
{
};

TEST_F(ItemRenderTest, AVariantCarAndAStaticCarStandInTheStandardScene)
{
    CopyStandardScene();
    CopyStandardModel("PKW");
    const std::string sources = std::string(KES_BINARY_DIR) + "/standard3d/models/PKW/";
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* file : {"graph_instance.xml", "graph_instance_model.xml", "graph_instance_materials.xml"})
    {
        files.emplace_back(file, ReadText(sources + file));
        ASSERT_FALSE(files.back().second.empty()) << file;
    }
    mScene.WritePackageFiles("variant_pkw", kVariantCarPackage, files);
    ASSERT_TRUE(Open(320, 200));

    // The cameras 1.7 m above the ground looking slightly down along the document's y axis.
    PlaceCameras(-0.13962634f, 170.0f, 0.0f);
    // The sun 55 degrees high, shining towards the north-west.
    Logic()->SetSunPosition(-55, 55, 50);
    ItemData* variant = Create3DItem(mScene.Path("Standard3D/variant_pkw.veskpkg").c_str(), 1, nullptr);
    ItemData* plain = Create3DItem("PKW.mdl", 3, nullptr);
    ASSERT_NE(variant, nullptr);
    ASSERT_NE(plain, nullptr);
    variant->x = -250;
    variant->y = 900;
    variant->colour = {220, 30, 30};
    variant->brakeLightsOn = true;
    variant->driverVisible = true;
    plain->x = 250;
    plain->y = 900;
    plain->turned = 1;
    // A wall behind the cars, 4 m wide and 2 m high, as the application computes such meshes: a quad with the house
    // texture whose normals face the cameras. Items of unmirrored scale draw the faces that the document's mirrored
    // axes turn towards the viewer.
    ItemData* wall = Create3DMeshItem(2, 4, 6, false, true, nullptr);
    ASSERT_NE(wall, nullptr);
    const float corners[4][2] = {{-200, 0}, {200, 0}, {-200, 200}, {200, 200}};
    for (int v = 0; v < 4; ++v)
    {
        float* vertex = wall->vertices + v * wall->vertexStride;
        vertex[wall->positionOffset] = corners[v][0];
        vertex[wall->positionOffset + 1] = corners[v][1];
        vertex[wall->normalOffset + 2] = 1.0f;
        vertex[wall->texCoordOffset] = corners[v][0] > 0 ? 1.0f : 0.0f;
        vertex[wall->texCoordOffset + 1] = corners[v][1] > 0 ? 0.0f : 1.0f;
    }
    const Vesk::UInt16 quad[6] = {0, 2, 1, 2, 3, 1};
    std::copy(quad, quad + 6, wall->indices);
    wall->boundsMin = {-200, 0, 0};
    wall->boundsMax = {200, 200, 0};
    Update3DItemMesh(wall, false, true);
    wall->y = 1600;
    Frames(3);
    EXPECT_EQ(ItemOf(variant)->kind, 9);
    EXPECT_EQ(ItemOf(variant)->brakeLightObjects.GetCount(), 2);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "items_scene.png");
    // The variant car in its body colour with black glass and the glow of its brake lights at the rear (left);
    // the standard car as a static model in the item's white; the ground and the sky around them.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"brake light glow", 3, 97, 255, 26, 26},
                                              {"body of the variant car", 60, 95, 162, 46, 39},
                                              {"its cabin glass", 100, 80, 1, 1, 0},
                                              {"side of the static car", 250, 100, 133, 130, 128},
                                              {"roof of the static car", 240, 80, 255, 255, 232},
                                              {"house facade of the wall", 150, 70, 115, 105, 88},
                                              {"roof edge of the facade", 160, 58, 62, 26, 20},
                                              {"ground", 160, 150, 92, 103, 79},
                                              {"sky", 160, 5, 149, 182, 224},
                                          });

    variant->brakeLightsOn = false;
    Frames(1);
    ASSERT_TRUE(mHost->CaptureFrame());
    const std::array<Vesk::UInt8, 4> rear = HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 3, 97);
    EXPECT_LT(rear[2], 200) << "no glow with the brake lights off";

    Delete3DItem(variant);
    Delete3DItem(plain);
    Delete3DItem(wall);
    Frames(1);
    EXPECT_EQ(Find("/entity_instance_container")->GetNumberOfChildren(), 0u);
    EXPECT_EQ(Logic()->loadedModels.GetCount(), 0);
}
} // namespace
