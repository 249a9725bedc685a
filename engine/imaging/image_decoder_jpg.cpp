#include "engine/imaging/image_decoder_jpg.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/jpeg_error_recovery.h"
#include "engine/imaging/video_surface.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

// One decode of one JPEG. Every member function that calls libjpeg sets the recovery point first; only members
// carry state across a jump, and the destructor releases the decompressor.
class JpegReader
{
public:
    JpegReader() { mInfo.err = InitJpegErrorRecovery(mError); }
    ~JpegReader()
    {
        if (mCreated)
        {
            jpeg_destroy_decompress(&mInfo);
        }
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    Bool ReadHeader(const ConstData& data)
    {
        if (setjmp(mError.recovery) != 0)
        {
            return false;
        }
        jpeg_create_decompress(&mInfo);
        mCreated = true;
        // The library takes the size as an unsigned long; a size beyond 32 bits counts as none.
        const unsigned long size =
            data.GetByteSize() <= UINT32_MAX ? static_cast<unsigned long>(data.GetByteSize()) : 0;
        jpeg_mem_src(&mInfo, data.GetData(), size);
        return jpeg_read_header(&mInfo, TRUE) == JPEG_HEADER_OK;
    }

    // Starts decompressing; the native format is L8 or R8_G8_B8 by the output component count.
    Bool Start(const ConstData& data)
    {
        if (!ReadHeader(data))
        {
            return false;
        }
        if (setjmp(mError.recovery) != 0)
        {
            return false;
        }
        const UInt64 outputBytes = static_cast<UInt64>(mInfo.image_width) * mInfo.image_height * 3;
        if (!IsPlausibleDecodeSize(outputBytes, data.GetByteSize()))
        {
            return false;
        }
        jpeg_start_decompress(&mInfo);
        if (mInfo.output_components == 1)
        {
            mFormat = PF::L8;
        }
        else if (mInfo.output_components == 3)
        {
            mFormat = PF::R8_G8_B8;
        }
        return mFormat != PF::UNDEFINED;
    }

    UInt32 GetSizeX() const { return mInfo.output_width; }
    UInt32 GetSizeY() const { return mInfo.output_height; }
    PF GetFormat() const { return mFormat; }

    // Decodes every scanline into the surface rows, straight or (with `inverse`) through a scratch row mapped
    // component by component.
    Bool ReadInto(VideoSurface& surface, const SInt32* inverse)
    {
        const MutableData& pixels = surface.GetMutablePixels();
        const UInt64 pitch = surface.GetBytesPerRow();
        const UInt64 fileRow = static_cast<UInt64>(mInfo.output_width) * mInfo.output_components;
        const UInt64 surfaceRow = IEnums::GetPixelFormatRowByteSize(surface.GetPixelFormat(), GetSizeX());
        const UInt64 neededRow = inverse == nullptr ? fileRow : surfaceRow;
        if (GetSizeY() == 0 || pixels.GetByteSize() < (GetSizeY() - 1) * pitch + neededRow)
        {
            return false;
        }
        if (inverse != nullptr)
        {
            mScratch.assign(fileRow, 0);
        }
        if (setjmp(mError.recovery) != 0)
        {
            return false;
        }
        const UInt32 fileComponents = static_cast<UInt32>(mInfo.output_components);
        const UInt32 surfaceComponents = IEnums::GetPixelFormatComponentCount(surface.GetPixelFormat());
        while (mInfo.output_scanline < mInfo.output_height)
        {
            UInt8* target = pixels.GetData() + mInfo.output_scanline * pitch;
            JSAMPROW row = inverse == nullptr ? target : mScratch.data();
            if (jpeg_read_scanlines(&mInfo, &row, 1) != 1)
            {
                return false;
            }
            if (inverse != nullptr)
            {
                MapFileRow<UInt8>(mScratch.data(), fileComponents, target, surfaceComponents, inverse, GetSizeX(), 255);
            }
        }
        jpeg_finish_decompress(&mInfo);
        return true;
    }

private:
    jpeg_decompress_struct mInfo = {};
    JpegErrorRecovery mError = {};
    Bool mCreated = false;
    PF mFormat = PF::UNDEFINED;
    std::vector<UInt8> mScratch;
};
} // namespace

Bool ImageDecoderJpg::IsValid(const ConstData& data) const
{
    JpegReader reader;
    return reader.ReadHeader(data);
}

Bool ImageDecoderJpg::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    JpegReader reader;
    if (!reader.Start(data))
    {
        return false;
    }
    FillSingleImageInfo(info, IEnums::ImageFormat::JPG, reader.GetFormat(), reader.GetSizeX(), reader.GetSizeY(),
                        reader.GetFormat() == PF::L8 ? 8 : 24, IMAGE_INFO_COMPRESSED, data);
    return true;
}

IVideoSurface* ImageDecoderJpg::Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    return DecodeWholeFileInfo(*this, IEnums::ImageFormat::JPG, info, flags, pixelFormat);
}

IVideoSurface* ImageDecoderJpg::Decode(const ConstData& data, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    const Bool convert = (flags & DECODE_FLAG_CONVERT_PIXEL_FORMAT) != 0;
    const Bool usePixelFormat = (flags & DECODE_FLAG_USE_PIXEL_FORMAT) != 0;
    if ((convert || usePixelFormat) && pixelFormat == PF::UNDEFINED)
    {
        return nullptr;
    }
    JpegReader reader;
    if (!reader.Start(data))
    {
        return nullptr;
    }
    if (!convert)
    {
        const PF requested = usePixelFormat ? pixelFormat : PF::UNDEFINED;
        PF produced = reader.GetFormat();
        IVideoSurface* made = CreateDecoderSurface(reader.GetSizeX(), reader.GetSizeY(), requested, produced);
        std::unique_ptr<VideoSurface> surface(static_cast<VideoSurface*>(made));
        if (requested != PF::UNDEFINED && produced != requested)
        {
            return nullptr;
        }
        return reader.ReadInto(*surface, nullptr) ? surface.release() : nullptr;
    }
    PF fileFormat = PF::UNDEFINED;
    SInt32 inverse[4];
    Bool identity = false;
    if (!GetDecodeComponentMap(&GetJpgCompatiblePixelFormat, pixelFormat, fileFormat, inverse, identity) ||
        fileFormat != reader.GetFormat())
    {
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(pixelFormat, reader.GetSizeX(), reader.GetSizeY()));
    return reader.ReadInto(*surface, identity ? nullptr : inverse) ? surface.release() : nullptr;
}
} // namespace Vesk::Util
