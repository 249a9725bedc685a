// The standard 3D model packages as the build writes them beside the program: the engine's own loader loads every
// package file that the 3D view's model table names, each holds the graphs that the 3D view instantiates, and a car
// drawn into the standard scene by the OpenGL back end shows its body, cabin and wheels.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/base/string.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_package.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_transform.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/i_package.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using HostTest::ExpectCapturePixels;
using HostTest::WriteCaptureToPng;
using Vesk::UInt32;
using Vesk::UInt8;

// The package files of the 3D view's model table, in its order.
const char* const kModels[] = {
    "rad_pkw", "rad_pkw_detail", "tyre", "rad_bus", "rad_fahrrad", "rad_lkw", "rad_motorrad", "rad_strassenbahn",
    "rad_traktor", "LKW", "TRAKTOR", "PKW", "ZUGM", "BUS", "vespa_reifen", "DEICHSEL", "pkw_anhaenger", "trailer",
    "male", "female", "boy", "Fahrrad_Male", "Vespa_Female", "MOTORRAD", "boeschung", "cube", "kugel", "zylinder",
    "pyramide", "house", "dog", "cat", "horse", "deer",
    // The default models of the vehicle kinds and their trailers beyond the table.
    "MOFA", "SCOOTER", "SENIOR", "KLEINBUS", "Gabelstapler", "Strassenbahn", "Strassenbahn_Vorne", "Strassenbahn_Mitte",
    "Strassenbahn_Hinten", "Gelenkbus_Vorne", "Gelenkbus_Mitte", "Gelenkbus_Hinten", "Leitplanke", "ZUGM", "Zughaenger",
    "Tandemanhaenger", "Sattelauflieger", "Dach",
    // The wind rose of the sun-position feature.
    "WindroseSonnenstand"};

// A car in front of the standard cameras, side on, with parameter sets at the slots of the vehicle material table
// that its boxes name, as the 3D view's vehicle items bring them.
const char* const kCarPackage = R"(<Package id="car_scene">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
  <Instance graphResourceId="graph" parentNodeId="/entity_instance_container"/>
</Package>)";
const char* const kCarGraph = R"(<Graph>
  <SubState>
    <FixedParameters id="varnish" diffuseColor="0.1f,0.3f,0.8f,1f" ambientColor="0.1f,0.3f,0.8f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <FixedParameters id="black" diffuseColor="0.09f,0.09f,0.09f,1f" ambientColor="0.09f,0.09f,0.09f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <FixedParameters id="chrome" diffuseColor="0.8f,0.8f,0.8f,1f" ambientColor="0.8f,0.8f,0.8f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <FixedParameters id="glass" diffuseColor="0.05f,0.05f,0.1f,1f" ambientColor="0.05f,0.05f,0.1f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <ParametersState parametersId="varnish" slot="0"/>
    <ParametersState parametersId="chrome" slot="2"/>
    <ParametersState parametersId="black" slot="3"/>
    <ParametersState parametersId="black" slot="5"/>
    <ParametersState parametersId="chrome" slot="8"/>
    <ParametersState parametersId="glass" slot="10"/>
    <ParametersState parametersId="chrome" slot="12"/>
    <ParametersState parametersId="chrome" slot="13"/>
    <ParametersState parametersId="chrome" slot="14"/>
    <ParametersState parametersId="chrome" slot="25"/>
    <Transform posZ="-900">
      <Instance graphResourceId="_Default_PKW:GraphInstance"/>
    </Transform>
  </SubState>
</Graph>)";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The node and everything below it, a node before its children.
void CollectNodes(const Vesk::Graph::INode* node, std::vector<const Vesk::Graph::INode*>& nodes)
{
    if (node == nullptr)
    {
        return;
    }
    nodes.push_back(node);
    for (UInt32 i = 0; i < node->GetNumberOfChildren(); ++i)
    {
        CollectNodes(node->GetChild(i), nodes);
    }
}

class Standard3dModelsTest : public HostTest::PackageSceneTest
{
};

TEST_F(Standard3dModelsTest, EveryModelOfTheTableLoadsWithItsGraphs)
{
    std::vector<std::string> packages;
    for (const char* name : kModels)
    {
        packages.push_back(HostTest::Standard3dPackageFile(name));
    }
    StartWithPackages(packages);
    if (IsSkipped())
    {
        return;
    }
    for (const char* name : kModels)
    {
        SCOPED_TRACE(name);
        Vesk::IPackage* package =
            GetEngine()->GetLoader()->FindPackage(Vesk::String(HostTest::Standard3dPackageFile(name).c_str()));
        ASSERT_NE(package, nullptr);
        EXPECT_TRUE(package->IsLoaded());
        EXPECT_FALSE(package->HasLoadingFailed());
        Vesk::Resource::IPackage* resources = package->GetResourcePackage();
        ASSERT_NE(resources, nullptr);
        for (const char* graph : {"GraphInstance", "GraphInstanceModel", "GraphInstanceMaterials", "GraphStatic"})
        {
            EXPECT_NE(resources->GetGraph(Vesk::String(graph)), nullptr) << graph;
        }
    }
}

// The lamp pictures beside the program (lamp markers) and in its "Res/2DResources" folder (traffic-light lamps):
// JPEG files of one colour each, as the engine's picture reader decodes them.
TEST(Standard3dPictures, TheLampPicturesAreJpegsOfTheirColour)
{
    const std::filesystem::path program = std::filesystem::path(KES_STANDARD3D_DIR).parent_path();
    struct Picture
    {
        const char* file;
        UInt8 red, green, blue;
    };
    const Picture pictures[] = {{"Red.jpg", 255, 0, 0},
                                {"Yellow.jpg", 255, 255, 0},
                                {"Res/2DResources/Red.jpg", 255, 0, 0},
                                {"Res/2DResources/Yellow.jpg", 255, 255, 0},
                                {"Res/2DResources/Green.jpg", 0, 255, 0}};
    for (const Picture& picture : pictures)
    {
        SCOPED_TRACE(picture.file);
        std::ifstream in(program / picture.file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        const Vesk::ConstData data(bytes.data(), static_cast<UInt32>(bytes.size()));
        ASSERT_TRUE(Vesk::Util::IsJpgFile(data));
        std::unique_ptr<Vesk::IVideoSurface> surface(
            Vesk::Util::DecodeJpgFile(data, 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->GetSizeX(), 16u);
        const Vesk::Color pixel = surface->GetPixel(9, 9);
        EXPECT_NEAR(pixel.red * 255.0f, picture.red, 3.0f);
        EXPECT_NEAR(pixel.green * 255.0f, picture.green, 3.0f);
        EXPECT_NEAR(pixel.blue * 255.0f, picture.blue, 3.0f);
    }
}

// The car stands 9 m in front of the cameras, side on, on the sunlit ground under the sky. The picture is kept as
// standard3d_car.png in the test's temporary folder.
TEST_F(Standard3dModelsTest, ACarStandsOnTheGroundUnderTheSky)
{
    TestSupport::TemporaryFolder folder("kes-standard3d-car");
    folder.MakeFolder("car_scene.veskres");
    folder.WriteFile("car_scene.veskres/package.xml", kCarPackage);
    folder.WriteFile("car_scene.veskres/graph.xml", kCarGraph);
    std::vector<std::string> packages;
    for (const char* name : {"materials", "sky", "sky_night", "sphere", "main", "PKW"})
    {
        packages.push_back(HostTest::Standard3dPackageFile(name));
    }
    packages.push_back(folder.Path("car_scene.veskres"));
    StartWithPackages(packages);
    if (IsSkipped())
    {
        return;
    }
    // The nodes by whose names the 3D view's vehicle items find wheels, the driver and the lamps: four wheel
    // transforms, one driver, and six turn signals and two brake lights, each with its cover.
    std::vector<const Vesk::Graph::INode*> nodes;
    CollectNodes(GetEngine()->GetGraphRoot()->FindNode(Vesk::String("/entity_instance_container")), nodes);
    int wheels = 0;
    int drivers = 0;
    std::vector<std::string> lamps;
    std::vector<std::string> covers;
    for (const Vesk::Graph::INode* node : nodes)
    {
        const std::string id = node->GetId().Begin();
        const bool transform = dynamic_cast<const Vesk::Graph::ITransform*>(node) != nullptr;
        wheels += transform && EndsWith(id, "_wheel") ? 1 : 0;
        drivers += EndsWith(id, "driver") ? 1 : 0;
        if (transform && (id.find("blinker") != std::string::npos || id.find("brakelights") != std::string::npos))
        {
            (EndsWith(id, "_glass") ? covers : lamps).push_back(id);
        }
    }
    EXPECT_EQ(wheels, 4);
    EXPECT_EQ(drivers, 1);
    EXPECT_EQ(lamps.size(), 8u);
    for (const std::string& lamp : lamps)
    {
        EXPECT_NE(std::find(covers.begin(), covers.end(), lamp + "_glass"), covers.end()) << lamp;
    }

    ASSERT_TRUE(mHost->CaptureFrame());
    WriteCaptureToPng(*mHost, "standard3d_car.png");

    // The body in the varnish colour, lit by the sun from the side; the dark glass of the cabin above it; the two
    // black tyres below; the ground and the sky around the car.
    ExpectCapturePixels(*mHost, {
                                    {"body behind the rear wheel", 150, 97, 16, 48, 129},
                                    {"body near the front", 215, 98, 16, 48, 129},
                                    {"cabin glass", 150, 80, 7, 7, 15},
                                    {"rear wheel", 122, 112, 13, 13, 13},
                                    {"front wheel", 195, 112, 13, 13, 13},
                                    {"ground left of the car", 60, 100, 76, 86, 66},
                                    {"ground in front of the cameras", 160, 150, 76, 86, 66},
                                    {"sky", 160, 5, 149, 182, 224},
                                });
}
} // namespace
