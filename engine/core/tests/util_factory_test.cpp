// The util factory on fake codecs (the real ones land with imaging). Factories of a table of their own keep the
// process-wide table untouched.
#include "engine/core/util_factory.h"

#include "engine/core/tests/fake_codecs.h"

#include <gtest/gtest.h>

namespace Vesk::Util
{
namespace
{
namespace Fakes = Testing::Fakes;
using Testing::CodecLog;

void BindAll(BuiltInCodecClasses& table)
{
    for (const ImageDecoderClassInfo* record :
         {&Fakes::Astc::GetStaticClassInfo(), &Fakes::Dds::GetStaticClassInfo(), &Fakes::Hdr::GetStaticClassInfo(),
          &Fakes::Jpg::GetStaticClassInfo(), &Fakes::Ktx::GetStaticClassInfo(), &Fakes::Pfm::GetStaticClassInfo(),
          &Fakes::Pkm::GetStaticClassInfo(), &Fakes::Png::GetStaticClassInfo(), &Fakes::Pvr::GetStaticClassInfo(),
          &Fakes::Tga::GetStaticClassInfo(), &Fakes::Webp::GetStaticClassInfo()})
    {
        EXPECT_TRUE(table.decoders.Bind(*record));
    }
    for (const ImageEncoderClassInfo* record :
         {&Fakes::EncoderDds::GetStaticClassInfo(), &Fakes::EncoderJpg::GetStaticClassInfo(),
          &Fakes::EncoderPng::GetStaticClassInfo(), &Fakes::EncoderWebp::GetStaticClassInfo()})
    {
        EXPECT_TRUE(table.encoders.Bind(*record));
    }
    for (const ImageDecompressorClassInfo* record :
         {&Fakes::DecompressorAstc::GetStaticClassInfo(), &Fakes::DecompressorBc::GetStaticClassInfo(),
          &Fakes::DecompressorEtc1::GetStaticClassInfo(), &Fakes::DecompressorEtc2::GetStaticClassInfo(),
          &Fakes::DecompressorPvrtc::GetStaticClassInfo(), &Fakes::DecompressorRgtc::GetStaticClassInfo()})
    {
        EXPECT_TRUE(table.decompressors.Bind(*record));
    }
}

TEST(UtilFactoryTest, StartsWithAnInstanceUnderEveryNameForm)
{
    BuiltInCodecClasses table;
    BindAll(table);
    Factory factory(table);
    EXPECT_EQ(factory.GetImageDecoder(String("ImageDecoderPng")), nullptr);
    ASSERT_TRUE(factory.Init());
    EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 33u);
    EXPECT_EQ(factory.GetNumberOfImageEncoderClasses(), 12u);
    EXPECT_EQ(factory.GetNumberOfImageDecompressorClasses(), 18u);
    EXPECT_EQ(CodecLog::Get().liveCodecs, 63);

    // Registration order is the table's: ASTC first, WebP last.
    EXPECT_EQ(factory.GetImageDecoderClassInfo(0), &Fakes::Astc::GetStaticClassInfo());
    EXPECT_EQ(factory.GetImageDecoderClassInfo(32), &Fakes::Webp::GetStaticClassInfo());
    EXPECT_EQ(factory.GetImageDecoderClassInfo(33), nullptr);

    const IImageDecoder* shortForm = factory.GetImageDecoder(String("ImageDecoderPng"));
    const IImageDecoder* middleForm = factory.GetImageDecoder(String("Util::ImageDecoderPng"));
    const IImageDecoder* fullForm = factory.GetImageDecoder(String("Vesk::Util::ImageDecoderPng"));
    ASSERT_NE(shortForm, nullptr);
    ASSERT_NE(middleForm, nullptr);
    EXPECT_NE(shortForm, middleForm);
    EXPECT_NE(middleForm, fullForm);
    EXPECT_EQ(&shortForm->GetClassInfo(), &Fakes::Png::GetStaticClassInfo());
    EXPECT_EQ(&middleForm->GetClassInfo(), &Fakes::Png::GetStaticClassInfo());
    EXPECT_EQ(factory.GetImageDecoder(Fakes::Png::GetStaticClassInfo()), fullForm);
    EXPECT_EQ(factory.GetImageDecoder(String("imagedecoderpng")), nullptr);
    EXPECT_EQ(&factory.GetImageEncoder(String("ImageEncoderJpg"))->GetClassInfo(),
              &Fakes::EncoderJpg::GetStaticClassInfo());
    EXPECT_EQ(factory.GetImageEncoder(String("ImageDecoderJpg")), nullptr);
    EXPECT_EQ(&factory.GetImageDecompressor(String("Util::ImageDecompressorRgtc"))->GetClassInfo(),
              &Fakes::DecompressorRgtc::GetStaticClassInfo());
}

TEST(UtilFactoryTest, DecompressorByPixelFormatIsTheFirstThatCan)
{
    BuiltInCodecClasses table;
    BindAll(table);
    Factory factory(table);
    EXPECT_EQ(factory.GetImageDecompressor(IEnums::PixelFormat::BC4_R_4BPP), nullptr);
    factory.Init();
    struct Case
    {
        IEnums::PixelFormat format;
        const ImageDecompressorClassInfo* expected;
    };
    // BC4 is claimed by both the BC and the RGTC fake; BC comes first.
    for (const Case& c :
         {Case{IEnums::PixelFormat::BC4_R_4BPP, &Fakes::DecompressorBc::GetStaticClassInfo()},
          Case{IEnums::PixelFormat::ETC1_RGB_4BPP, &Fakes::DecompressorEtc1::GetStaticClassInfo()},
          Case{IEnums::PixelFormat::ASTC_RGBA_8X8, &Fakes::DecompressorAstc::GetStaticClassInfo()},
          Case{IEnums::PixelFormat::R8_G8_B8_A8, nullptr}, Case{IEnums::PixelFormat::UNDEFINED, nullptr}})
    {
        const IImageDecompressor* found = factory.GetImageDecompressor(c.format);
        EXPECT_EQ(found == nullptr ? nullptr : &found->GetClassInfo(), c.expected) << static_cast<int>(c.format);
    }
    // The first name form of the class is the instance handed out.
    EXPECT_EQ(factory.GetImageDecompressor(IEnums::PixelFormat::BC1_RGB_4BPP),
              factory.GetImageDecompressor(String("Vesk::Util::ImageDecompressorBc")));
}

TEST(UtilFactoryTest, StartsAndStopsAreCounted)
{
    BuiltInCodecClasses table;
    BindAll(table);
    {
        Factory factory(table);
        EXPECT_FALSE(factory.DeInit());
        factory.Init();
        factory.Init();
        EXPECT_EQ(factory.GetInitCount(), 2);

        EXPECT_TRUE(factory.DeInit());
        EXPECT_EQ(factory.GetInitCount(), 1);
        EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 33u);
        EXPECT_NE(factory.GetImageDecoder(String("ImageDecoderPng")), nullptr);

        EXPECT_TRUE(factory.DeInit());
        EXPECT_EQ(factory.GetInitCount(), 0);
        EXPECT_EQ(CodecLog::Get().liveCodecs, 0);
        EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 0u);
        EXPECT_EQ(factory.GetNumberOfImageEncoderClasses(), 0u);
        EXPECT_EQ(factory.GetNumberOfImageDecompressorClasses(), 0u);
        EXPECT_EQ(factory.GetImageDecoder(String("ImageDecoderPng")), nullptr);
        EXPECT_FALSE(factory.DeInit());

        // A factory still started when it ends deletes its instances.
        factory.Init();
        EXPECT_EQ(CodecLog::Get().liveCodecs, 63);
    }
    EXPECT_EQ(CodecLog::Get().liveCodecs, 0);
}

TEST(UtilFactoryTest, ClassesRegisteredWhileRunningGetNoInstance)
{
    BuiltInCodecClasses table;
    Factory factory(table);
    const ImageDecoderClassInfo& png = Fakes::Png::GetStaticClassInfo();
    const ImageDecoderClassInfo abstractDecoder("Custom::AbstractDecoder", nullptr, nullptr, nullptr, nullptr);

    // Before the start a registered class is instantiated like a built-in one; an abstract class is not.
    EXPECT_TRUE(factory.RegisterImageDecoderClass(abstractDecoder));
    EXPECT_TRUE(factory.RegisterImageDecoderClass(png));
    EXPECT_FALSE(factory.RegisterImageDecoderClass(png));
    factory.Init();
    EXPECT_NE(factory.GetImageDecoder(String("ImageDecoderPng")), nullptr);
    EXPECT_EQ(factory.GetImageDecoder(String("AbstractDecoder")), nullptr);

    const ImageDecoderClassInfo& jpg = Fakes::Jpg::GetStaticClassInfo();
    EXPECT_TRUE(factory.RegisterImageDecoderClass(jpg));
    EXPECT_GE(factory.GetImageDecoderClassIndex(String("ImageDecoderJpg")), 0);
    EXPECT_EQ(factory.GetImageDecoderClassIndex(jpg),
              factory.GetImageDecoderClassIndex(String("Vesk::Util::ImageDecoderJpg")));
    EXPECT_EQ(factory.GetImageDecoder(String("ImageDecoderJpg")), nullptr);

    // The last stop unregisters only built-in classes; the others stay until their owners take them out.
    factory.DeInit();
    EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 8u);
    EXPECT_TRUE(factory.UnregisterImageDecoderClass(png));
    EXPECT_TRUE(factory.UnregisterImageDecoderClass(jpg));
    EXPECT_TRUE(factory.UnregisterImageDecoderClass(abstractDecoder));
    EXPECT_FALSE(factory.UnregisterImageDecoderClass(abstractDecoder));
    EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 0u);
}

TEST(UtilFactoryTest, ClassesThatHaveNotLandedAreAbsent)
{
    BuiltInCodecClasses table;
    EXPECT_TRUE(table.decoders.Bind(Fakes::Png::GetStaticClassInfo()));
    EXPECT_TRUE(table.decoders.Bind(Fakes::Png::GetStaticClassInfo()));
    // Only listed names bind, and a bound slot keeps its record.
    const ImageDecoderClassInfo stranger("Vesk::Util::ImageDecoderGif", nullptr, nullptr, nullptr, nullptr);
    const ImageDecoderClassInfo impostor("Vesk::Util::ImageDecoderPng", nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(table.decoders.Bind(stranger));
    EXPECT_FALSE(table.decoders.Bind(impostor));

    Factory factory(table);
    factory.Init();
    EXPECT_EQ(factory.GetNumberOfImageDecoderClasses(), 3u);
    EXPECT_EQ(factory.GetNumberOfImageEncoderClasses(), 0u);
    EXPECT_EQ(factory.GetImageDecoder(String("ImageDecoderJpg")), nullptr);
    EXPECT_EQ(factory.GetImageEncoder(String("ImageEncoderJpg")), nullptr);
    EXPECT_EQ(table.decoders.GetName(7), String("Vesk::Util::ImageDecoderPng"));
    EXPECT_EQ(table.decoders.GetRecord(7), &Fakes::Png::GetStaticClassInfo());
    EXPECT_EQ(table.decoders.GetRecord(3), nullptr);
}

TEST(UtilFactoryTest, TheEngineFactoryIsBuiltOnceAndStarted)
{
    Factory* factory = GetUtilFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(GetUtilFactory(), factory);
    EXPECT_GE(factory->GetInitCount(), 1);

    IFactory* pointer = factory;
    EXPECT_TRUE(Factory::Destroy(pointer));
    EXPECT_EQ(pointer, factory);
    pointer = nullptr;
    EXPECT_FALSE(Factory::Destroy(pointer));
}
} // namespace
} // namespace Vesk::Util
