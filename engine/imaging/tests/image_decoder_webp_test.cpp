#include "engine/imaging/image_decoder_webp.h"

#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <webp/decode.h>
#include <webp/encode.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

Bytes WebpPattern(UInt32 sizeX, UInt32 sizeY, UInt32 components)
{
    Bytes bytes;
    for (UInt32 i = 0; i < sizeX * sizeY * components; ++i)
    {
        bytes.push_back(static_cast<UInt8>(i * 31 + i / 7));
    }
    return bytes;
}

Bytes LosslessRgba(const Bytes& pixels, UInt32 sizeX, UInt32 sizeY)
{
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), static_cast<int>(sizeX), static_cast<int>(sizeY),
                                               static_cast<int>(sizeX * 4), &out);
    Bytes file(out, out + size);
    WebPFree(out);
    return file;
}

Bytes ReferenceDecode(const Bytes& file, Bool alpha)
{
    int width = 0;
    int height = 0;
    uint8_t* pixels = alpha ? WebPDecodeRGBA(file.data(), file.size(), &width, &height)
                            : WebPDecodeRGB(file.data(), file.size(), &width, &height);
    Bytes bytes(pixels, pixels + static_cast<size_t>(width) * height * (alpha ? 4 : 3));
    WebPFree(pixels);
    return bytes;
}

TEST(ImageDecoderWebp, DecodesAsLibwebpDoes)
{
    const Bytes rgba = WebpPattern(7, 5, 4);
    const Bytes file = LosslessRgba(rgba, 7, 5);
    ImageInfo info;
    ASSERT_TRUE(GetWebpFileInfo(View(file), info));
    EXPECT_EQ(info.pixelFormat, PF::R8_G8_B8_A8);
    EXPECT_EQ(info.bitsPerPixel, 0u);
    EXPECT_EQ(info.flags, IImageDecoder::IMAGE_INFO_COMPRESSED);
    std::unique_ptr<IVideoSurface> surface(DecodeWebpFile(info, 0, PF::UNDEFINED));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(Testing::PackedRows(*surface, 7 * 4), rgba);

    const UInt32 use = IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT;
    const UInt32 convert = IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT;
    std::unique_ptr<IVideoSurface> rgb(DecodeWebpFile(View(file), use, PF::R8_G8_B8));
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->GetPixelFormat(), PF::R8_G8_B8);
    EXPECT_EQ(Testing::PackedRows(*rgb, 7 * 3), ReferenceDecode(file, false));
    EXPECT_EQ(DecodeWebpFile(View(file), use, PF::L8), nullptr);
    std::unique_ptr<IVideoSurface> own(DecodeWebpFile(View(file), 0, PF::L8));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetPixelFormat(), PF::R8_G8_B8_A8);

    std::unique_ptr<IVideoSurface> bgra(DecodeWebpFile(View(file), convert, PF::B8_G8_R8_A8));
    ASSERT_NE(bgra, nullptr);
    Bytes expected;
    for (size_t i = 0; i < rgba.size(); i += 4)
    {
        expected.insert(expected.end(), {rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]});
    }
    EXPECT_EQ(Testing::PackedRows(*bgra, 7 * 4), expected);
    // L8 takes the file's red channel.
    std::unique_ptr<IVideoSurface> luminance(DecodeWebpFile(View(file), convert, PF::L8));
    ASSERT_NE(luminance, nullptr);
    EXPECT_EQ(luminance->GetPixels().GetData()[1], rgba[4]);
}

TEST(ImageDecoderWebp, ForeignBytesFailSilently)
{
    ImageDecoderWebp decoder(nullptr);
    const Bytes text = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    EXPECT_FALSE(decoder.IsValid(View(text)));
    EXPECT_FALSE(decoder.IsValid(ConstData()));
    const Bytes file = LosslessRgba(WebpPattern(16, 16, 4), 16, 16);
    for (UInt64 length = 0; length < file.size(); length += 17)
    {
        SCOPED_TRACE(length);
        std::unique_ptr<IVideoSurface> surface(decoder.Decode(ConstData(file.data(), length), 0, 0, 0, PF::UNDEFINED));
        EXPECT_EQ(surface, nullptr);
    }
}
} // namespace
} // namespace Vesk::Util
