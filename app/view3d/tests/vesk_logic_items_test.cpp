// The host logic's items, lights and models as the application makes them through the 3D item interface: the
// models found by name, loaded once and measured, the item records filled per kind, and everything released again
// with nothing of it left in the engine.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/vesk_mesh.h"
#include "engine/resource/i_package.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

// A model whose one box (2 x 4 x 6 around (10, 20, 30)) is measured, beside a driver figure that is not.
const char* const kBoxModel = R"(<Graph>
  <Namespace id="Model">
    <Transform id="box" posX="10" posY="20" posZ="30">
      <CubeGeometry scaleFactorX="2" scaleFactorY="4" scaleFactorZ="6"/>
    </Transform>
    <Transform id="front_driver" posX="500">
      <CubeGeometry scaleFactor="100"/>
    </Transform>
  </Namespace>
</Graph>)";

// A model package of the given identifier with a "GraphInstanceModel" graph (none when empty) and a "Data" text.
std::string ModelPackageXml(const std::string& id, bool withGraph)
{
    return "<Package id=\"" + id + "\">\n" +
           (withGraph ? "  <Resource id=\"GraphInstanceModel\" fileName=\"model.xml\" type=\"GRAPH\"/>\n" : "") +
           "  <Resource id=\"Data\" fileName=\"data.txt\" type=\"BINARY\"/>\n</Package>";
}

class ItemInterfaceTest : public RunningLogic
{
protected:
    void WriteModel(const std::string& name, const std::string& id, const std::string& graph = kBoxModel)
    {
        mScene.WritePackageFiles(name, ModelPackageXml(id, !graph.empty()),
                                 {{"model.xml", graph}, {"data.txt", "model " + id}});
    }

    std::string ModelPath(const std::string& name) { return mScene.Path("Standard3D/" + name + ".veskpkg"); }

    Vesk::UInt32 PackageCount() { return Logic()->resourceCollection->GetNumberOfPackages(); }
};

TEST(ItemInterface, DoesNothingWhileNo3DViewRuns)
{
    C3D_Engine scene;
    for (C3D_Engine* anchor : {static_cast<C3D_Engine*>(nullptr), &scene})
    {
        SCOPED_TRACE(anchor == nullptr ? "no scene object" : "a scene object without engine host");
        Set3DScene(anchor);
        EXPECT_EQ(Create3DItem("PKW.mdl", 3, nullptr), nullptr);
        EXPECT_EQ(Create3DMeshItem(2, 3, 3, true, true, nullptr), nullptr);
        EXPECT_EQ(Create3DLight("lamp", 0), nullptr);
        EXPECT_EQ(Create3DTerrainInstance("terrain", 0, 0, 0, 1, 1, 100, 100), nullptr);
        ItemData item;
        LightData light;
        Update3DItemMesh(&item, true, true);
        Delete3DItem(&item);
        Delete3DLight(&light);
    }
    Set3DScene(nullptr);
}

TEST_F(ItemInterfaceTest, ModelItemsShareTheirModelUntilTheLastIsDeleted)
{
    CopyStandardModel("PKW");
    ASSERT_TRUE(Open());
    const Vesk::UInt32 packagesBefore = PackageCount();

    ItemData* first = Create3DItem("PKW.mdl", 3, "");
    ItemData* second = Create3DItem("pkw.MDL", 3, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    VeskLogic::EntityItem* item = ItemOf(first);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item, Logic()->items.GetValue(0));
    VeskLogic::ModelRecord* model = item->model;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ItemOf(second)->model, model) << "one record for both";
    EXPECT_EQ(model->useCount, 2);
    EXPECT_EQ(model->file->model, model);
    EXPECT_EQ(std::string(model->package->GetId().Begin()), "_Default_PKW");
    EXPECT_EQ(PackageCount(), packagesBefore + 1) << "loaded once";
    EXPECT_EQ(std::string(first->modelPath.GetString()), "PKW.mdl");
    EXPECT_EQ(std::string(item->id.Begin()), "PKW.mdl");
    EXPECT_EQ(item->kind, 3);
    EXPECT_FALSE(first->plainModel) << "the standard car is a package of the default vehicle variant";
    EXPECT_NE(first->modelVariant, 0);
    // The car along the document axes: 455 long from the front lamps' glass to the rear lamps' glass, 187 wide
    // across the side blinkers' glass, from the wheels on the ground to the cabin's roof at 145.
    EXPECT_NEAR(first->boundsMin[0], -227.5, 1e-3);
    EXPECT_NEAR(first->boundsMax[0], 227.5, 1e-3);
    EXPECT_NEAR(first->boundsMax[1] - first->boundsMin[1], 187, 1e-3);
    EXPECT_NEAR(first->boundsMin[2], 0, 1e-3);
    EXPECT_NEAR(first->boundsMax[2], 145, 1e-3);

    Delete3DItem(first);
    EXPECT_EQ(ItemOf(first), nullptr) << "out of the map at once";
    EXPECT_EQ(Logic()->itemsToDestroy.GetCount(), 1);
    EXPECT_EQ(model->useCount, 1);
    Delete3DItem(first);
    EXPECT_EQ(Logic()->itemsToDestroy.GetCount(), 1) << "a second delete does nothing";
    Frames(1);
    EXPECT_EQ(Logic()->itemsToDestroy.GetCount(), 0);
    EXPECT_EQ(PackageCount(), packagesBefore + 1) << "the second item still shows it";

    Delete3DItem(second);
    EXPECT_EQ(Logic()->modelsToUnload.GetCount(), 1);
    EXPECT_EQ(Logic()->loadedModels.GetCount(), 0);
    Frames(1);
    EXPECT_EQ(Logic()->modelsToUnload.GetCount(), 0);
    EXPECT_EQ(PackageCount(), packagesBefore) << "no package left behind";
    VeskLogic::ModelFile* const* file = Logic()->modelsByName.FindValue(Vesk::String("pkw.mdl"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ((*file)->model, nullptr);

    ItemData* again = Create3DItem("PKW.mdl", 3, nullptr);
    ASSERT_NE(again, nullptr) << "loaded anew";
    EXPECT_EQ(ItemOf(again)->model->useCount, 1);
}

TEST_F(ItemInterfaceTest, NamesThatFindNoModelShowTheCarAndAMissingCarShowsNothing)
{
    ASSERT_TRUE(Open());
    EXPECT_EQ(Create3DItem("PKW.mdl", 3, nullptr), nullptr) << "the car's package is not there";
    EXPECT_EQ(Logic()->items.GetCount(), 0);

    ItemData* none = Create3DItem(nullptr, 7, nullptr);
    ASSERT_NE(none, nullptr) << "an item without model";
    EXPECT_EQ(ItemOf(none)->model, nullptr);
    EXPECT_EQ(ItemOf(none)->kind, 7);
    EXPECT_EQ(none->modelPath.GetLength(), 0);
    Close();

    CopyStandardModel("PKW");
    ASSERT_TRUE(Open());
    ItemData* unknown = Create3DItem("Unknown.mdl", 3, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(std::string(ItemOf(unknown)->model->name.Begin()), "pkw.mdl");
    EXPECT_EQ(std::string(unknown->modelPath.GetString()), "Unknown.mdl");
}

TEST_F(ItemInterfaceTest, ARegisteredModelNamedWithTheProgramFolderInFrontIsThatModel)
{
    CopyStandardModel("PKW");
    CopyStandardModel("house");
    ASSERT_TRUE(Open());
    ItemData* house = Create3DItem((mScene.Path() + "\\House.mdl").c_str(), 3, nullptr);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(std::string(ItemOf(house)->model->name.Begin()), "house.mdl") << "not the car";
    ItemData* unknown = Create3DItem((mScene.Path() + "\\Unknown.mdl").c_str(), 3, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(std::string(ItemOf(unknown)->model->name.Begin()), "pkw.mdl") << "an unknown name still shows the car";
}

TEST_F(ItemInterfaceTest, APackageFileNamedByItsPathIsAModelOfItsOwn)
{
    WriteModel("Box_Model", "box_model");
    ASSERT_TRUE(Open());
    // The name keeps its letter case to find the file; the model is registered under the lower-case key.
    ItemData* item = Create3DItem(ModelPath("Box_Model").c_str(), 3, nullptr);
    ASSERT_NE(item, nullptr);
    VeskLogic::ModelRecord* model = ItemOf(item)->model;
    const std::string key =
        Vesk::Util::NormalizePath(Vesk::String(ModelPath("Box_Model").c_str())).ToLowerUTF8().Begin();
    EXPECT_EQ(std::string(model->name.Begin()), key);
    EXPECT_EQ(std::string(model->file->packagePath.Begin()), key);
    EXPECT_EQ(Logic()->modelsByPackage.FindValue(Vesk::String(key.c_str())) != nullptr, true);
    EXPECT_EQ(std::string(item->description.GetString()), "model box_model") << "the package's Data text";
    EXPECT_EQ(Create3DItem(ModelPath("Box_Model").c_str(), 3, nullptr) != nullptr, true);
    EXPECT_EQ(model->useCount, 2) << "the second use finds the record";
}

TEST_F(ItemInterfaceTest, ItemBoundsAreTheModelBoxScaledPerKind)
{
    WriteModel("box", "box");
    ASSERT_TRUE(Open());
    // The box in engine axes runs x 9..11, y 18..22, z 27..33; the model record keeps it with x and z swapped:
    // b = (27, 18, 9), B = (33, 22, 11).
    struct Row
    {
        const char* what;
        int kind;
        std::array<double, 3> min, max;
    };
    const Row rows[] = {
        {"a plain model", 3, {9, 27, 18}, {11, 33, 22}},
        {"kind 4 turns its x over", 4, {-33, 13.5, 9}, {-27, 16.5, 11}},
        {"kind 5", 5, {9 * 150.0, 27 * 60.0, 18 * 100.0}, {11 * 150.0, 33 * 60.0, 22 * 100.0}},
        {"kind 6", 6, {4.5, 27 * 1.2, 18 * 9.0}, {5.5, 33 * 1.2, 22 * 9.0}},
        {"kind 17", 17, {9 * 8.5, 27 * 5.0, 18 * 2.7}, {11 * 8.5, 33 * 5.0, 22 * 2.7}},
        {"kind 18", 18, {9 * 115.0, 27 * 100.0, 18 * 50.0}, {11 * 115.0, 33 * 100.0, 22 * 50.0}},
        {"kind 19", 19, {9 * 1.2, 27 * 1.1, 18 * 1.15}, {11 * 1.2, 33 * 1.1, 22 * 1.15}},
        {"kind 20", 20, {9 * 9.0, 27 * 2.0, 18 * 23.0}, {11 * 9.0, 33 * 2.0, 22 * 23.0}},
        {"a vehicle kind", 1, {9, 27, 18}, {11, 33, 22}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ItemData* item = Create3DItem(ModelPath("box").c_str(), row.kind, nullptr);
        ASSERT_NE(item, nullptr);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(item->boundsMin[axis], row.min[axis], 1e-3) << "axis " << axis;
            EXPECT_NEAR(item->boundsMax[axis], row.max[axis], 1e-3) << "axis " << axis;
        }
    }
    VeskLogic::ModelRecord* model = ItemOf(Logic()->items.GetKey(0))->model;
    EXPECT_NEAR(model->boundsMin.x, 27, 1e-4);
    EXPECT_NEAR(model->boundsMax.z, 11, 1e-4);
}

TEST_F(ItemInterfaceTest, ModelsAreMeasuredFromWhatTheirPackageHolds)
{
    WriteModel("empty", "empty", "");
    WriteModel("no_geometry", "no_geometry", "<Graph><Namespace id=\"Model\"><Node id=\"n\"/></Namespace></Graph>");
    WriteModel("wheel", "wheel");
    ASSERT_TRUE(Open());
    Logic()->AddModelFile(Vesk::String("Wheel.mdl"), Vesk::String(ModelPath("wheel").c_str()), 1);
    struct Row
    {
        const char* what;
        std::string name;
        std::array<float, 3> min, max;
    };
    const Row rows[] = {
        {"no model graph and no meshes", ModelPath("empty"), {0, 0, 0}, {0, 0, 0}},
        {"a model graph without geometry", ModelPath("no_geometry"), {-1, -1, -1}, {1, 1, 1}},
        {"a wheel model has y and z swapped", "Wheel.mdl", {27, 9, 18}, {33, 11, 22}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ItemData* item = Create3DItem(row.name.c_str(), 3, nullptr);
        ASSERT_NE(item, nullptr);
        const VeskLogic::ModelRecord* model = ItemOf(item)->model;
        EXPECT_NEAR(model->boundsMin.x, row.min[0], 1e-4);
        EXPECT_NEAR(model->boundsMin.y, row.min[1], 1e-4);
        EXPECT_NEAR(model->boundsMin.z, row.min[2], 1e-4);
        EXPECT_NEAR(model->boundsMax.x, row.max[0], 1e-4);
        EXPECT_NEAR(model->boundsMax.y, row.max[1], 1e-4);
        EXPECT_NEAR(model->boundsMax.z, row.max[2], 1e-4);
    }
}

TEST_F(ItemInterfaceTest, AVariantPrefixOfThePackageMarksTheItemAsAVariantModel)
{
    struct Row
    {
        const char* what;
        const char* packageId;
        int kind;
        int variant;
    };
    const Row rows[] = {
        {"_Vehicle2021_ at the start", "_Vehicle2021_Sedan", 1, 11},
        {"_Default_", "_Default_Car", 3, 22},
        {"_VehicleLicensed_", "_VehicleLicensed_Van", 1, 7},
        {"_Vehicle2019_", "_Vehicle2019_Van", 1, 7},
        {"_Vehicle2023_", "_Vehicle2023_Van", 1, 15},
        {"a colour mark is no variant", "_Colored_Car", 1, 0},
        {"the prefix later in the name", "Car_Vehicle2021_", 1, 0},
        {"a figure's kind reads no variant", "_Vehicle2021_Walker", 4, 0},
    };
    int n = 0;
    for (const Row& row : rows)
    {
        WriteModel("variant" + std::to_string(n++), row.packageId);
    }
    ASSERT_TRUE(Open());
    n = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ItemData* item = Create3DItem(ModelPath("variant" + std::to_string(n++)).c_str(), row.kind, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->modelVariant, row.variant);
        EXPECT_EQ(item->plainModel, row.variant == 0);
    }
}

TEST_F(ItemInterfaceTest, MeshItemsHandTheApplicationTheirMeshArrays)
{
    ASSERT_TRUE(Open());
    ItemData* data = Create3DMeshItem(VeskLogic::kMeshItemKind, 4, 6, false, true, "walls.png");
    ASSERT_NE(data, nullptr);
    VeskLogic::EntityItem* item = ItemOf(data);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->mesh, nullptr);
    EXPECT_EQ(item->kind, VeskLogic::kMeshItemKind);
    EXPECT_EQ(std::string(item->imageFile.Begin()), "walls.png");
    EXPECT_EQ(item->id.GetLength(), 0);
    EXPECT_EQ(data->vertexCount, 4);
    EXPECT_EQ(data->indexCount, 6);
    EXPECT_FALSE(data->castsShadow);
    EXPECT_TRUE(data->textured);
    EXPECT_EQ(data->vertices, item->mesh->GetVertexData());
    EXPECT_EQ(data->indices, item->mesh->GetIndexData());
    EXPECT_EQ(data->adjacency, item->mesh->GetAdjacencyData());
    EXPECT_EQ(data->positionOffset, 0);
    EXPECT_EQ(data->normalOffset, 3);
    EXPECT_EQ(data->texCoordOffset, 6);
    EXPECT_EQ(data->vertexStride, 8);

    // A quad in the x-y plane, its corners clockwise seen from +z (the side the scene draws), written through the
    // record, then normals and adjacency on request.
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int v = 0; v < 4; ++v)
    {
        data->vertices[v * data->vertexStride + data->positionOffset] = corners[v][0];
        data->vertices[v * data->vertexStride + data->positionOffset + 1] = corners[v][1];
    }
    const Vesk::UInt16 quad[6] = {0, 2, 1, 2, 3, 1};
    std::copy(quad, quad + 6, data->indices);
    Update3DItemMesh(data, true, false);
    EXPECT_EQ(data->vertices[3 * data->vertexStride + data->normalOffset + 2], 1.0f);
    EXPECT_EQ(data->adjacency[1], VeskMesh::kNoNeighbour) << "adjacency not asked for";
    Update3DItemMesh(data, false, true);
    EXPECT_EQ(data->adjacency[1], 3u);

    ItemData* model = Create3DItem(nullptr, 3, nullptr);
    Update3DItemMesh(model, true, true);
    Update3DItemMesh(nullptr, true, true);

    Delete3DItem(data);
    EXPECT_EQ(data->vertexCount, 4) << "readable until the next tick";
    Frames(1);
    EXPECT_EQ(Logic()->itemsToDestroy.GetCount(), 0);
}

TEST_F(ItemInterfaceTest, LightsAreRegisteredAndQueuedForTheNextTick)
{
    ASSERT_TRUE(Open());
    Logic()->lightsChanged = false;
    LightData* light = Create3DLight("/lamps/lamp_1", 1);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(Logic()->lightsChanged);
    VeskLogic::LightRecord* const* record = Logic()->lights.FindValue(light);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string((*record)->key.Begin()), "/lamps/lamp_1");
    EXPECT_EQ((*record)->type, 1);
    EXPECT_EQ(light->bulbScale, 0.5);
    EXPECT_EQ(light->x, 0.0);

    Logic()->lightsChanged = false;
    Delete3DLight(light);
    EXPECT_EQ(Logic()->lights.GetCount(), 0);
    EXPECT_EQ(Logic()->lightsToDestroy.GetCount(), 1);
    EXPECT_TRUE(Logic()->lightsChanged);
    Delete3DLight(light);
    Delete3DLight(nullptr);
    EXPECT_EQ(Logic()->lightsToDestroy.GetCount(), 1);
    Frames(1);
    EXPECT_EQ(Logic()->lightsToDestroy.GetCount(), 0);
}

TEST_F(ItemInterfaceTest, TerrainGridsAreRegisteredWithTheirVertexData)
{
    ASSERT_TRUE(Open());
    TerrainData* grid = Create3DTerrainInstance("/terrain/site", 100, 200, 30, 2, 1, 400, 200);
    ASSERT_NE(grid, nullptr);
    VeskLogic::TerrainInstance* const* record = Logic()->terrainInstances.FindValue(grid);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string((*record)->key.Begin()), "/terrain/site");
    EXPECT_EQ(grid->columns, 2u);
    EXPECT_EQ(grid->rows, 1u);
    EXPECT_EQ(grid->vertexCount, 6u) << "(columns + 1) x (rows + 1)";
    EXPECT_EQ(grid->vertexStride, 32u);
    ASSERT_NE(grid->vertices, nullptr);
    // The last vertex is the grid's far corner: x + width / 2, y + height / 2, at z.
    const float* last = grid->vertices + 5 * 8;
    EXPECT_FLOAT_EQ(last[0], 300.0f);
    EXPECT_FLOAT_EQ(last[1], 300.0f);
    EXPECT_FLOAT_EQ(last[2], 30.0f);

    // 65535 x 65535 cells: 2^32 vertices, a count that 32 bits cannot hold; the grid stays empty.
    TerrainData* huge = Create3DTerrainInstance("/terrain/huge", 0, 0, 0, 65535, 65535, 100, 100);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->vertexCount, 0u);
    EXPECT_EQ(huge->vertices, nullptr);
}

TEST_F(ItemInterfaceTest, ClosingTheViewReleasesWhatTheApplicationLeftBehind)
{
    CopyStandardModel("PKW");
    ASSERT_TRUE(Open());
    const Vesk::UInt32 packagesBefore = PackageCount();
    ASSERT_NE(Create3DItem("PKW.mdl", 3, nullptr), nullptr);
    ASSERT_NE(Create3DMeshItem(VeskLogic::kMeshItemKind, 3, 3, true, true, nullptr), nullptr);
    ASSERT_NE(Create3DLight("lamp", 0), nullptr);
    EXPECT_EQ(PackageCount(), packagesBefore + 1);
    VeskLogic* logic = Logic();
    ASSERT_TRUE(logic->OnDeInit(nullptr));
    EXPECT_EQ(logic->items.GetCount(), 0);
    EXPECT_EQ(logic->lights.GetCount(), 0);
    EXPECT_EQ(logic->loadedModels.GetCount(), 0);
    EXPECT_EQ(logic->modelsToUnload.GetCount(), 0);
    EXPECT_EQ(logic->modelsByName.GetCount(), 0);
    EXPECT_EQ(PackageCount(), packagesBefore) << "the model's package went with it";
}
} // namespace
