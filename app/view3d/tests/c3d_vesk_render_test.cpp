#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/core/graph_root.h"
#include "engine/host/engine.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/video/i_renderer.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
using HostTest::ExpectCapturePixels;
using HostTest::HostTestApp;
using HostTest::MakeParentWindow;
using HostTest::PixelAt;
using HostTest::RecordingView;
using HostTest::WriteCaptureToPng;
using Vesk::UInt32;
using Vesk::UInt8;

// A lit red cube in front of a green wall, seen by a perspective camera that clears to sky blue. The camera's field
// of view is an angle in radians (60 degrees here): the attribute takes no unit. The parameters leave out the
// specular colour, which is white by default and would wash both colours out.
const char* const kScenePackage = R"(<Package id="host_scene">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
  <Instance graphResourceId="graph"/>
</Package>)";
const char* const kSceneGraph = R"(<Graph>
  <Namespace id="host_scene">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" fieldOfViewY="0.11547005" nearPlane="0.1"
            farPlane="100" clearColorBuffer="true" colorClearValue="0.5f,0.7f,1f,1f" clearDepthBuffer="true"/>
    <Light id="sun"/>
    <FixedProgram id="program" coloringEnabled="true" lightingEnabled="true"/>
    <Material id="material" programId="program" lightStageUnit="0"/>
    <FixedParameters id="red" diffuseColor="1f,0f,0f,1f" ambientColor="0.4f,0f,0f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <FixedParameters id="green" diffuseColor="0f,0.6f,0f,1f" ambientColor="0f,0.3f,0f,1f"
                     specularColor="0f,0f,0f,1f"/>
    <CameraState cameraId="camera">
      <LightState lightId="sun">
        <MaterialState materialId="material">
          <ParametersState parametersId="green">
            <Transform posZ="-20">
              <PlaneGeometry id="wall" scaleFactorX="12" scaleFactorY="4" hasNormal="true"/>
            </Transform>
          </ParametersState>
          <ParametersState parametersId="red">
            <Transform posZ="-5" angleX="25d" angleY="35d">
              <CubeGeometry id="cube" scaleFactor="2"/>
            </Transform>
          </ParametersState>
        </MaterialState>
      </LightState>
    </CameraState>
  </Namespace>
</Graph>)";

// The host on the engine's OpenGL back end: the engine renders a scene package into the off-screen frame buffer,
// which the capture reads back; the picture is kept as host_scene.png in the test's temporary folder.
TEST(C3dVeskRender, TheEngineDrawsAScenePackageIntoTheFrameBuffer)
{
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
    {
        GTEST_SKIP() << "No EGL device";
    }
    TestSupport::TemporaryFolder folder("kes-host-render");
    folder.MakeFolder("host_scene.veskres");
    folder.WriteFile("host_scene.veskres/package.xml", kScenePackage);
    folder.WriteFile("host_scene.veskres/graph.xml", kSceneGraph);

    Vesk::Testing::VirtualClock clock;
    HostTestApp app;
    app.mKeepVideoApi = true;
    app.mPackages.push_back(folder.Path("host_scene.veskres"));
    RecordingView view;
    HWND parent = MakeParentWindow();
    C3D_Vesk host(&view, &app);
    // DeInit also takes down what a failed Init left.
    struct TakeDown
    {
        C3D_Vesk& host;
        HWND parent;
        ~TakeDown()
        {
            host.DeInit();
            DestroyWindow(parent);
        }
    } takeDown{host, parent};
    ASSERT_TRUE(host.Init(nullptr, parent));
    ASSERT_TRUE(host.Resize(320, 200));
    for (int frame = 0; frame < 30; ++frame)
    {
        clock.AdvanceSeconds(1.0 / 60.0);
        host.Redraw();
    }
    auto* engine = static_cast<Vesk::Core::Engine*>(host.GetEngine());
    ASSERT_NE(engine->GetGraphRoot()->FindNode(Vesk::String("/host_scene/camera")), nullptr);
    EXPECT_EQ(engine->GetVideoRenderer()->GetNumberOfDrawnItems(), 2u);
    ASSERT_TRUE(host.CaptureFrame());
    const UInt8* data = host.GetCaptureData();
    const UInt32 pitch = host.GetCapturePitch();

    // Keep the picture to look at.
    WriteCaptureToPng(host, "host_scene.png");

    // The camera's clear replaced the activation's red in the whole frame buffer.
    for (const auto& [x, y] : {std::pair<UInt32, UInt32>{2, 2}, {317, 2}, {2, 197}, {317, 197}})
    {
        const std::array<UInt8, 4> corner = PixelAt(data, pitch, x, y);
        EXPECT_NEAR(corner[0], 255, 2) << "sky blue at " << x << ", " << y;
        EXPECT_NEAR(corner[1], 178, 2);
        EXPECT_NEAR(corner[2], 127, 2);
    }
    // The geometry covers the centre: the view of the screen takes the display size, so its scissor box is not empty.
    const std::array<UInt8, 4> centre = PixelAt(data, pitch, 160, 100);
    EXPECT_FALSE(centre[0] == 255 && centre[1] == 178 && centre[2] == 127)
        << "only the clear colour at the centre: " << int(centre[0]) << ", " << int(centre[1]) << ", "
        << int(centre[2]);
    // The program draws with the parameters' colours and the light: every face of the cube is red, the one turned
    // towards the light brighter than the one turned away, and the wall behind is green.
    ExpectCapturePixels(host, {
                                  {"front face of the cube", 160, 100, 209, 0, 0},
                                  {"left face of the cube, turned away from the light", 130, 100, 127, 0, 0},
                                  {"top face of the cube, in the shade", 165, 62, 58, 0, 0},
                                  {"wall beside the cube", 112, 100, 0, 161, 0},
                              });
}
} // namespace
