// The standard 3D scene packages as the build writes them beside the program: the engine's own loader loads each of
// them, every node that the 3D view's logic looks up by path is there with the interface it is used through, and a
// frame of the scene drawn by the OpenGL back end shows the sky above the ground.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/base/string.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_package.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_cube_geometry.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_plane_geometry.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/i_transform.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
using HostTest::ExpectCapturePixels;
using HostTest::WriteCaptureToPng;
using Vesk::UInt32;
using Vesk::UInt8;

// The packages in the order in which the 3D view queues them; "debug" is the engine's built-in overlay package.
const char* const kPackages[] = {"materials", "sky", "sky_night", "sphere", "main"};

// An engine with the OpenGL back end on an off-screen frame buffer, started with the standard packages.
class Standard3dPackagesTest : public HostTest::PackageSceneTest
{
protected:
    void SetUp() override
    {
        std::vector<std::string> packages{"debug"};
        for (const char* name : kPackages)
        {
            packages.push_back(HostTest::Standard3dPackageFile(name));
        }
        StartWithPackages(packages);
    }

    Vesk::Graph::INode* Find(const char* path) const
    {
        return GetEngine()->GetGraphRoot()->FindNode(Vesk::String(path));
    }
};

TEST_F(Standard3dPackagesTest, EveryPackageLoads)
{
    for (const std::string& name : mApp.mPackages)
    {
        SCOPED_TRACE(name);
        Vesk::IPackage* package = GetEngine()->GetLoader()->FindPackage(Vesk::String(name.c_str()));
        ASSERT_NE(package, nullptr);
        EXPECT_TRUE(package->IsLoaded());
        EXPECT_FALSE(package->HasLoadingFailed());
    }
}

template <class I> bool Is(Vesk::Graph::INode* node)
{
    return dynamic_cast<I*>(node) != nullptr;
}

// The paths and interfaces by which the 3D view's logic reaches into the scene.
TEST_F(Standard3dPackagesTest, EveryNodeTheLogicLooksUpIsThereWithItsInterface)
{
    using namespace Vesk::Graph;
    const struct
    {
        const char* path;
        const char* interface;
        std::function<bool(INode*)> is;
    } cases[] = {
        {"/materials/mat_white", "material", Is<IMaterial>},
        {"/camera", "camera", Is<ICamera>},
        {"/camera_2d", "camera", Is<ICamera>},
        {"/sun", "light", Is<ILight>},
        {"/sky", "cube geometry", Is<ICubeGeometry>},
        {"/sky_night", "cube geometry", Is<ICubeGeometry>},
        {"/camera_transform", "transform", Is<ITransform>},
        {"/camera_transform_2d", "transform", Is<ITransform>},
        {"/sun_transform", "transform", Is<ITransform>},
        {"/sphere", "node", Is<INode>},
        {"/plane_ground", "plane geometry", Is<IPlaneGeometry>},
        {"/light_container", "node", Is<INode>},
        {"/multilight_container", "node", Is<INode>},
        {"/entity_instance_container", "node", Is<INode>},
        {"/entity_static_container", "node", Is<INode>},
        {"/mvobject_instance_container", "node", Is<INode>},
        {"/terrain_instance_container", "node", Is<INode>},
        {"/textures/tex_white", "texture", Is<ITexture>},
        {"/textures/tex_house", "texture", Is<ITexture>},
        {"/MaterialGround", "material", Is<IMaterial>},
        {"/MaterialLightObject", "material", Is<IMaterial>},
        {"/MaterialMainDouble", "material of imported meshes", Is<IMaterial>},
        {"/MaterialMainNotexDouble", "material of imported meshes", Is<IMaterial>},
        {"/sphere_mesh", "node", Is<INode>},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(std::string(row.path) + " as " + row.interface);
        INode* node = Find(row.path);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(row.is(node));
    }
    // The ground plane's height is set through the transform right above it.
    INode* ground = Find("/plane_ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_GE(ground->GetParents().GetCount(), 1);
    EXPECT_TRUE(Is<ITransform>(ground->GetParent(0)));
}

// One frame of the scene as the packages leave it: the cameras at eye height looking slightly down, so the sky fills
// the top of the picture and the sunlit ground the bottom. The picture is kept as standard3d_scene.png in the test's
// temporary folder.
TEST_F(Standard3dPackagesTest, AFrameShowsTheSkyAboveTheGround)
{
    ASSERT_TRUE(mHost->CaptureFrame());
    WriteCaptureToPng(*mHost, "standard3d_scene.png");

    // The day sky: deep blue at the top, paler towards the horizon; the night sky stays hidden. Below the horizon the
    // matt green ground, lit by the sun alike everywhere (a plane under a directional light).
    ExpectCapturePixels(*mHost, {
                                    {"sky at the top", 160, 5, 149, 182, 224},
                                    {"sky at the top left", 10, 5, 149, 182, 224},
                                    {"pale sky just above the horizon", 160, 60, 197, 216, 238},
                                    {"ground below the horizon", 160, 70, 76, 86, 66},
                                    {"ground in the middle", 160, 150, 76, 86, 66},
                                    {"ground at the bottom right", 310, 190, 76, 86, 66},
                                });
}
} // namespace
