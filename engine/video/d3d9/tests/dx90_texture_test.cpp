// Direct3D 9 textures and frame buffers on a recording device: pixels as the device receives them, size rules,
// sampler state, attachments, and a frame drawn into a frame buffer and then into the back buffer.
#include "engine/video/d3d9/dx90_fixed_program.h"
#include "engine/video/d3d9/dx90_frame_buffer.h"
#include "engine/video/d3d9/dx90_texture.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
using Testing::Dx90Context;
using PF = IEnums::PixelFormat;
using Vesk::Testing::MakeVideoStream;

std::vector<UInt8> LevelBytes(Texture* texture, UInt32 level)
{
    IDirect3DSurface9* surface = nullptr;
    static_cast<IDirect3DTexture9*>(texture->GetDxTexture())->GetSurfaceLevel(level, &surface);
    std::vector<UInt8> bytes = D3dLayer::RecordOf(surface)->bytes;
    surface->Release();
    return bytes;
}

class Dx90TextureTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }
    Texture* MakeTexture(Bool mips = false) { return context.MakeTexture<Texture>(mips); }

    Dx90Context context;
};

TEST_F(Dx90TextureTest, StreamsReachTheDeviceInItsByteOrder)
{
    // Two RGB pixels per row, two rows: Direct3D's X8R8G8B8 holds them as B, G, R, X.
    auto rgb = MakeVideoStream(PF::R8_G8_B8, 2, 2, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Texture* texture = MakeTexture();
    texture->SetVideoStream(0, rgb.get());
    ASSERT_TRUE(texture->Init());
    ASSERT_TRUE(texture->IsCreated());
    const std::vector<UInt8> bytes = LevelBytes(texture, 0);
    ASSERT_EQ(bytes.size(), 16u);
    const UInt8 expected[4][3] = {{3, 2, 1}, {6, 5, 4}, {9, 8, 7}, {12, 11, 10}};
    for (UInt32 pixel = 0; pixel < 4; ++pixel)
    {
        EXPECT_EQ((std::vector<UInt8>(bytes.begin() + pixel * 4, bytes.begin() + pixel * 4 + 3)),
                  (std::vector<UInt8>(expected[pixel], expected[pixel] + 3)))
            << pixel;
    }
    EXPECT_EQ(D3dLayer::RecordOf(texture->GetDxTexture())->format, D3DFMT_X8R8G8B8);

    auto luminance = MakeVideoStream(PF::L8, 4, 1, false, {10, 20, 30, 40});
    Texture* unconverted = MakeTexture();
    unconverted->SetVideoStream(0, luminance.get());
    ASSERT_TRUE(unconverted->Init());
    EXPECT_EQ(LevelBytes(unconverted, 0), (std::vector<UInt8>{10, 20, 30, 40}));
}

TEST_F(Dx90TextureTest, NonPowerOfTwoLevelsFollowTheDeviceCapabilities)
{
    struct Case
    {
        const char* what;
        DWORD textureCaps;
        Bool mips;
        Bool created;
    };
    const Case cases[] = {
        {"100 x 64 without limited support", D3DPTEXTURECAPS_POW2, false, false},
        {"100 x 64 with limited support", D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, false, true},
        {"its 50 x 32 level without full support", D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, true,
         false},
        {"every level with full support", 0, true, true},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 D3DCAPS9 caps = D3dLayer::RecordingDevice9::DefaultCaps();
                                 caps.TextureCaps = c.textureCaps;
                                 Dx90Context local(caps);
                                 auto stream = MakeVideoStream(PF::L8, 100, 64, c.mips);
                                 auto* texture = local.Create<Texture>("Texture");
                                 texture->SetMipMapsEnabled(c.mips);
                                 texture->SetVideoStream(0, stream.get());
                                 EXPECT_EQ(texture->Init(), c.created);
                                 EXPECT_EQ(texture->IsCreated(), c.created);
                                 EXPECT_TRUE(local.AllCallsSucceeded());
                             });
}

TEST_F(Dx90TextureTest, CubeWaitsForItsSixthFace)
{
    auto face = MakeVideoStream(PF::L8, 4, 4, false);
    auto* cube = context.Create<Texture>("Texture");
    cube->SetType(IEnums::TextureType::CUBE);
    cube->SetMipMapsEnabled(false);
    for (UInt32 i = 0; i < 5; ++i)
    {
        cube->SetVideoStream(i, face.get());
    }
    ASSERT_TRUE(cube->Init());
    EXPECT_FALSE(cube->IsCreated());
    cube->SetVideoStream(5, face.get());
    ASSERT_TRUE(cube->Update(0.0f));
    ASSERT_TRUE(cube->IsCreated());
    EXPECT_EQ(D3dLayer::RecordOf(cube->GetDxTexture())->type, D3DRTYPE_CUBETEXTURE);
}

TEST_F(Dx90TextureTest, CubeFacesMustBeSquare)
{
    // A cube is made from the width alone: a taller face would be cut off, a flatter one left partly empty.
    struct Case
    {
        const char* what;
        UInt32 width, height;
    };
    const Case cases[] = {{"taller than wide", 4, 8}, {"wider than tall", 8, 4}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto face = MakeVideoStream(PF::L8, c.width, c.height, false);
                                 auto* cube = context.Create<Texture>("Texture");
                                 cube->SetType(IEnums::TextureType::CUBE);
                                 cube->SetMipMapsEnabled(false);
                                 for (UInt32 i = 0; i < 6; ++i)
                                 {
                                     cube->SetVideoStream(i, face.get());
                                 }
                                 const std::string printed =
                                     TestSupport::PrintedToStderr([&] { EXPECT_FALSE(cube->Init()); });
                                 EXPECT_NE(printed.find("Cube map faces are not square"), std::string::npos) << printed;
                                 EXPECT_FALSE(cube->IsCreated());
                                 EXPECT_EQ(cube->GetDxTexture(), nullptr);
                             });
}

TEST_F(Dx90TextureTest, CompressedStreamsAreRefused)
{
    auto stream = MakeVideoStream(PF::ETC1_RGB_4BPP, 4, 4, false);
    Texture* texture = MakeTexture();
    texture->SetVideoStream(0, stream.get());
    EXPECT_FALSE(texture->Init());
    EXPECT_FALSE(texture->IsCreated());
}

TEST_F(Dx90TextureTest, SamplerSettingsAreClampedAndSentOnlyWhenNeeded)
{
    Texture* texture = MakeTexture();
    EXPECT_FALSE(texture->SetWrapModeX(IEnums::TextureWrapMode::MIRRORED_REPEAT));
    EXPECT_TRUE(texture->SetMaxAnisotropy(0.5f));
    EXPECT_FLOAT_EQ(texture->GetMaxAnisotropy(), 1.0f);
    EXPECT_TRUE(texture->SetMaxAnisotropy(64.0f));
    EXPECT_FLOAT_EQ(texture->GetMaxAnisotropy(), 16.0f) << "the device's maximum";

    auto stream = MakeVideoStream(PF::L8, 4, 4, false);
    texture->SetVideoStream(0, stream.get());
    ASSERT_TRUE(texture->Init());
    context.mDevice->ClearCalls();
    ASSERT_TRUE(texture->Enable(0));
    const D3dLayer::DeviceState9& device = context.mDevice->GetState();
    EXPECT_EQ(device.samplerStates[0].at(D3DSAMP_MINFILTER), static_cast<DWORD>(D3DTEXF_ANISOTROPIC));
    EXPECT_EQ(device.samplerStates[0].at(D3DSAMP_MAXANISOTROPY), 16u);
    auto setTextures = [&]
    {
        UInt32 count = 0;
        for (const D3dLayer::Call9& call : context.mDevice->Calls())
        {
            count += call.name == "SetTexture" ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(texture->Enable(0));
    EXPECT_EQ(setTextures(), 1u) << "the same texture on the same unit";
    context.mDevice->ClearCalls();
    texture->SetMagFilter(IEnums::TextureFilter::NEAREST);
    ASSERT_TRUE(texture->Enable(0));
    EXPECT_EQ(setTextures(), 0u);
    EXPECT_FALSE(context.Calls().empty()) << "the sampler state again";
}

TEST_F(Dx90TextureTest, OnlyRenderTargetsAttachAndEachOnce)
{
    Texture* plain = MakeTexture();
    EXPECT_FALSE(plain->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));

    Texture* target = MakeTexture();
    target->SetRenderTarget(true);
    target->SetTargetFormat(0, 64, 32, PF::R8_G8_B8_A8, false);
    ASSERT_TRUE(target->Init());
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    EXPECT_FALSE(target->DetachFromFrameBuffer(frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0))
        << "Not attached";
    ASSERT_TRUE(target->AttachToFrameBuffer(frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_FALSE(target->AttachToFrameBuffer(frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0))
        << "Already attached";
    EXPECT_EQ(context.mDevice->GetState().viewport.Width, 64u) << "the device's target is the texture now";
    EXPECT_TRUE(target->DetachFromFrameBuffer(frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_TRUE(context.AllCallsSucceeded());
}

class Dx90FrameBufferTest : public Dx90TextureTest
{
protected:
    // One camera draws a triangle into the frame buffer (sorted first), one into the back buffer; the device's calls
    // are cleared after the submission, so that a test sees the frame's alone.
    void SubmitATriangleThroughAndAfter(FrameBuffer* frameBuffer, UInt32 width, UInt32 height)
    {
        auto* program = context.Create<FixedProgram>("FixedProgram");
        auto* material = context.Create<IMaterial>("Material");
        material->SetProgram(program);
        IVertices* vertices = context.MakeTriangle();
        ICamera* textureCamera = context.MakeCamera(frameBuffer, width, height);
        ICamera* screenCamera = context.MakeCamera(nullptr, 640, 480);
        frameBuffer->SetSortOrder(-1);
        context.SubmitUnderCameras({textureCamera, screenCamera}, material, &mTransform, vertices);
    }
    Math::Matrix<Float> mTransform;
    Texture* MakeTarget(UInt32 width, UInt32 height, IEnums::TextureType type = IEnums::TextureType::FLAT)
    {
        Texture* texture = MakeTexture();
        texture->SetType(type);
        texture->SetRenderTarget(true);
        const UInt32 faces = type == IEnums::TextureType::CUBE ? 6 : 1;
        for (UInt32 face = 0; face < faces; ++face)
        {
            texture->SetTargetFormat(face, width, height, PF::R8_G8_B8_A8, false);
        }
        EXPECT_TRUE(texture->Init());
        return texture;
    }
};

TEST_F(Dx90FrameBufferTest, ColourTargetGetsADepthSurfaceOfItsSize)
{
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    frameBuffer->SetColorTexture(MakeTarget(128, 64), 0);
    frameBuffer->SetDepthBufferFormat(IEnums::DepthBufferFormat::D24_S8);
    ASSERT_TRUE(frameBuffer->Init());
    EXPECT_TRUE(frameBuffer->IsValid());
    EXPECT_EQ(frameBuffer->GetNumberOfPasses(), 1u);
    const D3dLayer::ResourceRecord9* depth = D3dLayer::RecordOf(frameBuffer->GetDxDepthSurface());
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->format, D3DFMT_D24S8) << "the stencil bits asked for";
    EXPECT_EQ(depth->width, 128u);
    EXPECT_EQ(depth->height, 64u);

    // A stencil clear while drawing into the frame buffer needs them.
    IDirect3DDevice9* device = context.mRenderer.GetDevice();
    ASSERT_TRUE(frameBuffer->Enable(0));
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0, 1.0f, 0), S_OK);
    frameBuffer->Disable(0);
}

TEST_F(Dx90FrameBufferTest, DepthSurfaceFormatFollowsTheDepthBufferFormat)
{
    using D = IEnums::DepthBufferFormat;
    struct Case
    {
        const char* what;
        D format;
        D3DFORMAT expected;
    };
    const Case cases[] = {{"16 bits", D::D16, D3DFMT_D16},
                          {"24 bits", D::D24, D3DFMT_D24X8},
                          {"24 bits and 8 of stencil", D::D24_S8, D3DFMT_D24S8},
                          {"32 bits", D::D32, D3DFMT_D32},
                          {"any other", D::GENERIC, D3DFMT_D32}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
                                 frameBuffer->SetColorTexture(MakeTarget(32, 32), 0);
                                 frameBuffer->SetDepthBufferFormat(c.format);
                                 ASSERT_TRUE(frameBuffer->Init());
                                 const D3dLayer::ResourceRecord9* depth =
                                     D3dLayer::RecordOf(frameBuffer->GetDxDepthSurface());
                                 ASSERT_NE(depth, nullptr);
                                 EXPECT_EQ(depth->format, c.expected);
                             });
}

TEST_F(Dx90FrameBufferTest, MismatchedOrUnsupportedAttachmentsAreRefused)
{
    auto* sized = context.Create<FrameBuffer>("FrameBuffer");
    sized->SetColorTexture(MakeTarget(512, 512), 0);
    sized->SetDepthTexture(MakeTarget(256, 256));
    context.mDevice->ClearCalls();
    EXPECT_FALSE(sized->Init()) << "Depth texture must have same dimensions as color texture";
    EXPECT_FALSE(sized->IsValid());
    EXPECT_TRUE(context.Calls().empty()) << "nothing is created";

    auto* cube = context.Create<FrameBuffer>("FrameBuffer");
    cube->SetColorTexture(MakeTarget(64, 64, IEnums::TextureType::CUBE), 0);
    EXPECT_FALSE(cube->Init()) << "Cube maps not supported";
    EXPECT_FALSE(cube->IsValid());
}

TEST_F(Dx90FrameBufferTest, DisableRestoresTheTargetsOfBeforeEnable)
{
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    Texture* color = MakeTarget(64, 64);
    frameBuffer->SetColorTexture(color, 0);
    ASSERT_TRUE(frameBuffer->Init());
    const D3dLayer::DeviceState9& device = context.mDevice->GetState();
    ASSERT_TRUE(frameBuffer->Enable(0));
    ASSERT_TRUE(frameBuffer->Enable(0)) << "twice: attached once";
    EXPECT_NE(device.renderTargets[0], context.mDevice->BackBuffer());
    EXPECT_EQ(device.depthStencil, frameBuffer->GetDxDepthSurface());
    ASSERT_TRUE(frameBuffer->Disable(0));
    EXPECT_EQ(device.renderTargets[0], context.mDevice->BackBuffer());
    EXPECT_EQ(device.depthStencil, context.mDevice->AutoDepthStencil());
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx90FrameBufferTest, AKeyLightsRectangleIsMeasuredInTheFrameBuffersPixels)
{
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    frameBuffer->SetColorTexture(MakeTarget(128, 64), 0);
    ASSERT_TRUE(frameBuffer->Init());
    auto* program = context.Create<FixedProgram>("FixedProgram");
    auto* material = context.Create<IMaterial>("Material");
    material->SetProgram(program);
    material->SetLightStageUnit(0);
    IVertices* vertices = context.MakeTriangle();

    // A camera at the origin looking down -z (a perspective of 90 degrees), a narrow spot straight ahead: its
    // rectangle lies around the middle of the 128 x 64 frame buffer, not of the 640 x 480 display.
    ICamera* camera = context.MakePerspectiveCamera(frameBuffer, 128, 64);
    context.DrawOnce(camera, material, context.MakeSpotAhead(), vertices);

    const State& state = context.GetState();
    ASSERT_TRUE(state.mLightRectValid);
    const State::Rect& rect = state.mLightRect;
    EXPECT_GT(rect.mRight, rect.mLeft) << "a light seen inside the frame buffer";
    EXPECT_GT(rect.mTop, rect.mBottom);
    EXPECT_NEAR((rect.mLeft + rect.mRight) / 2.0, 64.0, 1.0);
    EXPECT_NEAR((rect.mBottom + rect.mTop) / 2.0, 32.0, 1.0);
}

TEST_F(Dx90FrameBufferTest, FrameWithAFrameBufferAndTheBackBufferIsOneScenePerPass)
{
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    frameBuffer->SetColorTexture(MakeTarget(128, 64), 0);
    ASSERT_TRUE(frameBuffer->Init());

    SubmitATriangleThroughAndAfter(frameBuffer, 128, 64);
    Renderer& renderer = context.mRenderer;
    renderer.BeginRendering(false);
    renderer.EndRendering();

    const std::vector<std::string> framing = {"BeginScene", "SetViewport",   "SetRenderTarget",
                                              "Clear",      "DrawPrimitive", "EndScene"};
    const std::vector<std::string> expected = {"SetRenderTarget", "BeginScene", "SetViewport",     "Clear",
                                               "DrawPrimitive",   "EndScene",   "SetRenderTarget", "BeginScene",
                                               "SetViewport",     "Clear",      "DrawPrimitive",   "EndScene"};
    EXPECT_EQ(context.CallNames(framing), expected);
    EXPECT_TRUE(context.AllCallsSucceeded());
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBuffer());
    std::vector<std::string> viewports;
    for (const std::string& call : context.Calls())
    {
        if (call.rfind("SetViewport", 0) == 0)
        {
            viewports.push_back(call);
        }
    }
    EXPECT_EQ(viewports, (std::vector<std::string>{"SetViewport(0, 0, 128, 64)", "SetViewport(0, 0, 640, 480)"}));
}

// A frame buffer that cannot be enabled (its colour texture is no render target) is not drawn into: its pass's items
// must not land on the target current before, the back buffer, flipped as for a texture.
TEST_F(Dx90FrameBufferTest, APassWhoseFrameBufferFailsToEnableDrawsNothing)
{
    auto* frameBuffer = context.Create<FrameBuffer>("FrameBuffer");
    auto pixels = MakeVideoStream(PF::R8_G8_B8_A8, 2, 2, false, std::vector<UInt8>(16, 0));
    Texture* notATarget = MakeTexture();
    notATarget->SetVideoStream(0, pixels.get());
    ASSERT_TRUE(notATarget->Init());
    frameBuffer->SetColorTexture(notATarget, 0);
    ASSERT_TRUE(frameBuffer->Init());
    ASSERT_TRUE(frameBuffer->IsValid());

    SubmitATriangleThroughAndAfter(frameBuffer, 2, 2);
    const std::string printed = context.RenderPrintingErrors();
    EXPECT_NE(printed.find("Failed to attach color texture"), std::string::npos) << printed;

    const std::vector<std::string> framing = {"BeginScene", "SetViewport", "DrawPrimitive", "EndScene"};
    EXPECT_EQ(context.CallNames(framing), framing) << "only the back buffer's scene";
    EXPECT_EQ(context.mDevice->GetState().renderTargets[0], context.mDevice->BackBuffer());
    EXPECT_EQ(context.mDevice->GetState().depthStencil, context.mDevice->AutoDepthStencil());
}
} // namespace
} // namespace Vesk::Video::Dx90

namespace Vesk::Video::Dx90
{
namespace
{
TEST_F(Dx90TextureTest, StagingPixelsUploadAtUpdate)
{
    Texture* texture = MakeTexture();
    ASSERT_TRUE(texture->SetTargetFormat(0, 2, 1, PF::R8_G8_B8_A8, true));
    auto* pixels = static_cast<UInt8*>(texture->GetStagingPixels(0));
    ASSERT_NE(pixels, nullptr);
    const UInt8 rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(pixels, rgba, sizeof(rgba));
    ASSERT_TRUE(texture->Init());
    EXPECT_TRUE(texture->IsUploadPending()) << "staging pixels wait for Update";
    ASSERT_TRUE(texture->Update(0.0f));
    EXPECT_FALSE(texture->IsUploadPending());
    EXPECT_EQ(LevelBytes(texture, 0), (std::vector<UInt8>{3, 2, 1, 4, 7, 6, 5, 8}));
    EXPECT_EQ(texture->GetBytesPerRow(0), 8u);
}

// A suspension releases the texture but keeps the staging pixels: the texture made again at Resume holds them.
TEST_F(Dx90TextureTest, ATextureOfStagingPixelsHoldsThemAgainAfterASuspension)
{
    Texture* texture = MakeTexture();
    ASSERT_TRUE(texture->SetTargetFormat(0, 2, 1, PF::R8_G8_B8_A8, true));
    ASSERT_TRUE(texture->Init());
    const UInt8 rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(texture->GetStagingPixels(0), rgba, sizeof(rgba));
    ASSERT_TRUE(texture->Update(0.0f));
    ASSERT_TRUE(texture->Suspend());
    ASSERT_TRUE(texture->Resume());
    ASSERT_TRUE(texture->IsCreated());
    EXPECT_EQ(LevelBytes(texture, 0), (std::vector<UInt8>{3, 2, 1, 4, 7, 6, 5, 8}));
    EXPECT_FALSE(texture->IsUploadPending());
}
} // namespace
} // namespace Vesk::Video::Dx90
