#include "engine/video/core/texture.h"

#include "engine/video/core/frame_buffer.h"
#include "engine/video/core/tests/test_renderer.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
// A texture whose back-end operations keep the record and answer true.
class KeptTexture final : public Texture
{
public:
    using Texture::Texture;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram() override { return true; }
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override { return (mWrapModeX = mode, true); }
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override { return (mWrapModeY = mode, true); }
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override { return (mWrapModeZ = mode, true); }
    Bool SetMagFilter(IEnums::TextureFilter filter) override { return (mMagFilter = filter, true); }
    Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) override
    {
        mMinFilter = minFilter;
        mMipFilter = mipFilter;
        return true;
    }
    Bool SetDepthTestMode(IEnums::DepthTestMode mode) override { return (mDepthTestMode = mode, true); }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override
    {
        return (mDepthTestFunction = function, true);
    }
    Bool SetMaxAnisotropy(Float value) override { return (mMaxAnisotropy = value, true); }
    Bool SetVideoStream(UInt32, IVideoStream*) override { return true; }
    Bool SetTargetFormat(UInt32, UInt32, UInt32, IEnums::PixelFormat, Bool) override { return true; }
    Bool InvalidateTarget(UInt32) override { return true; }
    Bool IsUploadPending() const override { return false; }
    IVideoStream* GetVideoStream(UInt32) const override { return nullptr; }
    void* GetStagingPixels(UInt32) const override { return nullptr; }
    UInt32 GetSizeX(UInt32) const override { return 0; }
    UInt32 GetSizeY(UInt32) const override { return 0; }
    UInt32 GetBytesPerRow(UInt32) const override { return 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return IEnums::PixelFormat::UNDEFINED; }
    Bool AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32, UInt32 face,
                             UInt32 level) override
    {
        return Attach(frameBuffer, attachment, face, level);
    }
    Bool DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32, UInt32 face,
                               UInt32 level) override
    {
        return Detach(frameBuffer, attachment, face, level);
    }
};

// A frame buffer whose passes the tests attach by hand.
class KeptFrameBuffer final : public FrameBuffer
{
public:
    using FrameBuffer::FrameBuffer;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool Flush() override { return true; }
    void AttachColor(UInt32 pass, ITexture* texture) { mAttachedColorTextures[pass] = texture; }
    void AttachDepth(UInt32 pass, ITexture* texture) { mAttachedDepthTextures[pass] = texture; }
    ITexture* AttachedColor(UInt32 pass) const { return mAttachedColorTextures[pass]; }
    ITexture* AttachedDepth(UInt32 pass) const { return mAttachedDepthTextures[pass]; }
};

constexpr auto kColor0 = IEnums::TextureAttachment::COLOR_BUFFER_0;

class TextureTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    KeptTexture mTexture{&mRenderer};
    KeptFrameBuffer mFrameBuffer{&mRenderer};
};

TEST_F(TextureTest, TypesDecideTheNumberOfTargets)
{
    EXPECT_STREQ(mTexture.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Texture");
    EXPECT_EQ(mTexture.GetNumberOfTargets(), 1u);
    ASSERT_TRUE(mTexture.SetType(IEnums::TextureType::CUBE));
    EXPECT_EQ(mTexture.GetNumberOfTargets(), 6u);
    ASSERT_TRUE(mTexture.SetType(IEnums::TextureType::FLAT));
    EXPECT_EQ(mTexture.GetNumberOfTargets(), 6u) << "decided by the first type";
    ASSERT_TRUE(mTexture.SetNumberOfTargets(3));
    EXPECT_EQ(mTexture.GetNumberOfTargets(), 3u);

    const struct
    {
        const char* what;
        IEnums::TextureType type;
        UInt32 targets;
    } cases[] = {
        {"volume", IEnums::TextureType::VOLUME, 6},
        {"flat array", IEnums::TextureType::FLAT_ARRAY, 1},
        {"cube array", IEnums::TextureType::CUBE_ARRAY, 6},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        KeptTexture texture(&mRenderer);
        ASSERT_TRUE(texture.Init());
        EXPECT_FALSE(texture.SetType(row.type)) << "fixed at Init";
        ASSERT_TRUE(texture.DeInit());
        ASSERT_TRUE(texture.SetType(row.type));
        ASSERT_TRUE(texture.SetNumberOfTargets(0)) << "not decided";
        EXPECT_EQ(texture.GetNumberOfTargets(), row.targets);
    }
}

TEST_F(TextureTest, SettingsAndDefaults)
{
    EXPECT_TRUE(mTexture.AreMipMapsEnabled());
    EXPECT_FALSE(mTexture.IsRenderTarget());
    EXPECT_EQ(mTexture.GetWrapModeX(), IEnums::TextureWrapMode::REPEAT);
    EXPECT_EQ(mTexture.GetWrapModeZ(), IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    EXPECT_EQ(mTexture.GetMipFilter(), IEnums::TextureFilter::LINEAR);
    EXPECT_EQ(mTexture.GetDepthTestMode(), IEnums::DepthTestMode::REFERENCE);
    EXPECT_EQ(mTexture.GetMaxAnisotropy(), 1.0f);
    ASSERT_TRUE(mTexture.Init());
    EXPECT_FALSE(mTexture.SetRenderTarget(true));
    EXPECT_FALSE(mTexture.SetMipMapsEnabled(false));
    EXPECT_FALSE(mTexture.SetNumberOfTargets(2));
    ASSERT_TRUE(mTexture.SetMinFilter(IEnums::TextureFilter::NEAREST, IEnums::TextureFilter::NONE));
    EXPECT_EQ(mTexture.GetMipFilter(), IEnums::TextureFilter::NONE) << "sampler settings change at any time";
    ASSERT_TRUE(mTexture.DeInit());
}

TEST_F(TextureTest, AttachmentRecordCountsEntriesInUse)
{
    ASSERT_TRUE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 0));
    EXPECT_FALSE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 0)) << "the same entry and level";
    EXPECT_EQ(mTexture.GetAttachmentCount(&mFrameBuffer), 1);
    EXPECT_TRUE(mTexture.IsAttached(&mFrameBuffer, kColor0, 99, 2, 0)) << "the layer does not count";
    EXPECT_FALSE(mTexture.IsAttached(&mFrameBuffer, kColor0, 0, 3, 0));
    // No level is stored for an entry that is not in use: the largest level names none of them.
    constexpr UInt32 noLevel = 0xFFFFFFFFu;
    EXPECT_FALSE(mTexture.IsAttached(&mFrameBuffer, kColor0, 0, 3, noLevel));
    EXPECT_FALSE(mTexture.DetachFromFrameBuffer(&mFrameBuffer, kColor0, 0, 3, noLevel));
    EXPECT_FALSE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 3, noLevel));
    EXPECT_EQ(mTexture.GetAttachmentCount(&mFrameBuffer), 1);

    ASSERT_TRUE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 1));
    EXPECT_EQ(mTexture.GetAttachmentCount(&mFrameBuffer), 1) << "the entry moved to another level";
    EXPECT_FALSE(mTexture.DetachFromFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 0)) << "no longer that level";
    ASSERT_TRUE(mTexture.DetachFromFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 1));
    EXPECT_EQ(mTexture.GetAttachmentCount(&mFrameBuffer), 0) << "the record is gone";
    EXPECT_FALSE(mTexture.DetachFromFrameBuffer(&mFrameBuffer, kColor0, 0, 2, 1));
    EXPECT_FALSE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 6, 0)) << "faces 0 to 5";
    EXPECT_FALSE(mTexture.AttachToFrameBuffer(&mFrameBuffer, static_cast<IEnums::TextureAttachment>(7), 0, 0, 0));
}

TEST_F(TextureTest, DetachAllTellsTheFrameBuffers)
{
    KeptTexture other(&mRenderer);
    mFrameBuffer.AttachColor(3, &mTexture);
    mFrameBuffer.AttachDepth(0, &mTexture);
    mFrameBuffer.AttachColor(1, &other);
    ASSERT_TRUE(mTexture.AttachToFrameBuffer(&mFrameBuffer, kColor0, 0, 3, 0));
    ASSERT_TRUE(mTexture.AttachToFrameBuffer(&mFrameBuffer, IEnums::TextureAttachment::DEPTH_BUFFER_0, 0, 0, 0));
    ASSERT_TRUE(mTexture.DetachAll());
    EXPECT_EQ(mFrameBuffer.AttachedColor(3), nullptr);
    EXPECT_EQ(mFrameBuffer.AttachedDepth(0), nullptr);
    EXPECT_EQ(mFrameBuffer.AttachedColor(1), &other) << "only this texture's entries";
    EXPECT_EQ(mTexture.GetAttachmentCount(&mFrameBuffer), 0);
    ASSERT_TRUE(mFrameBuffer.DetachTexture(&other));
}

TEST_F(TextureTest, FrameBufferSettingsBeforeInit)
{
    EXPECT_STREQ(mFrameBuffer.GetClassInfo().GetClassName().Begin(), "Vesk::Video::FrameBuffer");
    EXPECT_EQ(mFrameBuffer.GetDepthBufferFormat(), IEnums::DepthBufferFormat::D16);
    EXPECT_EQ(mFrameBuffer.GetStencilBufferFormat(), IEnums::StencilBufferFormat::NONE);
    EXPECT_FALSE(mFrameBuffer.IsValid());
    ASSERT_TRUE(mFrameBuffer.SetNumberOfSamples(0));
    EXPECT_EQ(mFrameBuffer.GetNumberOfSamples(), 1u);
    EXPECT_FALSE(mFrameBuffer.SetColorTexture(&mTexture, 1)) << "one colour target";
    ASSERT_TRUE(mFrameBuffer.SetColorTexture(&mTexture, 0));
    EXPECT_EQ(mFrameBuffer.GetColorTexture(), &mTexture);
    ASSERT_TRUE(mFrameBuffer.Init());
    EXPECT_FALSE(mFrameBuffer.SetTargetLayer(2));
    EXPECT_FALSE(mFrameBuffer.SetMipMapGenerationEnabled(true));
    EXPECT_TRUE(mFrameBuffer.SetSortOrder(-3)) << "any time";
    EXPECT_TRUE(mFrameBuffer.SetDepthTexture(nullptr)) << "any time";
    EXPECT_EQ(mFrameBuffer.GetSortOrder(), -3);
    EXPECT_EQ(mFrameBuffer.GetPassTransform(9).GetValues()[0], 1.0f);
    ASSERT_TRUE(mFrameBuffer.DeInit());
}

TEST_F(TextureTest, FrameBufferReportsTexturesLeftAttached)
{
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            KeptFrameBuffer frameBuffer(&mRenderer);
            frameBuffer.AttachColor(2, &mTexture);
        });
    EXPECT_NE(printed.find("Color texture still attached at target 2"), std::string::npos) << printed;
}
} // namespace
} // namespace Vesk::Video
