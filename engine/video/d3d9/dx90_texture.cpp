#include "engine/video/d3d9/dx90_texture.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d9/dx90_renderer.h"
#include "engine/video/d3d9/dx90_state.h"
#include "platform/d3d/dx9_device.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vesk::Video::Dx90
{
namespace
{
using PF = IEnums::PixelFormat;

Bool IsPowerOfTwo(UInt32 value)
{
    return (value & (value - 1)) == 0;
}

// The format a stream of the format is converted to before upload; UNDEFINED for none. RGB gains a fourth byte.
PF CompatibleFormat(PF format)
{
    switch (format)
    {
    case PF::R8_G8_B8:
        return PF::R8_G8_B8_A8;
    case PF::SR8_SG8_SB8:
        return PF::SR8_SG8_SB8_A8;
    case PF::L8:
    case PF::A8:
    case PF::L8_A8:
    case PF::R5_G6_B5:
    case PF::R8_G8_B8_A8:
    case PF::R5_G5_B5_A1:
    case PF::R4_G4_B4_A4:
    case PF::SR8_SG8_SB8_A8:
    case PF::RF16:
    case PF::RF16_GF16:
    case PF::RF16_GF16_BF16_AF16:
    case PF::RF32:
    case PF::RF32_GF32:
    case PF::RF32_GF32_BF32_AF32:
        return format;
    default:
        return PF::UNDEFINED;
    }
}

// RGBA bytes in memory are Direct3D's BGRA with red and blue exchanged.
Bool IsByteRgba(PF format)
{
    return format == PF::R8_G8_B8_A8 || format == PF::SR8_SG8_SB8_A8;
}

Bool IsByteRgb(PF format)
{
    return format == PF::R8_G8_B8 || format == PF::SR8_SG8_SB8;
}

void SwapRedBlue(UInt8* row, UInt32 pixels)
{
    for (UInt32 i = 0; i < pixels; ++i)
    {
        std::swap(row[i * 4], row[i * 4 + 2]);
    }
}
} // namespace

D3DFORMAT ToDxFormat(IEnums::PixelFormat format)
{
    switch (format)
    {
    case PF::L8:
        return D3DFMT_L8;
    case PF::A8:
        return D3DFMT_A8;
    case PF::L8_A8:
        return D3DFMT_A8L8;
    case PF::R8_G8_B8:
    case PF::SR8_SG8_SB8:
        return D3DFMT_X8R8G8B8;
    case PF::R5_G6_B5:
        return D3DFMT_R5G6B5;
    case PF::R8_G8_B8_A8:
    case PF::SR8_SG8_SB8_A8:
        return D3DFMT_A8R8G8B8;
    case PF::R5_G5_B5_A1:
        return D3DFMT_A1R5G5B5;
    case PF::R4_G4_B4_A4:
        return D3DFMT_A4R4G4B4;
    case PF::RF16:
        return D3DFMT_R16F;
    case PF::RF16_GF16:
        return D3DFMT_G16R16F;
    case PF::RF16_GF16_BF16_AF16:
        return D3DFMT_A16B16G16R16F;
    case PF::RF32:
        return D3DFMT_R32F;
    case PF::RF32_GF32:
        return D3DFMT_G32R32F;
    case PF::RF32_GF32_BF32_AF32:
        return D3DFMT_A32B32G32R32F;
    default:
        return D3DFMT_UNKNOWN;
    }
}

Texture::Texture(IRenderer* renderer) : LayeredTexture(renderer), mContext(renderer) {}

Texture::~Texture()
{
    ReleaseDxTexture();
}

VESK_VIDEO_BACK_END_RECORD(Dx90, Texture, Video::Texture)

Bool Texture::CreateSelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::InitDxTexture), false);
}

Bool Texture::ResumeSelf()
{
    if (!CreateSelf())
    {
        return false;
    }
    return !mCreated || !IsUploadPending() ||
           InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::UploadPendingLayers), false);
}

Bool Texture::DestroySelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::ReleaseDxTexture), false);
}

Bool Texture::SuspendSelf()
{
    return DestroySelf();
}

Bool Texture::CreateDxTexture(UInt32 width, UInt32 height, D3DFORMAT format, UInt32 levels)
{
    IDirect3DDevice9* device = mContext.GetDevice();
    const DWORD usage = IsRenderTarget() ? D3DUSAGE_RENDERTARGET : 0;
    const D3DPOOL pool = IsRenderTarget() ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED;
    HRESULT result = E_FAIL;
    if (device != nullptr && GetType() == IEnums::TextureType::CUBE)
    {
        IDirect3DCubeTexture9* cube = nullptr;
        result = device->CreateCubeTexture(width, levels, usage, format, pool, &cube, nullptr);
        mTexture = cube;
    }
    else if (device != nullptr)
    {
        IDirect3DTexture9* flat = nullptr;
        result = device->CreateTexture(width, height, levels, usage, format, pool, &flat, nullptr);
        mTexture = flat;
    }
    if (FAILED(result))
    {
        mTexture = nullptr;
        VESK_PRINT_ERROR("Failed to create DX texture");
        return false;
    }
    return true;
}

Bool Texture::InitDxTexture()
{
    mSrgb = false;
    if (!AreLayersDefined())
    {
        return true;
    }
    const UInt32 count = GetNumberOfLayers();
    const Layer& first = mLayers[0];
    mSrgb = first.mFormat == PF::SR8_SG8_SB8 || first.mFormat == PF::SR8_SG8_SB8_A8;
    UInt32 width = first.mWidth;
    UInt32 height = first.mHeight;
    UInt32 levels = 1;
    D3DFORMAT format = ToDxFormat(first.mFormat);
    if (first.mStream != nullptr)
    {
        format = ToDxFormat(first.mStream->GetPixelFormat());
        if (format == D3DFMT_UNKNOWN)
        {
            VESK_PRINT_ERROR("Failed to get DX pixel format for input format %d",
                             static_cast<int>(first.mStream->GetPixelFormat()));
            return false;
        }
        levels = AreMipMapsEnabled() ? first.mStream->GetNumberOfMipLevels() : 1;
        width = first.mStream->GetMipSizeX(0);
        height = first.mStream->GetMipSizeY(0);
    }
    else if (AreMipMapsEnabled())
    {
        return false;
    }
    // A cube is made from its edge: faces of another height would be cut off or left partly empty.
    if (GetType() == IEnums::TextureType::CUBE && width != height)
    {
        VESK_PRINT_ERROR("Cube map faces are not square (%d/%d)", static_cast<int>(width), static_cast<int>(height));
        return false;
    }
    for (UInt32 i = 1; i < count; ++i)
    {
        const Layer& target = mLayers[i];
        const UInt32 targetLevels =
            target.mStream != nullptr && AreMipMapsEnabled() ? target.mStream->GetNumberOfMipLevels() : levels;
        const UInt32 targetWidth = target.mStream != nullptr ? target.mStream->GetMipSizeX(0) : target.mWidth;
        const UInt32 targetHeight = target.mStream != nullptr ? target.mStream->GetMipSizeY(0) : target.mHeight;
        if (targetLevels != levels)
        {
            VESK_PRINT_ERROR("Target %d has different number of mip levels than target 0", static_cast<int>(i));
            return false;
        }
        if (targetWidth != width)
        {
            VESK_PRINT_ERROR("Target %d has different X dimension than target 0", static_cast<int>(i));
            return false;
        }
        if (targetHeight != height)
        {
            VESK_PRINT_ERROR("Target %d has different Y dimension than target 0", static_cast<int>(i));
            return false;
        }
    }
    // The sizes are checked before anything is created: the device refuses a texture whose size its capabilities
    // do not allow.
    for (UInt32 i = 0; i < count; ++i)
    {
        const IVideoStream* stream = mLayers[i].mStream;
        for (UInt32 level = 0; level < levels; ++level)
        {
            const UInt32 levelWidth = stream != nullptr ? stream->GetMipSizeX(level) : mLayers[i].mWidth;
            const UInt32 levelHeight = stream != nullptr ? stream->GetMipSizeY(level) : mLayers[i].mHeight;
            if (!CheckLevelSize(level, levelWidth, levelHeight))
            {
                return false;
            }
        }
    }
    ReleaseDxTexture();
    if (!CreateDxTexture(width, height, format, levels))
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        if (mLayers[i].mStream == nullptr)
        {
            // Staging pixels (which a suspension keeps) wait for the next upload into the texture made anew.
            mLayers[i].mUploadPending = mLayers[i].mStaging != nullptr;
            continue;
        }
        if (IsRenderTarget())
        {
            VESK_PRINT_ERROR("Cannot initialize render target from resource surface");
            return false;
        }
        if (!UploadStream(i))
        {
            return false;
        }
        mLayers[i].mUploadPending = false;
    }
    mCreated = true;
    return true;
}

Bool Texture::CheckLevelSize(UInt32 level, UInt32 width, UInt32 height) const
{
    if (IsPowerOfTwo(width) && IsPowerOfTwo(height))
    {
        return true;
    }
    const Renderer* renderer = mContext.mRenderer;
    const Bool allowed =
        renderer != nullptr && renderer->HasLimitedNpotTextures() && (level == 0 || renderer->HasFullNpotTextures());
    if (!allowed)
    {
        VESK_PRINT_ERROR("Failed; mip level %d has non-power-of-two dimensions (%d/%d)", static_cast<int>(level),
                         static_cast<int>(width), static_cast<int>(height));
    }
    return allowed;
}

Bool Texture::UploadStream(UInt32 target)
{
    IVideoStream* stream = mLayers[target].mStream;
    const PF format = stream->GetPixelFormat();
    if (IEnums::IsPixelFormatCompressed(format))
    {
        VESK_PRINT_ERROR("Compressed formats not supported");
        return false;
    }
    const PF compatibleFormat = CompatibleFormat(format);
    std::unique_ptr<IVideoStream> clone;
    IVideoStream* compatible = stream;
    if (compatibleFormat == PF::UNDEFINED)
    {
        VESK_PRINT_ERROR("Failed to create compatible stream");
        return false;
    }
    if (format != PF::L8 && format != PF::A8)
    {
        clone.reset(stream->Clone(compatibleFormat));
        compatible = clone.get();
        if (compatible == nullptr)
        {
            VESK_PRINT_ERROR("Failed to create compatible stream");
            return false;
        }
    }
    if (!compatible->CreateDecodedData())
    {
        VESK_PRINT_ERROR("Failed to create decoded stream data");
        VESK_PRINT_ERROR("Failed to prepare compatible stream");
        return false;
    }
    const UInt32 levels = AreMipMapsEnabled() ? compatible->GetNumberOfMipLevels() : 1;
    Bool uploaded = true;
    for (UInt32 level = 0; uploaded && level < levels; ++level)
    {
        const UInt32 width = compatible->GetMipSizeX(level);
        const UInt32 height = compatible->GetMipSizeY(level);
        const UInt32 pitch = compatible->GetMipRowSize(level);
        const UInt32 rowBytes = width * compatible->GetBytesPerPixel();
        const ConstData& pixels = compatible->GetPixels(level, 0);
        if (!CheckLevelSize(level, width, height))
        {
            uploaded = false;
            break;
        }
        if (pixels.GetData() == nullptr || rowBytes > pitch ||
            static_cast<UInt64>(pitch) * height > pixels.GetByteSize())
        {
            uploaded = false;
            break;
        }
        std::vector<UInt8> converted(pixels.GetData(), pixels.GetData() + static_cast<size_t>(pitch) * height);
        if (IsByteRgba(compatible->GetPixelFormat()))
        {
            for (UInt32 row = 0; row < height; ++row)
            {
                SwapRedBlue(converted.data() + static_cast<size_t>(row) * pitch, width);
            }
        }
        uploaded = UploadLevel(target, level, converted.data(), pitch, rowBytes, height);
    }
    if (!compatible->DestroyDecodedData())
    {
        VESK_PRINT_ERROR("Failed to destroy decoded stream data");
        VESK_PRINT_ERROR("Failed to finish compatible stream");
        return false;
    }
    return uploaded;
}

Bool Texture::UploadLevel(UInt32 target, UInt32 level, const UInt8* source, UInt32 sourcePitch, UInt32 rowBytes,
                          UInt32 rows)
{
    IDirect3DSurface9* surface = nullptr;
    HRESULT result = E_FAIL;
    if (GetType() == IEnums::TextureType::CUBE)
    {
        result = static_cast<IDirect3DCubeTexture9*>(mTexture)->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(target),
                                                                                  level, &surface);
    }
    else
    {
        result = static_cast<IDirect3DTexture9*>(mTexture)->GetSurfaceLevel(level, &surface);
    }
    if (FAILED(result))
    {
        return false;
    }
    D3DLOCKED_RECT locked{};
    D3DSURFACE_DESC desc{};
    Bool copied = false;
    if (SUCCEEDED(surface->GetDesc(&desc)) && SUCCEEDED(surface->LockRect(&locked, nullptr, 0)))
    {
        const UInt32 bytes = std::min<UInt32>(rowBytes, static_cast<UInt32>(locked.Pitch));
        for (UInt32 row = 0; row < rows && row < desc.Height; ++row)
        {
            std::memcpy(static_cast<UInt8*>(locked.pBits) + static_cast<size_t>(row) * locked.Pitch,
                        source + static_cast<size_t>(row) * sourcePitch, bytes);
        }
        surface->UnlockRect();
        copied = true;
    }
    surface->Release();
    return copied;
}

Bool Texture::UploadStaging(UInt32 target)
{
    const Layer& record = mLayers[target];
    const UInt32 bytesPerPixel = IEnums::GetPixelFormatByteSize(record.mFormat);
    const UInt32 sourcePitch = record.mWidth * bytesPerPixel;
    std::vector<UInt8> converted;
    UInt32 rowBytes = sourcePitch;
    if (IsByteRgb(record.mFormat))
    {
        // Three bytes become the four of an X8R8G8B8 pixel.
        rowBytes = record.mWidth * 4;
        converted.resize(static_cast<size_t>(rowBytes) * record.mHeight);
        for (size_t pixel = 0; pixel < static_cast<size_t>(record.mWidth) * record.mHeight; ++pixel)
        {
            const UInt8* rgb = record.mStaging.get() + pixel * 3;
            UInt8* bgrx = converted.data() + pixel * 4;
            bgrx[0] = rgb[2];
            bgrx[1] = rgb[1];
            bgrx[2] = rgb[0];
            bgrx[3] = 0xFF;
        }
    }
    else
    {
        converted.assign(record.mStaging.get(),
                         record.mStaging.get() + static_cast<size_t>(sourcePitch) * record.mHeight);
        if (IsByteRgba(record.mFormat))
        {
            SwapRedBlue(converted.data(), record.mWidth * record.mHeight);
        }
    }
    return UploadLevel(target, 0, converted.data(), rowBytes, rowBytes, record.mHeight);
}

Bool Texture::Update(Float)
{
    if (!mCreated)
    {
        if (!InitDxTexture())
        {
            return false;
        }
        if (!mCreated)
        {
            return true;
        }
    }
    return UploadPendingLayers();
}

Bool Texture::UploadPendingLayers()
{
    const UInt32 count = GetNumberOfLayers();
    for (UInt32 i = 0; i < count; ++i)
    {
        Layer& target = mLayers[i];
        if (!target.mUploadPending)
        {
            continue;
        }
        const Bool uploaded =
            target.mStream != nullptr ? UploadStream(i) : target.mStaging != nullptr && UploadStaging(i);
        if (!uploaded)
        {
            return false;
        }
        target.mUploadPending = false;
    }
    return true;
}

Bool Texture::ReleaseDxTexture()
{
    // Whatever was created is released, also a texture whose upload failed before it counted as created.
    DetachAll();
    ReleaseAndClear(mAttachmentSurface);
    ReleaseAndClear(mTexture);
    mCreated = false;
    return true;
}

void Texture::ApplySamplerState(UInt32 unit)
{
    IDirect3DDevice9* device = mContext.GetDevice();
    device->SetSamplerState(unit, D3DSAMP_SRGBTEXTURE, mSrgb ? TRUE : FALSE);
    device->SetSamplerState(unit, D3DSAMP_ADDRESSU, mAddress[0]);
    device->SetSamplerState(unit, D3DSAMP_ADDRESSV, mAddress[1]);
    device->SetSamplerState(unit, D3DSAMP_ADDRESSW, mAddress[2]);
    device->SetSamplerState(unit, D3DSAMP_MAXANISOTROPY, static_cast<DWORD>(mMaxAnisotropy));
    const Bool anisotropic = mMaxAnisotropy > 1.0f;
    device->SetSamplerState(unit, D3DSAMP_MAGFILTER, anisotropic ? D3DTEXF_ANISOTROPIC : mDxMagFilter);
    device->SetSamplerState(unit, D3DSAMP_MINFILTER, anisotropic ? D3DTEXF_ANISOTROPIC : mDxMinFilter);
    device->SetSamplerState(unit, D3DSAMP_MIPFILTER, anisotropic ? D3DTEXF_ANISOTROPIC : mDxMipFilter);
}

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
    State& state = *mContext.mState;
    if (state.mCurrentTextures[unit] != this)
    {
        mContext.GetDevice()->SetTexture(unit, mTexture);
        ApplySamplerState(unit);
        state.mCurrentTextures[unit] = this;
    }
    if (mSamplerDirty)
    {
        ApplySamplerState(unit);
        mSamplerDirty = false;
    }
    return true;
}

Bool Texture::Disable(UInt32 unit)
{
    State& state = *mContext.mState;
    if (unit < State::kMaxTextureUnits && state.mCurrentTextures[unit] != nullptr)
    {
        mContext.GetDevice()->SetTexture(unit, nullptr);
        state.mCurrentTextures[unit] = nullptr;
    }
    return true;
}

Bool Texture::SetAddress(DWORD& address, IEnums::TextureWrapMode mode)
{
    DWORD value = 0;
    switch (mode)
    {
    case IEnums::TextureWrapMode::CLAMP_TO_EDGE:
        value = D3DTADDRESS_CLAMP;
        break;
    case IEnums::TextureWrapMode::REPEAT:
        value = D3DTADDRESS_WRAP;
        break;
    default:
        return false;
    }
    mSamplerDirty = mSamplerDirty || value != address;
    address = value;
    return true;
}

Bool Texture::SetWrapModeX(IEnums::TextureWrapMode mode)
{
    mWrapModeX = mode;
    return SetAddress(mAddress[0], mode);
}

Bool Texture::SetWrapModeY(IEnums::TextureWrapMode mode)
{
    mWrapModeY = mode;
    return SetAddress(mAddress[1], mode);
}

Bool Texture::SetWrapModeZ(IEnums::TextureWrapMode mode)
{
    mWrapModeZ = mode;
    return SetAddress(mAddress[2], mode);
}

Bool Texture::SetMagFilter(IEnums::TextureFilter filter)
{
    Video::Texture::mMagFilter = filter;
    if (filter != IEnums::TextureFilter::NEAREST && filter != IEnums::TextureFilter::LINEAR)
    {
        return false;
    }
    const DWORD value = filter == IEnums::TextureFilter::NEAREST ? D3DTEXF_POINT : D3DTEXF_LINEAR;
    mSamplerDirty = mSamplerDirty || value != mDxMagFilter;
    mDxMagFilter = value;
    return true;
}

Bool Texture::SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter)
{
    Video::Texture::mMinFilter = minFilter;
    Video::Texture::mMipFilter = mipFilter;
    const DWORD minBefore = mDxMinFilter;
    const DWORD mipBefore = mDxMipFilter;
    if (minFilter == IEnums::TextureFilter::NEAREST)
    {
        mDxMinFilter = D3DTEXF_POINT;
    }
    else if (minFilter == IEnums::TextureFilter::LINEAR)
    {
        mDxMinFilter = D3DTEXF_LINEAR;
    }
    if (!AreMipMapsEnabled() || mipFilter == IEnums::TextureFilter::NONE)
    {
        mDxMipFilter = D3DTEXF_NONE;
    }
    else if (mipFilter == IEnums::TextureFilter::NEAREST)
    {
        mDxMipFilter = D3DTEXF_POINT;
    }
    else if (mipFilter == IEnums::TextureFilter::LINEAR)
    {
        mDxMipFilter = D3DTEXF_LINEAR;
    }
    mSamplerDirty = mSamplerDirty || minBefore != mDxMinFilter || mipBefore != mDxMipFilter;
    return true;
}

Bool Texture::SetMaxAnisotropy(Float anisotropy)
{
    return StoreMaxAnisotropy(anisotropy,
                              mContext.mRenderer != nullptr ? mContext.mRenderer->GetMaxAnisotropy() : 1.0f);
}

Bool Texture::AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                  UInt32 face, UInt32 level)
{
    if (!IsRenderTarget())
    {
        VESK_PRINT_ERROR("Not a render target texture");
        return false;
    }
    if (IsAttached(frameBuffer, attachment, layer, face, level))
    {
        VESK_PRINT_ERROR("Already attached");
        return false;
    }
    Resume();
    ReleaseAndClear(mAttachmentSurface);
    if (mTexture == nullptr)
    {
        return false;
    }
    HRESULT result = E_FAIL;
    if (GetType() == IEnums::TextureType::CUBE)
    {
        result = static_cast<IDirect3DCubeTexture9*>(mTexture)->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(face),
                                                                                  0, &mAttachmentSurface);
    }
    else
    {
        result = static_cast<IDirect3DTexture9*>(mTexture)->GetSurfaceLevel(0, &mAttachmentSurface);
    }
    if (FAILED(result))
    {
        mAttachmentSurface = nullptr;
        return false;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    switch (attachment)
    {
    case IEnums::TextureAttachment::COLOR_BUFFER_0:
        device->SetRenderTarget(0, mAttachmentSurface);
        break;
    case IEnums::TextureAttachment::DEPTH_BUFFER_0:
    case IEnums::TextureAttachment::STENCIL_BUFFER_0:
        device->SetDepthStencilSurface(mAttachmentSurface);
        break;
    default:
        return false;
    }
    return Attach(frameBuffer, attachment, face, level);
}

Bool Texture::DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                    UInt32 face, UInt32 level)
{
    if (!IsRenderTarget())
    {
        return false;
    }
    if (IsAttached(frameBuffer, attachment, layer, face, level))
    {
        return Detach(frameBuffer, attachment, face, level);
    }
    VESK_PRINT_ERROR("Not attached");
    return false;
}
} // namespace Vesk::Video::Dx90
