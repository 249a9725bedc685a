// Direct3D 11 frame buffers on a recording device: which attachments fit, the depth-stencil buffer they make, and the
// views bound while a frame buffer is enabled and restored after.
#include "engine/video/d3d11/dx111_fixed_program.h"
#include "engine/video/d3d11/dx111_frame_buffer.h"
#include "engine/video/d3d11/dx111_texture.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using PF = IEnums::PixelFormat;
using Depth = IEnums::DepthBufferFormat;

class Dx111FrameBufferTest : public testing::Test
{
public:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }
    Texture* MakeTarget(UInt32 width, UInt32 height, PF format = PF::R8_G8_B8_A8,
                        IEnums::TextureType type = IEnums::TextureType::FLAT, Bool renderTarget = true)
    {
        auto* texture = context.Create<Texture>("Texture");
        texture->SetType(type);
        texture->SetMipMapsEnabled(false);
        texture->SetRenderTarget(renderTarget);
        const UInt32 layers = type == IEnums::TextureType::FLAT ? 1 : 6;
        for (UInt32 i = 0; i < layers; ++i)
        {
            texture->SetTargetFormat(i, width, height, format, false);
        }
        return texture;
    }
    FrameBuffer* MakeFrameBuffer(ITexture* color, Depth depth = Depth::D24)
    {
        auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
        frameBuffer->SetColorTexture(color, 0);
        frameBuffer->SetDepthBufferFormat(depth);
        return frameBuffer;
    }
    // One camera draws a triangle into the frame buffer, one into the back buffer; the device's calls are cleared after
    // the submission, so that a test sees the frame's alone.
    void SubmitATriangleThroughAndAfter(FrameBuffer* frameBuffer, UInt32 width, UInt32 height)
    {
        IMaterial* material = context.MakeFixedMaterial();
        IVertices* vertices = context.MakeTriangle();
        ICamera* textureCamera = context.MakeCamera(frameBuffer, width, height);
        ICamera* screenCamera = context.MakeCamera(nullptr, 640, 480);
        context.SubmitUnderCameras({textureCamera, screenCamera}, material, &mTransform, vertices);
    }

    Dx111Context context;
    Math::Matrix<Float> mTransform;
};

TEST_F(Dx111FrameBufferTest, AttachmentsThatDoNotFitStopInitWithTheirMessage)
{
    struct Case
    {
        const char* what;
        std::function<void(Dx111FrameBufferTest&, FrameBuffer&)> attach;
        const char* message;
    };
    const Case cases[] = {
        {"a depth texture of another size",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetColorTexture(t.MakeTarget(64, 32), 0);
             f.SetDepthTexture(t.MakeTarget(32, 32, PF::D24_S8));
         },
         "Video::Dx111::FrameBuffer::Init(): Depth texture must have same dimensions as color texture"},
        {"a stencil texture of another type",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetColorTexture(t.MakeTarget(32, 32), 0);
             f.SetStencilTexture(t.MakeTarget(32, 32, PF::D24_S8, IEnums::TextureType::CUBE));
         },
         "Video::Dx111::FrameBuffer::Init(): Stencil texture must have same type as color texture"},
        {"a stencil texture of another size than the depth texture",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetDepthTexture(t.MakeTarget(32, 32, PF::D24_S8));
             f.SetStencilTexture(t.MakeTarget(16, 32, PF::D24_S8));
         },
         "Video::Dx111::FrameBuffer::Init(): Stencil texture must have same dimensions as depth texture"},
        {"a cube colour texture",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         { f.SetColorTexture(t.MakeTarget(32, 32, PF::R8_G8_B8_A8, IEnums::TextureType::CUBE), 0); },
         "Video::Dx111::FrameBuffer::CreateGlFrameBuffer(): Cube maps not supported"},
        {"a depth texture of the same size",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetColorTexture(t.MakeTarget(32, 32), 0);
             f.SetDepthTexture(t.MakeTarget(32, 32, PF::D24_S8));
         },
         "Video::Dx111::FrameBuffer::CreateWithDepthTextureAndStencilRenderbuffer(): Currently not supported"},
        {"depth and stencil textures",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetColorTexture(t.MakeTarget(32, 32), 0);
             f.SetDepthTexture(t.MakeTarget(32, 32, PF::D24_S8));
             f.SetStencilTexture(t.MakeTarget(32, 32, PF::D24_S8));
         },
         "Video::Dx111::FrameBuffer::CreateWithDepthAndStencilTextures(): Currently not supported"},
        {"a stencil texture alone",
         [](Dx111FrameBufferTest& t, FrameBuffer& f)
         {
             f.SetColorTexture(t.MakeTarget(32, 32), 0);
             f.SetStencilTexture(t.MakeTarget(32, 32, PF::D24_S8));
         },
         "Video::Dx111::FrameBuffer::CreateWithDepthRenderbufferAndStencilTexture(): Currently not supported"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
                                 c.attach(*this, *frameBuffer);
                                 context.mDevice->ClearCalls();
                                 const std::string printed =
                                     TestSupport::PrintedToStderr([&] { EXPECT_FALSE(frameBuffer->Init()); });
                                 EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
                                 EXPECT_FALSE(frameBuffer->IsValid());
                                 EXPECT_TRUE(context.CallsNamed({"CreateTexture2D"}).empty());
                             });
}

TEST_F(Dx111FrameBufferTest, TheDepthFormatChoosesTheDepthStencilBuffer)
{
    struct Case
    {
        const char* what;
        Depth depth;
        UInt32 dxgi;
    };
    const Case cases[] = {
        {"D16", Depth::D16, 55},         {"D24", Depth::D24, 45},   {"D24_S8", Depth::D24_S8, 45},
        {"D32", Depth::D32, 40},         {"DF32", Depth::DF32, 40}, {"DF32_S8 has no stencil bits", Depth::DF32_S8, 40},
        {"GENERIC", Depth::GENERIC, 40}, {"NONE", Depth::NONE, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 FrameBuffer* frameBuffer = MakeFrameBuffer(MakeTarget(64, 32), c.depth);
                                 context.mDevice->ClearCalls();
                                 ASSERT_TRUE(frameBuffer->Init());
                                 EXPECT_TRUE(frameBuffer->IsValid());
                                 ID3D11DepthStencilView* view = frameBuffer->GetDepthStencilView();
                                 EXPECT_EQ(view != nullptr, c.dxgi != 0);
                                 const D3dLayer::ObjectRecord11* record = D3dLayer::RecordOf11(view);
                                 EXPECT_EQ(record != nullptr ? record->viewFormat : 0u, c.dxgi);
                                 const std::vector<std::string> creations = context.CallsNamed({"CreateTexture2D"});
                                 ASSERT_EQ(creations.size(), c.dxgi != 0 ? 1u : 0u);
                                 if (c.dxgi != 0)
                                 {
                                     EXPECT_EQ(creations[0].substr(creations[0].find(',')),
                                               ", 64, 32, 1, 1, " + std::to_string(c.dxgi) + ", 64, 0, 0)");
                                 }
                                 EXPECT_TRUE(context.AllCallsSucceeded());
                             });
}

TEST_F(Dx111FrameBufferTest, EnableBindsTheTextureAndDisableRestoresWhatWasBoundBefore)
{
    struct Case
    {
        const char* what;
        Depth depth;
    };
    const Case cases[] = {{"with a depth buffer", Depth::D24}, {"without a depth buffer", Depth::NONE}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Texture* color = MakeTarget(64, 32);
                                 ASSERT_TRUE(color->Init());
                                 FrameBuffer* frameBuffer = MakeFrameBuffer(color, c.depth);
                                 ASSERT_TRUE(frameBuffer->Init());
                                 const D3dLayer::ContextState11& device = context.mDevice->GetState();
                                 ASSERT_EQ(device.renderTargets[0], context.mDevice->BackBufferView());
                                 const long before = context.mDevice->LiveObjects();

                                 ASSERT_TRUE(frameBuffer->Enable(0));
                                 ASSERT_NE(color->GetRenderTargetView(), nullptr);
                                 EXPECT_EQ(device.renderTargets[0], color->GetRenderTargetView());
                                 EXPECT_EQ(device.depthStencil, frameBuffer->GetDepthStencilView());
                                 EXPECT_EQ(context.GetState().mCurrentRenderTargetView, color->GetRenderTargetView());

                                 ASSERT_TRUE(frameBuffer->Disable(0));
                                 EXPECT_EQ(device.renderTargets[0], context.mDevice->BackBufferView());
                                 EXPECT_EQ(device.depthStencil, context.mDevice->DepthStencilView());
                                 EXPECT_EQ(context.GetState().mCurrentRenderTargetView, nullptr);
                                 EXPECT_EQ(context.mDevice->LiveObjects(), before) << "the saved views are released";
                                 EXPECT_TRUE(context.AllCallsSucceeded());
                             });
}

TEST_F(Dx111FrameBufferTest, ASecondEnableKeepsTheViewsOfBeforeTheFirst)
{
    Texture* color = MakeTarget(64, 32);
    ASSERT_TRUE(color->Init());
    FrameBuffer* frameBuffer = MakeFrameBuffer(color);
    ASSERT_TRUE(frameBuffer->Init());
    const long before = context.mDevice->LiveObjects();
    ASSERT_TRUE(frameBuffer->Enable(0));
    color->DetachFromFrameBuffer(frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0);
    ASSERT_TRUE(frameBuffer->Enable(0));
    ASSERT_TRUE(frameBuffer->Disable(0));
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBufferView());
    EXPECT_EQ(context.mDevice->GetState().depthStencil, context.mDevice->DepthStencilView());
    EXPECT_EQ(context.mDevice->LiveObjects(), before) << "no saved view is left behind";
}

TEST_F(Dx111FrameBufferTest, AColourTextureThatIsNoRenderTargetFailsEnableAndDisableStillRestores)
{
    Texture* plain = MakeTarget(64, 32, PF::R8_G8_B8_A8, IEnums::TextureType::FLAT, false);
    FrameBuffer* frameBuffer = MakeFrameBuffer(plain);
    ASSERT_TRUE(frameBuffer->Init());
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(frameBuffer->Enable(0)); });
    EXPECT_NE(printed.find("Failed to attach color texture"), std::string::npos) << printed;
    EXPECT_TRUE(context.CallsNamed({"OMSetRenderTargets"}).empty());
    ASSERT_TRUE(frameBuffer->Disable(0));
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBufferView());
    EXPECT_EQ(context.mDevice->GetState().depthStencil, context.mDevice->DepthStencilView());
}

TEST_F(Dx111FrameBufferTest, DeInitReleasesTheDepthStencilBuffer)
{
    Texture* color = MakeTarget(16, 16);
    ASSERT_TRUE(color->Init());
    const long before = context.mDevice->LiveObjects();
    FrameBuffer* frameBuffer = MakeFrameBuffer(color);
    ASSERT_TRUE(frameBuffer->Init());
    EXPECT_EQ(context.mDevice->LiveObjects(), before + 2);
    ASSERT_TRUE(frameBuffer->DeInit());
    EXPECT_EQ(frameBuffer->GetDepthStencilView(), nullptr);
    EXPECT_EQ(context.mDevice->LiveObjects(), before);
}

TEST_F(Dx111FrameBufferTest, AKeyLightsRectangleIsMeasuredInTheFrameBuffersPixels)
{
    Texture* color = MakeTarget(128, 64);
    ASSERT_TRUE(color->Init());
    FrameBuffer* frameBuffer = MakeFrameBuffer(color);
    ASSERT_TRUE(frameBuffer->Init());
    auto* program = context.Create<FixedProgram>("FixedProgram");
    ASSERT_TRUE(program->Init());
    auto* material = context.Create<IMaterial>("Material");
    material->SetProgram(program);
    material->SetLightStageUnit(0);
    material->SetLightMaskEnabled(true);
    ASSERT_TRUE(material->GetObjectInterface()->Init());
    IVertices* vertices = context.MakeTriangle();

    // A camera at the origin looking down -z (a perspective of 90 degrees), a narrow spot straight ahead: its
    // rectangle lies around the middle of the 128 x 64 frame buffer, not of the 640 x 480 display.
    ICamera* camera = context.MakePerspectiveCamera(frameBuffer, 128, 64);
    ASSERT_TRUE(context.DrawOnce(camera, material, context.MakeSpotAhead(), vertices));

    // The light-masked material draws inside the light's scissor rectangle.
    std::vector<std::vector<std::int64_t>> lightScissors;
    for (const D3dLayer::Call& call : context.mDevice->Calls())
    {
        if (call.name == "RSSetScissorRects" && call.args.size() == 5 && call.args[1] != 0)
        {
            lightScissors.push_back(call.args);
        }
    }
    ASSERT_FALSE(lightScissors.empty());
    const std::vector<std::int64_t>& rect = lightScissors.back();
    EXPECT_GT(rect[3], rect[1]) << "a light seen inside the frame buffer";
    EXPECT_GT(rect[4], rect[2]);
    EXPECT_NEAR((rect[1] + rect[3]) / 2.0, 64.0, 1.0);
    EXPECT_NEAR((rect[2] + rect[4]) / 2.0, 32.0, 1.0);
}

TEST_F(Dx111FrameBufferTest, AFrameDrawsIntoTheFrameBufferFirstAndThenIntoTheBackBuffer)
{
    Texture* color = MakeTarget(128, 64);
    ASSERT_TRUE(color->Init());
    FrameBuffer* frameBuffer = MakeFrameBuffer(color);
    ASSERT_TRUE(frameBuffer->Init());
    frameBuffer->SetSortOrder(-1);

    SubmitATriangleThroughAndAfter(frameBuffer, 128, 64);
    Renderer& renderer = context.mRenderer;
    ASSERT_TRUE(renderer.BeginRendering(false));
    renderer.EndRendering();

    using Testing::IdText;
    const std::string intoTexture = "OMSetRenderTargets(1, " + IdText(color->GetRenderTargetView()) + ", " +
                                    IdText(frameBuffer->GetDepthStencilView()) + ")";
    const std::string intoBackBuffer = "OMSetRenderTargets(1, " + IdText(context.mDevice->BackBufferView()) + ", " +
                                       IdText(context.mDevice->DepthStencilView()) + ")";
    // Disable binds the views of before the frame buffer again: the back buffer's, where the second camera draws.
    EXPECT_EQ(context.CallsNamed({"OMSetRenderTargets", "Draw"}),
              (std::vector<std::string>{intoTexture, "Draw(3, 0)", intoBackBuffer, "Draw(3, 0)"}));
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBufferView());
    EXPECT_TRUE(context.AllCallsSucceeded());
}

// A frame buffer that cannot be enabled (its colour texture is no render target) is not drawn into: its pass's items
// must not land on the views bound before, the back buffer's.
TEST_F(Dx111FrameBufferTest, APassWhoseFrameBufferFailsToEnableDrawsNothing)
{
    Texture* plain = MakeTarget(128, 64, PF::R8_G8_B8_A8, IEnums::TextureType::FLAT, false);
    ASSERT_TRUE(plain->Init());
    FrameBuffer* frameBuffer = MakeFrameBuffer(plain);
    ASSERT_TRUE(frameBuffer->Init());
    frameBuffer->SetSortOrder(-1);

    SubmitATriangleThroughAndAfter(frameBuffer, 128, 64);
    const std::string printed = context.RenderPrintingErrors();
    EXPECT_NE(printed.find("Failed to attach color texture"), std::string::npos) << printed;
    EXPECT_EQ(context.CallsNamed({"Draw"}), (std::vector<std::string>{"Draw(3, 0)"})) << "only the back buffer's item";
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBufferView());
}
} // namespace
} // namespace Vesk::Video::Dx111
