// The image helpers over the engine's util factory, with fake codecs registered as the landing codec classes will
// be. Each test stops the factory, registers the fakes it wants, starts it (which makes their instances) and
// restores the factory afterwards.
#include "engine/core/image_file_helpers.h"

#include "engine/core/tests/fake_codecs.h"
#include "engine/core/util_factory.h"
#include "testing/vesk/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Vesk::Util
{
namespace
{
namespace Fakes = Testing::Fakes;
namespace Names = Testing::CodecNames;
using Testing::CodecLog;
using Testing::FakeSurface;

const std::string kPngBytes = std::string(Names::kPngMagic) + "rest of a picture";
const std::string kJpgBytes = std::string(Names::kJpgMagic) + "rest of a picture";

const std::vector<const ImageDecoderClassInfo*>& AllDecoders()
{
    static const std::vector<const ImageDecoderClassInfo*> all = {
        &Fakes::Png::GetStaticClassInfo(), &Fakes::Jpg::GetStaticClassInfo(), &Fakes::Webp::GetStaticClassInfo(),
        &Fakes::Dds::GetStaticClassInfo(), &Fakes::Ktx::GetStaticClassInfo(), &Fakes::Pvr::GetStaticClassInfo(),
        &Fakes::Tga::GetStaticClassInfo(), &Fakes::Pkm::GetStaticClassInfo(), &Fakes::Astc::GetStaticClassInfo(),
        &Fakes::Hdr::GetStaticClassInfo(), &Fakes::Pfm::GetStaticClassInfo()};
    return all;
}

class ImageFileHelpersTest : public testing::Test
{
protected:
    void TearDown() override
    {
        Factory* factory = GetUtilFactory();
        while (factory->DeInit())
        {
        }
        for (const ImageDecoderClassInfo* record : mDecoders)
        {
            factory->UnregisterImageDecoderClass(*record);
        }
        if (mEncoder != nullptr)
        {
            factory->UnregisterImageEncoderClass(*mEncoder);
        }
        factory->Init();
    }

    void Start(std::vector<const ImageDecoderClassInfo*> decoders, const ImageEncoderClassInfo* encoder = nullptr)
    {
        Factory* factory = GetUtilFactory();
        while (factory->DeInit())
        {
        }
        mDecoders = std::move(decoders);
        mEncoder = encoder;
        for (const ImageDecoderClassInfo* record : mDecoders)
        {
            ASSERT_TRUE(factory->RegisterImageDecoderClass(*record));
        }
        if (mEncoder != nullptr)
        {
            ASSERT_TRUE(factory->RegisterImageEncoderClass(*mEncoder));
        }
        factory->Init();
        CodecLog::Get().entries.clear();
    }

    static std::vector<std::string> TakeLog() { return std::exchange(CodecLog::Get().entries, {}); }

    Testing::TemporaryFolder mFolder;
    std::vector<const ImageDecoderClassInfo*> mDecoders;
    const ImageEncoderClassInfo* mEncoder = nullptr;
};

TEST_F(ImageFileHelpersTest, FormatComesFromTheBytesInTheFixedOrder)
{
    Start(AllDecoders());
    struct Case
    {
        const char* name;
        std::string bytes;
        IEnums::ImageFormat expected;
    };
    const Case cases[] = {
        {"picture.jpg", kPngBytes, IEnums::ImageFormat::PNG}, // the name plays no part
        {"picture.png", kJpgBytes, IEnums::ImageFormat::JPG},
        {"a.bin", std::string(Names::kWebpMagic), IEnums::ImageFormat::WEBP},
        {"b.bin", std::string(Names::kDdsMagic) + "x", IEnums::ImageFormat::DDS},
        {"c.bin", std::string(Names::kKtxMagic), IEnums::ImageFormat::KTX},
        {"d.bin", std::string(Names::kPvrMagic), IEnums::ImageFormat::PVR},
        {"e.bin", std::string(Names::kTgaMagic), IEnums::ImageFormat::TGA},
        {"f.bin", std::string(Names::kPkmMagic), IEnums::ImageFormat::PKM},
        {"g.bin", std::string(Names::kAstcMagic), IEnums::ImageFormat::ASTC},
        {"h.bin", std::string(Names::kHdrMagic), IEnums::ImageFormat::HDR},
        {"i.bin", std::string(Names::kPfmMagic), IEnums::ImageFormat::PFM},
        {"text.txt", "plain text, long enough for every header", IEnums::ImageFormat::UNKNOWN},
    };
    for (const Case& c : cases)
    {
        mFolder.WriteFile(c.name, c.bytes);
        EXPECT_EQ(GetImageFileFormat(mFolder.Get(c.name)), c.expected) << c.name;
        EXPECT_EQ(IsImageFile(mFolder.Get(c.name)), c.expected != IEnums::ImageFormat::UNKNOWN) << c.name;
    }

    // Probing stops at the first decoder that accepts.
    TakeLog();
    GetImageFileFormat(mFolder.Get("d.bin"));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ImageDecoderPng.IsValid", "ImageDecoderJpg.IsValid",
                                                   "ImageDecoderWebp.IsValid", "ImageDecoderDds.IsValid",
                                                   "ImageDecoderKtx.IsValid", "ImageDecoderPvr.IsValid"}));
}

TEST_F(ImageFileHelpersTest, ShortMissingAndLargeFiles)
{
    Start(AllDecoders());
    // Two bytes are shorter than every header, yet every decoder is asked, in the fixed order.
    mFolder.WriteFile("short.png", "\x89P");
    EXPECT_EQ(GetImageFileFormat(mFolder.Get("short.png")), IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "ImageDecoderPng.IsValid", "ImageDecoderJpg.IsValid", "ImageDecoderWebp.IsValid",
                             "ImageDecoderDds.IsValid", "ImageDecoderKtx.IsValid", "ImageDecoderPvr.IsValid",
                             "ImageDecoderTga.IsValid", "ImageDecoderPkm.IsValid", "ImageDecoderAstc.IsValid",
                             "ImageDecoderHdr.IsValid", "ImageDecoderPfm.IsValid"}));

    mFolder.WriteFile("empty.png", "");
    EXPECT_EQ(GetImageFileFormat(mFolder.Get("empty.png")), IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(GetImageFileFormat(mFolder.Get("missing.png")), IEnums::ImageFormat::UNKNOWN);
    EXPECT_FALSE(IsImageFile(mFolder.Get("missing.png")));
    EXPECT_FALSE(IsImageFile(mFolder.Get()));
    EXPECT_TRUE(TakeLog().empty());

    // A large file is probed by its first bytes.
    mFolder.WriteFile("large.png", kPngBytes + std::string(5000, 'x'));
    EXPECT_EQ(GetImageFileFormat(mFolder.Get("large.png")), IEnums::ImageFormat::PNG);
}

TEST_F(ImageFileHelpersTest, AnUnregisteredDecoderTakesNoPart)
{
    Start({&Fakes::Jpg::GetStaticClassInfo()});
    mFolder.WriteFile("picture.png", kPngBytes);
    EXPECT_EQ(GetImageFileFormat(mFolder.Get("picture.png")), IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(ReadVideoSurfaceFromFile(mFolder.Get("picture.png"), 0), nullptr);
    IImageDecoder::ImageInfo info;
    EXPECT_EQ(ReadVideoSurfaceFromFile(mFolder.Get("picture.png"), info, 0), nullptr);
    EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ImageDecoderJpg.IsValid", "ImageDecoderJpg.Decode",
                                                   "ImageDecoderJpg.GetImageInfo"}));
}

TEST_F(ImageFileHelpersTest, InformationOfTheFirstReaderThatSucceeds)
{
    Start(AllDecoders());
    const ConstData jpg(kJpgBytes.data(), kJpgBytes.size());
    IImageDecoder::ImageInfo info;
    ASSERT_TRUE(GetImageInfo(jpg, info));
    EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::JPG);
    EXPECT_EQ(info.sizeX, kJpgBytes.size());
    ASSERT_EQ(info.data.GetCount(), 1);
    EXPECT_EQ(info.data[0].GetData(), jpg.GetData());
    // The PNG reader wrote a field before it failed; the JPEG reader started from a zeroed record.
    EXPECT_EQ(info.bitsPerPixel, 0u);

    // Nothing recognised: the record is reset to all zero and its views emptied.
    const std::string text = "no picture here";
    EXPECT_FALSE(GetImageInfo(ConstData(text.data(), text.size()), info));
    EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(info.pixelFormat, IEnums::PixelFormat::UNDEFINED);
    EXPECT_EQ(info.sizeX, 0u);
    EXPECT_EQ(info.sizeY, 0u);
    EXPECT_EQ(info.numberOfMipLevels, 0u);
    EXPECT_EQ(info.data.GetCount(), 0);
    EXPECT_EQ(DecodeVideoSurface(ConstData(text.data(), text.size()), info, 0), nullptr);
}

TEST_F(ImageFileHelpersTest, DecodeFlagsReachOnlyThePngDecoder)
{
    Start(AllDecoders());
    struct Case
    {
        std::string bytes;
        const char* maker;
        UInt32 flags;
    };
    for (const Case& c : {Case{kPngBytes, "ImageDecoderPng", 8}, Case{kJpgBytes, "ImageDecoderJpg", 0},
                          Case{std::string(Names::kTgaMagic), "ImageDecoderTga", 0}})
    {
        const ConstData data(c.bytes.data(), c.bytes.size());
        std::unique_ptr<IVideoSurface> surface(DecodeVideoSurface(data, 8));
        auto* fake = dynamic_cast<FakeSurface*>(surface.get());
        ASSERT_NE(fake, nullptr) << c.maker;
        EXPECT_EQ(fake->mMaker, c.maker);
        EXPECT_EQ(fake->mFlags, c.flags) << c.maker;

        IImageDecoder::ImageInfo info;
        surface.reset(DecodeVideoSurface(data, info, 8));
        ASSERT_NE(surface, nullptr) << c.maker;
        EXPECT_EQ(dynamic_cast<FakeSurface*>(surface.get())->mMaker, c.maker);
    }

    mFolder.WriteFile("picture.jpg", kPngBytes);
    std::unique_ptr<IVideoSurface> surface(ReadVideoSurfaceFromFile(mFolder.Get("picture.jpg"), 8));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(dynamic_cast<FakeSurface*>(surface.get())->mMaker, "ImageDecoderPng");
    IImageDecoder::ImageInfo info;
    surface.reset(ReadVideoSurfaceFromFile(mFolder.Get("picture.jpg"), info, 0));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::PNG);
    // The file's bytes are gone once the call returns, and so are the views into them.
    EXPECT_EQ(info.data.GetCount(), 0);

    info.imageFormat = IEnums::ImageFormat::PNG;
    EXPECT_EQ(ReadVideoSurfaceFromFile(mFolder.Get("missing.png"), info, 0), nullptr);
    EXPECT_EQ(info.imageFormat, IEnums::ImageFormat::UNKNOWN);
    EXPECT_EQ(ReadVideoSurfaceFromFile(mFolder.Get("missing.png"), 0), nullptr);
}

Bool FakeWebpMapping(IEnums::PixelFormat wanted, IEnums::PixelFormat& surfaceFormat, IEnums::PixelFormat& fileFormat,
                     SInt32 componentMap[4])
{
    if (wanted != IEnums::PixelFormat::B8_G8_R8_A8)
    {
        return false;
    }
    surfaceFormat = wanted;
    fileFormat = IEnums::PixelFormat::R8_G8_B8_A8;
    const SInt32 map[4] = {2, 1, 0, 3};
    std::copy(map, map + 4, componentMap);
    return true;
}

Bool OtherMapping(IEnums::PixelFormat, IEnums::PixelFormat&, IEnums::PixelFormat&, SInt32[4])
{
    return false;
}

TEST(CompatiblePixelFormatTest, IdentityExceptForTheCodecMappedFormats)
{
    using IEnums::ImageFormat;
    const IEnums::PixelFormat wanted = IEnums::PixelFormat::BC3_RGBA_8BPP;
    for (ImageFormat format :
         {ImageFormat::DDS, ImageFormat::KTX, ImageFormat::PVR, ImageFormat::PKM, ImageFormat::ASTC, ImageFormat::HDR,
          ImageFormat::PFM, ImageFormat::RAW, ImageFormat::UNKNOWN})
    {
        IEnums::PixelFormat surfaceFormat = IEnums::PixelFormat::UNDEFINED;
        IEnums::PixelFormat fileFormat = IEnums::PixelFormat::UNDEFINED;
        SInt32 map[4] = {-1, -1, -1, -1};
        EXPECT_TRUE(GetCompatiblePixelFormat(format, wanted, surfaceFormat, fileFormat, map));
        EXPECT_EQ(surfaceFormat, wanted);
        EXPECT_EQ(fileFormat, wanted);
        EXPECT_EQ(std::vector<SInt32>(map, map + 4), (std::vector<SInt32>{0, 1, 2, 3}));
    }

    IEnums::PixelFormat surfaceFormat = IEnums::PixelFormat::UNDEFINED;
    IEnums::PixelFormat fileFormat = IEnums::PixelFormat::UNDEFINED;
    SInt32 map[4] = {-1, -1, -1, -1};
    EXPECT_FALSE(GetCompatiblePixelFormat(ImageFormat::TGA, wanted, surfaceFormat, fileFormat, map));
    // A mapping whose codec has not landed answers false and writes nothing.
    EXPECT_FALSE(GetCompatiblePixelFormat(ImageFormat::JPG, IEnums::PixelFormat::L8, surfaceFormat, fileFormat, map));
    EXPECT_EQ(surfaceFormat, IEnums::PixelFormat::UNDEFINED);

    EXPECT_FALSE(BindCompatiblePixelFormatFunction(ImageFormat::DDS, &FakeWebpMapping));
    EXPECT_FALSE(BindCompatiblePixelFormatFunction(ImageFormat::WEBP, nullptr));
    ASSERT_TRUE(BindCompatiblePixelFormatFunction(ImageFormat::WEBP, &FakeWebpMapping));
    EXPECT_TRUE(BindCompatiblePixelFormatFunction(ImageFormat::WEBP, &FakeWebpMapping));
    EXPECT_FALSE(BindCompatiblePixelFormatFunction(ImageFormat::WEBP, &OtherMapping));
    ASSERT_TRUE(
        GetCompatiblePixelFormat(ImageFormat::WEBP, IEnums::PixelFormat::B8_G8_R8_A8, surfaceFormat, fileFormat, map));
    EXPECT_EQ(surfaceFormat, IEnums::PixelFormat::B8_G8_R8_A8);
    EXPECT_EQ(fileFormat, IEnums::PixelFormat::R8_G8_B8_A8);
    EXPECT_EQ(std::vector<SInt32>(map, map + 4), (std::vector<SInt32>{2, 1, 0, 3}));
    EXPECT_FALSE(GetCompatiblePixelFormat(ImageFormat::WEBP, IEnums::PixelFormat::L8, surfaceFormat, fileFormat, map));
}

TEST_F(ImageFileHelpersTest, JpegWritingNeverDestroysAPictureOnFailure)
{
    const FakeSurface surface("test", 0);
    mFolder.WriteFile("old.jpg", "an existing picture");

    // No JPEG encoder registered: false, and the old picture stays.
    Start({});
    EXPECT_FALSE(WriteJpgImageToFile(mFolder.Get("old.jpg"), &surface, 90.0f));
    EXPECT_EQ(mFolder.ReadFile("old.jpg"), "an existing picture");
    EXPECT_FALSE(WriteJpgImageToFile(mFolder.Get("new.jpg"), &surface, 90.0f));
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path("new.jpg")));

    // An encoder that fails: the same.
    Start({}, &Fakes::FailingEncoderJpg::GetStaticClassInfo());
    EXPECT_FALSE(WriteJpgImageToFile(mFolder.Get("old.jpg"), &surface, 90.0f));
    EXPECT_EQ(mFolder.ReadFile("old.jpg"), "an existing picture");
}

TEST_F(ImageFileHelpersTest, JpegWritingEncodesLossyAtTheQuality)
{
    const FakeSurface surface("test", 0);
    Start({}, &Fakes::EncoderJpg::GetStaticClassInfo());
    ASSERT_TRUE(WriteJpgImageToFile(mFolder.Get("new.jpg"), &surface, 90.0f));
    EXPECT_EQ(mFolder.ReadFile("new.jpg"), "ImageEncoderJpg 2 90");
    EXPECT_FALSE(WriteJpgImageToFile(mFolder.Get("new.jpg"), nullptr, 90.0f));
    EXPECT_EQ(mFolder.ReadFile("new.jpg"), "ImageEncoderJpg 2 90");
    // A path that cannot be written reports the write's failure.
    EXPECT_FALSE(WriteJpgImageToFile(mFolder.Get("no-such-folder/new.jpg"), &surface, 90.0f));
}
} // namespace
} // namespace Vesk::Util
