#include "engine/video/d3d11/dx111_texture.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/imaging/video_stream.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d11/dx111_state.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

namespace Vesk::Video::Dx111
{
namespace
{
using PF = IEnums::PixelFormat;
using Filter = IEnums::TextureFilter;
using Mode = IEnums::MipMapGenerationMode;

D3D11_TEXTURE_ADDRESS_MODE ToAddress(IEnums::TextureWrapMode mode)
{
    switch (mode)
    {
    case IEnums::TextureWrapMode::CLAMP_TO_EDGE:
        return D3D11_TEXTURE_ADDRESS_CLAMP;
    case IEnums::TextureWrapMode::MIRRORED_REPEAT:
        return D3D11_TEXTURE_ADDRESS_MIRROR;
    default:
        return D3D11_TEXTURE_ADDRESS_WRAP;
    }
}

// A stream in the converted format, of the texture's size, with one level or the whole chain; the caller owns it.
// Null when the stream cannot give it or its pixels cannot be read.
std::unique_ptr<IVideoStream> MakeCompatible(const IVideoStream& stream, PF converted, UInt32 width, UInt32 height,
                                             Bool chain)
{
    std::unique_ptr<IVideoStream> compatible(stream.Clone(converted, width, height, chain ? Mode::FAST : Mode::NONE));
    if (compatible == nullptr || !compatible->CreateDecodedData())
    {
        return nullptr;
    }
    return compatible;
}

// The level's pixels when they hold every row at the level's row size; null otherwise.
const UInt8* LevelPixels(const IVideoStream& stream, UInt32 level)
{
    const ConstData& pixels = stream.GetPixels(level, 0);
    const UInt64 needed = static_cast<UInt64>(stream.GetMipRowSize(level)) * stream.GetMipSizeY(level);
    if (pixels.GetData() == nullptr || pixels.GetByteSize() < needed ||
        stream.GetMipRowSize(level) < stream.GetMipSizeX(level) * stream.GetBytesPerPixel())
    {
        return nullptr;
    }
    return pixels.GetData();
}
} // namespace

Bool ToDxFormat(PF format, PF& converted, DXGI_FORMAT& dxFormat)
{
    converted = format;
    switch (format)
    {
    case PF::L8:
        dxFormat = DXGI_FORMAT_R8_UNORM;
        return true;
    case PF::A8:
        dxFormat = DXGI_FORMAT_A8_UNORM;
        return true;
    case PF::L8_A8:
    case PF::R8_G8_B8:
    case PF::R5_G6_B5:
    case PF::R8_G8_B8_A8:
    case PF::R5_G5_B5_A1:
    case PF::R4_G4_B4_A4:
        converted = PF::R8_G8_B8_A8;
        dxFormat = DXGI_FORMAT_R8G8B8A8_UNORM;
        return true;
    case PF::B8_G8_R8_A8:
        dxFormat = DXGI_FORMAT_B8G8R8A8_UNORM;
        return true;
    case PF::SR8_SG8_SB8:
    case PF::SR8_SG8_SB8_A8:
        converted = PF::SR8_SG8_SB8_A8;
        dxFormat = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
        return true;
    case PF::LF16:
    case PF::RF16:
        dxFormat = DXGI_FORMAT_R16_FLOAT;
        return true;
    case PF::RF16_GF16:
        dxFormat = DXGI_FORMAT_R16G16_FLOAT;
        return true;
    case PF::RF16_GF16_BF16:
    case PF::RF16_GF16_BF16_AF16:
        converted = PF::RF16_GF16_BF16_AF16;
        dxFormat = DXGI_FORMAT_R16G16B16A16_FLOAT;
        return true;
    case PF::LF32:
    case PF::RF32:
        dxFormat = DXGI_FORMAT_R32_FLOAT;
        return true;
    case PF::RF32_GF32:
        dxFormat = DXGI_FORMAT_R32G32_FLOAT;
        return true;
    case PF::RF32_GF32_BF32:
    case PF::RF32_GF32_BF32_AF32:
        converted = PF::RF32_GF32_BF32_AF32;
        dxFormat = DXGI_FORMAT_R32G32B32A32_FLOAT;
        return true;
    default:
        converted = PF::UNDEFINED;
        dxFormat = DXGI_FORMAT_UNKNOWN;
        return false;
    }
}

D3D11_SAMPLER_DESC MakeSamplerDesc(Filter minFilter, Filter magFilter, Filter mipFilter,
                                   const IEnums::TextureWrapMode wrap[3], Float maxAnisotropy)
{
    D3D11_SAMPLER_DESC desc{};
    if (maxAnisotropy > 1.0f)
    {
        desc.Filter = D3D11_FILTER_ANISOTROPIC;
    }
    else
    {
        desc.Filter = static_cast<D3D11_FILTER>((minFilter == Filter::LINEAR ? 0x10u : 0u) |
                                                (magFilter == Filter::LINEAR ? 0x4u : 0u) |
                                                (mipFilter == Filter::LINEAR ? 0x1u : 0u));
    }
    desc.AddressU = ToAddress(wrap[0]);
    desc.AddressV = ToAddress(wrap[1]);
    desc.AddressW = ToAddress(wrap[2]);
    desc.MipLODBias = 0.0f;
    desc.MaxAnisotropy = static_cast<UINT>(maxAnisotropy);
    desc.ComparisonFunc = D3D11_COMPARISON_NEVER;
    desc.MinLOD = 0.0f;
    desc.MaxLOD = FLT_MAX;
    return desc;
}

Texture::Texture(IRenderer* renderer) : LayeredTexture(renderer), mContext(renderer) {}

Texture::~Texture()
{
    DestroyDxTexture();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, Texture, Video::Texture)

Bool Texture::InitDxTexture()
{
    if (!AreLayersDefined())
    {
        return true;
    }
    const UInt32 count = GetNumberOfLayers();
    const Layer& first = mLayers[0];
    const Bool withStreams = first.mStream != nullptr;
    UInt32 levels = 1;
    if (withStreams)
    {
        if (IsRenderTarget())
        {
            VESK_PRINT_ERROR("Cannot initialize render target from resource surface");
            return false;
        }
        levels = AreMipMapsEnabled() ? first.mStream->GetNumberOfMipLevels() : 1;
        for (UInt32 i = 1; i < count; ++i)
        {
            if (mLayers[i].mStream == nullptr)
            {
                VESK_PRINT_ERROR("Missing stream %d.", static_cast<int>(i));
                return false;
            }
        }
    }
    else
    {
        if (AreMipMapsEnabled())
        {
            VESK_PRINT_ERROR("Mip-mapping not supported without actual stream.");
            return false;
        }
        for (UInt32 i = 1; i < count; ++i)
        {
            if (mLayers[i].mStream != nullptr)
            {
                VESK_PRINT_ERROR("Cannot use stream %d.", static_cast<int>(i));
                return false;
            }
        }
    }
    if (!ToDxFormat(first.mFormat, mConvertedFormat, mDxFormat))
    {
        VESK_PRINT_ERROR("Unsupported pixel format %d.", static_cast<int>(first.mFormat));
        return false;
    }
    const Bool flat = GetType() == IEnums::TextureType::FLAT;
    D3D11_TEXTURE2D_DESC desc{};
    desc.Width = first.mWidth;
    desc.Height = first.mHeight;
    desc.MipLevels = levels;
    desc.ArraySize = count;
    desc.Format = mDxFormat;
    desc.SampleDesc = {1, 0};
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE | (IsRenderTarget() ? static_cast<UINT>(D3D11_BIND_RENDER_TARGET) : 0u);
    desc.MiscFlags = flat ? 0u : static_cast<UINT>(D3D11_RESOURCE_MISC_TEXTURECUBE);
    D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc{};
    viewDesc.Format = mDxFormat;
    viewDesc.ViewDimension = flat ? D3D11_SRV_DIMENSION_TEXTURE2D : D3D11_SRV_DIMENSION_TEXTURECUBE;
    viewDesc.Texture2D.MostDetailedMip = 0;
    viewDesc.Texture2D.MipLevels = levels;

    // Every layer's stream converted to the texture's format and size; the entries point into them until the
    // creation on the render thread has returned.
    std::vector<std::unique_ptr<IVideoStream>> compatibles;
    std::vector<D3D11_SUBRESOURCE_DATA> entries;
    for (UInt32 i = 0; withStreams && i < count; ++i)
    {
        std::unique_ptr<IVideoStream> compatible =
            MakeCompatible(*mLayers[i].mStream, mConvertedFormat, first.mWidth, first.mHeight, levels > 1);
        for (UInt32 level = 0; compatible != nullptr && level < levels; ++level)
        {
            const UInt8* pixels =
                level < compatible->GetNumberOfMipLevels() ? LevelPixels(*compatible, level) : nullptr;
            if (pixels == nullptr)
            {
                compatible.reset();
                break;
            }
            entries.push_back({pixels, compatible->GetMipRowSize(level), 0});
        }
        if (compatible == nullptr)
        {
            VESK_PRINT_ERROR("Failed to create init data for stream %d", static_cast<int>(i));
            return false;
        }
        compatibles.push_back(std::move(compatible));
    }
    mLevels = levels;
    const D3D11_SUBRESOURCE_DATA* initialData = entries.empty() ? nullptr : entries.data();
    const Bool created = InvokeOnRenderThread(
        new Util::MethodCall3<Texture, const D3D11_TEXTURE2D_DESC*, const D3D11_SHADER_RESOURCE_VIEW_DESC*,
                              const D3D11_SUBRESOURCE_DATA*>(this, &Texture::CreateDxTexture, &desc, &viewDesc,
                                                             initialData),
        false);
    for (const std::unique_ptr<IVideoStream>& compatible : compatibles)
    {
        compatible->DestroyDecodedData();
    }
    if (!created)
    {
        return false;
    }
    // A texture made from streams holds their pixels; one made without holds none, so its staging pixels (which a
    // suspension keeps) wait for the next upload.
    for (UInt32 i = 0; i < count; ++i)
    {
        mLayers[i].mUploadPending = withStreams ? false : mLayers[i].mStaging != nullptr;
    }
    mCreated = true;
    return true;
}

Bool Texture::ResumeSelf()
{
    if (!InitDxTexture())
    {
        return false;
    }
    return !mCreated || !IsUploadPending() ||
           InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::UploadPendingLayers), false);
}

Bool Texture::CreateDxTexture(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SHADER_RESOURCE_VIEW_DESC* viewDesc,
                              const D3D11_SUBRESOURCE_DATA* initialData)
{
    ID3D11Device* device = mContext.mDevice;
    DestroyDxTexture();
    if (device == nullptr || FAILED(device->CreateTexture2D(desc, initialData, &mTexture)))
    {
        mTexture = nullptr;
        VESK_PRINT_ERROR("Failed to create texture.");
        return false;
    }
    if (mTexture == nullptr)
    {
        VESK_PRINT_ERROR("created texture is null.");
        return false;
    }
    if (FAILED(device->CreateShaderResourceView(mTexture, viewDesc, &mResourceView)))
    {
        mResourceView = nullptr;
        VESK_PRINT_ERROR("Failed to create resource view.");
        return false;
    }
    if (IsRenderTarget() && IEnums::IsPixelFormatColor(mLayers[0].mFormat))
    {
        D3D11_RENDER_TARGET_VIEW_DESC targetDesc{};
        targetDesc.Format = desc->Format;
        targetDesc.ViewDimension = D3D11_RTV_DIMENSION_TEXTURE2D;
        targetDesc.Texture2D.MipSlice = 0;
        if (FAILED(device->CreateRenderTargetView(mTexture, &targetDesc, &mRenderTargetView)))
        {
            mRenderTargetView = nullptr;
            VESK_PRINT_ERROR("Failed to create render target view.");
            return false;
        }
    }
    return CreateSamplerState();
}

Bool Texture::CreateSamplerState()
{
    ReleaseAndClear(mSamplerState);
    const IEnums::TextureWrapMode wrap[3] = {mWrapModeX, mWrapModeY, mWrapModeZ};
    const D3D11_SAMPLER_DESC desc = MakeSamplerDesc(mMinFilter, mMagFilter, mMipFilter, wrap, mMaxAnisotropy);
    if (mContext.mDevice == nullptr || FAILED(mContext.mDevice->CreateSamplerState(&desc, &mSamplerState)))
    {
        mSamplerState = nullptr;
        VESK_PRINT_ERROR("Failed to create sampler state.");
        return false;
    }
    mSamplerDirty = false;
    return true;
}

Bool Texture::DeInitDxTexture()
{
    if (mCreated && InvokeOnRenderThread(new Util::MethodCall0<Texture>(this, &Texture::DestroyDxTexture), false))
    {
        mCreated = false;
    }
    return true;
}

Bool Texture::DestroyDxTexture()
{
    // Whatever was created is released, also what a creation that failed half-way left.
    DetachAll();
    State* state = mContext.mState;
    if (state != nullptr && mRenderTargetView != nullptr && state->mCurrentRenderTargetView == mRenderTargetView)
    {
        state->mCurrentRenderTargetView = nullptr;
    }
    for (UInt32 unit = 0; state != nullptr && unit < State::kMaxTextureUnits; ++unit)
    {
        if (state->mCurrentTextures[unit] == this)
        {
            state->mCurrentTextures[unit] = nullptr;
        }
    }
    ReleaseAndClear(mRenderTargetView);
    ReleaseAndClear(mDepthStencilView);
    ReleaseAndClear(mSamplerState);
    ReleaseAndClear(mResourceView);
    ReleaseAndClear(mTexture);
    mCreated = false;
    return true;
}

Bool Texture::UploadStream(UInt32 layer)
{
    IVideoStream& stream = *mLayers[layer].mStream;
    PF converted = PF::UNDEFINED;
    DXGI_FORMAT dxFormat = DXGI_FORMAT_UNKNOWN;
    if (!ToDxFormat(stream.GetPixelFormat(), converted, dxFormat))
    {
        VESK_PRINT_ERROR("Unsupported pixel format %d.", static_cast<int>(stream.GetPixelFormat()));
        return false;
    }
    // The texture's own format and size: a stream that changed since the creation is converted to what it holds.
    std::unique_ptr<IVideoStream> compatible =
        MakeCompatible(stream, mConvertedFormat, mLayers[0].mWidth, mLayers[0].mHeight, mLevels > 1);
    if (compatible == nullptr || compatible->GetNumberOfMipLevels() < mLevels)
    {
        VESK_PRINT_ERROR("Failed to create decoded stream data");
        return false;
    }
    Bool uploaded = true;
    for (UInt32 level = 0; level < mLevels && uploaded; ++level)
    {
        const UInt8* pixels = LevelPixels(*compatible, level);
        const UInt32 rowPitch = compatible->GetMipRowSize(level);
        uploaded = pixels != nullptr;
        if (uploaded)
        {
            // Subresources count mip levels first, then slices, with the texture's level count.
            mContext.mDeviceContext->UpdateSubresource(mTexture, level + layer * mLevels, nullptr, pixels, rowPitch,
                                                       rowPitch * compatible->GetMipSizeY(level));
        }
    }
    if (!compatible->DestroyDecodedData())
    {
        VESK_PRINT_ERROR("Failed to destroy decoded stream data");
        return false;
    }
    return uploaded;
}

Bool Texture::UploadStaging(UInt32 layer)
{
    const Layer& record = mLayers[layer];
    const UInt32 rowBytes = record.mWidth * IEnums::GetPixelFormatByteSize(record.mFormat);
    if (record.mFormat == mConvertedFormat && record.mWidth == mLayers[0].mWidth &&
        record.mHeight == mLayers[0].mHeight)
    {
        mContext.mDeviceContext->UpdateSubresource(mTexture, layer * mLevels, nullptr, record.mStaging.get(), rowBytes,
                                                   rowBytes * record.mHeight);
        return true;
    }
    // Pixels the texture does not hold as they are go through a stream of their format, converted as streams are.
    Util::VideoStream source(record.mFormat, record.mWidth, record.mHeight, Mode::NONE);
    if (!source.CreateDecodedData())
    {
        return false;
    }
    const MutableData& pixels = source.GetMutablePixels(0, 0);
    const UInt32 sourcePitch = source.GetMipRowSize(0);
    if (pixels.GetData() == nullptr || sourcePitch < rowBytes ||
        pixels.GetByteSize() < static_cast<UInt64>(sourcePitch) * record.mHeight)
    {
        return false;
    }
    for (UInt32 row = 0; row < record.mHeight; ++row)
    {
        std::memcpy(const_cast<UInt8*>(pixels.GetData()) + static_cast<size_t>(row) * sourcePitch,
                    record.mStaging.get() + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    std::unique_ptr<IVideoStream> compatible =
        MakeCompatible(source, mConvertedFormat, mLayers[0].mWidth, mLayers[0].mHeight, false);
    const UInt8* converted = compatible != nullptr ? LevelPixels(*compatible, 0) : nullptr;
    if (converted == nullptr)
    {
        return false;
    }
    const UInt32 pitch = compatible->GetMipRowSize(0);
    mContext.mDeviceContext->UpdateSubresource(mTexture, layer * mLevels, nullptr, converted, pitch,
                                               pitch * compatible->GetMipSizeY(0));
    return compatible->DestroyDecodedData();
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
        Layer& layer = mLayers[i];
        if (!layer.mUploadPending)
        {
            continue;
        }
        if (layer.mStream != nullptr && !UploadStream(i))
        {
            return false;
        }
        if (layer.mStream == nullptr && layer.mStaging != nullptr && !UploadStaging(i))
        {
            return false;
        }
        layer.mUploadPending = false;
    }
    return true;
}

Bool Texture::Enable(UInt32 unit)
{
    if (!Resume())
    {
        return false;
    }
    if (mTexture == nullptr || unit >= State::kMaxTextureUnits)
    {
        return Disable(unit);
    }
    // A sampler made again is bound in this same call, so the unit always samples with the current settings.
    const Bool samplerRemade = mSamplerDirty;
    if (samplerRemade && !CreateSamplerState())
    {
        return false;
    }
    State& state = *mContext.mState;
    ID3D11DeviceContext* context = mContext.mDeviceContext;
    if (state.mCurrentTextures[unit] != this)
    {
        context->PSSetShaderResources(unit, 1, &mResourceView);
        context->PSSetSamplers(unit, 1, &mSamplerState);
        state.mCurrentTextures[unit] = this;
    }
    else if (samplerRemade)
    {
        context->PSSetSamplers(unit, 1, &mSamplerState);
    }
    return true;
}

Bool Texture::Disable(UInt32 unit)
{
    State* state = mContext.mState;
    if (state != nullptr && unit < State::kMaxTextureUnits)
    {
        state->mCurrentTextures[unit] = nullptr;
    }
    return true;
}

Bool Texture::SetWrapMode(UInt32 axis, IEnums::TextureWrapMode mode)
{
    IEnums::TextureWrapMode* modes[3] = {&mWrapModeX, &mWrapModeY, &mWrapModeZ};
    mSamplerDirty = mSamplerDirty || *modes[axis] != mode;
    *modes[axis] = mode;
    return true;
}

Bool Texture::SetWrapModeX(IEnums::TextureWrapMode mode)
{
    return SetWrapMode(0, mode);
}

Bool Texture::SetWrapModeY(IEnums::TextureWrapMode mode)
{
    return SetWrapMode(1, mode);
}

Bool Texture::SetWrapModeZ(IEnums::TextureWrapMode mode)
{
    return SetWrapMode(2, mode);
}

Bool Texture::SetMagFilter(Filter filter)
{
    mSamplerDirty = mSamplerDirty || mMagFilter != filter;
    mMagFilter = filter;
    return true;
}

Bool Texture::SetMinFilter(Filter minFilter, Filter mipFilter)
{
    mSamplerDirty = mSamplerDirty || mMinFilter != minFilter || mMipFilter != mipFilter;
    mMinFilter = minFilter;
    mMipFilter = mipFilter;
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
    State& state = *mContext.mState;
    switch (attachment)
    {
    case IEnums::TextureAttachment::COLOR_BUFFER_0:
        if (mRenderTargetView == nullptr)
        {
            return false;
        }
        state.mCurrentRenderTargetView = mRenderTargetView;
        break;
    case IEnums::TextureAttachment::DEPTH_BUFFER_0:
    case IEnums::TextureAttachment::STENCIL_BUFFER_0:
        if (mDepthStencilView == nullptr)
        {
            return false;
        }
        state.mCurrentDepthStencilView = mDepthStencilView;
        break;
    default:
        return false;
    }
    return Attach(frameBuffer, attachment, face, level);
}

Bool Texture::DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                    UInt32 face, UInt32 level)
{
    if (IsAttached(frameBuffer, attachment, layer, face, level))
    {
        return Detach(frameBuffer, attachment, face, level);
    }
    VESK_PRINT_ERROR("Not attached");
    return false;
}
} // namespace Vesk::Video::Dx111
