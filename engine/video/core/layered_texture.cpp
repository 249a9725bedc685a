#include "engine/video/core/layered_texture.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_video_stream.h"

#include <algorithm>
#include <new>

namespace Vesk::Video
{
UInt32 LayeredTexture::GetNumberOfLayers() const
{
    return GetType() == IEnums::TextureType::FLAT ? 1 : kMaxLayers;
}

Bool LayeredTexture::AreLayersDefined() const
{
    const UInt32 count = GetNumberOfLayers();
    for (UInt32 i = 0; i < count; ++i)
    {
        if (!mLayers[i].mDefined)
        {
            return false;
        }
    }
    return true;
}

Bool LayeredTexture::StoreMaxAnisotropy(Float anisotropy, Float limit)
{
    const Float value = std::min(limit, std::max(1.0f, anisotropy));
    mSamplerDirty = mSamplerDirty || value != mMaxAnisotropy;
    mMaxAnisotropy = value;
    return true;
}

Bool LayeredTexture::SetVideoStream(UInt32 index, IVideoStream* stream)
{
    if (index >= kMaxLayers)
    {
        return false;
    }
    Layer& layer = mLayers[index];
    layer = Layer();
    if (stream != nullptr)
    {
        layer.mStream = stream;
        layer.mWidth = stream->GetMipSizeX(0);
        layer.mHeight = stream->GetMipSizeY(0);
        layer.mFormat = stream->GetPixelFormat();
        layer.mDefined = true;
    }
    return true;
}

Bool LayeredTexture::SetTargetFormat(UInt32 index, UInt32 width, UInt32 height, IEnums::PixelFormat format,
                                     Bool withStaging)
{
    if (index >= kMaxLayers)
    {
        return false;
    }
    Layer& layer = mLayers[index];
    layer = Layer();
    if (format == IEnums::PixelFormat::UNDEFINED)
    {
        return true;
    }
    layer.mWidth = width;
    layer.mHeight = height;
    layer.mFormat = format;
    if (withStaging)
    {
        const UInt64 bytes = static_cast<UInt64>(width) * IEnums::GetPixelFormatByteSize(format) * height;
        layer.mStaging.reset(new (std::nothrow) UInt8[bytes]());
        if (layer.mStaging == nullptr)
        {
            return false;
        }
        layer.mUploadPending = true;
    }
    layer.mDefined = true;
    return true;
}

Bool LayeredTexture::InvalidateTarget(UInt32 index)
{
    if (index >= kMaxLayers)
    {
        return false;
    }
    mLayers[index].mUploadPending = true;
    return true;
}

Bool LayeredTexture::IsUploadPending() const
{
    const UInt32 count = GetNumberOfLayers();
    for (UInt32 i = 0; i < count; ++i)
    {
        if (mLayers[i].mUploadPending)
        {
            return true;
        }
    }
    return false;
}

IVideoStream* LayeredTexture::GetVideoStream(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mStream : nullptr;
}

void* LayeredTexture::GetStagingPixels(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mStaging.get() : nullptr;
}

UInt32 LayeredTexture::GetSizeX(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mWidth : 0;
}

UInt32 LayeredTexture::GetSizeY(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mHeight : 0;
}

UInt32 LayeredTexture::GetBytesPerRow(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mWidth * IEnums::GetPixelFormatByteSize(mLayers[layer].mFormat) : 0;
}

IEnums::PixelFormat LayeredTexture::GetPixelFormat(UInt32 layer) const
{
    return layer < kMaxLayers ? mLayers[layer].mFormat : IEnums::PixelFormat::UNDEFINED;
}
} // namespace Vesk::Video
