#include "engine/video/gl/gl_texture.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_color_converter.h"
#include "engine/video/gl/gl_material.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_renderer_services.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/i_renderer.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;
using TT = IEnums::TextureType;

namespace
{
Bool IsPowerOfTwo(UInt32 value)
{
    return (value & (value - 1)) == 0;
}

GLint UnpackAlignment(UInt32 rowSize)
{
    if (rowSize % 8 == 0)
    {
        return 8;
    }
    if (rowSize % 4 == 0)
    {
        return 4;
    }
    return (rowSize & 1) != 0 ? 1 : 2;
}

Bool ToGlWrap(IEnums::TextureWrapMode mode, GLenum& value)
{
    switch (mode)
    {
    case IEnums::TextureWrapMode::CLAMP_TO_EDGE:
        value = GL_CLAMP_TO_EDGE;
        return true;
    case IEnums::TextureWrapMode::REPEAT:
        value = GL_REPEAT;
        return true;
    case IEnums::TextureWrapMode::MIRRORED_REPEAT:
        value = GL_MIRRORED_REPEAT;
        return true;
    default:
        return false;
    }
}

GLenum ToGlAttachment(IEnums::TextureAttachment attachment)
{
    switch (attachment)
    {
    case IEnums::TextureAttachment::COLOR_BUFFER_0:
        return GL_COLOR_ATTACHMENT0;
    case IEnums::TextureAttachment::DEPTH_BUFFER_0:
        return GL_DEPTH_ATTACHMENT;
    case IEnums::TextureAttachment::STENCIL_BUFFER_0:
        return GL_STENCIL_ATTACHMENT;
    default:
        return 0;
    }
}
} // namespace

GLenum GetGlTextureTarget(TT type)
{
    switch (type)
    {
    case TT::FLAT:
        return GL_TEXTURE_2D;
    case TT::CUBE:
        return GL_TEXTURE_CUBE_MAP;
    case TT::FLAT_ARRAY:
        return GL_TEXTURE_2D_ARRAY;
    case TT::CUBE_ARRAY:
        return GL_TEXTURE_CUBE_MAP_ARRAY;
    default:
        return 0;
    }
}

Texture::Texture(IRenderer* renderer) : Video::Texture(renderer) {}

Texture::~Texture() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs20, Texture, Video::Texture)

const Texture::ClassInfo& Texture::GetClassInfo() const
{
    return GetStaticClassInfo();
}

State& Texture::GetGlState() const
{
    return *static_cast<State*>(GetState());
}

// ---- sampler parameters

Bool Texture::SetGlWrap(IEnums::TextureWrapMode mode, GLenum& stored)
{
    GLenum value = 0;
    if (!ToGlWrap(mode, value))
    {
        return false;
    }
    SetGlParameter(stored, value);
    return true;
}

Bool Texture::SetWrapModeX(IEnums::TextureWrapMode mode)
{
    mWrapModeX = mode;
    return SetGlWrap(mode, mGlWrapS);
}

Bool Texture::SetWrapModeY(IEnums::TextureWrapMode mode)
{
    mWrapModeY = mode;
    return SetGlWrap(mode, mGlWrapT);
}

Bool Texture::SetWrapModeZ(IEnums::TextureWrapMode mode)
{
    mWrapModeZ = mode;
    return SetGlWrap(mode, mGlWrapR);
}

Bool Texture::SetMagFilter(IEnums::TextureFilter filter)
{
    Video::Texture::mMagFilter = filter;
    GLenum value = 0;
    if (filter == IEnums::TextureFilter::NEAREST)
    {
        value = GL_NEAREST;
    }
    else if (filter == IEnums::TextureFilter::LINEAR)
    {
        value = GL_LINEAR;
    }
    else
    {
        return false;
    }
    SetGlParameter(mGlMagFilter, value);
    return true;
}

Bool Texture::SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter)
{
    using TF = IEnums::TextureFilter;
    Video::Texture::mMinFilter = minFilter;
    Video::Texture::mMipFilter = mipFilter;
    if (minFilter != TF::NEAREST && minFilter != TF::LINEAR)
    {
        return false;
    }
    const Bool nearest = minFilter == TF::NEAREST;
    GLenum value = 0;
    if (!AreMipMapsEnabled() || mipFilter == TF::NONE)
    {
        value = nearest ? GL_NEAREST : GL_LINEAR;
    }
    else if (mipFilter == TF::NEAREST)
    {
        value = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    }
    else if (mipFilter == TF::LINEAR)
    {
        value = nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    }
    else
    {
        return true;
    }
    SetGlParameter(mGlMinFilter, value);
    return true;
}

Bool Texture::SetDepthTestMode(IEnums::DepthTestMode mode)
{
    mDepthTestMode = mode;
    GLenum value = 0;
    if (mode == IEnums::DepthTestMode::NONE)
    {
        value = 0;
    }
    else if (mode == IEnums::DepthTestMode::REFERENCE)
    {
        value = GL_COMPARE_REF_TO_TEXTURE;
    }
    else
    {
        return false;
    }
    SetGlParameter(mGlCompareMode, value);
    return true;
}

Bool Texture::SetDepthTestFunction(IEnums::DepthTestFunction function)
{
    mDepthTestFunction = function;
    SetGlParameter(mGlCompareFunction, ToGlDepthFunction(function));
    return true;
}

Bool Texture::SetMaxAnisotropy(Float value)
{
    mMaxAnisotropy = value;
    const Float clamped = std::min(std::max(value, 1.0f), GetMaxTextureMaxAnisotropy());
    SetGlParameter(mGlMaxAnisotropy, clamped);
    return true;
}

void Texture::ApplyParameters()
{
    glTexParameteri(mGlTarget, GL_TEXTURE_WRAP_S, static_cast<GLint>(mGlWrapS));
    glTexParameteri(mGlTarget, GL_TEXTURE_WRAP_T, static_cast<GLint>(mGlWrapT));
    glTexParameteri(mGlTarget, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(mGlMagFilter));
    glTexParameteri(mGlTarget, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(mGlMinFilter));
    if (IsAnisotropicFilteringSupported())
    {
        glTexParameterf(mGlTarget, GL_TEXTURE_MAX_ANISOTROPY_EXT, mGlMaxAnisotropy);
    }
    if (IsShadowSamplerSupported())
    {
        glTexParameteri(mGlTarget, GL_TEXTURE_COMPARE_MODE, static_cast<GLint>(mGlCompareMode));
        glTexParameteri(mGlTarget, GL_TEXTURE_COMPARE_FUNC, static_cast<GLint>(mGlCompareFunction));
    }
}

Bool Texture::GetGlPixelFormat(IEnums::PixelFormat pixelFormat, UInt32& internalFormat, UInt32& format,
                               UInt32& type) const
{
    return GetTextureFormat(pixelFormat, internalFormat, format, type);
}

// ---- stream items

Texture::StreamItem* Texture::GrowTo(UInt32 target)
{
    if (target >= 65536)
    {
        return nullptr;
    }
    if (mItems.size() < static_cast<size_t>(target) + 1)
    {
        mItems.resize(static_cast<size_t>(target) + 1);
    }
    return &mItems[target];
}

Bool Texture::SetVideoStream(UInt32 target, IVideoStream* stream)
{
    StreamItem* item = GrowTo(target);
    if (item == nullptr)
    {
        return false;
    }
    *item = StreamItem();
    if (stream == nullptr)
    {
        return true;
    }
    item->mStream = stream;
    item->mWidth = stream->GetMipSizeX(0);
    item->mHeight = stream->GetMipSizeY(0);
    item->mRowSize = stream->GetMipRowSize(0);
    item->mPixelFormat = stream->GetPixelFormat();
    GetGlPixelFormat(item->mPixelFormat, item->mGlInternalFormat, item->mGlFormat, item->mGlType);
    item->mValid = true;
    return true;
}

Bool Texture::SetTargetFormat(UInt32 target, UInt32 width, UInt32 height, IEnums::PixelFormat format, Bool allocate)
{
    StreamItem* item = GrowTo(target);
    if (item == nullptr)
    {
        return false;
    }
    *item = StreamItem();
    if (format == IEnums::PixelFormat::UNDEFINED)
    {
        return true;
    }
    item->mWidth = width;
    item->mHeight = height;
    item->mRowSize = IEnums::GetPixelFormatRowByteSize(format, width);
    item->mPixelFormat = format;
    GetGlPixelFormat(format, item->mGlInternalFormat, item->mGlFormat, item->mGlType);
    if (allocate)
    {
        const size_t bytes = static_cast<size_t>(width) * IEnums::GetPixelFormatByteSize(format) * height;
        item->mPixelData.reset(new UInt8[bytes]());
        item->mDirty = true;
    }
    item->mValid = true;
    return true;
}

Bool Texture::InvalidateTarget(UInt32 target)
{
    if (target >= mItems.size())
    {
        return false;
    }
    mItems[target].mDirty = true;
    return true;
}

Bool Texture::IsUploadPending() const
{
    return std::any_of(mItems.begin(), mItems.end(), [](const StreamItem& item) { return item.mDirty; });
}

IVideoStream* Texture::GetVideoStream(UInt32 target) const
{
    return target < mItems.size() ? mItems[target].mStream : nullptr;
}

void* Texture::GetStagingPixels(UInt32 target) const
{
    return target < mItems.size() ? mItems[target].mPixelData.get() : nullptr;
}

UInt32 Texture::GetSizeX(UInt32 target) const
{
    return target < mItems.size() ? mItems[target].mWidth : 0;
}

UInt32 Texture::GetSizeY(UInt32 target) const
{
    return target < mItems.size() ? mItems[target].mHeight : 0;
}

UInt32 Texture::GetBytesPerRow(UInt32 target) const
{
    return target < mItems.size() ? IEnums::GetPixelFormatByteSize(mItems[target].mPixelFormat) * mItems[target].mWidth
                                  : 0;
}

IEnums::PixelFormat Texture::GetPixelFormat(UInt32 target) const
{
    return target < mItems.size() ? mItems[target].mPixelFormat : IEnums::PixelFormat::UNDEFINED;
}

// ---- life cycle

Bool Texture::CreateSelf()
{
    return InitTexture(false);
}

Bool Texture::ResumeSelf()
{
    return InitTexture(false);
}

Bool Texture::DestroySelf()
{
    return DeInitTexture();
}

Bool Texture::SuspendSelf()
{
    return DeInitTexture();
}

Bool Texture::EvictSelf()
{
    for (StreamItem& item : mItems)
    {
        if (item.mStream != nullptr && !item.mStream->Evict())
        {
            return false;
        }
    }
    return true;
}

Bool Texture::IsArray() const
{
    return mGlTarget == GL_TEXTURE_2D_ARRAY || mGlTarget == GL_TEXTURE_CUBE_MAP_ARRAY;
}

Texture::Layout Texture::GetLayout() const
{
    Layout layout;
    const UInt32 targets = GetNumberOfTargets();
    switch (GetType())
    {
    case TT::CUBE:
        layout = {GL_TEXTURE_CUBE_MAP, 6, 1, 6};
        break;
    case TT::FLAT_ARRAY:
        layout = {GL_TEXTURE_2D_ARRAY, targets, targets, 1};
        break;
    case TT::CUBE_ARRAY:
        layout = {GL_TEXTURE_CUBE_MAP_ARRAY, targets, targets / 6, 6};
        break;
    default:
        break;
    }
    return layout;
}

UInt32 Texture::GetSlice(UInt32 layer, UInt32 face) const
{
    return mGlTarget == GL_TEXTURE_CUBE_MAP_ARRAY ? layer * 6 + face : layer;
}

UInt32 Texture::GetStateTarget() const
{
    switch (mGlTarget)
    {
    case GL_TEXTURE_2D:
        return State::Texture2D;
    case GL_TEXTURE_CUBE_MAP:
        return State::TextureCubeMap;
    case GL_TEXTURE_2D_ARRAY:
        return State::Texture2DArray;
    case GL_TEXTURE_CUBE_MAP_ARRAY:
        return State::TextureCubeMapArray;
    default:
        return State::NumberOfTextureTargets;
    }
}

Bool Texture::CheckPowerOfTwo(UInt32 width, UInt32 height, const Char* what, UInt32 level) const
{
    if (IsLimitedNonPowerOfTwoSupported() || IsFullNonPowerOfTwoSupported() ||
        (IsPowerOfTwo(width) && IsPowerOfTwo(height)))
    {
        return true;
    }
    if (what == nullptr)
    {
        VESK_PRINT_ERROR("Failed; mip level %d has non-power-of-two dimensions (%d/%d)", static_cast<int>(level),
                         static_cast<int>(width), static_cast<int>(height));
    }
    else
    {
        VESK_PRINT_ERROR("Failed; stream has non-power-of-two dimensions (%d/%d)", static_cast<int>(width),
                         static_cast<int>(height));
    }
    return false;
}

Bool Texture::InitTexture(Bool resetUnit)
{
    mResidentBytes = 0;
    const Layout layout = GetLayout();
    mGlTarget = layout.mTarget;
    if (mItems.size() != layout.mItems || layout.mItems == 0 ||
        std::any_of(mItems.begin(), mItems.end(), [](const StreamItem& item) { return !item.mValid; }))
    {
        return true;
    }
    if (AreMipMapsEnabled() &&
        std::any_of(mItems.begin(), mItems.end(),
                    [](const StreamItem& item)
                    { return item.mStream != nullptr && item.mStream->GetNumberOfMipLevels() == 1; }))
    {
        SetMipMapsEnabled(false);
        SetMinFilter(GetMinFilter(), GetMipFilter());
    }
    if (!InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::CreateTargetTexture), false))
    {
        return false;
    }
    Bool success = true;
    const UInt32 layerCount = layout.mLayers;
    for (UInt32 layer = 0; layer < layout.mLayers; ++layer)
    {
        for (UInt32 face = 0; face < layout.mFaces; ++face)
        {
            const StreamItem& item = mItems[layer * layout.mFaces + face];
            const GLenum target = mGlTarget == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : mGlTarget;
            if (item.mStream != nullptr)
            {
                IVideoStream* stream = item.mStream;
                if (!stream->CreateDecodedData())
                {
                    VESK_PRINT_ERROR("Failed to create decoded stream data");
                    success = false;
                    continue;
                }
                Bool result = false;
                if (stream->GetNumberOfPlanes() >= 2)
                {
                    result = InitMultiPlanarTexture(target, layer, face, layerCount, stream);
                }
                else if (IEnums::IsPixelFormatCompressed(stream->GetPixelFormat()))
                {
                    result = InitCompressedTexture(target, layer, face, layerCount, stream);
                }
                else
                {
                    result = InitUncompressedTexture(target, layer, face, layerCount, stream);
                }
                success = success && result;
                if (!stream->DestroyDecodedData())
                {
                    VESK_PRINT_ERROR("Failed to destroy decoded stream data");
                    success = false;
                }
                continue;
            }
            const UInt32 bytesPerPixel = IEnums::GetPixelFormatByteSize(item.mPixelFormat);
            UInt32 width = item.mWidth;
            UInt32 height = item.mHeight;
            for (UInt32 level = 0;; ++level)
            {
                mResidentBytes += width * height * bytesPerPixel;
                LevelUpload upload;
                upload.mTarget = target;
                upload.mLayer = layer;
                upload.mFace = face;
                upload.mLevel = level;
                upload.mInternalFormat = item.mGlInternalFormat;
                upload.mWidth = width;
                upload.mHeight = height;
                upload.mLayerCount = layerCount;
                upload.mRowSize = IEnums::GetPixelFormatRowByteSize(item.mPixelFormat, width);
                upload.mFormat = item.mGlFormat;
                upload.mType = item.mGlType;
                upload.mData = level == 0 ? item.mPixelData.get() : nullptr;
                if (!InvokeOnRenderThread(
                        new Util::MethodCall<Texture, LevelUpload>(this, &Texture::InitUncompressedLevel, upload),
                        false))
                {
                    success = false;
                }
                if (!AreMipMapsEnabled() || (width == 1 && height == 1))
                {
                    break;
                }
                width = std::max(width / 2, 1u);
                height = std::max(height / 2, 1u);
            }
        }
    }
    if (resetUnit && GetStateTarget() < State::NumberOfTextureTargets)
    {
        GetGlState().mBoundTextures[GetStateTarget()][0] = 0;
        GetGlState().mCurrentTextures[0] = nullptr;
    }
    if (!success)
    {
        InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::DestroyGlObjects), false);
        mResidentBytes = 0;
        return false;
    }
    mCreated = true;
    mParametersDirty = true;
    GetRenderer()->AddMemoryUsage(static_cast<SInt32>(mResidentBytes));
    mResidentReported = true;
    return true;
}

Bool Texture::DeInitTexture()
{
    if (mCreated)
    {
        const Bool destroyed =
            InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::DestroyGlObjects), false);
        if (!destroyed)
        {
            return false;
        }
        mCreated = false;
    }
    if (mResidentReported)
    {
        GetRenderer()->SubtractMemoryUsage(static_cast<SInt32>(mResidentBytes));
        mResidentReported = false;
    }
    mResidentBytes = 0;
    return true;
}

Bool Texture::CreateTargetTexture()
{
    if (mGlTexture != 0)
    {
        VESK_PRINT_ERROR("Target texture already exists");
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glGenTextures(1, &mGlTexture);
    glBindTexture(mGlTarget, mGlTexture);
    glBindTexture(mGlTarget, 0);
    if (GetStateTarget() < State::NumberOfTextureTargets)
    {
        GetGlState().mBoundTextures[GetStateTarget()][0] = 0;
    }
    return true;
}

Bool Texture::InitUncompressedTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount, IVideoStream* stream)
{
    LevelUpload upload;
    if (!GetGlPixelFormat(stream->GetPixelFormat(), upload.mInternalFormat, upload.mFormat, upload.mType))
    {
        VESK_PRINT_ERROR("Failed; unknown pixel format %d", static_cast<int>(stream->GetPixelFormat()));
        return false;
    }
    return UploadStreamLevels(upload, false, target, layer, face, layerCount, stream);
}

Bool Texture::InitCompressedTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount, IVideoStream* stream)
{
    LevelUpload upload;
    if (!GetCompressedTextureFormat(stream->GetPixelFormat(), upload.mInternalFormat))
    {
        VESK_PRINT_ERROR("Failed; unknown compressed pixel format %d", static_cast<int>(stream->GetPixelFormat()));
        return false;
    }
    return UploadStreamLevels(upload, true, target, layer, face, layerCount, stream);
}

Bool Texture::UploadStreamLevels(LevelUpload upload, Bool compressed, GLenum target, UInt32 layer, UInt32 face,
                                 UInt32 layerCount, IVideoStream* stream)
{
    const UInt32 levels = AreMipMapsEnabled() ? stream->GetNumberOfMipLevels() : 1;
    for (UInt32 level = 0; level < levels; ++level)
    {
        upload.mTarget = target;
        upload.mLayer = layer;
        upload.mFace = face;
        upload.mLevel = level;
        upload.mWidth = stream->GetMipSizeX(level);
        upload.mHeight = stream->GetMipSizeY(level);
        upload.mLayerCount = layerCount;
        if (!CheckPowerOfTwo(upload.mWidth, upload.mHeight, nullptr, level))
        {
            return false;
        }
        const ConstData& pixels = stream->GetPixels(level, 0);
        if (compressed)
        {
            upload.mImageSize = stream->GetMipDataSize(level);
            mResidentBytes += upload.mImageSize;
            if (pixels.GetData() == nullptr || pixels.GetByteSize() < upload.mImageSize)
            {
                continue;
            }
            upload.mData = pixels.GetData();
        }
        else
        {
            upload.mRowSize = stream->GetMipRowSize(level);
            // The driver reads the rows of the level: a shorter pixel block is not handed over.
            const UInt64 needed = static_cast<UInt64>(upload.mRowSize) * upload.mHeight;
            upload.mData = pixels.GetByteSize() >= needed ? pixels.GetData() : nullptr;
            mResidentBytes += static_cast<UInt32>(needed);
        }
        const auto step = compressed ? &Texture::InitCompressedLevel : &Texture::InitUncompressedLevel;
        if (!InvokeOnRenderThread(new Util::MethodCall<Texture, LevelUpload>(this, step, upload), false))
        {
            return false;
        }
    }
    return true;
}

Bool Texture::InitUncompressedLevel(LevelUpload upload)
{
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glBindTexture(mGlTarget, mGlTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, UnpackAlignment(upload.mRowSize));
    const GLsizei width = static_cast<GLsizei>(upload.mWidth);
    const GLsizei height = static_cast<GLsizei>(upload.mHeight);
    const GLint level = static_cast<GLint>(upload.mLevel);
    if (IsArray())
    {
        if (upload.mLayer == 0 && upload.mFace == 0)
        {
            const UInt32 depth = mGlTarget == GL_TEXTURE_CUBE_MAP_ARRAY ? upload.mLayerCount * 6 : upload.mLayerCount;
            glTexImage3D(mGlTarget, level, static_cast<GLint>(upload.mInternalFormat), width, height,
                         static_cast<GLsizei>(depth), 0, upload.mFormat, upload.mType, nullptr);
        }
        if (upload.mData != nullptr)
        {
            glTexSubImage3D(mGlTarget, level, 0, 0, static_cast<GLint>(GetSlice(upload.mLayer, upload.mFace)), width,
                            height, 1, upload.mFormat, upload.mType, upload.mData);
        }
    }
    else
    {
        glTexImage2D(upload.mTarget + upload.mFace, level, static_cast<GLint>(upload.mInternalFormat), width, height, 0,
                     upload.mFormat, upload.mType, upload.mData);
    }
    glFinish();
    glBindTexture(mGlTarget, 0);
    return true;
}

Bool Texture::InitCompressedLevel(LevelUpload upload)
{
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glBindTexture(mGlTarget, mGlTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const GLsizei width = static_cast<GLsizei>(upload.mWidth);
    const GLsizei height = static_cast<GLsizei>(upload.mHeight);
    const GLint level = static_cast<GLint>(upload.mLevel);
    const GLsizei size = static_cast<GLsizei>(upload.mImageSize);
    if (IsArray())
    {
        if (upload.mLayer == 0 && upload.mFace == 0)
        {
            const UInt32 depth = mGlTarget == GL_TEXTURE_CUBE_MAP_ARRAY ? upload.mLayerCount * 6 : upload.mLayerCount;
            glCompressedTexImage3D(mGlTarget, level, upload.mInternalFormat, width, height, static_cast<GLsizei>(depth),
                                   0, size * static_cast<GLsizei>(depth), nullptr);
        }
        if (upload.mData != nullptr)
        {
            glCompressedTexSubImage3D(mGlTarget, level, 0, 0, static_cast<GLint>(GetSlice(upload.mLayer, upload.mFace)),
                                      width, height, 1, upload.mInternalFormat, size, upload.mData);
        }
    }
    else
    {
        glCompressedTexImage2D(upload.mTarget + upload.mFace, level, upload.mInternalFormat, width, height, 0, size,
                               upload.mData);
    }
    glFinish();
    glBindTexture(mGlTarget, 0);
    return true;
}

Bool Texture::DestroyGlObjects()
{
    DetachAll();
    if (mTargetFramebuffer != 0)
    {
        glActiveTexture(GL_TEXTURE0);
        GetGlState().mActiveTextureUnit = 0;
        const GLuint previous = GetFramebufferBinding();
        glBindFramebuffer(GL_FRAMEBUFFER, mTargetFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        glDeleteFramebuffers(1, &mTargetFramebuffer);
        mTargetFramebuffer = 0;
    }
    // The state cache must not keep the deleted names as bound.
    State& state = GetGlState();
    auto forget = [&state](GLuint name)
    {
        for (auto& unitNames : state.mBoundTextures)
        {
            for (GLuint& bound : unitNames)
            {
                bound = bound == name ? 0 : bound;
            }
        }
    };
    if (mGlTexture != 0)
    {
        forget(mGlTexture);
        glDeleteTextures(1, &mGlTexture);
        mGlTexture = 0;
    }
    for (GLuint& source : mSourceTextures)
    {
        if (source != 0)
        {
            forget(source);
            glDeleteTextures(1, &source);
            source = 0;
        }
    }
    for (ITexture*& current : state.mCurrentTextures)
    {
        current = current == this ? nullptr : current;
    }
    return true;
}

// ---- binding

Bool Texture::Enable(UInt32 unit)
{
    if (!Resume())
    {
        return false;
    }
    if (!mCreated || unit >= State::kMaxTextureUnits)
    {
        return Disable(unit);
    }
    State& state = GetGlState();
    if (state.mCurrentTextures[unit] != this)
    {
        state.BindTexture(GetStateTarget(), unit, mGlTexture);
        state.mCurrentTextures[unit] = this;
    }
    if (mParametersDirty)
    {
        state.SetActiveTextureUnit(unit);
        ApplyParameters();
        mParametersDirty = false;
    }
    return true;
}

Bool Texture::Disable(UInt32 unit)
{
    if (unit >= State::kMaxTextureUnits)
    {
        return false;
    }
    State& state = GetGlState();
    state.UnbindTexture(GetStateTarget(), unit);
    state.mCurrentTextures[unit] = nullptr;
    return true;
}

void Texture::BindForUpdate()
{
    State& state = GetGlState();
    if (state.mCurrentTextures[0] != this)
    {
        state.BindTexture(GetStateTarget(), 0, mGlTexture);
        state.mCurrentTextures[0] = this;
    }
    state.SetActiveTextureUnit(0);
}

// ---- frame buffer attachment

Bool Texture::AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                  UInt32 face, UInt32 level)
{
    if (!IsRenderTarget())
    {
        VESK_PRINT_ERROR("Not a render target texture");
        return false;
    }
    const TT type = GetType();
    GLenum faceTarget = 0;
    if (type == TT::FLAT && face == 0)
    {
        faceTarget = GL_TEXTURE_2D;
    }
    else if (type == TT::CUBE && face < 6)
    {
        faceTarget = GL_TEXTURE_CUBE_MAP_POSITIVE_X + face;
    }
    else if ((type == TT::FLAT_ARRAY || type == TT::CUBE_ARRAY) && face < 6)
    {
        faceTarget = GetGlTextureTarget(type);
    }
    if (faceTarget == 0)
    {
        VESK_PRINT_ERROR("Illegal bind target %d", static_cast<int>(face));
        return false;
    }
    const GLenum glAttachment = ToGlAttachment(attachment);
    if (glAttachment == 0)
    {
        VESK_PRINT_ERROR("Illegal attachment %d", static_cast<int>(attachment));
        return false;
    }
    if (Video::Texture::IsAttached(frameBuffer, attachment, face, level))
    {
        VESK_PRINT_ERROR("Already attached");
        return false;
    }
    if (!Resume())
    {
        return false;
    }
    if (type == TT::FLAT_ARRAY || type == TT::CUBE_ARRAY)
    {
        const UInt32 slice = type == TT::CUBE_ARRAY ? layer * 6 + face : layer;
        glFramebufferTextureLayer(GL_FRAMEBUFFER, glAttachment, mGlTexture, static_cast<GLint>(level),
                                  static_cast<GLint>(slice));
    }
    else
    {
        glFramebufferTexture2D(GL_FRAMEBUFFER, glAttachment, faceTarget, mGlTexture, static_cast<GLint>(level));
    }
    GLint encoding = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    mSrgbTarget = encoding == GL_SRGB;
    return Attach(frameBuffer, attachment, face, level);
}

Bool Texture::DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                    UInt32 face, UInt32 level)
{
    if (!Video::Texture::IsAttached(frameBuffer, attachment, face, level))
    {
        VESK_PRINT_ERROR("Not attached");
        return false;
    }
    const TT type = GetType();
    const GLenum glAttachment = ToGlAttachment(attachment);
    if (type == TT::FLAT_ARRAY || type == TT::CUBE_ARRAY)
    {
        const UInt32 slice = type == TT::CUBE_ARRAY ? layer * 6 + face : layer;
        glFramebufferTextureLayer(GL_FRAMEBUFFER, glAttachment, 0, static_cast<GLint>(level),
                                  static_cast<GLint>(slice));
    }
    else
    {
        const GLenum faceTarget = type == TT::CUBE ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
        glFramebufferTexture2D(GL_FRAMEBUFFER, glAttachment, faceTarget, 0, static_cast<GLint>(level));
    }
    mSrgbTarget = false;
    return Detach(frameBuffer, attachment, face, level);
}

// ---- updates

Bool Texture::UploadPixelData(const StreamItem& item, GLenum target, UInt32 layer, UInt32 face)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, UnpackAlignment(item.mRowSize));
    const GLsizei width = static_cast<GLsizei>(item.mWidth);
    const GLsizei height = static_cast<GLsizei>(item.mHeight);
    if (IsArray())
    {
        glTexSubImage3D(mGlTarget, 0, 0, 0, static_cast<GLint>(GetSlice(layer, face)), width, height, 1, item.mGlFormat,
                        item.mGlType, item.mPixelData.get());
    }
    else
    {
        glTexSubImage2D(target + face, 0, 0, 0, width, height, item.mGlFormat, item.mGlType, item.mPixelData.get());
    }
    return true;
}

Bool Texture::Update(Float)
{
    if (IsSuspended())
    {
        return true;
    }
    if (!mCreated)
    {
        if (!InitTexture(true))
        {
            return false;
        }
        if (!mCreated)
        {
            return true;
        }
    }
    BindForUpdate();
    const Layout layout = GetLayout();
    for (UInt32 layer = 0; layer < layout.mLayers; ++layer)
    {
        for (UInt32 face = 0; face < layout.mFaces; ++face)
        {
            const UInt32 index = layer * layout.mFaces + face;
            if (index >= mItems.size() || !mItems[index].mDirty)
            {
                continue;
            }
            StreamItem& item = mItems[index];
            const GLenum target = mGlTarget == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : mGlTarget;
            if (item.mStream != nullptr)
            {
                IVideoStream* stream = item.mStream;
                if (!stream->CreateDecodedData())
                {
                    VESK_PRINT_ERROR("Failed to create decoded stream data");
                    return false;
                }
                Bool result = false;
                if (stream->GetNumberOfPlanes() >= 2)
                {
                    result = UpdateMultiPlanarTexture(target, layer, face, stream);
                }
                else if (IEnums::IsPixelFormatCompressed(stream->GetPixelFormat()))
                {
                    result = UpdateCompressedTexture(target, layer, face, stream);
                }
                else
                {
                    result = UpdateUncompressedTexture(target, layer, face, stream);
                }
                if (!stream->DestroyDecodedData())
                {
                    VESK_PRINT_ERROR("Failed to destroy decoded stream data");
                    return false;
                }
                if (!result)
                {
                    return false;
                }
            }
            else if (item.mPixelData != nullptr)
            {
                UploadPixelData(item, target, layer, face);
            }
            item.mDirty = false;
        }
    }
    return true;
}

Bool Texture::UpdateUncompressedTexture(GLenum target, UInt32 layer, UInt32 face, IVideoStream* stream)
{
    UInt32 internalFormat = 0;
    UInt32 format = 0;
    UInt32 type = 0;
    if (!GetGlPixelFormat(stream->GetPixelFormat(), internalFormat, format, type))
    {
        VESK_PRINT_ERROR("Failed; unknown pixel format %d", static_cast<int>(stream->GetPixelFormat()));
        return false;
    }
    const UInt32 levels = AreMipMapsEnabled() ? stream->GetNumberOfMipLevels() : 1;
    for (UInt32 level = 0; level < levels; ++level)
    {
        const UInt32 width = stream->GetMipSizeX(level);
        const UInt32 height = stream->GetMipSizeY(level);
        const UInt32 rowSize = stream->GetMipRowSize(level);
        const ConstData& pixels = stream->GetPixels(level, 0);
        if (pixels.GetData() == nullptr || pixels.GetByteSize() < static_cast<UInt64>(rowSize) * height)
        {
            continue;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, UnpackAlignment(rowSize));
        if (IsArray())
        {
            glTexSubImage3D(mGlTarget, static_cast<GLint>(level), 0, 0, static_cast<GLint>(GetSlice(layer, face)),
                            static_cast<GLsizei>(width), static_cast<GLsizei>(height), 1, format, type,
                            pixels.GetData());
        }
        else
        {
            glTexSubImage2D(target + face, static_cast<GLint>(level), 0, 0, static_cast<GLsizei>(width),
                            static_cast<GLsizei>(height), format, type, pixels.GetData());
        }
    }
    return true;
}

// Compressed content is uploaded again, so that a changed compressed stream reaches the texture.
Bool Texture::UpdateCompressedTexture(GLenum target, UInt32 layer, UInt32 face, IVideoStream* stream)
{
    UInt32 internalFormat = 0;
    if (!GetCompressedTextureFormat(stream->GetPixelFormat(), internalFormat))
    {
        VESK_PRINT_ERROR("Failed; unknown compressed pixel format %d", static_cast<int>(stream->GetPixelFormat()));
        return false;
    }
    const UInt32 levels = AreMipMapsEnabled() ? stream->GetNumberOfMipLevels() : 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (UInt32 level = 0; level < levels; ++level)
    {
        const ConstData& pixels = stream->GetPixels(level, 0);
        const UInt32 size = stream->GetMipDataSize(level);
        if (pixels.GetData() == nullptr || pixels.GetByteSize() < size)
        {
            continue;
        }
        const GLsizei width = static_cast<GLsizei>(stream->GetMipSizeX(level));
        const GLsizei height = static_cast<GLsizei>(stream->GetMipSizeY(level));
        if (IsArray())
        {
            glCompressedTexSubImage3D(mGlTarget, static_cast<GLint>(level), 0, 0,
                                      static_cast<GLint>(GetSlice(layer, face)), width, height, 1, internalFormat,
                                      static_cast<GLsizei>(size), pixels.GetData());
        }
        else
        {
            glCompressedTexSubImage2D(target + face, static_cast<GLint>(level), 0, 0, width, height, internalFormat,
                                      static_cast<GLsizei>(size), pixels.GetData());
        }
    }
    return true;
}

// ---- multi-planar streams

Bool Texture::InitMultiPlanarTexture(GLenum target, UInt32 layer, UInt32 face, UInt32 layerCount, IVideoStream* stream)
{
    if (target != GL_TEXTURE_2D || layer != 0 || face != 0 || layerCount > 1)
    {
        VESK_PRINT_ERROR("Can only use multi-planar stream on a flat texture.");
        return false;
    }
    if (AreMipMapsEnabled())
    {
        VESK_PRINT_ERROR("Cannot use multi-planar stream with mip-maps.");
        return false;
    }
    if (!InvokeOnRenderThread(new Util::MethodCall<Texture, IEnums::PixelFormat, UInt32, UInt32>(
                                  this, &Texture::CreateTargetFramebuffer, stream->GetPixelFormat(),
                                  stream->GetMipSizeX(0), stream->GetMipSizeY(0)),
                              true))
    {
        return false;
    }
    const UInt32 planes = std::min(stream->GetNumberOfPlanes(), 3u);
    for (UInt32 plane = 0; plane < planes; ++plane)
    {
        if (!InvokeOnRenderThread(new Util::MethodCall<Texture, UInt32>(this, &Texture::CreateSourceTexture, plane),
                                  true))
        {
            return false;
        }
        LevelUpload upload;
        const IEnums::PixelFormat format = stream->GetPlanePixelFormat(plane);
        if (!GetGlPixelFormat(format, upload.mInternalFormat, upload.mFormat, upload.mType))
        {
            VESK_PRINT_ERROR("Failed; unknown pixel format %d", static_cast<int>(format));
            return false;
        }
        const UInt32 bytesPerPixel = std::max(stream->GetPlaneBytesPerPixel(plane), 1u);
        upload.mRowSize = stream->GetPlaneMipRowSize(0, plane);
        upload.mWidth = upload.mRowSize / bytesPerPixel;
        upload.mHeight = stream->GetPlaneMipSizeY(0, plane);
        if (!CheckPowerOfTwo(upload.mWidth, upload.mHeight, "stream", 0))
        {
            return false;
        }
        mResidentBytes += upload.mHeight * upload.mRowSize;
        const ConstData& pixels = stream->GetPixels(0, plane);
        upload.mData =
            pixels.GetByteSize() >= static_cast<UInt64>(upload.mRowSize) * upload.mHeight ? pixels.GetData() : nullptr;
        if (!InvokeOnRenderThread(
                new Util::MethodCall<Texture, UInt32, LevelUpload>(this, &Texture::InitSourceTexture, plane, upload),
                true))
        {
            return false;
        }
    }
    return InvokeOnRenderThread(
        new Util::MethodCall<Texture, IVideoStream*>(this, &Texture::RenderToFramebuffer, stream), true);
}

Bool Texture::CreateSourceTexture(UInt32 plane)
{
    if (mSourceTextures[plane] != 0)
    {
        VESK_PRINT_ERROR("Source texture %d already exists", static_cast<int>(plane));
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glGenTextures(1, &mSourceTextures[plane]);
    glBindTexture(GL_TEXTURE_2D, mSourceTextures[plane]);
    glBindTexture(GL_TEXTURE_2D, 0);
    GetGlState().mBoundTextures[State::Texture2D][0] = 0;
    return true;
}

Bool Texture::InitSourceTexture(UInt32 plane, LevelUpload upload)
{
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glBindTexture(GL_TEXTURE_2D, mSourceTextures[plane]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, UnpackAlignment(upload.mRowSize));
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(upload.mInternalFormat), static_cast<GLsizei>(upload.mWidth),
                 static_cast<GLsizei>(upload.mHeight), 0, upload.mFormat, upload.mType, upload.mData);
    glFinish();
    glBindTexture(GL_TEXTURE_2D, 0);
    GetGlState().mBoundTextures[State::Texture2D][0] = 0;
    return true;
}

Bool Texture::CreateTargetFramebuffer(IEnums::PixelFormat pixelFormat, UInt32 width, UInt32 height)
{
    if (mTargetFramebuffer != 0)
    {
        VESK_PRINT_ERROR("Target framebuffer already exists");
        return false;
    }
    if (mGlTexture == 0)
    {
        VESK_PRINT_ERROR("Target texture does not exist");
        return false;
    }
    const GLuint previous = GetFramebufferBinding();
    if (!CheckPowerOfTwo(width, height, "stream", 0))
    {
        return false;
    }
    UInt32 internalFormat = GL_RGBA;
    UInt32 format = GL_RGBA;
    UInt32 type = GL_UNSIGNED_BYTE;
    GetGlPixelFormat(pixelFormat, internalFormat, format, type);
    glActiveTexture(GL_TEXTURE0);
    GetGlState().mActiveTextureUnit = 0;
    glBindTexture(GL_TEXTURE_2D, mGlTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), static_cast<GLsizei>(width),
                 static_cast<GLsizei>(height), 0, format, type, nullptr);
    glFinish();
    glBindTexture(GL_TEXTURE_2D, 0);
    GetGlState().mBoundTextures[State::Texture2D][0] = 0;
    glGenFramebuffers(1, &mTargetFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mTargetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mGlTexture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        VESK_PRINT_ERROR("Incomplete framebuffer, CheckFramebufferStatus() returned %d", static_cast<int>(status));
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        return false;
    }
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glFinish();
    return true;
}

Bool Texture::RenderToFramebuffer(IVideoStream* stream)
{
    IRendererServices* services = FindRendererServices(GetRenderer());
    ColorConverter* converter = services != nullptr ? services->GetColorConverter() : nullptr;
    const GLuint previous = GetFramebufferBinding();
    glBindFramebuffer(GL_FRAMEBUFFER, mTargetFramebuffer);
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, static_cast<GLsizei>(stream->GetMipSizeX(0)), static_cast<GLsizei>(stream->GetMipSizeY(0)));
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const SInt32 index = converter != nullptr ? converter->GetProgramIndex(stream) : -1;
    if (index < 0)
    {
        VESK_PRINT_ERROR("Failed; cannot convert stream");
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        return false;
    }
    const UInt32 program = static_cast<UInt32>(index);
    if (converter->GetProgram(program) == 0)
    {
        VESK_PRINT_ERROR("Failed; no conversion program for stream");
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        return false;
    }
    const GLint position = converter->GetAttributeLocation(program, IEnums::AttributeItem::COORD);
    const GLint texCoord = converter->GetAttributeLocation(program, IEnums::AttributeItem::TEXCOORD_0);
    const IEnums::UniformItem samplers[3] = {IEnums::UniformItem::SAMPLER_0, IEnums::UniformItem::SAMPLER_1,
                                             IEnums::UniformItem::SAMPLER_2};
    glUseProgram(converter->GetProgram(program));
    for (UInt32 i = 0; i < 3; ++i)
    {
        const GLint location = converter->GetUniformLocation(program, samplers[i]);
        if (location >= 0)
        {
            glUniform1i(location, static_cast<GLint>(i));
        }
    }
    const UInt32 bytesPerPixel = std::max(stream->GetPlaneBytesPerPixel(0), 1u);
    const UInt32 rowPixels = std::max(stream->GetPlaneMipRowSize(0, 0) / bytesPerPixel, 1u);
    const Float r = static_cast<Float>(stream->GetPlaneMipSizeX(0, 0)) / static_cast<Float>(rowPixels);
    const Float quad[4][5] = {{-1, -1, 0, 0, 0}, {1, -1, 0, r, 0}, {-1, 1, 0, 0, 1}, {1, 1, 0, r, 1}};
    std::memcpy(mConversionQuad, quad, sizeof(quad));
    State& state = GetGlState();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    state.mArrayBuffer = 0;
    if (position >= 0)
    {
        glVertexAttribPointer(static_cast<GLuint>(position), 3, GL_FLOAT, GL_FALSE, 20, mConversionQuad[0]);
        glEnableVertexAttribArray(static_cast<GLuint>(position));
    }
    if (texCoord >= 0)
    {
        glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, 20, &mConversionQuad[0][3]);
        glEnableVertexAttribArray(static_cast<GLuint>(texCoord));
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    const UInt32 planes = std::min(stream->GetNumberOfPlanes(), 3u);
    for (UInt32 i = 0; i < planes; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, mSourceTextures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (IsAnisotropicFilteringSupported())
        {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 1.0f);
        }
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glUseProgram(0);
    if (position >= 0)
    {
        glDisableVertexAttribArray(static_cast<GLuint>(position));
    }
    if (texCoord >= 0)
    {
        glDisableVertexAttribArray(static_cast<GLuint>(texCoord));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    for (UInt32 i = 0; i < planes; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, state.mBoundTextures[State::Texture2D][i]);
    }
    glActiveTexture(GL_TEXTURE0);
    state.mActiveTextureUnit = 0;
    state.ForgetHelperPass();
    return true;
}

Bool Texture::UpdateMultiPlanarTexture(GLenum target, UInt32, UInt32, IVideoStream* stream)
{
    if (target != GL_TEXTURE_2D)
    {
        VESK_PRINT_ERROR("Cannot use multi-planar stream on a cube map.");
        return false;
    }
    const UInt32 planes = std::min(stream->GetNumberOfPlanes(), 3u);
    for (UInt32 plane = 0; plane < planes; ++plane)
    {
        const IEnums::PixelFormat format = stream->GetPlanePixelFormat(plane);
        UInt32 internalFormat = 0;
        UInt32 glFormat = 0;
        UInt32 type = 0;
        if (!GetGlPixelFormat(format, internalFormat, glFormat, type))
        {
            VESK_PRINT_ERROR("Failed; unknown pixel format %d", static_cast<int>(format));
            return false;
        }
        const UInt32 rowSize = stream->GetPlaneMipRowSize(0, plane);
        const UInt32 height = stream->GetPlaneMipSizeY(0, plane);
        const ConstData& pixels = stream->GetPixels(0, plane);
        if (pixels.GetData() == nullptr || pixels.GetByteSize() < static_cast<UInt64>(rowSize) * height)
        {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, mSourceTextures[plane]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, UnpackAlignment(rowSize));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0,
                        static_cast<GLsizei>(rowSize / std::max(stream->GetPlaneBytesPerPixel(plane), 1u)),
                        static_cast<GLsizei>(height), glFormat, type, pixels.GetData());
    }
    glBindTexture(GL_TEXTURE_2D, GetGlState().mBoundTextures[State::Texture2D][GetGlState().mActiveTextureUnit]);
    glFinish();
    return RenderToFramebuffer(stream);
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
VESK_VIDEO_BACK_END_RECORD(GlEs30, Texture, GlEs20::Texture)

const Texture::ClassInfo& Texture::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool Texture::GetGlPixelFormat(IEnums::PixelFormat pixelFormat, UInt32& internalFormat, UInt32& format,
                               UInt32& type) const
{
    return GlPlatform::GlEs30GetTextureFormat(pixelFormat, internalFormat, format, type);
}

void Texture::ApplyParameters()
{
    GlEs20::Texture::ApplyParameters();
    GlPlatform::ApplyTextureSwizzle(GetGlTarget(), GetPixelFormat(0));
}
} // namespace Vesk::Video::GlEs30
