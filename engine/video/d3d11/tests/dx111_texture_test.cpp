// Direct3D 11 textures on a recording device: formats and converted pixels, what stops a creation, sampler states,
// binding to units, uploads of changed layers and attachment to a frame buffer.
#include "engine/video/d3d11/dx111_texture.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx111
{
namespace
{
using Testing::Dx111Context;
using PF = IEnums::PixelFormat;
using Vesk::Testing::MakeVideoStream;
using Filter = IEnums::TextureFilter;
using Wrap = IEnums::TextureWrapMode;

const D3dLayer::ObjectRecord11& RecordOf(IUnknown* object)
{
    static const D3dLayer::ObjectRecord11 none{};
    const D3dLayer::ObjectRecord11* record = D3dLayer::RecordOf11(object);
    return record != nullptr ? *record : none;
}

class Dx111TextureTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(context.mStarted); }
    Texture* MakeTexture(Bool mips = false) { return context.MakeTexture<Texture>(mips); }
    Texture* MakeRenderTarget(PF format)
    {
        Texture* texture = MakeTexture();
        texture->SetRenderTarget(true);
        texture->SetTargetFormat(0, 64, 32, format, false);
        return texture;
    }

    Dx111Context context;
};

TEST_F(Dx111TextureTest, PixelFormatsMapToTheConvertedFormatAndItsDxgiValue)
{
    struct Case
    {
        const char* what;
        PF format;
        PF converted;
        UInt32 dxgi;
    };
    const Case cases[] = {
        {"L8", PF::L8, PF::L8, 61},
        {"A8", PF::A8, PF::A8, 65},
        {"L8_A8", PF::L8_A8, PF::R8_G8_B8_A8, 28},
        {"R8_G8_B8", PF::R8_G8_B8, PF::R8_G8_B8_A8, 28},
        {"R5_G6_B5", PF::R5_G6_B5, PF::R8_G8_B8_A8, 28},
        {"R4_G4_B4_A4", PF::R4_G4_B4_A4, PF::R8_G8_B8_A8, 28},
        {"B8_G8_R8_A8", PF::B8_G8_R8_A8, PF::B8_G8_R8_A8, 87},
        {"SR8_SG8_SB8", PF::SR8_SG8_SB8, PF::SR8_SG8_SB8_A8, 29},
        {"LF16", PF::LF16, PF::LF16, 54},
        {"RF16_GF16", PF::RF16_GF16, PF::RF16_GF16, 34},
        {"RF16_GF16_BF16", PF::RF16_GF16_BF16, PF::RF16_GF16_BF16_AF16, 10},
        {"RF32", PF::RF32, PF::RF32, 41},
        {"RF32_GF32", PF::RF32_GF32, PF::RF32_GF32, 16},
        {"RF32_GF32_BF32", PF::RF32_GF32_BF32, PF::RF32_GF32_BF32_AF32, 2},
        {"a compressed format", PF::ETC1_RGB_4BPP, PF::UNDEFINED, 0},
        {"a depth format", PF::D24_S8, PF::UNDEFINED, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 PF converted = PF::UNDEFINED;
                                 DXGI_FORMAT dxgi = DXGI_FORMAT_UNKNOWN;
                                 EXPECT_EQ(ToDxFormat(c.format, converted, dxgi), c.dxgi != 0);
                                 EXPECT_EQ(converted, c.converted);
                                 EXPECT_EQ(static_cast<UInt32>(dxgi), c.dxgi);
                             });
}

TEST_F(Dx111TextureTest, AFiveSixFiveStreamIsCreatedAsEightBitRgbaWithConvertedPixels)
{
    // Pure red, pure green, pure blue and white in R5_G6_B5.
    auto stream = MakeVideoStream(PF::R5_G6_B5, 2, 2, false, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF});
    Texture* texture = MakeTexture();
    texture->SetVideoStream(0, stream.get());
    ASSERT_TRUE(texture->Init());
    ASSERT_TRUE(texture->IsCreated());
    const D3dLayer::ObjectRecord11& record = RecordOf(texture->GetDxTexture());
    EXPECT_EQ(record.texture.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
    EXPECT_EQ(record.texture.BindFlags, 8u);
    EXPECT_EQ(record.texture.MiscFlags, 0u);
    ASSERT_EQ(record.subresources.size(), 1u);
    EXPECT_EQ(record.subresources[0],
              (std::vector<UInt8>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(RecordOf(texture->GetResourceView()).viewDimension, static_cast<UINT>(D3D11_SRV_DIMENSION_TEXTURE2D));
    EXPECT_EQ(texture->GetRenderTargetView(), nullptr);
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, MipMappedStreamsGiveEveryLevelAsInitialData)
{
    auto face = MakeVideoStream(PF::L8, 4, 4, true);
    Texture* cube = MakeTexture(true);
    cube->SetType(IEnums::TextureType::CUBE);
    for (UInt32 i = 0; i < 6; ++i)
    {
        cube->SetVideoStream(i, face.get());
    }
    ASSERT_TRUE(cube->Init());
    const D3dLayer::ObjectRecord11& record = RecordOf(cube->GetDxTexture());
    EXPECT_EQ(record.texture.MipLevels, 3u);
    EXPECT_EQ(record.texture.ArraySize, 6u);
    EXPECT_EQ(record.texture.MiscFlags, 4u);
    EXPECT_EQ(RecordOf(cube->GetResourceView()).viewDimension, static_cast<UINT>(D3D11_SRV_DIMENSION_TEXTURECUBE));
    EXPECT_EQ(context.CallsNamed({"CreateTexture2D"}),
              (std::vector<std::string>{"CreateTexture2D(" + Testing::IdText(cube->GetDxTexture()) +
                                        ", 4, 4, 3, 6, 61, 8, 4, 1)"}));
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, AFaceOfAnotherSizeIsScaledToTheTexturesSize)
{
    // The initial data of every face must hold the texture's rows; a smaller face would be read past its end.
    auto face = MakeVideoStream(PF::L8, 4, 4, false);
    auto small = MakeVideoStream(PF::L8, 2, 2, false, {9, 9, 9, 9});
    Texture* cube = MakeTexture();
    cube->SetType(IEnums::TextureType::CUBE);
    for (UInt32 i = 0; i < 6; ++i)
    {
        cube->SetVideoStream(i, i == 4 ? small.get() : face.get());
    }
    ASSERT_TRUE(cube->Init());
    const D3dLayer::ObjectRecord11& record = RecordOf(cube->GetDxTexture());
    EXPECT_EQ(record.texture.Width, 4u);
    ASSERT_EQ(record.subresources.size(), 6u);
    EXPECT_EQ(record.subresources[4], std::vector<UInt8>(16, 9));
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, LayersThatDoNotFitStopTheCreationWithTheirMessage)
{
    struct Case
    {
        const char* what;
        IEnums::TextureType type;
        Bool mips;
        Bool renderTarget;
        // Layers with a stream; the other layers get staging pixels.
        std::vector<UInt32> streamLayers;
        PF format;
        const char* message;
    };
    const Case cases[] = {
        {"mip-mapping without streams",
         IEnums::TextureType::FLAT,
         true,
         false,
         {},
         PF::L8,
         "Mip-mapping not supported without actual stream."},
        {"a cube without a stream on face 3",
         IEnums::TextureType::CUBE,
         false,
         false,
         {0, 1, 2, 4, 5},
         PF::L8,
         "Missing stream 3."},
        {"a stream on face 2 only", IEnums::TextureType::CUBE, false, false, {2}, PF::L8, "Cannot use stream 2."},
        {"a render target from a stream",
         IEnums::TextureType::FLAT,
         false,
         true,
         {0},
         PF::R8_G8_B8_A8,
         "Cannot initialize render target from resource surface"},
        {"a compressed format",
         IEnums::TextureType::FLAT,
         false,
         false,
         {0},
         PF::ETC1_RGB_4BPP,
         "Unsupported pixel format"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto stream = MakeVideoStream(c.format, 4, 4, false);
                                 Texture* texture = MakeTexture(c.mips);
                                 texture->SetType(c.type);
                                 texture->SetRenderTarget(c.renderTarget);
                                 for (UInt32 i = 0; i < 6; ++i)
                                 {
                                     const Bool streamed = std::count(c.streamLayers.begin(), c.streamLayers.end(), i);
                                     if (streamed)
                                     {
                                         texture->SetVideoStream(i, stream.get());
                                     }
                                     else
                                     {
                                         texture->SetTargetFormat(i, 4, 4, c.format, true);
                                     }
                                 }
                                 context.mDevice->ClearCalls();
                                 const std::string printed =
                                     TestSupport::PrintedToStderr([&] { EXPECT_FALSE(texture->Update(0.0f)); });
                                 EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
                                 EXPECT_FALSE(texture->IsCreated());
                                 EXPECT_TRUE(context.CallsNamed({"CreateTexture2D"}).empty());
                             });
}

TEST_F(Dx111TextureTest, SamplerStatesFollowFilterWrapAndAnisotropy)
{
    struct Case
    {
        const char* what;
        Filter minFilter;
        Filter magFilter;
        Filter mipFilter;
        Wrap wrap[3];
        Float anisotropy;
        Float stored;
        UInt32 filter;
        UInt32 address[3];
        UInt32 maxAnisotropy;
    };
    const Case cases[] = {
        {"anisotropy 0.5 is stored as 1",
         Filter::LINEAR,
         Filter::LINEAR,
         Filter::LINEAR,
         {Wrap::REPEAT, Wrap::REPEAT, Wrap::REPEAT},
         0.5f,
         1.0f,
         0x15,
         {1, 1, 1},
         1},
        {"anisotropy 1 gives the basic filter",
         Filter::LINEAR,
         Filter::NEAREST,
         Filter::NONE,
         {Wrap::CLAMP_TO_EDGE, Wrap::MIRRORED_REPEAT, Wrap::UNDEFINED},
         1.0f,
         1.0f,
         0x10,
         {3, 2, 1},
         1},
        {"mag and mip linear",
         Filter::NEAREST,
         Filter::LINEAR,
         Filter::LINEAR,
         {Wrap::REPEAT, Wrap::CLAMP_TO_EDGE, Wrap::CLAMP_TO_EDGE},
         1.0f,
         1.0f,
         0x05,
         {1, 3, 3},
         1},
        {"anisotropy 4",
         Filter::NEAREST,
         Filter::NEAREST,
         Filter::NEAREST,
         {Wrap::REPEAT, Wrap::REPEAT, Wrap::REPEAT},
         4.0f,
         4.0f,
         0x55,
         {1, 1, 1},
         4},
        {"anisotropy above the renderer's 16",
         Filter::LINEAR,
         Filter::LINEAR,
         Filter::LINEAR,
         {Wrap::REPEAT, Wrap::REPEAT, Wrap::REPEAT},
         64.0f,
         16.0f,
         0x55,
         {1, 1, 1},
         16},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 auto stream = MakeVideoStream(PF::L8, 4, 4, false);
                                 Texture* texture = MakeTexture();
                                 texture->SetVideoStream(0, stream.get());
                                 texture->SetMinFilter(c.minFilter, c.mipFilter);
                                 texture->SetMagFilter(c.magFilter);
                                 texture->SetWrapModeX(c.wrap[0]);
                                 texture->SetWrapModeY(c.wrap[1]);
                                 texture->SetWrapModeZ(c.wrap[2]);
                                 texture->SetMaxAnisotropy(c.anisotropy);
                                 EXPECT_FLOAT_EQ(texture->GetMaxAnisotropy(), c.stored);
                                 ASSERT_TRUE(texture->Init());
                                 const D3D11_SAMPLER_DESC& desc = RecordOf(texture->GetSamplerState()).sampler;
                                 EXPECT_EQ(static_cast<UInt32>(desc.Filter), c.filter);
                                 EXPECT_EQ(static_cast<UInt32>(desc.AddressU), c.address[0]);
                                 EXPECT_EQ(static_cast<UInt32>(desc.AddressV), c.address[1]);
                                 EXPECT_EQ(static_cast<UInt32>(desc.AddressW), c.address[2]);
                                 EXPECT_EQ(desc.MaxAnisotropy, c.maxAnisotropy);
                                 EXPECT_EQ(desc.ComparisonFunc, D3D11_COMPARISON_NEVER);
                                 EXPECT_EQ(desc.MaxLOD, 3.4028235e38f);
                                 EXPECT_TRUE(context.AllCallsSucceeded());
                             });
}

TEST_F(Dx111TextureTest, EnablingBindsOncePerUnitAndRebindsAChangedSampler)
{
    auto stream = MakeVideoStream(PF::L8, 4, 4, false);
    Texture* texture = MakeTexture();
    texture->SetVideoStream(0, stream.get());
    ASSERT_TRUE(texture->Init());
    context.mDevice->ClearCalls();
    ASSERT_TRUE(texture->Enable(2));
    ASSERT_TRUE(texture->Enable(2));
    const std::vector<std::string> binds = context.CallsNamed({"PSSetShaderResources", "PSSetSamplers"});
    EXPECT_EQ(binds.size(), 2u) << "the same texture at one unit is bound once";
    EXPECT_EQ(context.mDevice->GetState().pixelResources[2], texture->GetResourceView());
    EXPECT_EQ(context.GetState().mCurrentTextures[2], texture);

    context.mDevice->ClearCalls();
    texture->SetMagFilter(Filter::NEAREST);
    ASSERT_TRUE(texture->Enable(2));
    EXPECT_EQ(context.CallsNamed({"CreateSamplerState", "PSSetShaderResources", "PSSetSamplers"}).size(), 2u)
        << "a new sampler, bound at once; the view stays";
    EXPECT_EQ(context.mDevice->GetState().pixelSamplers[2], texture->GetSamplerState());
    EXPECT_EQ(RecordOf(texture->GetSamplerState()).sampler.Filter, 0x11u);

    context.mDevice->ClearCalls();
    EXPECT_TRUE(texture->Disable(2));
    EXPECT_EQ(context.GetState().mCurrentTextures[2], nullptr);
    EXPECT_TRUE(context.Calls().empty()) << "the device binding stays";
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, AnUncreatedTextureEnablesAsAnEmptyUnit)
{
    Texture* waiting = MakeTexture();
    ASSERT_TRUE(waiting->Init());
    context.GetState().mCurrentTextures[1] = waiting;
    EXPECT_TRUE(waiting->Enable(1));
    EXPECT_EQ(context.GetState().mCurrentTextures[1], nullptr);
    EXPECT_TRUE(context.CallsNamed({"PSSetShaderResources"}).empty());
}

TEST_F(Dx111TextureTest, DirtyLayersAreUploadedIntoTheirSubresource)
{
    // Staging pixels in RGB are widened to the texture's RGBA.
    Texture* flat = MakeTexture();
    flat->SetTargetFormat(0, 2, 1, PF::R8_G8_B8, true);
    ASSERT_TRUE(flat->Init());
    EXPECT_TRUE(flat->IsUploadPending());
    const UInt8 rgb[] = {10, 20, 30, 40, 50, 60};
    std::memcpy(flat->GetStagingPixels(0), rgb, sizeof(rgb));
    ASSERT_TRUE(flat->Update(0.0f));
    EXPECT_FALSE(flat->IsUploadPending());
    EXPECT_EQ(RecordOf(flat->GetDxTexture()).subresources[0], (std::vector<UInt8>{10, 20, 30, 255, 40, 50, 60, 255}));

    // A cube without mip-mapping from streams that have a chain: face 2 is subresource 2.
    auto face = MakeVideoStream(PF::L8, 4, 4, true);
    auto changed = MakeVideoStream(PF::L8, 4, 4, true, std::vector<UInt8>(16, 7));
    Texture* cube = MakeTexture();
    cube->SetType(IEnums::TextureType::CUBE);
    for (UInt32 i = 0; i < 6; ++i)
    {
        cube->SetVideoStream(i, i == 2 ? changed.get() : face.get());
    }
    ASSERT_TRUE(cube->Init());
    EXPECT_FALSE(cube->IsUploadPending());
    context.mDevice->ClearCalls();
    cube->InvalidateTarget(2);
    EXPECT_TRUE(cube->IsUploadPending());
    ASSERT_TRUE(cube->Update(0.0f));
    EXPECT_EQ(context.CallsNamed({"UpdateSubresource"}),
              (std::vector<std::string>{"UpdateSubresource(" + Testing::IdText(cube->GetDxTexture()) + ", 2, 4, 16)"}));
    EXPECT_EQ(RecordOf(cube->GetDxTexture()).subresources[2], std::vector<UInt8>(16, 7));
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, OnlyColourRenderTargetsAttachAtTheFirstColourBuffer)
{
    Texture* plain = MakeTexture();
    EXPECT_FALSE(plain->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));

    Texture* depth = MakeRenderTarget(PF::D24_S8);
    EXPECT_FALSE(depth->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::DEPTH_BUFFER_0, 0, 0, 0))
        << "no depth-stencil view exists";

    Texture* target = MakeRenderTarget(PF::R8_G8_B8_A8);
    ASSERT_TRUE(target->Init());
    EXPECT_EQ(RecordOf(target->GetDxTexture()).texture.BindFlags, 40u);
    ASSERT_NE(target->GetRenderTargetView(), nullptr);
    EXPECT_FALSE(target->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_1, 0, 0, 0));
    EXPECT_FALSE(target->DetachFromFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0))
        << "Not attached";
    ASSERT_TRUE(target->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_EQ(context.GetState().mCurrentRenderTargetView, target->GetRenderTargetView());
    EXPECT_FALSE(target->AttachToFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0))
        << "Already attached";
    EXPECT_TRUE(target->DetachFromFrameBuffer(nullptr, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_TRUE(context.AllCallsSucceeded());
}

TEST_F(Dx111TextureTest, SuspendingReleasesEveryDirect3DObjectAndResumingMakesThemAgain)
{
    const long before = context.mDevice->LiveObjects();
    Texture* target = MakeRenderTarget(PF::R8_G8_B8_A8);
    ASSERT_TRUE(target->Init());
    EXPECT_EQ(context.mDevice->LiveObjects(), before + 4) << "texture, two views and a sampler";
    ASSERT_TRUE(target->Suspend());
    EXPECT_EQ(context.mDevice->LiveObjects(), before);
    EXPECT_FALSE(target->IsCreated());
    ASSERT_TRUE(target->Resume());
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(context.mDevice->LiveObjects(), before + 4);
}

// A suspension releases the texture but keeps the staging pixels: the texture made again at Resume holds them.
TEST_F(Dx111TextureTest, ATextureOfStagingPixelsHoldsThemAgainAfterASuspension)
{
    Texture* texture = MakeTexture();
    texture->SetTargetFormat(0, 2, 1, PF::R8_G8_B8_A8, true);
    ASSERT_TRUE(texture->Init());
    const UInt8 pixels[] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(texture->GetStagingPixels(0), pixels, sizeof(pixels));
    ASSERT_TRUE(texture->Update(0.0f));
    ASSERT_TRUE(texture->Suspend());
    ASSERT_TRUE(texture->Resume());
    ASSERT_TRUE(texture->IsCreated());
    EXPECT_EQ(RecordOf(texture->GetDxTexture()).subresources[0], std::vector<UInt8>(pixels, pixels + 8));
    EXPECT_FALSE(texture->IsUploadPending());
    EXPECT_TRUE(context.AllCallsSucceeded());
}
} // namespace
} // namespace Vesk::Video::Dx111
