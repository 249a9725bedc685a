#include "engine/imaging/image_encoder_png.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/buffered_data.h"
#include "engine/imaging/image_encoder_support.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt64 kInitialCapacity = 4096;
constexpr UInt64 kGranularity = 4 * 1024 * 1024;

struct PngLayout
{
    int colorType;
    int bitDepth;
};

Bool GetLayout(PF format, PngLayout& layout)
{
    switch (format)
    {
    case PF::L8:
    case PF::SL8:
    case PF::Y8:
        layout = {PNG_COLOR_TYPE_GRAY, 8};
        return true;
    case PF::L8_A8:
    case PF::SL8_A8:
        layout = {PNG_COLOR_TYPE_GRAY_ALPHA, 8};
        return true;
    case PF::R8_G8_B8:
    case PF::SR8_SG8_SB8:
        layout = {PNG_COLOR_TYPE_RGB, 8};
        return true;
    case PF::R8_G8_B8_A8:
    case PF::SR8_SG8_SB8_A8:
        layout = {PNG_COLOR_TYPE_RGB_ALPHA, 8};
        return true;
    case PF::LF32:
        layout = {PNG_COLOR_TYPE_GRAY, 16};
        return true;
    case PF::LF32_AF32:
        layout = {PNG_COLOR_TYPE_GRAY_ALPHA, 16};
        return true;
    case PF::RF32_GF32_BF32:
        layout = {PNG_COLOR_TYPE_RGB, 16};
        return true;
    case PF::RF32_GF32_BF32_AF32:
        layout = {PNG_COLOR_TYPE_RGB_ALPHA, 16};
        return true;
    default:
        return false;
    }
}

[[noreturn]] void OnPngWriteError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void OnPngWriteWarning(png_structp, png_const_charp) {}

void WritePngBytes(png_structp png, png_bytep bytes, png_size_t length)
{
    static_cast<BufferedData*>(png_get_io_ptr(png))->Append(bytes, length);
}

// One PNG written into a growing buffer. libpng errors jump back to the recovery point of Write; the members hold
// everything the destructor must release.
class PngWriter
{
public:
    PngWriter() : mOutput(kInitialCapacity, kGranularity) {}
    ~PngWriter()
    {
        if (mPng != nullptr)
        {
            png_destroy_write_struct(&mPng, mInfo != nullptr ? &mInfo : nullptr);
        }
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    Bool Write(const EncoderRows& rows, IEnums::CompressionType mode, Data& out)
    {
        PngLayout layout;
        if (!GetLayout(rows.format, layout) || rows.sizeX == 0 || rows.sizeY == 0)
        {
            return false;
        }
        mPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngWriteError, &OnPngWriteWarning);
        if (mPng == nullptr)
        {
            return false;
        }
        mInfo = png_create_info_struct(mPng);
        if (mInfo == nullptr)
        {
            return false;
        }
        PrepareRows(rows, layout);
        if (setjmp(png_jmpbuf(mPng)) != 0)
        {
            return false;
        }
        png_set_filter(mPng, 0, PNG_ALL_FILTERS);
        if (mode == IEnums::CompressionType::BEST)
        {
            png_set_compression_level(mPng, 9);
        }
        png_set_write_fn(mPng, &mOutput, &WritePngBytes, nullptr);
        png_set_IHDR(mPng, mInfo, rows.sizeX, rows.sizeY, layout.bitDepth, layout.colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(mPng, mInfo);
        png_write_image(mPng, mRowPointers.data());
        png_write_end(mPng, nullptr);
        mOutput.Resize(std::min(mOutput.GetUsedSize(), mOutput.GetByteSize()));
        out = std::move(static_cast<Data&>(mOutput));
        return true;
    }

private:
    // 8-bit rows are written where they are; float rows become big-endian 16-bit samples of a copy (s * 65535
    // rounded and clamped to 0..65535).
    void PrepareRows(const EncoderRows& rows, const PngLayout& layout)
    {
        mRowPointers.resize(rows.sizeY);
        if (layout.bitDepth == 8)
        {
            for (UInt32 y = 0; y < rows.sizeY; ++y)
            {
                mRowPointers[y] = const_cast<UInt8*>(rows.pixels) + static_cast<UInt64>(y) * rows.bytesPerRow;
            }
            return;
        }
        const UInt64 samples = static_cast<UInt64>(rows.sizeX) * IEnums::GetPixelFormatComponentCount(rows.format);
        mWide.resize(samples * 2 * rows.sizeY);
        for (UInt32 y = 0; y < rows.sizeY; ++y)
        {
            const UInt8* source = rows.pixels + static_cast<UInt64>(y) * rows.bytesPerRow;
            UInt8* target = mWide.data() + samples * 2 * y;
            for (UInt64 i = 0; i < samples; ++i)
            {
                Float sample;
                std::memcpy(&sample, source + i * sizeof(Float), sizeof(Float));
                const double scaled = static_cast<double>(sample) * 65535.0;
                // Rounded to the nearest step, so the decoder's s / 65535 comes back as s (truncation lost one step
                // on about half of all values), and clamped, so values beyond 0..1 saturate instead of wrapping
                // (1.5 would otherwise come out as mid grey). NaN writes 0.
                const UInt16 value = !(scaled > 0.0)     ? UInt16(0)
                                     : scaled >= 65535.0 ? UInt16(65535)
                                                         : static_cast<UInt16>(scaled + 0.5);
                target[2 * i] = static_cast<UInt8>(value >> 8);
                target[2 * i + 1] = static_cast<UInt8>(value);
            }
            mRowPointers[y] = target;
        }
    }

    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    BufferedData mOutput;
    std::vector<png_bytep> mRowPointers;
    std::vector<UInt8> mWide;
};
} // namespace

Bool ImageEncoderPng::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float,
                             PF fileFormat, const SInt32 componentMap[4]) const
{
    return EncodeRemappedRows(surface, fileFormat, componentMap,
                              [&](const EncoderRows& rows) { return PngWriter().Write(rows, mode, out); });
}

Bool ImageEncoderPng::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float) const
{
    EncoderRows rows;
    return GetSurfaceRows(surface, rows) && PngWriter().Write(rows, mode, out);
}
} // namespace Vesk::Util
