// Vesk::Video::GlEs20::Texture and GlEs30::Texture: the engine texture as a GL texture object (2D, cube map, 2D array
// or cube-map array). Each target (face, layer, or face of a layer) takes its pixels from a video stream or from a
// pixel buffer of the texture's own; the GL object is made once every target is defined, at Init or at a later
// Update, and uploads that change later go through Update. Multi-planar YUV streams are converted into the texture
// by a render pass with the renderer's colour converter. The texture binds itself to units through the state cache
// and applies changed sampler settings when it is enabled, and attaches itself to frame buffers.
//
// GlEs30::Texture only maps pixel formats the ES 3.0 way and restores luminance and alpha by a channel swizzle.
//
// The GL steps of creation and destruction run on the render thread through the renderer's invocation; Update,
// Enable, Disable and the attach operations are called there.
#pragma once

#include "engine/video/core/texture.h"
#include "engine/video/gl/gl_api.h"

#include <memory>
#include <vector>

namespace Vesk::Video::GlEs20
{
class State;

// The GL target of a texture kind; 0 for a kind without one (VOLUME, DEFAULT).
GLenum GetGlTextureTarget(IEnums::TextureType type);

class Texture : public Video::Texture
{
public:
    // One face, layer or face of a layer: its pixel source and the GL form of its format.
    struct StreamItem
    {
        IVideoStream* mStream = nullptr;
        std::unique_ptr<UInt8[]> mPixelData;
        UInt32 mWidth = 0;
        UInt32 mHeight = 0;
        UInt32 mRowSize = 0;
        UInt32 mGlInternalFormat = 0;
        UInt32 mGlFormat = 0;
        UInt32 mGlType = 0;
        IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::UNDEFINED;
        Bool mDirty = false;
        Bool mValid = false;
    };

    // The arguments of one level upload, handed to the render thread.
    struct LevelUpload
    {
        GLenum mTarget = 0;
        UInt32 mLayer = 0;
        UInt32 mFace = 0;
        UInt32 mLevel = 0;
        UInt32 mInternalFormat = 0;
        UInt32 mWidth = 0;
        UInt32 mHeight = 0;
        UInt32 mLayerCount = 0;
        UInt32 mRowSize = 0;
        UInt32 mFormat = 0;
        UInt32 mType = 0;
        UInt32 mImageSize = 0;
        const void* mData = nullptr;
    };

    explicit Texture(IRenderer* renderer);
    ~Texture() override;

    // Record "Vesk::Video::GlEs20::Texture", base "Vesk::Video::Texture".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // Creates the texture when it still waits for targets, then uploads the targets marked dirty.
    Bool Update(Float time) override;
    Bool Enable(UInt32 unit) override;
    Bool Disable(UInt32 unit) override;
    Bool ApplyToProgram() override { return true; }

    // Each maps the value to GL and marks the parameters for the next Enable; false for a value without mapping.
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override;
    Bool SetMagFilter(IEnums::TextureFilter filter) override;
    Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) override;
    Bool SetDepthTestMode(IEnums::DepthTestMode mode) override;
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override;
    // Clamped to 1 .. the driver's maximum.
    Bool SetMaxAnisotropy(Float value) override;

    Bool SetVideoStream(UInt32 target, IVideoStream* stream) override;
    Bool SetTargetFormat(UInt32 target, UInt32 width, UInt32 height, IEnums::PixelFormat format,
                         Bool allocate) override;
    Bool InvalidateTarget(UInt32 target) override;
    Bool IsUploadPending() const override;
    IVideoStream* GetVideoStream(UInt32 target) const override;
    void* GetStagingPixels(UInt32 target) const override;
    UInt32 GetSizeX(UInt32 target) const override;
    UInt32 GetSizeY(UInt32 target) const override;
    UInt32 GetBytesPerRow(UInt32 target) const override;
    IEnums::PixelFormat GetPixelFormat(UInt32 target) const override;
    // Called while the frame buffer is bound; render targets only.
    Bool AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer, UInt32 face,
                             UInt32 level) override;
    Bool DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                               UInt32 face, UInt32 level) override;

    GLuint GetGlTexture() const { return mGlTexture; }
    GLenum GetGlTarget() const { return mGlTarget; }
    Bool IsCreated() const { return mCreated; }
    Bool IsSrgbTarget() const { return mSrgbTarget; }
    UInt32 GetResidentBytes() const { return mResidentBytes; }
    UInt32 GetNumberOfItems() const { return static_cast<UInt32>(mItems.size()); }

    // ---- the steps, replaceable by the ES 3.0 texture
    virtual Bool InitTexture(Bool resetUnit);
    virtual Bool DeInitTexture();
    virtual Bool GetGlPixelFormat(IEnums::PixelFormat pixelFormat, UInt32& internalFormat, UInt32& format,
                                  UInt32& type) const;
    virtual void ApplyParameters();

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    Bool SuspendSelf() override;
    Bool ResumeSelf() override;
    Bool EvictSelf() override;

    virtual Bool InitMultiPlanarTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount,
                                        IVideoStream* stream);
    virtual Bool InitCompressedTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount,
                                       IVideoStream* stream);
    virtual Bool InitUncompressedTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount,
                                         IVideoStream* stream);
    // Hands each mip level of a decoded stream to the render thread; the upload comes with its format fields set.
    // A compressed level whose data is missing or short is counted but not handed over.
    Bool UploadStreamLevels(LevelUpload upload, Bool compressed, GLenum target, UInt32 layer, UInt32 face,
                            UInt32 layerCount, IVideoStream* stream);
    virtual Bool UpdateMultiPlanarTexture(GLenum target, UInt32 layer, UInt32 face, IVideoStream* stream);
    virtual Bool UpdateCompressedTexture(GLenum target, UInt32 layer, UInt32 face, IVideoStream* stream);
    virtual Bool UpdateUncompressedTexture(GLenum target, UInt32 layer, UInt32 face, IVideoStream* stream);
    // Render thread.
    virtual Bool CreateSourceTexture(UInt32 plane);
    virtual Bool InitSourceTexture(UInt32 plane, LevelUpload upload);
    virtual Bool CreateTargetTexture();
    virtual Bool CreateTargetFramebuffer(IEnums::PixelFormat pixelFormat, UInt32 width, UInt32 height);
    virtual Bool InitUncompressedLevel(LevelUpload upload);
    virtual Bool InitCompressedLevel(LevelUpload upload);
    virtual Bool DestroyGlObjects();
    virtual Bool RenderToFramebuffer(IVideoStream* stream);
    virtual Bool IsArray() const;

private:
    struct Layout
    {
        GLenum mTarget = GL_TEXTURE_2D;
        UInt32 mItems = 1;
        UInt32 mLayers = 1;
        UInt32 mFaces = 1;
    };
    Layout GetLayout() const;
    StreamItem* GrowTo(UInt32 target);
    Bool CheckPowerOfTwo(UInt32 width, UInt32 height, const Char* what, UInt32 level) const;
    Bool UploadPixelData(const StreamItem& item, GLenum target, UInt32 layer, UInt32 face);
    // The slice of a layer and face in a 2D array or cube-map array.
    UInt32 GetSlice(UInt32 layer, UInt32 face) const;
    // The cache index of the GL target, or NumberOfTextureTargets for none.
    UInt32 GetStateTarget() const;
    void BindForUpdate();
    State& GetGlState() const;
    // Stores a sampler value for ApplyParameters; a value other than the stored one marks the parameters dirty.
    template <class T> void SetGlParameter(T& stored, T value)
    {
        mParametersDirty = mParametersDirty || value != stored;
        stored = value;
    }
    // The GL value of the wrap mode into stored; false, nothing stored, for a mode GL has no value for.
    Bool SetGlWrap(IEnums::TextureWrapMode mode, GLenum& stored);

    std::vector<StreamItem> mItems;
    GLuint mSourceTextures[3] = {0, 0, 0};
    GLuint mTargetFramebuffer = 0;
    GLuint mGlTexture = 0;
    GLenum mGlTarget = 0;
    GLenum mGlWrapS = GL_REPEAT;
    GLenum mGlWrapT = GL_REPEAT;
    GLenum mGlWrapR = GL_CLAMP_TO_EDGE;
    GLenum mGlMagFilter = GL_LINEAR;
    GLenum mGlMinFilter = GL_LINEAR_MIPMAP_LINEAR;
    GLenum mGlCompareMode = 0;
    GLenum mGlCompareFunction = GL_LEQUAL;
    Float mGlMaxAnisotropy = 1.0f;
    Bool mCreated = false;
    Bool mParametersDirty = true;
    Bool mSrgbTarget = false;
    // Whether the renderer counts mResidentBytes already.
    Bool mResidentReported = false;
    UInt32 mResidentBytes = 0;
    Float mConversionQuad[4][5] = {};
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class Texture : public GlEs20::Texture
{
public:
    explicit Texture(IRenderer* renderer) : GlEs20::Texture(renderer) {}
    // Record "Vesk::Video::GlEs30::Texture", base "Vesk::Video::GlEs20::Texture".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool GetGlPixelFormat(IEnums::PixelFormat pixelFormat, UInt32& internalFormat, UInt32& format,
                          UInt32& type) const override;
    void ApplyParameters() override;
};
} // namespace Vesk::Video::GlEs30
