#include "engine/imaging/image_decoder_png.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::PngPicture;
using Testing::View;

constexpr UInt32 kWidth = 5;
constexpr UInt32 kHeight = 3;

UInt32 SamplesPerPixel(int colorType)
{
    switch (colorType)
    {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

// A picture whose sample n (in file order) is a pattern over the full range of the bit depth.
PngPicture Pattern(int colorType, int bitDepth, Bool interlaced = false)
{
    PngPicture picture;
    picture.colorType = colorType;
    picture.bitDepth = bitDepth;
    picture.sizeX = kWidth;
    picture.sizeY = kHeight;
    picture.interlaced = interlaced;
    const UInt32 samples = SamplesPerPixel(colorType) * kWidth;
    const UInt32 maximum = (1u << bitDepth) - 1;
    const UInt32 rowBytes = (samples * bitDepth + 7) / 8;
    for (UInt32 y = 0; y < kHeight; ++y)
    {
        Bytes row(rowBytes, 0);
        for (UInt32 n = 0; n < samples; ++n)
        {
            const UInt32 value = (n * 37 + y * 101 + 13) % (maximum + 1);
            if (bitDepth == 16)
            {
                const UInt32 wide = (value * 7919u) & 0xFFFF;
                row[2 * n] = static_cast<UInt8>(wide >> 8);
                row[2 * n + 1] = static_cast<UInt8>(wide);
            }
            else if (bitDepth == 8)
            {
                row[n] = static_cast<UInt8>(value);
            }
            else
            {
                const UInt32 bit = n * bitDepth;
                row[bit / 8] |= static_cast<UInt8>(value << (8 - bitDepth - bit % 8));
            }
        }
        picture.rows.insert(picture.rows.end(), row.begin(), row.end());
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE)
    {
        for (UInt32 i = 0; i <= maximum; ++i)
        {
            picture.palette.push_back(
                {static_cast<UInt8>(i * 3), static_cast<UInt8>(255 - i), static_cast<UInt8>(i * 7)});
        }
    }
    return picture;
}

// Sample n of row y as the file stores it.
UInt32 Sample(const PngPicture& picture, UInt32 y, UInt32 n)
{
    const UInt64 rowBytes = picture.rows.size() / picture.sizeY;
    const UInt8* row = picture.rows.data() + y * rowBytes;
    if (picture.bitDepth == 16)
    {
        return row[2 * n] << 8 | row[2 * n + 1];
    }
    if (picture.bitDepth == 8)
    {
        return row[n];
    }
    const UInt32 bit = n * picture.bitDepth;
    return (row[bit / 8] >> (8 - picture.bitDepth - bit % 8)) & ((1u << picture.bitDepth) - 1);
}

// What the decoder must deliver in the file's own format, written out from the PNG rules: grey below 8 bits
// scaled to 0..255, palette entries looked up (alpha from tRNS), 16-bit samples divided by 65535.
std::vector<Float> Expected(const PngPicture& picture)
{
    std::vector<Float> values;
    const UInt32 samples = SamplesPerPixel(picture.colorType);
    for (UInt32 y = 0; y < picture.sizeY; ++y)
    {
        for (UInt32 x = 0; x < picture.sizeX; ++x)
        {
            for (UInt32 s = 0; s < samples; ++s)
            {
                const UInt32 value = Sample(picture, y, x * samples + s);
                if (picture.colorType == PNG_COLOR_TYPE_PALETTE)
                {
                    const png_color& entry = picture.palette[value];
                    values.insert(values.end(), {Float(entry.red), Float(entry.green), Float(entry.blue)});
                    if (!picture.transparency.empty())
                    {
                        values.push_back(value < picture.transparency.size() ? picture.transparency[value] : 255.0f);
                    }
                }
                else if (picture.bitDepth == 16)
                {
                    values.push_back(static_cast<Float>(value) / 65535.0f);
                }
                else
                {
                    values.push_back(static_cast<Float>(value * 255 / ((1u << picture.bitDepth) - 1)));
                }
            }
        }
    }
    return values;
}

std::vector<Float> Decoded(const IVideoSurface& surface)
{
    const PF format = surface.GetPixelFormat();
    const UInt32 components = IEnums::GetPixelFormatComponentCount(format);
    if (GetPixelFormatChannelSize(format) == 4)
    {
        return Testing::PackedFloats(surface, components);
    }
    const Bytes bytes = Testing::PackedRows(surface, static_cast<UInt64>(surface.GetSizeX()) * components);
    return std::vector<Float>(bytes.begin(), bytes.end());
}

TEST(ImageDecoderPng, EveryColourTypeAndDepthDecodesToItsOwnFormat)
{
    struct Case
    {
        const char* what;
        PngPicture picture;
        PF format;
        UInt32 bitsPerPixel;
        UInt32 flags;
    };
    PngPicture transparentPalette = Pattern(PNG_COLOR_TYPE_PALETTE, 4);
    transparentPalette.transparency = {0, 128, 255, 7};
    const UInt32 compressed = IImageDecoder::IMAGE_INFO_COMPRESSED;
    const UInt32 indexed = compressed | IImageDecoder::IMAGE_INFO_INDEXED;
    const Case cases[] = {
        {"grey 1 bit", Pattern(PNG_COLOR_TYPE_GRAY, 1), PF::L8, 8, compressed},
        {"grey 2 bits", Pattern(PNG_COLOR_TYPE_GRAY, 2), PF::L8, 8, compressed},
        {"grey 4 bits", Pattern(PNG_COLOR_TYPE_GRAY, 4), PF::L8, 8, compressed},
        {"grey 8 bits", Pattern(PNG_COLOR_TYPE_GRAY, 8), PF::L8, 8, compressed},
        {"grey 16 bits", Pattern(PNG_COLOR_TYPE_GRAY, 16), PF::LF32, 16, compressed},
        {"grey-alpha 8 bits", Pattern(PNG_COLOR_TYPE_GRAY_ALPHA, 8), PF::L8_A8, 16, compressed},
        {"grey-alpha 16 bits", Pattern(PNG_COLOR_TYPE_GRAY_ALPHA, 16), PF::LF32_AF32, 32, compressed},
        {"RGB 8 bits", Pattern(PNG_COLOR_TYPE_RGB, 8), PF::R8_G8_B8, 24, compressed},
        {"RGB 16 bits", Pattern(PNG_COLOR_TYPE_RGB, 16), PF::RF32_GF32_BF32, 48, compressed},
        {"RGBA 8 bits", Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 8), PF::R8_G8_B8_A8, 32, compressed},
        {"RGBA 16 bits", Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 16), PF::RF32_GF32_BF32_AF32, 64, compressed},
        {"palette 2 bits", Pattern(PNG_COLOR_TYPE_PALETTE, 2), PF::R8_G8_B8, 8, indexed},
        {"palette 8 bits", Pattern(PNG_COLOR_TYPE_PALETTE, 8), PF::R8_G8_B8, 8, indexed},
        {"palette with tRNS", transparentPalette, PF::R8_G8_B8_A8, 8, indexed},
        {"interlaced RGB 8 bits", Pattern(PNG_COLOR_TYPE_RGB, 8, true), PF::R8_G8_B8, 24, compressed},
        {"interlaced grey 16 bits", Pattern(PNG_COLOR_TYPE_GRAY, 16, true), PF::LF32, 16, compressed},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const Bytes file = Testing::WritePngWithLibpng(c.picture);
                                 ImageInfo info;
                                 ASSERT_TRUE(GetPngFileInfo(View(file), info));
                                 EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::PNG);
                                 EXPECT_EQ(info.pixelFormat, c.format);
                                 EXPECT_EQ(info.bitsPerPixel, c.bitsPerPixel);
                                 EXPECT_EQ(info.flags, c.flags);
                                 EXPECT_EQ(info.sizeX, kWidth);
                                 EXPECT_EQ(info.sizeY, kHeight);
                                 ASSERT_EQ(info.data.GetCount(), 1);
                                 EXPECT_EQ(info.data[0].GetData(), file.data());

                                 std::unique_ptr<IVideoSurface> surface(DecodePngFile(info, 0, PF::UNDEFINED));
                                 ASSERT_NE(surface, nullptr);
                                 EXPECT_EQ(surface->GetPixelFormat(), c.format);
                                 EXPECT_EQ(Decoded(*surface), Expected(c.picture));
                             });
}

TEST(ImageDecoderPng, RequestedFormats)
{
    const Bytes grey = Testing::WritePngWithLibpng(Pattern(PNG_COLOR_TYPE_GRAY, 8));
    const Bytes rgb = Testing::WritePngWithLibpng(Pattern(PNG_COLOR_TYPE_RGB, 8));
    const Bytes rgba = Testing::WritePngWithLibpng(Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 8));
    PngPicture palette = Pattern(PNG_COLOR_TYPE_PALETTE, 2);
    palette.transparency = {10, 20};
    const Bytes transparent = Testing::WritePngWithLibpng(palette);
    const UInt32 use = IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT;
    const UInt32 convert = IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT;
    struct Case
    {
        const char* what;
        const Bytes* file;
        UInt32 flags;
        PF requested;
        PF delivered; // UNDEFINED: no surface
    };
    const Case cases[] = {
        {"without flags the format is ignored", &grey, 0, PF::RF32, PF::L8},
        {"format 0 with the flag gives nothing", &grey, use, PF::UNDEFINED, PF::UNDEFINED},
        {"grey widened to RGB", &grey, use, PF::R8_G8_B8, PF::R8_G8_B8},
        {"grey widened to grey-alpha", &grey, use, PF::L8_A8, PF::L8_A8},
        {"grey as its sRGB twin", &grey, use, PF::SL8, PF::SL8},
        {"RGB given opaque alpha", &rgb, use, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8},
        {"a palette with tRNS keeps its alpha", &transparent, use, PF::R8_G8_B8, PF::R8_G8_B8_A8},
        {"converted to BGRA", &rgba, convert, PF::B8_G8_R8_A8, PF::B8_G8_R8_A8},
        {"conversion wins over the plain flag", &rgba, convert | use, PF::B8_G8_R8_A8, PF::B8_G8_R8_A8},
        {"conversion needs the file to hold the table's file format", &rgb, convert, PF::B8_G8_R8_A8, PF::UNDEFINED},
        {"conversion from another file format fails", &grey, convert, PF::B8_G8_R8_A8, PF::UNDEFINED},
        {"conversion to a format PNG cannot carry fails", &rgb, convert, PF::BC1_RGB_4BPP, PF::UNDEFINED},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::unique_ptr<IVideoSurface> surface(
                                     DecodePngFile(View(*c.file), c.flags, c.requested));
                                 if (c.delivered == PF::UNDEFINED)
                                 {
                                     EXPECT_EQ(surface, nullptr);
                                     return;
                                 }
                                 ASSERT_NE(surface, nullptr);
                                 EXPECT_EQ(surface->GetPixelFormat(), c.delivered);
                             });

    std::unique_ptr<IVideoSurface> plain(DecodePngFile(View(rgb), 0, PF::UNDEFINED));
    std::unique_ptr<IVideoSurface> widened(DecodePngFile(View(rgb), use, PF::R8_G8_B8_A8));
    std::unique_ptr<IVideoSurface> rgbaPlain(DecodePngFile(View(rgba), 0, PF::UNDEFINED));
    std::unique_ptr<IVideoSurface> swapped(DecodePngFile(View(rgba), convert, PF::B8_G8_R8_A8));
    std::unique_ptr<IVideoSurface> fromGrey(DecodePngFile(View(grey), use, PF::R8_G8_B8));
    std::unique_ptr<IVideoSurface> greyPlain(DecodePngFile(View(grey), 0, PF::UNDEFINED));
    for (UInt32 y = 0; y < kHeight; ++y)
    {
        for (UInt32 x = 0; x < kWidth; ++x)
        {
            const UInt8* p = plain->GetPixels().GetData() + y * plain->GetBytesPerRow() + 3 * x;
            const UInt8* w = widened->GetPixels().GetData() + y * widened->GetBytesPerRow() + 4 * x;
            const UInt8* q = rgbaPlain->GetPixels().GetData() + y * rgbaPlain->GetBytesPerRow() + 4 * x;
            const UInt8* s = swapped->GetPixels().GetData() + y * swapped->GetBytesPerRow() + 4 * x;
            EXPECT_EQ(Bytes(w, w + 4), (Bytes{p[0], p[1], p[2], 255}));
            EXPECT_EQ(Bytes(s, s + 4), (Bytes{q[2], q[1], q[0], q[3]}));
            const UInt8 l = greyPlain->GetPixels().GetData()[y * greyPlain->GetBytesPerRow() + x];
            const UInt8* g = fromGrey->GetPixels().GetData() + y * fromGrey->GetBytesPerRow() + 3 * x;
            EXPECT_EQ(Bytes(g, g + 3), (Bytes{l, l, l}));
        }
    }
}

TEST(ImageDecoderPng, SixteenBitSamplesBecomeFractionsOfOne)
{
    PngPicture picture;
    picture.colorType = PNG_COLOR_TYPE_GRAY;
    picture.bitDepth = 16;
    picture.sizeX = 3;
    picture.sizeY = 1;
    picture.rows = {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00};
    const Bytes file = Testing::WritePngWithLibpng(picture);
    std::unique_ptr<IVideoSurface> surface(DecodePngFile(View(file), 0, PF::UNDEFINED));
    ASSERT_NE(surface, nullptr);
    const std::vector<Float> values = Testing::PackedFloats(*surface, 1);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_NEAR(values[1], 0.50000763, 1e-7);
    EXPECT_EQ(values[2], 0.0f);

    // Opaque alpha added to 16-bit grey is 1.0, not the 8-bit filler's 255 / 65535.
    std::unique_ptr<IVideoSurface> withAlpha(
        DecodePngFile(View(file), IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT, PF::LF32_AF32));
    ASSERT_NE(withAlpha, nullptr);
    EXPECT_EQ(Testing::PackedFloats(*withAlpha, 2), (std::vector<Float>{1.0f, 1.0f, values[1], 1.0f, 0.0f, 1.0f}));
}

TEST(ImageDecoderPng, BadBytesFailWithoutCrashing)
{
    const Bytes file = Testing::WritePngWithLibpng(Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 8));
    ImageDecoderPng decoder(nullptr);
    EXPECT_FALSE(decoder.IsValid(ConstData()));
    EXPECT_FALSE(decoder.IsValid(ConstData(file.data(), 7)));
    EXPECT_TRUE(decoder.IsValid(ConstData(file.data(), 8)));
    // Every cut of the file fails cleanly: the header reader or the row reader reaches the end of the bytes.
    for (UInt64 length = 8; length < file.size() - 12; length += 5)
    {
        SCOPED_TRACE(length);
        EXPECT_EQ(decoder.Decode(ConstData(file.data(), length), 0, 0, 0, PF::UNDEFINED), nullptr);
    }
    Bytes corrupt = file;
    corrupt[40] ^= 0x55; // inside the image data: the CRC no longer matches
    EXPECT_EQ(decoder.Decode(View(corrupt), 0, 0, 0, PF::UNDEFINED), nullptr);

    // A record from another decoder, or an empty one, is not the PNG decoder's.
    ImageInfo foreign;
    foreign.imageFormat = IEnums::ImageFormat::JPG;
    foreign.data.Add(View(file));
    EXPECT_EQ(decoder.Decode(foreign, 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_EQ(decoder.Decode(ImageInfo(), 0, 0, 0, PF::UNDEFINED), nullptr);
}

TEST(ImageDecoderPng, HugeHeaderOverTinyDataIsRefusedBeforeAllocating)
{
    PngPicture picture = Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 8);
    Bytes file = Testing::WritePngWithLibpng(picture);
    // kWidth and height of the IHDR chunk (bytes 16 to 23) set to 60000 x 60000, CRC recomputed.
    const UInt8 size[] = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};
    std::memcpy(file.data() + 16, size, sizeof(size));
    const uLong crc = crc32(crc32(0, nullptr, 0), file.data() + 12, 17);
    const UInt8 crcBytes[] = {UInt8(crc >> 24), UInt8(crc >> 16), UInt8(crc >> 8), UInt8(crc)};
    std::memcpy(file.data() + 29, crcBytes, 4);
    ImageInfo info;
    ASSERT_TRUE(GetPngFileInfo(View(file), info));
    EXPECT_EQ(info.sizeX, 60000u);
    EXPECT_EQ(DecodePngFile(View(file), 0, PF::UNDEFINED), nullptr);
}
} // namespace
} // namespace Vesk::Util
