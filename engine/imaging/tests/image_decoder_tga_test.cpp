#include "engine/imaging/image_decoder_tga.h"

#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using Testing::Bytes;
using Testing::View;

void AppendToBytes(void* context, void* data, int size)
{
    Bytes* bytes = static_cast<Bytes*>(context);
    bytes->insert(bytes->end(), static_cast<UInt8*>(data), static_cast<UInt8*>(data) + size);
}

// stb's TGA writer: bottom-up rows, run-length coded when asked.
Bytes WriteTgaWithStb(const Bytes& pixels, int width, int height, int components, Bool runLength)
{
    stbi_write_tga_with_rle = runLength ? 1 : 0;
    Bytes file;
    stbi_write_tga_to_func(&AppendToBytes, &file, width, height, components, pixels.data());
    return file;
}

Bytes ReadWithStb(const Bytes& file, int components)
{
    int width = 0;
    int height = 0;
    int stored = 0;
    UInt8* pixels =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &stored, components);
    Bytes bytes(pixels, pixels + width * height * components);
    stbi_image_free(pixels);
    return bytes;
}

Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        // Runs of equal pixels for the run-length coder, broken by changes.
        bytes[i] = static_cast<UInt8>((i / 9) * 29 + (i % 3) * 80);
    }
    return bytes;
}

TEST(ImageDecoderTga, FilesWrittenByStbReadAsStbReadsThem)
{
    struct Case
    {
        const char* what;
        int components;
        Bool runLength;
        PF format;
        UInt32 flags;
    };
    const UInt32 flip = IImageDecoder::IMAGE_INFO_FLIP_Y;
    const Case cases[] = {
        {"RGB", 3, false, PF::R8_G8_B8, flip},
        {"RGBA", 4, false, PF::R8_G8_B8_A8, flip},
        {"run-length RGB", 3, true, PF::R8_G8_B8, flip | IImageDecoder::IMAGE_INFO_COMPRESSED},
        {"run-length RGBA", 4, true, PF::R8_G8_B8_A8, flip | IImageDecoder::IMAGE_INFO_COMPRESSED},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            const Bytes file = WriteTgaWithStb(Pattern(13 * 5 * c.components), 13, 5, c.components, c.runLength);
            ImageInfo info;
            ASSERT_TRUE(GetTgaFileInfo(View(file), info));
            EXPECT_EQ(info.pixelFormat, c.format);
            EXPECT_EQ(info.flags, c.flags);
            EXPECT_EQ(info.bitsPerPixel, 8u * c.components);
            std::unique_ptr<IVideoSurface> surface(DecodeTgaFile(View(file), 0, PF::UNDEFINED));
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(Testing::PackedRows(*surface, 13 * c.components), ReadWithStb(file, c.components));
            // Reading into the other of the two formats adds opaque alpha or drops it.
            const PF other = c.components == 3 ? PF::R8_G8_B8_A8 : PF::R8_G8_B8;
            const int otherComponents = 7 - c.components;
            std::unique_ptr<IVideoSurface> widened(
                DecodeTgaFile(View(file), IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT, other));
            ASSERT_NE(widened, nullptr);
            EXPECT_EQ(Testing::PackedRows(*widened, 13 * otherComponents), ReadWithStb(file, otherComponents));
        });
}

Bytes TgaHeader(UInt8 idLength, UInt8 mapType, UInt8 imageType, UInt16 mapEntries, UInt16 width, UInt16 height,
                UInt8 bits, UInt8 descriptor)
{
    return {idLength,
            mapType,
            imageType,
            0,
            0,
            UInt8(mapEntries),
            UInt8(mapEntries >> 8),
            UInt8(mapType ? 24 : 0),
            0,
            0,
            0,
            0,
            UInt8(width),
            UInt8(width >> 8),
            UInt8(height),
            UInt8(height >> 8),
            bits,
            descriptor};
}

TEST(ImageDecoderTga, HandMadeFiles)
{
    ImageDecoderTga decoder(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(decoder.IsValid(View(TgaHeader(0, 0, 2, 0, 2, 2, 16, 0))));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Source image has unsupported bit depth"), std::string::npos);
    EXPECT_FALSE(decoder.IsValid(View(TgaHeader(1, 0, 2, 0, 2, 2, 24, 0))));
    EXPECT_FALSE(decoder.IsValid(View(TgaHeader(0, 1, 1, 255, 2, 2, 8, 0))));

    // Bottom-up 2 x 2: the stored second row comes out on top.
    Bytes bottomUp = TgaHeader(0, 0, 2, 0, 2, 2, 24, 0);
    bottomUp.insert(bottomUp.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    std::unique_ptr<IVideoSurface> flipped(decoder.Decode(View(bottomUp), 0, 0, 0, PF::L8));
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(Testing::PackedRows(*flipped, 6), (Bytes{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(decoder.Decode(View(bottomUp), 0, 0, IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT, PF::L8), nullptr);

    // A run packet 0xFF repeats one pixel 128 times.
    Bytes run = TgaHeader(0, 0, 10, 0, 128, 1, 24, 0x20);
    run.insert(run.end(), {0xFF, 30, 20, 10});
    std::unique_ptr<IVideoSurface> repeated(decoder.Decode(View(run), 0, 0, 0, PF::UNDEFINED));
    ASSERT_NE(repeated, nullptr);
    for (UInt32 x = 0; x < 128; ++x)
    {
        EXPECT_EQ(Bytes(repeated->GetPixels().GetData() + 3 * x, repeated->GetPixels().GetData() + 3 * x + 3),
                  (Bytes{10, 20, 30}));
    }
    run[12] = 127;
    testing::internal::CaptureStderr();
    EXPECT_EQ(decoder.Decode(View(run), 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Too many pixels read."), std::string::npos);

    // Run-length files that end inside a packet: every read is checked against the end of the data.
    struct Truncated
    {
        const char* what;
        Bytes packets; // after the header of a 4 x 1 24-bit run-length image
        const char* message;
    };
    const Truncated truncated[] = {
        {"no packet header at all", {}, "Failed to get RLE chunk header."},
        {"a raw packet of two pixels holding one and a half", {0x01, 1, 2, 3, 4, 5}, "Failed to get image data."},
        {"a run packet without its pixel", {0x83, 1, 2}, "Failed to get image data."},
        {"a run of two, then no header for the rest", {0x81, 1, 2, 3}, "Failed to get RLE chunk header."},
    };
    TestSupport::ForEachCase(truncated,
                             [&](const Truncated& c)
                             {
                                 Bytes file = TgaHeader(0, 0, 10, 0, 4, 1, 24, 0x20);
                                 file.insert(file.end(), c.packets.begin(), c.packets.end());
                                 testing::internal::CaptureStderr();
                                 EXPECT_EQ(decoder.Decode(View(file), 0, 0, 0, PF::UNDEFINED), nullptr);
                                 EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos);
                             });

    // A colour-mapped image reads its indices through the palette.
    Bytes mapped = TgaHeader(0, 1, 1, 256, 2, 1, 8, 0x20);
    for (UInt32 i = 0; i < 256; ++i)
    {
        mapped.insert(mapped.end(), {UInt8(i), UInt8(i + 1), UInt8(i + 2)});
    }
    mapped.insert(mapped.end(), {5, 200});
    std::unique_ptr<IVideoSurface> indexed(decoder.Decode(View(mapped), 0, 0, 0, PF::UNDEFINED));
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(Testing::PackedRows(*indexed, 6), (Bytes{7, 6, 5, 202, 201, 200}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(decoder.Decode(View(Bytes(mapped.begin(), mapped.end() - 1)), 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to get indices."), std::string::npos);

    // A header promising more pixels than the file can hold fails before anything is allocated.
    testing::internal::CaptureStderr();
    EXPECT_EQ(decoder.Decode(View(TgaHeader(0, 0, 2, 0, 65535, 65535, 32, 0)), 0, 0, 0, PF::UNDEFINED), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to get pixels."), std::string::npos);
}
} // namespace
} // namespace Vesk::Util
