#include "engine/imaging/image_encoder_jpg.h"

#include "engine/imaging/image_encoder_support.h"
#include "engine/imaging/jpeg_error_recovery.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

// The quality as libjpeg's integer, truncated. The library holds it to 1..100 itself, but a float beyond what an int
// holds (a quality from an image's description) has no integer value: it is held to 0..100 first, NaN as 0.
int QualityLevel(Float quality)
{
    return !(quality > 0.0f) ? 0 : quality >= 100.0f ? 100 : static_cast<int>(quality);
}

// One compression: everything a library error jump must find again lives in members, and the destructor releases
// the compressor and the library's output buffer.
class JpegWriter
{
public:
    JpegWriter() { mInfo.err = InitJpegErrorRecovery(mError); }
    ~JpegWriter()
    {
        if (mCreated)
        {
            jpeg_destroy_compress(&mInfo);
        }
        std::free(mBuffer);
    }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;

    Bool Write(const EncoderRows& rows, Float quality, Data& out)
    {
        const Bool grey = rows.format == PF::L8 || rows.format == PF::SL8 || rows.format == PF::Y8;
        const Bool colour = rows.format == PF::R8_G8_B8 || rows.format == PF::SR8_SG8_SB8;
        if ((!grey && !colour) || rows.sizeX == 0 || rows.sizeY == 0)
        {
            return false;
        }
        if (setjmp(mError.recovery) != 0)
        {
            return false;
        }
        jpeg_create_compress(&mInfo);
        mCreated = true;
        jpeg_mem_dest(&mInfo, &mBuffer, &mSize);
        mInfo.image_width = rows.sizeX;
        mInfo.image_height = rows.sizeY;
        mInfo.input_components = grey ? 1 : 3;
        mInfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&mInfo);
        mInfo.num_components = mInfo.input_components;
        mInfo.dct_method = JDCT_FLOAT;
        jpeg_set_quality(&mInfo, QualityLevel(quality), TRUE);
        jpeg_start_compress(&mInfo, TRUE);
        while (mInfo.next_scanline < mInfo.image_height)
        {
            JSAMPROW row =
                const_cast<UInt8*>(rows.pixels) + static_cast<UInt64>(mInfo.next_scanline) * rows.bytesPerRow;
            jpeg_write_scanlines(&mInfo, &row, 1);
        }
        jpeg_finish_compress(&mInfo);
        out.Assign(mBuffer, mBuffer != nullptr ? mSize : 0);
        return true;
    }

private:
    jpeg_compress_struct mInfo = {};
    JpegErrorRecovery mError = {};
    Bool mCreated = false;
    unsigned char* mBuffer = nullptr;
    unsigned long mSize = 0;
};
} // namespace

Bool ImageEncoderJpg::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType, Float quality,
                             PF fileFormat, const SInt32 componentMap[4]) const
{
    return EncodeRemappedRows(surface, fileFormat, componentMap,
                              [&](const EncoderRows& rows) { return JpegWriter().Write(rows, quality, out); });
}

Bool ImageEncoderJpg::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType, Float quality) const
{
    EncoderRows rows;
    return GetSurfaceRows(surface, rows) && JpegWriter().Write(rows, quality, out);
}
} // namespace Vesk::Util
