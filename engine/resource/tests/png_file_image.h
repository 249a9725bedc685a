// A PNG image kind for the tests of recoding, the native form and the decoding streams, until the file-format image
// kinds exist: one stream of one level whose bytes are a PNG file, read through the engine's PNG decoder, and a
// creator that ends like every image creator (parameters, then RecodeIfNeeded).
#pragma once

#include "engine/base/result.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/resource/image.h"
#include "engine/resource/image_video_streams.h"

namespace Vesk::Resource
{
class PngFileImage : public Image
{
public:
    PngFileImage(const IObjectFactory* factory, const String& id, const ConstData& data, const String& fileName)
        : Image(factory, id, data, IEnums::FileType::PNG, IEnums::FileCategory::DEFAULT, fileName)
    {
        Util::ImageInfo info;
        if (Util::GetPngFileInfo(data, info))
        {
            mPixelSizeX = info.sizeX;
            mPixelSizeY = info.sizeY;
            mFormat = info.pixelFormat;
        }
    }

    static const ObjectClassInfo& GetStaticClassInfo()
    {
        static const ObjectClassInfo info("PngFileImage", &Create, &Image::GetStaticClassInfo(), nullptr, nullptr,
                                          nullptr);
        return info;
    }
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    UInt32 GetPixelSizeX(UInt32 stream) const override { return stream == 0 ? mPixelSizeX : 0; }
    UInt32 GetPixelSizeY(UInt32 stream) const override { return stream == 0 ? mPixelSizeY : 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return mFormat; }
    IEnums::PixelFormat GetTargetPixelFormat(UInt32) const override { return mFormat; }
    IEnums::PixelFormat GetRawPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32) const override { return IEnums::VideoStreamFormat::PNG; }
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) const override
    {
        if (stream != 0 || divisor != 1)
        {
            return nullptr;
        }
        auto* videoStream =
            new PngVideoStream(this, 0, mData, pixelFormat != IEnums::PixelFormat::UNDEFINED ? pixelFormat : mFormat,
                               sizeX != 0 ? sizeX : mPixelSizeX, sizeY != 0 ? sizeY : mPixelSizeY, mode);
        ApplyParameters(videoStream);
        return videoStream;
    }
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override
    {
        return CreateVideoStream(stream, mFormat, 0, 0, 1, mode);
    }

private:
    static IObject* Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory, const ConstData& data, Bool& dataReleasable, Result& result)
    {
        dataReleasable = true;
        if (!IsTypeCompatible(type) || !Util::IsPngFile(data))
        {
            return nullptr;
        }
        PngFileImage* image = new PngFileImage(factory, id, data, fileName);
        if (!image->ProcessParameters(attributes, result))
        {
            delete image;
            return nullptr;
        }
        return RecodeIfNeeded(image, dataReleasable, result);
    }

    IEnums::PixelFormat mFormat = IEnums::PixelFormat::UNDEFINED;
};
} // namespace Vesk::Resource
