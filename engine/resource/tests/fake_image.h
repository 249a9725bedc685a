// An image kind for tests of what the image base does: every stream alike, given at construction, and a native
// form that answers as the test asks.
#pragma once

#include "engine/resource/image.h"

namespace Vesk::Resource
{
inline const char kSource[] = "source bytes";

class FakeImage : public Image
{
public:
    FakeImage(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, UInt32 levels, UInt32 streams = 1)
        : Image(nullptr, String("fake"), ConstData(kSource, sizeof(kSource)), IEnums::FileType::PNG,
                IEnums::FileCategory::DEFAULT, String("fake.png")),
          mFormat(format)
    {
        mNumberOfStreams = streams;
        mNumberOfMipLevels = levels;
        mPixelSizeX = sizeX;
        mPixelSizeY = sizeY;
    }

    UInt32 GetPixelSizeX(UInt32 stream) const override { return stream < mNumberOfStreams ? mPixelSizeX : 0; }
    UInt32 GetPixelSizeY(UInt32 stream) const override { return stream < mNumberOfStreams ? mPixelSizeY : 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32 stream) const override
    {
        return stream < mNumberOfStreams ? mFormat : IEnums::PixelFormat::UNDEFINED;
    }
    IEnums::PixelFormat GetTargetPixelFormat(UInt32 stream) const override { return GetPixelFormat(stream); }
    IEnums::PixelFormat GetRawPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32) const override { return IEnums::VideoStreamFormat::PNG; }
    IVideoStream* CreateVideoStream(UInt32, IEnums::PixelFormat, UInt32, UInt32, UInt32,
                                    IEnums::MipMapGenerationMode) const override
    {
        return nullptr;
    }
    IVideoStream* CreateVideoStream(UInt32, IEnums::MipMapGenerationMode) const override { return nullptr; }
    // Counts the native-form requests and writes a marker when asked to succeed.
    Bool CreateBinary(Data& out, IEnums::VideoStreamFormat, IEnums::PixelFormat, UInt32, UInt32) const override
    {
        ++nativeRequests;
        if (nativeSucceeds)
        {
            out.Assign("native", 6);
        }
        return nativeSucceeds;
    }
    using Image::CreateBinary;

    mutable int nativeRequests = 0;
    Bool nativeSucceeds = false;

private:
    IEnums::PixelFormat mFormat;
};

} // namespace Vesk::Resource
