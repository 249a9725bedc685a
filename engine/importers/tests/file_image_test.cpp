#include "engine/base/attributes.h"
#include "engine/base/result.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "engine/imaging/tests/container_files.h"
#include "engine/importers/file_image_classes.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/resource/native_image.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;
using FileBytes = Vesk::Testing::Bytes;
using Vesk::Testing::View;
using PF = IEnums::PixelFormat;
using SF = IEnums::VideoStreamFormat;

namespace
{
FileBytes ToBytes(const Data& data)
{
    return FileBytes(data.GetData(), data.GetData() + data.GetByteSize());
}

FileBytes TextBytes(const std::string& text)
{
    return FileBytes(text.begin(), text.end());
}

// Rows of RGBA pixels whose bytes count up from `start`.
FileBytes Counting(size_t size, UInt8 start = 1)
{
    FileBytes bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<UInt8>(start + i * 7);
    }
    return bytes;
}

FileBytes Png(int colorType, UInt32 sizeX, UInt32 sizeY)
{
    Vesk::Testing::PngPicture picture;
    picture.colorType = colorType;
    picture.sizeX = sizeX;
    picture.sizeY = sizeY;
    picture.rows = Counting(size_t{sizeX} * sizeY * (colorType == PNG_COLOR_TYPE_RGBA ? 4 : 3));
    return Vesk::Testing::WritePngWithLibpng(picture);
}

FileBytes Jpg(UInt32 sizeX, UInt32 sizeY)
{
    const auto surface = Vesk::Testing::MakeSurface(PF::R8_G8_B8, sizeX, sizeY, Counting(size_t{sizeX} * sizeY * 3));
    Data out;
    EXPECT_TRUE(Util::EncodeJpgFile(out, surface.get(), 90.0f));
    return ToBytes(out);
}

FileBytes Webp(UInt32 sizeX, UInt32 sizeY)
{
    const auto surface = Vesk::Testing::MakeSurface(PF::R8_G8_B8_A8, sizeX, sizeY, Counting(size_t{sizeX} * sizeY * 4));
    Data out;
    EXPECT_TRUE(Util::EncodeWebpFile(out, surface.get(), IEnums::CompressionType::LOSSLESS, 100.0f));
    return ToBytes(out);
}

// Uncompressed true-colour, top row first.
FileBytes Tga(UInt8 sizeX, UInt8 sizeY)
{
    FileBytes file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, sizeX, 0, sizeY, 0, 24, 0x20};
    const FileBytes pixels = Counting(size_t{sizeX} * sizeY * 3);
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Six faces of 4 x 4 RGBA pixels.
FileBytes DdsCube()
{
    Vesk::Testing::DdsHeader header;
    header.caps = 0x1008;
    header.caps2 = 0xFE00;
    return Vesk::Testing::DdsFile(header, Counting(6 * 4 * 4 * 4));
}

FileBytes Ktx()
{
    FileBytes file = Vesk::Testing::KtxFile(Vesk::Testing::KtxHeader());
    Vesk::Testing::AppendKtxLevel(file, 16, Counting(16));
    return file;
}

// Version 3, ETC1 data (format 6), 8 x 4 pixels in one surface of one level.
FileBytes Pvr()
{
    FileBytes file(52, 0);
    Vesk::Testing::PutWord(file, 0, 0x03525650);
    Vesk::Testing::PutWord(file, 8, 6);
    Vesk::Testing::PutWord(file, 24, 4);
    Vesk::Testing::PutWord(file, 28, 8);
    for (UInt32 offset : {32u, 36u, 40u, 44u})
    {
        Vesk::Testing::PutWord(file, offset, 1);
    }
    const FileBytes blocks = Counting(16);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

// ETC1 data of 8 x 4 pixels: two blocks.
FileBytes Pkm()
{
    FileBytes file = TextBytes("PKM 10");
    file.insert(file.end(), {0, 0, 0, 8, 0, 4, 0, 8, 0, 4});
    const FileBytes blocks = Counting(16);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

// 4 x 4 blocks over 8 x 8 pixels: four blocks.
FileBytes Astc()
{
    FileBytes file = {0x13, 0xAB, 0xA1, 0x5C, 4, 4, 1, 8, 0, 0, 8, 0, 0, 1, 0, 0};
    const FileBytes blocks = Counting(64);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

FileBytes Hdr()
{
    FileBytes file = TextBytes("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 2\n");
    file.insert(file.end(), {128, 64, 32, 129, 10, 20, 30, 128});
    return file;
}

FileBytes Pfm()
{
    FileBytes file = TextBytes("PF\n1 1\n-1\n");
    for (Float sample : {0.25f, 0.5f, 1.0f})
    {
        UInt8 bytes[4];
        std::memcpy(bytes, &sample, 4);
        file.insert(file.end(), bytes, bytes + 4);
    }
    return file;
}

struct Created
{
    explicit Created(ImporterEngine& engine, const FileBytes& file, const std::string& name = "picture",
                     IEnums::ResourceType type = IEnums::ResourceType::DEFAULT, const IAttributes* attributes = nullptr)
        : factory(engine.factory->GetNativeObjectFactory())
    {
        engine.files.Add(name, View(file));
        object = factory->CreateObject(type, attributes, String("id"), String(name.c_str()),
                                       IEnums::FileCategory::DEFAULT, result);
    }
    ~Created() { factory->DestroyObject(object); }
    Created(const Created&) = delete;
    Created& operator=(const Created&) = delete;

    const Image* image() const { return dynamic_cast<const Image*>(object); }
    const FileImage* fileImage() const { return dynamic_cast<const FileImage*>(object); }
    std::string className() const
    {
        return object == nullptr ? "<none>" : object->GetClassInfo().GetClassName().Begin();
    }

    IObjectFactory* factory;
    Result result;
    IObject* object = nullptr;
};

std::unique_ptr<IVideoStream> Stream(IVideoStream* stream)
{
    return std::unique_ptr<IVideoStream>(stream);
}
} // namespace

TEST(FileImage, EveryFormatIsBuiltByItsClassAndAnswersForItsGroup)
{
    struct Case
    {
        const char* what;
        FileBytes file;
        const char* className;
        IEnums::FileType fileType;
        IEnums::FileType identified;
        UInt32 sizeX, sizeY, streams;
        SF streamFormat;
        Bool raw; // the stored pixels are usable without decoding
    };
    using FT = IEnums::FileType;
    const Case cases[] = {
        {"PNG", Png(PNG_COLOR_TYPE_RGBA, 3, 2), "PngImage", FT::PNG, FT::PNG, 3, 2, 1, SF::PNG, false},
        {"PVR", Pvr(), "PvrImage", FT::PVR, FT::PVR, 8, 4, 1, SF::PVR, true},
        {"PKM", Pkm(), "Etc1Image", FT::ETC1, FT::PKM, 8, 4, 1, SF::RAW, true},
        {"ASTC", Astc(), "AstcImage", FT::ASTC, FT::ASTC, 8, 8, 1, SF::RAW, true},
        {"HDR", Hdr(), "HdrImage", FT::HDR, FT::HDR, 2, 1, 1, SF::RAW, true},
        {"JPEG", Jpg(10, 3), "JpgImage", FT::JPG, FT::JPG, 10, 3, 1, SF::JPG, false},
        {"KTX: stored as DDS", Ktx(), "KtxImage", FT::KTX, FT::KTX, 2, 2, 1, SF::DDS, false},
        {"DDS cube", DdsCube(), "DdsImage", FT::DDS, FT::DDS, 4, 4, 6, SF::DDS, false},
        {"PFM", Pfm(), "PfmImage", FT::PFM, FT::PFM, 1, 1, 1, SF::RAW, true},
        {"TGA: stored as PNG", Tga(2, 2), "TgaImage", FT::TGA, FT::TGA, 2, 2, 1, SF::PNG, false},
        {"WebP", Webp(2, 3), "WebpImage", FT::WEBP, FT::WEBP, 2, 3, 1, SF::WEBP, false},
    };
    ImporterEngine engine;
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Created created(engine, c.file);
            ASSERT_EQ(created.className(), std::string("Vesk::Resource::") + c.className)
                << created.result.GetString().Begin();
            EXPECT_TRUE(created.result.IsClean()) << created.result.GetString().Begin();
            const FileImage* image = created.fileImage();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->GetFileType(), c.fileType);
            EXPECT_EQ(image->GetNumberOfStreams(), c.streams);
            EXPECT_EQ(image->GetPixelSizeX(0), c.sizeX);
            EXPECT_EQ(image->GetPixelSizeY(0), c.sizeY);
            EXPECT_EQ(image->GetPixelSizeX(c.streams), 0u);
            EXPECT_EQ(image->GetStreamFormat(0), c.streamFormat);
            EXPECT_NE(image->GetPixelFormat(0), PF::UNDEFINED);
            EXPECT_EQ(image->GetRawPixelFormat(), c.raw ? image->GetPixelFormat(0) : PF::UNDEFINED);
            EXPECT_EQ(image->GetNumberOfMipLevels(0), 1u);

            IEnums::ResourceType resourceType = IEnums::ResourceType::DEFAULT;
            IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
            Bool valid = false, supported = false;
            EXPECT_TRUE(created.factory->GetObjectInfo(View(c.file), String("picture"), &resourceType, &fileType,
                                                       &valid, &supported));
            EXPECT_EQ(resourceType, IEnums::ResourceType::IMAGE);
            EXPECT_EQ(fileType, c.identified);
            EXPECT_TRUE(valid && supported);

            // The base level of every stream decodes; the first stream past the last is refused.
            for (UInt32 s = 0; s < c.streams; ++s)
            {
                auto stream = Stream(image->CreateVideoStream(s, IEnums::MipMapGenerationMode::NONE));
                ASSERT_NE(stream, nullptr) << s;
                EXPECT_EQ(stream->GetMipSizeX(0), c.sizeX);
                ASSERT_TRUE(stream->CreateDecodedData()) << s;
                EXPECT_NE(stream->GetSurface(0, 0), nullptr) << s;
                stream->DestroyDecodedData();
            }
            EXPECT_EQ(image->CreateVideoStream(c.streams, IEnums::MipMapGenerationMode::DEFAULT), nullptr);
        });
}

TEST(FileImage, PngStreamsDecodeTheFileAndScaleOnRequest)
{
    ImporterEngine engine;
    Vesk::Testing::PngPicture picture;
    picture.colorType = PNG_COLOR_TYPE_RGBA;
    picture.sizeX = 3;
    picture.sizeY = 2;
    picture.rows = Counting(24);
    Created created(engine, Vesk::Testing::WritePngWithLibpng(picture));
    const Image* image = created.image();
    ASSERT_NE(image, nullptr);
    // Unset output formats become the file's own, so a plain load is not recoded.
    EXPECT_EQ(image->GetOutputStreamFormat(), SF::PNG);
    EXPECT_EQ(image->GetOutputPixelFormat(), PF::R8_G8_B8_A8);
    EXPECT_EQ(image->GetTargetPixelFormat(0), PF::R8_G8_B8_A8);

    auto stream = Stream(image->CreateVideoStream(0, IEnums::MipMapGenerationMode::DEFAULT));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetPixelFormat(), PF::R8_G8_B8_A8);
    ASSERT_TRUE(stream->CreateDecodedData());
    EXPECT_EQ(Vesk::Testing::PackedRows(*stream->GetSurface(0, 0), 12), picture.rows);
    stream->DestroyDecodedData();

    auto wide = Stream(image->CreateVideoStream(0, PF::UNDEFINED, 6, 0, 1, IEnums::MipMapGenerationMode::DEFAULT));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetMipSizeX(0), 6u);
    EXPECT_EQ(wide->GetMipSizeY(0), 2u);
    EXPECT_EQ(image->CreateVideoStream(1, IEnums::MipMapGenerationMode::DEFAULT), nullptr);
}

TEST(FileImage, RequestedStreamSizes)
{
    ImporterEngine engine;
    struct Case
    {
        const char* what;
        FileBytes file;
        PF pixelFormat;
        UInt32 sizeX, sizeY, divisor;
        UInt32 expectedX, expectedY; // 0: refused
    };
    const Case cases[] = {
        {"a divisor of 4 on 10 x 3 rounds up to 1", Jpg(10, 3), PF::UNDEFINED, 0, 0, 4, 2, 1},
        {"JPEG defaults to RGB", Jpg(10, 3), PF::UNDEFINED, 0, 0, 1, 10, 3},
        {"PNG twice as wide", Png(PNG_COLOR_TYPE_RGB, 2, 2), PF::UNDEFINED, 4, 0, 1, 4, 2},
        {"ASTC is not scaled", Astc(), PF::UNDEFINED, 16, 0, 1, 0, 0},
        {"ASTC at its own size", Astc(), PF::UNDEFINED, 8, 8, 1, 8, 8},
        {"ASTC ignores the divisor", Astc(), PF::UNDEFINED, 0, 0, 2, 8, 8},
        {"PVR is not scaled", Pvr(), PF::UNDEFINED, 0, 2, 1, 0, 0},
        {"HDR is scaled", Hdr(), PF::UNDEFINED, 4, 2, 1, 4, 2},
        {"a DDS face halved", DdsCube(), PF::UNDEFINED, 0, 0, 2, 2, 2},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Created created(engine, c.file);
                                 ASSERT_NE(created.image(), nullptr);
                                 auto stream = Stream(
                                     created.image()->CreateVideoStream(0, c.pixelFormat, c.sizeX, c.sizeY, c.divisor,
                                                                        IEnums::MipMapGenerationMode::DEFAULT));
                                 if (c.expectedX == 0)
                                 {
                                     EXPECT_EQ(stream, nullptr);
                                     return;
                                 }
                                 ASSERT_NE(stream, nullptr);
                                 EXPECT_EQ(stream->GetMipSizeX(0), c.expectedX);
                                 EXPECT_EQ(stream->GetMipSizeY(0), c.expectedY);
                             });
    Created jpeg(engine, Jpg(10, 3));
    auto stream = Stream(jpeg.image()->CreateVideoStream(0, IEnums::MipMapGenerationMode::DEFAULT));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetPixelFormat(), PF::R8_G8_B8);
}

TEST(FileImage, GroupsAnswerPerStream)
{
    ImporterEngine engine;
    Created cube(engine, DdsCube());
    const FileImage* dds = cube.fileImage();
    ASSERT_NE(dds, nullptr);
    EXPECT_EQ(dds->GetTextureType(), IEnums::TextureType::CUBE);
    EXPECT_EQ(dds->GetNumberOfFaces(), 6u);
    EXPECT_EQ(dds->GetNumberOfStreams(), 6u);
    EXPECT_EQ(dds->GetPixelFormat(5), PF::R8_G8_B8_A8);
    EXPECT_EQ(dds->GetPixelFormat(6), PF::UNDEFINED);
    EXPECT_EQ(dds->GetTargetPixelFormat(6), PF::UNDEFINED);
    EXPECT_EQ(dds->GetStreamFormat(6), SF::DEFAULT);
    EXPECT_EQ(dds->GetOutputStreamFormat(), SF::RAW);
    // Each face's stream decodes its own part of the file.
    const FileBytes faces = Counting(6 * 64);
    for (UInt32 face : {0u, 5u})
    {
        auto stream = Stream(dds->CreateVideoStream(face, IEnums::MipMapGenerationMode::DEFAULT));
        ASSERT_TRUE(stream->CreateDecodedData());
        EXPECT_EQ(Vesk::Testing::PackedRows(*stream->GetSurface(0, 0), 16),
                  FileBytes(faces.begin() + face * 64, faces.begin() + (face + 1) * 64));
    }

    Created jpeg(engine, Jpg(4, 4));
    EXPECT_EQ(jpeg.image()->GetStreamFormat(1), SF::DEFAULT);
    EXPECT_EQ(jpeg.image()->GetPixelFormat(1), PF::UNDEFINED);
    Created png(engine, Png(PNG_COLOR_TYPE_RGB, 2, 2));
    EXPECT_EQ(png.image()->GetStreamFormat(1), SF::PNG);
    EXPECT_EQ(png.image()->GetTextureType(), IEnums::TextureType::FLAT);
    Created webp(engine, Webp(2, 2));
    EXPECT_EQ(webp.image()->GetPixelFormat(1), webp.image()->GetPixelFormat(0));
    EXPECT_EQ(webp.image()->GetTargetPixelFormat(0), PF::UNDEFINED);

    // The raw level views point into the file: the stream's level is the file's blocks.
    Created pkm(engine, Pkm());
    EXPECT_EQ(pkm.image()->GetOutputStreamFormat(), SF::DEFAULT);
    EXPECT_EQ(pkm.image()->GetOutputPixelFormat(), PF::UNDEFINED);
    auto stream = Stream(pkm.image()->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->CreateDecodedData());
    EXPECT_EQ(Vesk::Testing::ToBytes(stream->GetSurface(0, 0)->GetPixels()), Counting(16));
}

TEST(FileImage, TgaIsRecodedAsPng)
{
    ImporterEngine engine;
    Created plain(engine, Tga(2, 2));
    ASSERT_NE(plain.image(), nullptr);
    EXPECT_EQ(plain.image()->GetStreamFormat(0), SF::PNG);
    EXPECT_EQ(plain.image()->GetOutputStreamFormat(), SF::PNG);

    // An output pixel format of its own asks for recoding: the creator hands back the native image of the result.
    const char* parameters[] = {"outputPixelFormat", "R8_G8_B8_A8", nullptr};
    Util::Attributes attributes(parameters);
    Created recoded(engine, Tga(2, 2), "recoded", IEnums::ResourceType::DEFAULT, &attributes);
    ASSERT_EQ(recoded.className(), "Vesk::Resource::NativeImage") << recoded.result.GetString().Begin();
    EXPECT_EQ(recoded.image()->GetStreamFormat(0), SF::PNG);
    EXPECT_EQ(recoded.image()->GetPixelFormat(0), PF::R8_G8_B8_A8);
}

TEST(FileImage, RefusalsAndFailures)
{
    // The DDS signature and header size with a pixel layout the decoder does not know.
    Vesk::Testing::DdsHeader broken;
    broken.pixelFlags = 0x4;
    broken.fourCc = Vesk::Testing::FourCc("XXXX");
    const FileBytes dds = Vesk::Testing::DdsFile(broken, Counting(64));
    ASSERT_TRUE(Util::IsDdsFile(View(dds)));

    IEnums::ResourceType resourceType = IEnums::ResourceType::DEFAULT;
    IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
    Bool valid = false, supported = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DdsImage::Identify(View(dds), IEnums::ResourceType::DEFAULT, String(), &resourceType, &fileType,
                                    &valid, &supported));
    EXPECT_EQ(resourceType, IEnums::ResourceType::IMAGE);
    EXPECT_EQ(fileType, IEnums::FileType::DDS);
    EXPECT_FALSE(valid || supported);

    Result result;
    Bool releaseData = false;
    EXPECT_EQ(DdsImage::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("id"),
                               String("broken.dds"), IEnums::FileCategory::DEFAULT, View(dds), releaseData, result),
              nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(releaseData);
    EXPECT_EQ(result.GetNumberOfErrors(), 1u);
    EXPECT_NE(std::string(result.GetString().Begin()).find("Failed to retrieve DDS image info"), std::string::npos);

    // Another resource type, or bytes of another format, leave the result untouched for every class.
    const FileBytes png = Png(PNG_COLOR_TYPE_RGB, 2, 2);
    UInt32 count = 0;
    const ObjectClassInfo* const* classes = GetFileImageClasses(count);
    ASSERT_EQ(count, 11u);
    for (UInt32 i = 0; i < count; ++i)
    {
        SCOPED_TRACE(classes[i]->GetClassName().Begin());
        Result untouched;
        EXPECT_EQ(classes[i]->GetCreateFunction()(nullptr, nullptr, IEnums::ResourceType::AUDIO, nullptr, String("id"),
                                                  String("x"), IEnums::FileCategory::DEFAULT, View(png), releaseData,
                                                  untouched),
                  nullptr);
        EXPECT_TRUE(untouched.IsClean());
        EXPECT_TRUE(releaseData);
        EXPECT_FALSE(classes[i]->GetProbeFunction()(View(png), IEnums::ResourceType::AUDIO, String(), nullptr, nullptr,
                                                    nullptr, nullptr));
    }
    const FileBytes text = TextBytes("not a picture at all");
    for (UInt32 i = 0; i < count; ++i)
    {
        SCOPED_TRACE(classes[i]->GetClassName().Begin());
        Result untouched;
        EXPECT_EQ(classes[i]->GetCreateFunction()(nullptr, nullptr, IEnums::ResourceType::IMAGE, nullptr, String("id"),
                                                  String("x"), IEnums::FileCategory::DEFAULT, View(text), releaseData,
                                                  untouched),
                  nullptr);
        EXPECT_TRUE(untouched.IsClean());
    }
}

TEST(FileImage, ClassesTakeTheirRowsInBothFactories)
{
    ImporterEngine engine;
    const char* names[] = {"PngImage", "PvrImage", "Etc1Image", "AstcImage", "HdrImage", "JpgImage",
                           "KtxImage", "DdsImage", "PfmImage",  "TgaImage",  "WebpImage"};
    for (IObjectFactory* factory : {engine.factory->GetNativeObjectFactory(), engine.XmlObjects()})
    {
        SInt32 previous = -1;
        for (const char* name : names)
        {
            const SInt32 index = factory->FindCreator(String("Vesk::Resource::") + String(name));
            EXPECT_GT(index, previous) << name;
            previous = index;
        }
    }
}
