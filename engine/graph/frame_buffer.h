// Vesk::Graph::FrameBuffer: the node that describes an off-screen render target. It names up to three texture nodes
// (colour, depth, stencil) and, where no depth or stencil texture is named, asks for buffers of its formats instead.
// At Init it creates one video frame buffer, checks that the textures fit together, attaches their video textures and
// initialises it; when an attached texture is replaced or changes its size it rebuilds the video object in the
// finish-output step of the same frame. It also owns one input screen area whose rectangle comes from its
// input-coordinate attributes.
//
// Ownership: the node owns its video object and its screen area; it attaches, never owns, the textures' objects.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_frame_buffer.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"

namespace Vesk::Video
{
class IObject;
class IRenderer;
class ITexture;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class FrameBuffer : public Node, public IFrameBuffer
{
public:
    explicit FrameBuffer(const IFactory* factory);
    ~FrameBuffer() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    IGenericNodeTarget<ITexture>* GetColorTextureTarget() override { return &mColor; }
    const IGenericNodeTarget<ITexture>* GetColorTextureTarget() const override { return &mColor; }
    IGenericNodeTarget<ITexture>* GetDepthTextureTarget() override { return &mDepth; }
    const IGenericNodeTarget<ITexture>* GetDepthTextureTarget() const override { return &mDepth; }
    IGenericNodeTarget<ITexture>* GetStencilTextureTarget() override { return &mStencil; }
    const IGenericNodeTarget<ITexture>* GetStencilTextureTarget() const override { return &mStencil; }
    Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) override { return SetBefore(mDepthFormat, format); }
    IEnums::DepthBufferFormat GetDepthBufferFormat() const override { return mDepthFormat; }
    Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) override
    {
        return SetBefore(mStencilFormat, format);
    }
    IEnums::StencilBufferFormat GetStencilBufferFormat() const override { return mStencilFormat; }
    Bool SetRendererOrientation(IEnums::Orientation orientation) override;
    IEnums::Orientation GetRendererOrientation() const override { return mOrientation; }
    Bool SetDelinearizationEnabled(Bool enabled) override { return SetBefore(mDelinearization, enabled); }
    Bool IsDelinearizationEnabled() const override { return mDelinearization; }
    Bool SetMipMapGenerationEnabled(Bool enabled) override { return SetBefore(mMipMapGeneration, enabled); }
    Bool IsMipMapGenerationEnabled() const override { return mMipMapGeneration; }
    Bool SetTargetLayer(UInt32 layer) override { return SetBefore(mTargetLayer, layer); }
    UInt32 GetTargetLayer() const override { return mTargetLayer; }
    Bool SetTargetMipLevel(UInt32 level) override { return SetBefore(mTargetMipLevel, level); }
    UInt32 GetTargetMipLevel() const override { return mTargetMipLevel; }
    Bool SetNumberOfSamples(UInt32 count) override { return SetBefore(mNumberOfSamples, count); }
    UInt32 GetNumberOfSamples() const override { return mNumberOfSamples; }
    Bool SetSortOrder(SInt32 sortOrder) override { return SetBefore(mSortOrder, sortOrder); }
    SInt32 GetSortOrder() const override { return mSortOrder; }
    UInt32 GetSizeX() const override { return mSizeX; }
    UInt32 GetSizeY() const override { return mSizeY; }
    Bool SetInCoordSize(Float sizeX, Float sizeY) override;
    Bool SetInCoordSizeX(Float sizeX) override;
    Bool SetInCoordSizeY(Float sizeY) override;
    Float GetInCoordSizeX() const override { return mInCoordSizeX; }
    Float GetInCoordSizeY() const override { return mInCoordSizeY; }
    Bool SetInCoord(Float x1, Float y1, Float x2, Float y2) override;
    Bool SetInCoord1(Float x1, Float y1) override;
    Bool SetInCoord2(Float x2, Float y2) override;
    Bool SetInCoordX1(Float x1) override;
    Bool SetInCoordY1(Float y1) override;
    Bool SetInCoordX2(Float x2) override;
    Bool SetInCoordY2(Float y2) override;
    Float GetInCoordX1() const override { return mX1; }
    Float GetInCoordY1() const override { return mY1; }
    Float GetInCoordX2() const override { return mX2; }
    Float GetInCoordY2() const override { return mY2; }
    UInt32 GetNumberOfFrameBufferObjects() const override { return 1; }
    Video::IFrameBuffer* GetFrameBufferObject(UInt32) const override { return mVideoFrameBuffer; }
    Input::IScreenArea* GetScreenArea() const override { return mScreenArea; }

    virtual Bool InitFrameBufferObject(ITracker* tracker, Video::IRenderer* renderer);
    virtual Bool DeInitFrameBufferObject(ITracker* tracker);
    virtual Bool UpdateScreenArea();

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    // Sets a field that only counts at Init: refused once the frame buffer is initialised. Defined here because the
    // inline setters above use it from every file that calls them.
    template <class T> Bool SetBefore(T& field, T value)
    {
        if (IsInitialized())
        {
            return false;
        }
        field = value;
        return true;
    }
    void SetDefaults();
    // The texture's size divided by the prescale factor when it uses prescale.
    void GetTextureSize(const ITexture* texture, UInt32& sizeX, UInt32& sizeY) const;
    // What the output pass compares: that size shifted right by the target mip level (0 where the shift leaves none).
    void GetWatchedSize(const ITexture* texture, UInt32& sizeX, UInt32& sizeY) const;
    // Keeps the watched size of each named texture as a build sees it, whether the build succeeds or not.
    void RecordWatched();
    // The three object checks of an attached texture; its video texture, or null after a reported failure.
    Video::ITexture* GetAttachedObject(ITracker* tracker, ITexture* texture, const Char* kind);
    Bool CheckMipMaps(ITracker* tracker, ITexture* texture, const Char* kind);

    NodeTarget<ITexture, 0> mColor;
    NodeTarget<ITexture, 0> mDepth;
    NodeTarget<ITexture, 0> mStencil;
    IEnums::DepthBufferFormat mDepthFormat = IEnums::DepthBufferFormat::D16;
    IEnums::StencilBufferFormat mStencilFormat = IEnums::StencilBufferFormat::NONE;
    IEnums::Orientation mOrientation = IEnums::Orientation::ROTATE_0;
    Bool mDelinearization = false;
    Bool mMipMapGeneration = false;
    UInt32 mTargetLayer = 0;
    UInt32 mTargetMipLevel = 0;
    UInt32 mNumberOfSamples = 1;
    SInt32 mSortOrder = 0;
    Float mInCoordSizeX = 1.0f;
    Float mInCoordSizeY = 1.0f;
    Float mX1 = -1.0f;
    Float mY1 = 1.0f;
    Float mX2 = 1.0f;
    Float mY2 = -1.0f;
    Video::IObject* mVideoObject = nullptr;
    Video::IFrameBuffer* mVideoFrameBuffer = nullptr;
    Video::ITexture* mColorObject = nullptr;
    Video::ITexture* mDepthObject = nullptr;
    Video::ITexture* mStencilObject = nullptr;
    // The generations (ITexture::GetTextureObjectGeneration) of the attached objects, 0 where none is attached.
    UInt64 mColorGeneration = 0;
    UInt64 mDepthGeneration = 0;
    UInt64 mStencilGeneration = 0;
    Input::IScreenArea* mScreenArea = nullptr;
    UInt32 mSizeX = 0;
    UInt32 mSizeY = 0;
    UInt32 mPrescaleFactor = 1;
    Bool mRebuildPending = false;
    // The watched sizes of the colour, depth and stencil textures at the last build.
    struct Watched
    {
        UInt32 mSizeX = 0;
        UInt32 mSizeY = 0;
    };
    Watched mWatched[3];
};
} // namespace Vesk::Graph
