// The host logic's per-tick item update and its builders: the placement of an item's data record, its colours per
// kind, the nodes that each kind's builder hangs below the item (vehicle variants with the 26 parameter sets of the
// vehicle material table, their own wheels and lamps), texture tinting, walking figures, and the release of it all.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/vesk_mesh.h"
#include "engine/base/data.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/i_resource_mesh_geometry.h"
#include "engine/graph/i_traversable.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/i_package.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;

// A vehicle model: a body, wheels named for the pairs ("front", "back") and, when asked, for the front left
// corner, a driver, and lamps with their covers: two turn signals, a side-less one, a mirror one, brake lights
// under two spellings and a head lamp.
std::string VehicleGraph(bool withFrontLeft)
{
    return std::string(R"(<Graph>
  <Namespace id="Model">
    <Transform id="body" posY="70"><CubeGeometry scaleFactorX="400" scaleFactorY="80" scaleFactorZ="180"/></Transform>
    <Transform id="car_front_wheel" posX="130" posY="30" angleX="10d">
      <CubeGeometry scaleFactorX="60" scaleFactorY="60" scaleFactorZ="20"/>
    </Transform>
    <Transform id="car_back_wheel" posX="-130" posY="30">
      <CubeGeometry scaleFactorX="60" scaleFactorY="60" scaleFactorZ="20"/>
    </Transform>)") +
           (withFrontLeft ? R"(
    <Transform id="car_FL_wheel" posX="130" posY="30" posZ="-80">
      <CubeGeometry scaleFactorX="60" scaleFactorY="60" scaleFactorZ="20"/>
    </Transform>)"
                          : "") +
           R"(
    <Transform id="seat_driver" posY="80"><CubeGeometry scaleFactor="30"/></Transform>
    <Transform id="car_front_left_blinker" posX="205" posY="60" posZ="-80"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_front_left_blinker_glass" posX="205" posY="60" posZ="-80"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_back_right_blinker" posX="-205" posY="60" posZ="80"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_back_right_blinker_glass"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_front_blinker"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_front_blinker_glass"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_mirror_right_blinker"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_mirror_right_blinker_glass"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_back_brakelights" posX="-205" posY="60">
      <CubeGeometry scaleFactorX="4" scaleFactorY="12" scaleFactorZ="24"/>
    </Transform>
    <Transform id="car_back_brakelight"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_back_brakelight_glass"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_head_lamp"><CubeGeometry scaleFactor="8"/></Transform>
    <Transform id="car_head_lamp_glass"><CubeGeometry scaleFactor="9"/></Transform>
    <Transform id="car_missing_lamp_glass"><CubeGeometry scaleFactor="9"/></Transform>
  </Namespace>
</Graph>)";
}

// A figure of one box with a timeline of 2 time units.
const char* const kFigureGraph = R"(<Graph>
  <Namespace id="Model">
    <Timeline id="walk" startTime="0" endTime="2"/>
    <Transform id="body" posY="90"><CubeGeometry scaleFactorX="30" scaleFactorY="180" scaleFactorZ="40"/></Transform>
  </Namespace>
</Graph>)";

const char* const kBoxGraph = R"(<Graph>
  <Namespace id="Model">
    <Transform id="box" posY="50"><CubeGeometry scaleFactor="100"/></Transform>
  </Namespace>
</Graph>)";

std::string ModelPackage(const std::string& id, bool withImage)
{
    return "<Package id=\"" + id +
           "\">\n"
           "  <Resource id=\"GraphInstance\" fileName=\"instance.xml\" type=\"GRAPH\"/>\n"
           "  <Resource id=\"GraphInstanceModel\" fileName=\"model.xml\" type=\"GRAPH\"/>\n"
           "  <Resource id=\"GraphInstanceMaterials\" fileName=\"materials.xml\" type=\"GRAPH\"/>\n" +
           (withImage ? "  <Resource id=\"Image0\" fileName=\"image.png\"/>\n" : "") + "</Package>";
}

// A PNG of the texels in a row, as the bytes of a file.
std::string PngOf(const std::vector<std::array<Vesk::UInt8, 4>>& texels)
{
    Vesk::Util::VideoSurface surface(Vesk::IEnums::PixelFormat::R8_G8_B8_A8, static_cast<Vesk::UInt32>(texels.size()),
                                     1);
    Vesk::UInt8* pixels = surface.GetMutablePixels().GetData();
    for (std::size_t i = 0; i < texels.size(); ++i)
    {
        std::copy(texels[i].begin(), texels[i].end(), pixels + i * 4);
    }
    Vesk::Data bytes;
    EXPECT_TRUE(Vesk::Util::EncodePngFile(bytes, &surface, Vesk::IEnums::CompressionType::DEFAULT));
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetByteSize());
}

bool IsShown(Vesk::Graph::INode* node)
{
    auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(node);
    return traversable != nullptr && traversable->IsActiveAndVisible();
}

Vector Translation(const Matrix& m)
{
    return {m.Get(0, 3), m.Get(1, 3), m.Get(2, 3), 1.0f};
}

void ExpectNear(const Vector& actual, const Vector& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectColour(const Vesk::Color& actual, const Vesk::Color& expected, const char* what)
{
    EXPECT_NEAR(actual.red, expected.red, 1e-5) << what;
    EXPECT_NEAR(actual.green, expected.green, 1e-5) << what;
    EXPECT_NEAR(actual.blue, expected.blue, 1e-5) << what;
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-5) << what;
}

class ItemUpdateTest : public RunningLogic
{
protected:
    void PrepareTest() override { CopyStandardScene(); }

    void WriteModel(const std::string& name, const std::string& id, const std::string& graph,
                    const std::string& png = std::string())
    {
        std::vector<std::pair<std::string, std::string>> files = {
            {"instance.xml", graph}, {"model.xml", graph}, {"materials.xml", "<Graph><Node/></Graph>"}};
        if (!png.empty())
        {
            files.emplace_back("image.png", png);
        }
        mScene.WritePackageFiles(name, ModelPackage(id, !png.empty()), files);
    }

    std::string ModelPath(const std::string& name) { return mScene.Path("Standard3D/" + name + ".veskpkg"); }

    ItemData* CreateItem(const std::string& name, int kind, const char* image = nullptr)
    {
        return Create3DItem(ModelPath(name).c_str(), kind, image);
    }

    Vesk::Graph::INode* Container() { return Find("/entity_instance_container"); }
};

TEST_F(ItemUpdateTest, APlacementTurnsTheDocumentPoseIntoTheEngineAxes)
{
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        int kind;
        double yaw, pitch, roll;
        int turned;
        Vector forward; // the model's x axis in engine axes
        Vector up;      // the model's y axis
    };
    const Row rows[] = {
        {"no turn", 3, 0, 0, 0, 0, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"a yaw of 90 turns forward to the document's y", 3, 90, 0, 0, 0, {0, 0, -1, 0}, {0, 1, 0, 0}},
        {"a turned model faces backwards", 3, 0, 0, 0, 1, {-1, 0, 0, 0}, {0, 1, 0, 0}},
        {"a vehicle pitches before it rolls", 1, 0, 90, 90, 0, {0, 1, 0, 0}, {0, 0, 1, 0}},
        {"a static model rolls before it pitches", 3, 0, 90, 90, 0, {0, 0, 1, 0}, {-1, 0, 0, 0}},
        {"a figure pitches first", 4, 0, 90, 90, 0, {0, 1, 0, 0}, {0, 0, 1, 0}},
        {"a wheel rolls first", 8, 0, 90, 90, 0, {0, 0, 1, 0}, {-1, 0, 0, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ItemData data;
        data.x = 100;
        data.y = 200;
        data.z = 50;
        data.yaw = row.yaw;
        data.pitch = row.pitch;
        data.roll = row.roll;
        data.turned = row.turned;
        Matrix m;
        const Matrix& out = Logic()->GetItemTransform(m, data, row.kind);
        EXPECT_EQ(&out, &m);
        ExpectNear(m * Vector(0, 0, 0, 1), Vector(100, 50, -200, 1), 1e-3f, "position");
        ExpectNear(m * Vector(1, 0, 0, 0), row.forward, 1e-5f, "forward");
        ExpectNear(m * Vector(0, 1, 0, 0), row.up, 1e-5f, "up");
    }
}

TEST_F(ItemUpdateTest, AModelItemIsBuiltOnceThenFollowsItsDataRecord)
{
    WriteModel("box", "box", kBoxGraph);
    ASSERT_TRUE(Open());
    ItemData* data = CreateItem("box", 3);
    ASSERT_NE(data, nullptr);
    VeskLogic::EntityItem* item = ItemOf(data);
    EXPECT_EQ(item->namespaceNode, nullptr) << "nodes come with the next tick";
    data->x = 300;
    data->y = -100;
    data->scaleX = 2;
    data->scaleY = 3;
    data->scaleZ = 4;
    Frames(1);
    ASSERT_NE(item->namespaceNode, nullptr);
    ASSERT_EQ(item->namespaceNode->GetParent(0), Container());
    // Namespace, SubState, Transform, Scale, then the static model's texture, parameters and instance.
    EXPECT_EQ(item->subState->GetNodeInterface()->GetParent(0), item->namespaceNode);
    EXPECT_EQ(item->transform->GetNodeInterface()->GetParent(0), item->subState->GetNodeInterface());
    EXPECT_EQ(item->scale->GetNodeInterface()->GetParent(0), item->transform->GetNodeInterface());
    ASSERT_NE(item->texture, nullptr);
    EXPECT_EQ(item->texture->GetNodeInterface()->GetParent(0), item->scale->GetNodeInterface());
    ASSERT_NE(item->parameters, nullptr);
    EXPECT_EQ(item->parameters->GetNodeInterface()->GetParent(0), item->texture->GetNodeInterface());
    ASSERT_NE(item->instance, nullptr);
    EXPECT_EQ(item->instance->GetNodeInterface()->GetParent(0), item->parameters->GetNodeInterface());
    EXPECT_GT(item->instance->GetNodeInterface()->GetNumberOfChildren(), 0u) << "the model's graph is shown";
    ExpectNear(Translation(item->transform->GetTransform()), Vector(300, 0, 100, 1), 1e-3f, "placed");
    const Vector scale = item->scale->GetScaleFactor();
    EXPECT_EQ(scale.x, 2.0f);
    EXPECT_EQ(scale.y, 4.0f) << "engine y is the document's height";
    EXPECT_EQ(scale.z, 3.0f);
    EXPECT_TRUE(IsShown(item->namespaceNode));

    Vesk::Graph::INode* built = item->namespaceNode;
    data->flags = ItemData::kHidden;
    data->x = 0;
    Frames(1);
    EXPECT_EQ(item->namespaceNode, built) << "built once";
    EXPECT_FALSE(IsShown(item->namespaceNode));
    ExpectNear(Translation(item->transform->GetTransform()), Vector(0, 0, 100, 1), 1e-3f, "moved");

    Delete3DItem(data);
    Frames(1);
    EXPECT_EQ(Container()->GetNumberOfChildren(), 0u) << "no node left behind";
}

TEST_F(ItemUpdateTest, ColoursFollowTheKindsRules)
{
    WriteModel("box", "box", kBoxGraph);
    WriteModel("variant", "_Vehicle2020_Box", kBoxGraph);
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        std::string model;
        int kind;
        Vesk::Color ambient, diffuse;
        bool rest; // specular, emissive and shininess set too
    };
    // colour (255, 102, 51), brightness 20 (b = 0.6), ambient 75 (a = 1.5).
    const Row rows[] = {
        {"a vehicle package takes grey factors", "box", 1, {0.6f, 0.6f, 0.6f, 1}, {1.5f, 1.5f, 1.5f, 1}, true},
        {"a static model scales its colour", "box", 3, {0.6f, 0.24f, 0.12f, 1}, {1.5f, 0.6f, 0.3f, 1}, true},
        {"a vehicle variant takes the body colour as it is",
         "variant",
         1,
         {1, 0.4f, 0.2f, 1},
         {1, 0.4f, 0.2f, 1},
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ItemData* data = CreateItem(row.model, row.kind);
        ASSERT_NE(data, nullptr);
        data->colour = {255, 102, 51};
        data->brightness = 20;
        data->ambient = 75;
        data->specular = {50, 100, 200};
        data->emissive = {255, 0, 51};
        data->shininess = 10;
        Frames(1);
        VeskLogic::EntityItem* item = ItemOf(data);
        ASSERT_NE(item->parameters, nullptr);
        using Vesk::IEnums::LightingComponent;
        ExpectColour(item->parameters->GetColor(LightingComponent::AMBIENT), row.ambient, "ambient");
        ExpectColour(item->parameters->GetColor(LightingComponent::DIFFUSE), row.diffuse, "diffuse");
        if (row.rest)
        {
            ExpectColour(item->parameters->GetColor(LightingComponent::SPECULAR), {0.5f, 1, 2, 1}, "specular");
            ExpectColour(item->parameters->GetColor(LightingComponent::EMISSIVE), {0.2f, 0, 1, 1},
                         "emissive, third value first");
            EXPECT_NEAR(item->parameters->GetShininess(), 0.1f, 1e-6);
        }
        else
        {
            ExpectColour(item->parameters->GetColor(LightingComponent::SPECULAR), {1, 1, 1, 0.85f},
                         "the varnish entry's own specular colour");
        }
    }
}

TEST_F(ItemUpdateTest, AVariantPrefixAtTheStartChoosesTheVehicleBuilder)
{
    WriteModel("v2021", "_Vehicle2021_Sedan", VehicleGraph(false));
    WriteModel("later", "Sedan_Vehicle2021_", VehicleGraph(false));
    WriteModel("colored", "_Colored_Wheels_Car", kBoxGraph);
    ASSERT_TRUE(Open());
    ItemData* variant = CreateItem("v2021", 1);
    ItemData* later = CreateItem("later", 1);
    ItemData* colored = CreateItem("colored", 1);
    Frames(1);

    VeskLogic::EntityItem* item = ItemOf(variant);
    EXPECT_EQ(item->kind, 11);
    // The vehicle builder's sub-state: the 26 parameter sets, each followed by its state, then the two instances.
    Vesk::Graph::INode* subState = item->scale->GetNodeInterface()->GetChild(0);
    ASSERT_NE(subState, nullptr);
    ASSERT_EQ(subState->GetNumberOfChildren(), 2u * VeskLogic::kVehicleMaterials + 2u);
    const VeskLogic::VehicleMaterialTable& table = VeskLogic::GetVehicleMaterials();
    for (int i = 0; i < VeskLogic::kVehicleMaterials; ++i)
    {
        SCOPED_TRACE(table[i].name.Begin());
        EXPECT_EQ(table[i].index, i);
        auto* parameters = dynamic_cast<Vesk::Graph::IFixedParameters*>(subState->GetChild(2 * i));
        auto* state = dynamic_cast<Vesk::Graph::IParametersState*>(subState->GetChild(2 * i + 1));
        ASSERT_NE(parameters, nullptr);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->GetSlot(), i);
        EXPECT_EQ(state->GetParametersNodeTarget()->GetNode(0), dynamic_cast<Vesk::Graph::IParameters*>(parameters));
        if (i != 0)
        {
            ExpectColour(parameters->GetColor(Vesk::IEnums::LightingComponent::DIFFUSE), table[i].diffuse, "diffuse");
        }
        EXPECT_EQ(parameters->GetShininess(), table[i].shininess);
    }
    EXPECT_EQ(
        dynamic_cast<Vesk::Graph::IParameters*>(item->parameters),
        dynamic_cast<Vesk::Graph::IParameters*>(dynamic_cast<Vesk::Graph::IFixedParameters*>(subState->GetChild(0))))
        << "the varnish entry takes the body colour";
    ExpectColour(table[23].ambient, {0.7f, 0.7f, 0.1f, 1}, "the orange plastic's ambient");
    ExpectColour(table[23].diffuse, {0.7f, 0.3f, 0.1f, 1}, "differs from its diffuse");
    EXPECT_FALSE(table[10].castsShadow);
    EXPECT_TRUE(table[0].castsShadow);
    EXPECT_EQ(std::string(table[25].name.Begin()), "/MaterialVehicleSkin");

    EXPECT_EQ(ItemOf(later)->kind, 1) << "the prefix later in the name is none";
    EXPECT_EQ(ItemOf(later)->modelWheelTransforms[10], nullptr) << "the plain model builder finds no wheels";
    VeskLogic::EntityItem* coloredItem = ItemOf(colored);
    EXPECT_EQ(coloredItem->kind, 1);
    EXPECT_EQ(coloredItem->coloredModel, 1);
    EXPECT_EQ(coloredItem->wheelsInModel, 1);
    EXPECT_EQ(coloredItem->dimensionsInModel, 0);
}

TEST_F(ItemUpdateTest, TheModelsWheelsAreFoundByTheirNames)
{
    WriteModel("v2020", "_Vehicle2020_Car", VehicleGraph(false));
    WriteModel("v2019", "_Vehicle2019_Car", VehicleGraph(false));
    WriteModel("corner", "_Vehicle2020_Corner", VehicleGraph(true));
    ASSERT_TRUE(Open());
    ItemData* pairs = CreateItem("v2020", 1);
    ItemData* older = CreateItem("v2019", 1);
    ItemData* corner = CreateItem("corner", 1);
    Frames(1);

    VeskLogic::EntityItem* item = ItemOf(pairs);
    EXPECT_EQ(item->kind, 9);
    Vesk::Graph::ITransform* front = item->modelWheelTransforms[10];
    Vesk::Graph::ITransform* back = item->modelWheelTransforms[11];
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(front->GetNodeInterface()->GetId().Begin()), "car_front_wheel");
    for (int j : {0, 1})
    {
        EXPECT_EQ(item->modelWheelTransforms[j], front) << j;
        EXPECT_EQ(item->modelWheelTransforms[j + 2], back) << j;
    }
    for (int j = 4; j < 10; ++j)
    {
        EXPECT_EQ(item->modelWheelTransforms[j], nullptr) << j;
    }
    ASSERT_EQ(pairs->frontWheelTransform, &item->modelWheelRestTransforms[0]);
    ASSERT_EQ(pairs->rearWheelTransform, &item->modelWheelRestTransforms[2]);
    ExpectNear(Translation(*pairs->frontWheelTransform), Vector(130, 30, 0, 1), 1e-3f, "front wheel at rest");
    ExpectNear(Translation(*pairs->rearWheelTransform), Vector(-130, 30, 0, 1), 1e-3f, "back wheel at rest");
    EXPECT_NEAR(item->modelWheelAngleOffsets[0], 10.0, 0.01) << "its turn about x in degrees";
    EXPECT_EQ(item->modelWheelSizes[0], (std::array<float, 3>{60, 60, 20}));
    ExpectNear(Translation(front->GetTransform()), Vector(0, 0, 0, 1), 0, "the wheel node itself at the origin");
    EXPECT_EQ(item->driverNodes.GetCount(), 1);
    EXPECT_EQ(item->modelWheelNodes.GetCount(), 2);

    VeskLogic::EntityItem* olderItem = ItemOf(older);
    EXPECT_EQ(olderItem->kind, 7);
    EXPECT_NE(olderItem->modelWheelTransforms[10], nullptr);
    EXPECT_NE(olderItem->modelWheelTransforms[11], nullptr);
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_EQ(olderItem->modelWheelTransforms[j], nullptr) << j;
    }
    EXPECT_EQ(older->frontWheelTransform, nullptr);
    EXPECT_EQ(older->rearWheelTransform, nullptr);
    EXPECT_EQ(olderItem->driverNodes.GetCount(), 0) << "the older variant collects no driver";

    VeskLogic::EntityItem* cornerItem = ItemOf(corner);
    EXPECT_EQ(cornerItem->modelWheelTransforms[0], cornerItem->modelWheelTransforms[10])
        << "the front pair overwrites the front left wheel";
}

TEST_F(ItemUpdateTest, AModelWheelTakesThePlaceOfTheVehiclesWheelItem)
{
    WriteModel("v2020", "_Vehicle2020_Car", VehicleGraph(false));
    ASSERT_TRUE(Open());
    ItemData* vehicle = CreateItem("v2020", 1);
    ItemData* wheel = Create3DItem(nullptr, 8, nullptr);
    ASSERT_NE(wheel, nullptr);
    vehicle->x = 1000;
    vehicle->yaw = 30;
    vehicle->turned = 1;
    wheel->x = 1130;
    wheel->y = 50;
    wheel->z = 30;
    wheel->yaw = 30;
    wheel->boundsMin = {-30, -10, -30};
    wheel->boundsMax = {30, 10, 30};
    vehicle->wheels[1] = wheel;
    Frames(1);
    EXPECT_EQ(wheel->flags & ItemData::kHidden, ItemData::kHidden) << "the model draws its own wheel";
    VeskLogic::EntityItem* item = ItemOf(vehicle);
    Vesk::Graph::ITransform* node = item->modelWheelTransforms[1];
    ASSERT_NE(node, nullptr);
    Matrix placed;
    Logic()->GetRelativeTransform(placed, node->GetNodeInterface(), item->namespaceNode);
    ExpectNear(Translation(placed), Vector(1130, 30, -50, 1), 1e-2f, "at the wheel item's place");
    // Turned to face outwards (-90 degrees for an odd slot) and scaled from the node's size (60, 60, 20) to the
    // wheel item's (60, 20, 60): the wheel's axle, the model's z axis, runs along the document's width.
    Matrix wheelPose;
    Logic()->GetItemTransform(wheelPose, *wheel, 8);
    const Vector axle = placed * Vector(0, 0, 1, 0);
    const Vector expected = wheelPose * Vector(-1, 0, 0, 0) * 3.0f;
    ExpectNear(axle, expected, 1e-3f, "axle");
}

TEST_F(ItemUpdateTest, TurnSignalsAndBrakeLightsGetGlowsThatTheDataSwitches)
{
    WriteModel("v2020", "_Vehicle2020_Car", VehicleGraph(false));
    ASSERT_TRUE(Open());
    ItemData* data = CreateItem("v2020", 1);
    Frames(1);
    VeskLogic::EntityItem* item = ItemOf(data);
    const std::array<bool, 6> present = {true, false, false, true, false, true};
    EXPECT_EQ(data->blinkerLampsPresent, present) << "front left, mirror right, back right";
    Vesk::Graph::INode* frontLeft = item->blinkerLampObjects[0];
    ASSERT_NE(frontLeft, nullptr);
    EXPECT_EQ(std::string(frontLeft->GetParent(0)->GetId().Begin()), "car_front_left_blinker");
    EXPECT_FALSE(IsShown(frontLeft->GetParent(0)->GetChild(0))) << "the lamp's own geometry is hidden";
    // SubState: layer 4, the glow material (and its mirrored twin), the lamp colour over the body scaled to 50.
    ASSERT_EQ(frontLeft->GetNumberOfChildren(), 4u);
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ILayerState*>(frontLeft->GetChild(0))->GetIndex(), 4u);
    auto* glowMaterial = dynamic_cast<Vesk::Graph::IMaterialState*>(frontLeft->GetChild(1));
    ASSERT_NE(glowMaterial, nullptr);
    EXPECT_EQ(std::string(glowMaterial->GetMaterialNodeTarget()->GetNode(0)->GetNodeInterface()->GetId().Begin()),
              "MaterialLightObject");
    auto* glowColour = dynamic_cast<Vesk::Graph::IFixedParameters*>(frontLeft->GetChild(3));
    ASSERT_NE(glowColour, nullptr);
    ExpectColour(glowColour->GetColor(Vesk::IEnums::LightingComponent::DIFFUSE), {1, 0.8f, 0.1f, 1}, "amber");
    auto* body = dynamic_cast<Vesk::Graph::IReference*>(glowColour->GetNodeInterface()->GetChild(0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetScaleInterface()->GetScaleFactor().x, 50.0f);

    // The brake light under "brakelight" leads to the "brakelights" node: one cluster of its box.
    ASSERT_EQ(item->brakeLightObjects.GetCount(), 1);
    EXPECT_TRUE(data->brakeLightsPresent);
    Vesk::Graph::INode* brake = item->brakeLightObjects[0];
    EXPECT_EQ(std::string(brake->GetParent(0)->GetId().Begin()), "car_back_brakelights");
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ILayerState*>(brake->GetChild(0))->GetIndex(), 3u);
    auto* brakeBody = dynamic_cast<Vesk::Graph::IReference*>(brake->GetChild(3)->GetChild(0));
    const Vector brakeScale = brakeBody->GetScaleInterface()->GetScaleFactor();
    EXPECT_EQ(brakeScale.x, 25.0f) << "at least 25 per axis";
    EXPECT_EQ(brakeScale.z, 25.0f);

    const auto node = [item](const char* id)
    { return VeskLogic::FindTransform(item->instance->GetNodeInterface(), Vesk::String(id))->GetNodeInterface(); };
    EXPECT_FALSE(IsShown(node("car_head_lamp"))) << "a lamp that is neither is hidden";
    EXPECT_TRUE(IsShown(node("car_front_blinker"))) << "a turn signal without side stays as it is";
    EXPECT_NE(item->blinkerLampObjects[3], nullptr) << "the mirror's right turn signal is a side one";

    for (bool on : {true, false})
    {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        data->blinkerLamps[0] = on;
        data->brakeLightsOn = on;
        data->driverVisible = on;
        data->modelWheelsVisible = on;
        Frames(1);
        EXPECT_EQ(IsShown(frontLeft), on);
        EXPECT_FALSE(IsShown(item->blinkerLampObjects[5])) << "its own switch is off";
        EXPECT_EQ(IsShown(brake), on);
        EXPECT_EQ(IsShown(item->driverNodes[0]), on);
        EXPECT_EQ(IsShown(item->modelWheelNodes[0]), on);
    }
}

TEST_F(ItemUpdateTest, LampClustersJoinVerticesWhoseBoxesTouch)
{
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        std::vector<std::array<float, 3>> vertices;
        int boxes;
    };
    const Row rows[] = {
        {"30 apart: the boxes touch", {{0, 0, 0}, {30, 0, 0}}, 1},
        {"31 apart with nothing between", {{0, 0, 0}, {31, 0, 0}}, 2},
        {"a third vertex between joins them", {{0, 0, 0}, {31, 0, 0}, {15, 0, 0}}, 1},
        {"no vertex", {}, 0},
    };
    Vesk::Graph::IRoot* root = Logic()->graphRoot;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VeskMesh mesh(static_cast<Vesk::UInt32>(row.vertices.size()), 0);
        for (std::size_t k = 0; k < row.vertices.size(); ++k)
        {
            std::copy(row.vertices[k].begin(), row.vertices[k].end(), mesh.GetVertexData() + k * 8);
        }
        Vesk::Graph::INode* geometry = root->CreateNode(Vesk::String("ResourceMeshGeometry"));
        auto* meshGeometry = dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(geometry);
        meshGeometry->GetMeshResourceTarget()->SetNumberOfResources(1);
        meshGeometry->GetMeshResourceTarget()->SetResource(&mesh, 0);
        Vesk::Array<VeskLogic::LampBox> boxes;
        EXPECT_TRUE(Logic()->CollectLampClusters(geometry, Matrix(), nullptr, boxes));
        root->DestroyNode(geometry);
        ASSERT_EQ(boxes.GetCount(), row.boxes);
        if (row.boxes == 1)
        {
            EXPECT_EQ(boxes[0].min.x, 0.0f);
            EXPECT_EQ(boxes[0].max.x, row.vertices.size() == 2 ? 30.0f : 31.0f) << "the point box";
        }
    }
}

TEST_F(ItemUpdateTest, AColouredModelTintsItsLightGreyTexelsOnce)
{
    // (128, 128, 128) is tinted; (128, 130, 140) is not grey enough; (60, 60, 60) too dark.
    WriteModel("colored", "_Colored_Car", kBoxGraph,
               PngOf({{128, 128, 128, 255}, {128, 130, 140, 255}, {60, 60, 60, 255}, {200, 200, 204, 7}}));
    ASSERT_TRUE(Open());
    ItemData* data = CreateItem("colored", 1);
    data->tintColour = {255, 0, 0};
    Frames(1);
    VeskLogic::EntityItem* item = ItemOf(data);
    ASSERT_NE(item->textureStream, nullptr);
    const Vesk::UInt8* texels = item->textureStream->GetPixels(0, 0).GetData();
    const std::array<int, 16> expected = {128, 0, 0, 255, 128, 130, 140, 255, 60, 60, 60, 255, 201, 0, 0, 7};
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(texels[i], expected[i]) << "byte " << i;
    }
    const Vesk::IVideoStream* first = item->textureStream;
    Logic()->UpdateItemTextureColor(item);
    EXPECT_EQ(item->textureStream, first) << "the same tint is not applied again";
    data->tintColour = {0, 0, 255};
    Logic()->UpdateItemTextureColor(item);
    EXPECT_NE(item->textureStream, nullptr);
    EXPECT_EQ(item->textureStream->GetPixels(0, 0).GetData()[2], 128);
}

TEST_F(ItemUpdateTest, AnItemsImageBecomesAPowerOfTwoTexture)
{
    WriteModel("box", "box", kBoxGraph);
    std::vector<std::array<Vesk::UInt8, 4>> row(5, {10, 20, 30, 255});
    const std::string png = PngOf(row);
    const std::string imagePath = mScene.Path("row.png");
    std::ofstream(imagePath, std::ios::binary) << png;
    ASSERT_TRUE(Open());
    ItemData* data = CreateItem("box", 3, imagePath.c_str());
    Frames(1);
    VeskLogic::EntityItem* item = ItemOf(data);
    ASSERT_NE(item->textureStream, nullptr);
    EXPECT_EQ(item->textureStream->GetMipSizeX(0), 4u) << "5 rounded down";
    EXPECT_EQ(item->textureStream->GetMipSizeY(0), 1u);
    EXPECT_EQ(item->textureStream->GetNumberOfMipLevels(), 3u);
    EXPECT_EQ(item->textureStream->GetPixels(2, 0).GetData()[1], 20);

    ItemData* missing = CreateItem("box", 3, mScene.Path("none.png").c_str());
    Frames(1);
    EXPECT_EQ(ItemOf(missing)->textureStream, nullptr);
}

TEST_F(ItemUpdateTest, AMeshItemShowsItsMeshWithTheTextureItAskedFor)
{
    ASSERT_TRUE(Open());
    ItemData* white = Create3DMeshItem(VeskLogic::kMeshItemKind, 3, 3, false, false, nullptr);
    ItemData* house = Create3DMeshItem(VeskLogic::kMeshItemKind, 3, 3, true, true, nullptr);
    white->boundsMax = {10, 20, 30};
    Frames(1);
    for (ItemData* data : {white, house})
    {
        VeskLogic::EntityItem* item = ItemOf(data);
        Vesk::Graph::INode* scale = item->scale->GetNodeInterface();
        auto* textureState = dynamic_cast<Vesk::Graph::ITextureState*>(scale->GetChild(1));
        ASSERT_NE(textureState, nullptr);
        const std::string shown = textureState->GetTextureNodeTarget()->GetNode(0)->GetNodeInterface()->GetId().Begin();
        EXPECT_EQ(shown, data == white ? "tex_white" : "tex_house");
        auto* geometry =
            dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(item->parameters->GetNodeInterface()->GetChild(0));
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->GetMeshResourceTarget()->GetResource(0), item->mesh);
        EXPECT_EQ(geometry->GetMaxNumberOfLightStages(), 10u);
        if (data == white)
        {
            EXPECT_EQ(item->shadowGeometries.GetCount(), 0) << "made without shadow";
            continue;
        }
        ASSERT_EQ(item->shadowGeometries.GetCount(), 1);
        Vesk::Graph::IResourceShadowGeometry* shadow = item->shadowGeometries[0];
        EXPECT_EQ(shadow->GetNodeInterface()->GetParent(0), scale);
        EXPECT_EQ(shadow->GetMeshResourceTarget()->GetResource(0), item->mesh) << "the item's mesh casts the shadow";
        EXPECT_EQ(shadow->GetMaxNumberOfLightStages(), 10u);
        EXPECT_EQ(shadow->GetMaterialSlot(), 1);
        EXPECT_EQ(shadow->GetLightUnit(), 0u);
        EXPECT_EQ(shadow->GetFacesToExtrude(), Vesk::IEnums::PolygonFaces::FRONT_ONLY);
        EXPECT_EQ(shadow->GetGenerationMode(), Vesk::IEnums::ShadowVolumeGenerationMode::FROM_GEOMETRY);
    }
    EXPECT_EQ(ItemOf(white)->mesh->GetBoundingBoxMax().z, 30.0f);
}

// A mesh whose one part is drawn with the vehicle table's entry of the given slot.
class SlotMesh : public VeskMesh
{
public:
    explicit SlotMesh(Vesk::UInt32 slot) : VeskMesh(3, 3), mSlot(slot) {}
    Vesk::UInt32 GetParametersSlot(Vesk::UInt32) const override { return mSlot; }

private:
    Vesk::UInt32 mSlot;
};

TEST_F(ItemUpdateTest, AVehiclesShadowOfAPartDrawnAsGlassIsSwitchedOff)
{
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        Vesk::UInt32 slot;
        bool active;
    };
    const Row rows[] = {
        {"the glass (entry 10) casts no shadow", 10, false},
        {"nor do the lamps (entry 12)", 12, false},
        {"the varnish (entry 0) does", 0, true},
        {"a slot beyond the table is not looked at", 26, true},
    };
    std::vector<std::unique_ptr<SlotMesh>> meshes;
    Vesk::Array<Vesk::Graph::IResourceShadowGeometry*> shadows;
    for (const Row& row : rows)
    {
        meshes.push_back(std::make_unique<SlotMesh>(row.slot));
        auto* shadow = dynamic_cast<Vesk::Graph::IResourceShadowGeometry*>(
            Engine()->GetGraphRoot()->CreateNode(Vesk::String("ResourceShadowGeometry")));
        ASSERT_NE(shadow, nullptr);
        shadow->GetMeshResourceTarget()->SetNumberOfResources(1);
        shadow->GetMeshResourceTarget()->SetResource(meshes.back().get(), 0);
        shadows.Add(shadow);
    }
    VeskLogic::DeactivateShadowsOfClearParts(shadows);
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        EXPECT_EQ(dynamic_cast<Vesk::Graph::ITraversable*>(shadows[static_cast<Vesk::SInt32>(i)])->IsActive(),
                  rows[i].active)
            << rows[i].what;
        Engine()->GetGraphRoot()->DestroyGraph(shadows[static_cast<Vesk::SInt32>(i)]->GetNodeInterface());
    }
}

TEST_F(ItemUpdateTest, AFigureWalksItsClipByTheDistanceItCovered)
{
    WriteModel("figure", "figure", kFigureGraph);
    ASSERT_TRUE(Open());
    ItemData* data = CreateItem("figure", 4);
    Frames(1);
    VeskLogic::EntityItem* item = ItemOf(data);
    ASSERT_EQ(item->timelines.GetCount(), 1);
    Vesk::Graph::ITimeline* timeline = item->timelines[0];

    data->speed = 0.05;
    Logic()->SetTime(4);
    Logic()->UpdateItems();
    EXPECT_EQ(timeline->GetCurrentTime(), 0.0) << "standing";
    EXPECT_NEAR(item->walkDistance, 0.2, 1e-12) << "still walked 0.05 per time unit";
    EXPECT_EQ(item->lastTime, 4.0);

    data->speed = 1;
    item->walkDistance = 0;
    Logic()->SetTime(14);
    Logic()->UpdateItems();
    EXPECT_NEAR(timeline->GetCurrentTime(), std::fmod((10 + 1000000.0) * 1.1, 2.0), 1e-6);
    EXPECT_EQ(item->walkDistance, 10.0);
}
TEST_F(ItemUpdateTest, AModelLoadedAgainWithinOneTickIsUnloadedWithTheFirst)
{
    WriteModel("box", "box", kBoxGraph);
    ASSERT_TRUE(Open());
    const Vesk::UInt32 packagesBefore = Logic()->resourceCollection->GetNumberOfPackages();
    Delete3DItem(CreateItem("box", 3));
    Delete3DItem(CreateItem("box", 3));
    EXPECT_EQ(Logic()->modelsToUnload.GetCount(), 2) << "two loads of the same package";
    Frames(1);
    EXPECT_EQ(Logic()->resourceCollection->GetNumberOfPackages(), packagesBefore);
}
} // namespace
