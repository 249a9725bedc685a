// Direct3D 11 views, cameras and lights on a recording device: the scissor rectangles of their rectangles, the
// camera's clears and the projection it uploads, and the light's buffer with the name it is bound under.
#include "engine/video/d3d11/dx111_camera.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using Testing::StoredFloats;

class Dx111CameraTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.mStarted);
        context.GetState().mViewportPixelHeight = 600;
    }

    Dx111Context context;
};

TEST_F(Dx111CameraTest, ViewsAndCamerasScissorTheirRectangleTopDown)
{
    struct Case
    {
        const char* what;
        SInt32 view[4];   // left, right, bottom, top
        SInt32 camera[4]; // left, right, bottom, top
        std::string viewScissor;
        std::string cameraScissor;
        Bool empty;
    };
    const Case cases[] = {
        {"the whole target",
         {0, 800, 0, 600},
         {0, 800, 0, 600},
         "RSSetScissorRects(1, 0, 0, 800, 600)",
         "RSSetScissorRects(1, 0, 0, 800, 600)",
         false},
        {"a view above the bottom",
         {0, 800, 100, 600},
         {0, 800, 0, 600},
         "RSSetScissorRects(1, 0, 0, 800, 500)",
         "RSSetScissorRects(1, 0, 0, 800, 500)",
         false},
        {"a camera inside the view",
         {0, 800, 0, 600},
         {100, 300, 50, 250},
         "RSSetScissorRects(1, 0, 0, 800, 600)",
         "RSSetScissorRects(1, 100, 350, 300, 550)",
         false},
        {"a camera outside the view",
         {0, 100, 0, 100},
         {200, 300, 0, 100},
         "RSSetScissorRects(1, 0, 500, 100, 600)",
         "RSSetScissorRects(1, 200, 500, 200, 600)",
         true},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* view = context.Create<IView>("View");
                                 view->SetScreenRect(c.view[0], c.view[1], c.view[2], c.view[3]);
                                 auto* camera = context.Create<ICamera>("Camera");
                                 camera->SetView(view);
                                 camera->SetScreenRect(c.camera[0], c.camera[1], c.camera[2], c.camera[3]);
                                 context.mDevice->ClearCalls();
                                 ASSERT_TRUE(view->Enable());
                                 ASSERT_TRUE(camera->Enable());
                                 EXPECT_EQ(context.CallsNamed({"RSSetScissorRects"}),
                                           (std::vector<std::string>{c.viewScissor, c.cameraScissor}));
                                 EXPECT_EQ(context.GetState().mScissorEmpty, c.empty);
                                 EXPECT_EQ(context.GetState().mEmptyCamera, c.empty);
                                 EXPECT_TRUE(context.AllCallsSucceeded());
                             });
}

TEST_F(Dx111CameraTest, ACameraClearsTheBoundTargetsItsFlagsName)
{
    struct Case
    {
        const char* what;
        Bool color;
        Bool depth;
        Bool stencil;
        std::vector<std::string> clears;
    };
    const std::string target = Testing::IdText(context.mDevice->BackBufferView());
    const std::string depth = Testing::IdText(context.mDevice->DepthStencilView());
    const Case cases[] = {
        {"no flag", false, false, false, {}},
        {"stencil only", false, false, true, {"ClearDepthStencilView(" + depth + ", 2, 5)"}},
        {"colour and depth",
         true,
         true,
         false,
         {"ClearRenderTargetView(" + target + ")", "ClearDepthStencilView(" + depth + ", 1, 5)"}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            ICamera* camera = context.MakeCamera(nullptr, 640, 480);
            camera->SetClearColorBuffer(c.color);
            camera->SetClearDepthBuffer(c.depth);
            camera->SetClearStencilBuffer(c.stencil);
            camera->SetStencilClearValue(5);
            const long before = context.mDevice->LiveObjects();
            context.mDevice->ClearCalls();
            ASSERT_TRUE(camera->Enable());
            EXPECT_EQ(context.CallsNamed({"ClearRenderTargetView", "ClearDepthStencilView"}), c.clears);
            EXPECT_EQ(context.mDevice->LiveObjects(), before) << "the bound views are released";
        });
}

// The projection goes to Direct3D's depth range and is flipped vertically while drawing into a texture; a camera
// whose matrices did not change still uploads the projection of the target it draws into.
TEST_F(Dx111CameraTest, TheProjectionIsFlippedOnlyWhileDrawingIntoATexture)
{
    ICamera* camera = context.MakePerspectiveCamera(nullptr, 640, 480);
    ASSERT_TRUE(camera->GetObjectInterface()->Init());
    IConstantBuffer* buffer = dynamic_cast<Camera*>(camera)->GetConstantBuffer();
    ASSERT_NE(buffer, nullptr);
    constexpr UInt32 projection = 128;
    for (const Bool frameBuffer : {false, true, false})
    {
        context.GetState().mFrameBufferTarget = frameBuffer;
        ASSERT_TRUE(camera->ApplyToProgram(nullptr));
        const std::vector<Float> values = StoredFloats(buffer, projection, 16);
        EXPECT_EQ(values[5], frameBuffer ? -1.0f : 1.0f) << "frame buffer " << frameBuffer;
        EXPECT_EQ(values[0], 1.0f);
    }
}

// A camera moved after it filled its buffer fills it again before the next program reads it.
TEST_F(Dx111CameraTest, AMovedCameraFillsItsBufferAgain)
{
    ICamera* camera = context.MakePerspectiveCamera(nullptr, 640, 480);
    ASSERT_TRUE(camera->GetObjectInterface()->Init());
    IConstantBuffer* buffer = dynamic_cast<Camera*>(camera)->GetConstantBuffer();
    ASSERT_NE(buffer, nullptr);
    constexpr UInt32 view = 64;
    ASSERT_TRUE(camera->ApplyToProgram(nullptr));
    const std::vector<Float> before = StoredFloats(buffer, view, 16);
    Math::Matrix<Float> moved;
    moved.SetTranslationComponent(0.0f, 0.0f, 7.0f);
    ASSERT_TRUE(camera->SetTransform(moved));
    ASSERT_TRUE(camera->ApplyToProgram(nullptr));
    const Float* expected = camera->GetViewMatrix().GetValues();
    EXPECT_EQ(StoredFloats(buffer, view, 16), std::vector<Float>(expected, expected + 16));
    EXPECT_NE(StoredFloats(buffer, view, 16), before);
}

class Dx111LightTest : public Dx111CameraTest
{
};

TEST_F(Dx111LightTest, PositionAndDirectionFollowTheLightType)
{
    using LT = IEnums::LightType;
    struct Case
    {
        const char* what;
        LT type;
        Bool position;
        Bool direction;
    };
    const Case cases[] = {
        {"directional: no position", LT::DIRECTIONAL, false, true},
        {"point: no direction", LT::POINT, true, false},
        {"spot: both", LT::SPOT, true, true},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            auto* light = context.Create<Light>("Light");
            ASSERT_TRUE(light->SetType(c.type));
            Math::Matrix<Float> placed;
            placed.SetTranslationComponent(1.0f, 2.0f, 3.0f);
            ASSERT_TRUE(light->SetSpot(2.0f, 0.5f));
            ASSERT_TRUE(light->SetTransform(placed));
            ASSERT_TRUE(light->Init());
            ASSERT_TRUE(light->ApplyToProgram(nullptr, 0));
            const std::vector<Float> position = StoredFloats(light->GetConstantBuffer(), 256, 4);
            const std::vector<Float> direction = StoredFloats(light->GetConstantBuffer(), 272, 4);
            const Math::Vector<Float>& p = light->GetPosition();
            const Math::Vector<Float>& d = light->GetDirection();
            EXPECT_EQ(position, c.position ? (std::vector<Float>{p.x, p.y, p.z, p.w}) : std::vector<Float>(4, 0.0f));
            EXPECT_EQ(direction, c.direction ? (std::vector<Float>{d.x, d.y, d.z, d.w}) : std::vector<Float>(4, 0.0f));
            if (c.position)
            {
                EXPECT_EQ(position[0], 1.0f);
                EXPECT_EQ(position[2], 3.0f);
            }
            // The spot vector: exponent, cosine of the cutoff angle (the engine's approximation), intensity.
            const std::vector<Float> spot = StoredFloats(light->GetConstantBuffer(), 304, 4);
            EXPECT_EQ(spot[0], light->GetSpotExponent());
            EXPECT_NEAR(spot[1], std::cos(light->GetSpotCutoffAngle()), 1e-3f);
            EXPECT_EQ(spot[2], light->GetIntensity());
        });
}

TEST_F(Dx111LightTest, ALightIsBoundUnderTheBufferNameOfItsUnit)
{
    const std::vector<UInt8> vertexCode =
        Testing::Compile("float4 main(float4 p : aPosition) : SV_POSITION { return p; }", "vs_4_0");
    const std::vector<UInt8> pixelCode =
        Testing::Compile("float4 main() : SV_TARGET { return float4(1, 1, 1, 1); }", "ps_4_0");
    auto* vertex = context.Create<Shader>("Shader");
    vertex->SetShaderType(IEnums::ShaderType::VERTEX);
    vertex->SetBinary(ConstData(vertexCode.data(), vertexCode.size()));
    vertex->AddConstantBuffer(String("cbLight0"), 2, IEnums::ConstantBufferItem::CUSTOM);
    vertex->AddConstantBuffer(String("cbLight1"), 3, IEnums::ConstantBufferItem::CUSTOM);
    auto* pixel = context.Create<Shader>("Shader");
    pixel->SetShaderType(IEnums::ShaderType::FRAGMENT);
    pixel->SetBinary(ConstData(pixelCode.data(), pixelCode.size()));
    auto* program = context.Create<ShaderProgram>("ShaderProgram");
    program->AddShader(vertex);
    program->AddShader(pixel);
    ASSERT_TRUE(program->Init());
    EXPECT_EQ(program->GetNumberOfLights(), 2u);

    auto* light = context.Create<Light>("Light");
    ASSERT_TRUE(light->Init());
    const std::string buffer =
        Testing::IdText(dynamic_cast<ConstantBuffer*>(light->GetConstantBuffer())->GetDxBuffer());
    context.mDevice->ClearCalls();
    ASSERT_TRUE(light->ApplyToProgram(program, 1));
    ASSERT_TRUE(light->ApplyToProgram(program, 0));
    EXPECT_EQ(context.CallsNamed({"VSSetConstantBuffers", "PSSetConstantBuffers"}),
              (std::vector<std::string>{"VSSetConstantBuffers(3, 1, " + buffer + ")",
                                        "VSSetConstantBuffers(2, 1, " + buffer + ")"}));
}
} // namespace
} // namespace Vesk::Video::Dx111
