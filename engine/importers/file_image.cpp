#include "engine/importers/file_image.h"

#include "engine/base/result.h"
#include "engine/resource/decodable_image_video_stream.h"
#include "engine/resource/native_video_stream.h"
#include "engine/resource/result_codes.h"

#include <algorithm>

namespace Vesk::Resource
{
namespace
{
} // namespace

FileImage::FileImage(const FileImageFormat& format, const IObjectFactory* factory, const String& id,
                     const ConstData& data, IEnums::FileCategory category, const String& fileName)
    : Image(factory, id, data, format.fileType, category, fileName), mFormat(format)
{
}

IObject* FileImage::Create(const FileImageFormat& format, Make make, const IObjectFactory* factory,
                           IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                           const String& fileName, IEnums::FileCategory category, const ConstData& data,
                           Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type) || !format.isFile(data))
    {
        return nullptr;
    }
    Util::IImageDecoder::ImageInfo info;
    if (!format.getInfo(data, info))
    {
        result.Set(ResultCodes::kParsingError, "Failed to retrieve %s image info", format.infoName);
        return nullptr;
    }
    FileImage* image = make(factory, id, data, category, fileName);
    if (!image->TakeInfo(info))
    {
        delete image;
        result.Set(ResultCodes::kParsingError, "Failed to retrieve %s image info", format.infoName);
        return nullptr;
    }
    if (!image->ProcessParameters(attributes, result))
    {
        delete image;
        result.Set(ResultCodes::kParsingError, "Failed to process parameters for %s image '%s'.", format.parametersName,
                   fileName.Begin());
        return nullptr;
    }
    return RecodeIfNeeded(image, releaseData, result);
}

Bool FileImage::Identify(const FileImageFormat& format, const ConstData& data, IEnums::ResourceType type,
                         IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                         Bool* isSupported)
{
    if (!IsTypeCompatible(type) || !format.isFile(data))
    {
        return false;
    }
    if (resourceType != nullptr)
    {
        *resourceType = IEnums::ResourceType::IMAGE;
    }
    if (fileType != nullptr)
    {
        *fileType = format.identifyFileType;
    }
    Util::IImageDecoder::ImageInfo info;
    if (!format.getInfo(data, info))
    {
        return false;
    }
    if (isValid != nullptr)
    {
        *isValid = true;
    }
    if (isSupported != nullptr)
    {
        *isSupported = true;
    }
    return true;
}

Bool FileImage::TakeInfo(const Util::IImageDecoder::ImageInfo& info)
{
    mPixelSizeX = info.sizeX;
    mPixelSizeY = info.sizeY;
    mPixelFormat = info.pixelFormat;
    const UInt32 views = static_cast<UInt32>(info.data.GetCount());
    switch (mFormat.group)
    {
    case Group::SINGLE_DECODED:
        return true;
    case Group::MANY_DECODED:
        TakeSurfaceCounts(info);
        return mNumberOfStreams > 0 && mNumberOfMipLevels > 0;
    case Group::RAW_LEVEL_VIEWS:
    case Group::DECODED_LEVEL_VIEWS:
        if (views == 0)
        {
            return false;
        }
        mNumberOfMipLevels = 1;
        mLevelViews.Add(Array<ConstData>());
        mLevelViews[0].Add(info.data[0]);
        return true;
    case Group::RAW_STREAMS:
    {
        TakeSurfaceCounts(info);
        // Every stream needs a view per level: the product is checked in 64 bits against the views there are.
        const UInt64 needed = static_cast<UInt64>(mNumberOfStreams) * mNumberOfMipLevels;
        if (needed == 0 || needed > views)
        {
            return false;
        }
        for (UInt32 s = 0; s < mNumberOfStreams; ++s)
        {
            Array<ConstData> levels;
            for (UInt32 m = 0; m < mNumberOfMipLevels; ++m)
            {
                levels.Add(info.data[static_cast<SInt32>(m + s * mNumberOfMipLevels)]);
            }
            mLevelViews.Add(levels);
        }
        return true;
    }
    }
    return false;
}

void FileImage::TakeSurfaceCounts(const Util::IImageDecoder::ImageInfo& info)
{
    mTextureType = info.textureType;
    mNumberOfStreams = info.numberOfSurfaces;
    mNumberOfArrayLayers = info.numberOfLayers;
    mNumberOfFaces = info.numberOfFaces;
    mNumberOfMipLevels = info.numberOfMipLevels;
}

Bool FileImage::PostProcessParameters()
{
    if (!Image::PostProcessParameters())
    {
        return false;
    }
    if (mFormat.outputStreamFormat == IEnums::VideoStreamFormat::DEFAULT)
    {
        return true;
    }
    if (GetOutputStreamFormat() == IEnums::VideoStreamFormat::DEFAULT)
    {
        SetOutputStreamFormat(mFormat.outputStreamFormat);
    }
    if (GetOutputPixelFormat() == IEnums::PixelFormat::UNDEFINED)
    {
        SetOutputPixelFormat(mPixelFormat);
    }
    return AdjustOutputFormat();
}

Bool FileImage::HasStream(UInt32 stream) const
{
    return stream < mNumberOfStreams;
}

IEnums::TextureType FileImage::GetTextureType() const
{
    return mFormat.group == Group::MANY_DECODED ? mTextureType : IEnums::TextureType::FLAT;
}

IEnums::PixelFormat FileImage::GetPixelFormat(UInt32 stream) const
{
    const Bool answers =
        mFormat.group == Group::SINGLE_DECODED || mFormat.group == Group::MANY_DECODED ? HasStream(stream) : true;
    return answers ? mPixelFormat : IEnums::PixelFormat::UNDEFINED;
}

IEnums::PixelFormat FileImage::GetTargetPixelFormat(UInt32 stream) const
{
    switch (mFormat.group)
    {
    case Group::SINGLE_DECODED:
        return GetOutputPixelFormat();
    case Group::MANY_DECODED:
        return HasStream(stream) ? mPixelFormat : IEnums::PixelFormat::UNDEFINED;
    default:
        return mPixelFormat;
    }
}

IEnums::PixelFormat FileImage::GetRawPixelFormat() const
{
    return mFormat.group == Group::SINGLE_DECODED || mFormat.group == Group::MANY_DECODED
               ? IEnums::PixelFormat::UNDEFINED
               : mPixelFormat;
}

IEnums::VideoStreamFormat FileImage::GetStreamFormat(UInt32 stream) const
{
    return mFormat.group != Group::MANY_DECODED || HasStream(stream) ? mFormat.streamFormat
                                                                     : IEnums::VideoStreamFormat::DEFAULT;
}

IEnums::PixelFormat FileImage::DefaultStreamPixelFormat() const
{
    if (mFormat.group != Group::SINGLE_DECODED || mFormat.fallbackPixelFormat == IEnums::PixelFormat::UNDEFINED)
    {
        return mPixelFormat;
    }
    const IEnums::PixelFormat output = GetOutputPixelFormat();
    return output != IEnums::PixelFormat::UNDEFINED ? output : mFormat.fallbackPixelFormat;
}

IVideoStream* FileImage::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                           UInt32 divisor, IEnums::MipMapGenerationMode mode) const
{
    if (!HasStream(stream))
    {
        return nullptr;
    }
    if (pixelFormat == IEnums::PixelFormat::UNDEFINED)
    {
        pixelFormat = DefaultStreamPixelFormat();
    }
    DecodableImageVideoStream* videoStream = nullptr;
    if (mFormat.makeStream != nullptr)
    {
        sizeX = sizeX != 0 ? sizeX : GetPixelSizeX(stream);
        sizeY = sizeY != 0 ? sizeY : GetPixelSizeY(stream);
        if (divisor > 1)
        {
            sizeX = std::max(sizeX / divisor, 1u);
            sizeY = std::max(sizeY / divisor, 1u);
        }
        videoStream = mFormat.makeStream(this, stream, mData, pixelFormat, sizeX, sizeY, mode);
    }
    else
    {
        // Stored levels are handed out as they are: they cannot be scaled.
        if ((sizeX != 0 && sizeX != mPixelSizeX) || (sizeY != 0 && sizeY != mPixelSizeY))
        {
            return nullptr;
        }
        NativeVideoStream::StoredLevels stored;
        stored.data = mLevelViews[static_cast<SInt32>(stream)];
        UInt32 levelX = mPixelSizeX;
        UInt32 levelY = mPixelSizeY;
        for (SInt32 level = 0; level < stored.data.GetCount(); ++level)
        {
            stored.sizeX.Add(levelX);
            stored.sizeY.Add(levelY);
            levelX = std::max(levelX / 2, 1u);
            levelY = std::max(levelY / 2, 1u);
        }
        stored.streamFormat = IEnums::VideoStreamFormat::RAW;
        stored.encodingPixelFormat = mPixelFormat;
        stored.streamPixelFormat = mPixelFormat;
        videoStream = new NativeVideoStream(this, stream, stored, pixelFormat, mPixelSizeX, mPixelSizeY, mode);
    }
    ApplyParameters(videoStream);
    return videoStream;
}

IVideoStream* FileImage::CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const
{
    switch (mFormat.group)
    {
    case Group::SINGLE_DECODED:
        return CreateVideoStream(stream,
                                 mFormat.fallbackPixelFormat == IEnums::PixelFormat::UNDEFINED
                                     ? IEnums::PixelFormat::UNDEFINED
                                     : GetOutputPixelFormat(),
                                 0, 0, 1, mode);
    case Group::MANY_DECODED:
        return CreateVideoStream(stream, IEnums::PixelFormat::UNDEFINED, 0, 0, 1, mode);
    default:
        return CreateVideoStream(stream, mPixelFormat, mPixelSizeX, mPixelSizeY, 1, mode);
    }
}
} // namespace Vesk::Resource
