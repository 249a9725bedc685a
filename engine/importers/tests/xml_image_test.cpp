#include "engine/base/attributes.h"
#include "engine/base/result.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_image.h"
#include "engine/resource/native_image.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using FileBytes = Vesk::Testing::Bytes;
using PF = IEnums::PixelFormat;

namespace
{
// An RGBA picture whose pixel (x, y) has the components (base + x, base + 16 y, base + 2 x + y, 255 - base).
FileBytes Pattern(UInt32 sizeX, UInt32 sizeY, UInt8 base)
{
    FileBytes pixels;
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            pixels.insert(pixels.end(),
                          {UInt8(base + x), UInt8(base + 16 * y), UInt8(base + 2 * x + y), UInt8(255 - base)});
        }
    }
    return pixels;
}

std::string PngText(int colorType, UInt32 sizeX, UInt32 sizeY, const FileBytes& rows)
{
    Vesk::Testing::PngPicture picture;
    picture.colorType = colorType;
    picture.sizeX = sizeX;
    picture.sizeY = sizeY;
    picture.rows = rows;
    const FileBytes file = Vesk::Testing::WritePngWithLibpng(picture);
    return std::string(file.begin(), file.end());
}

struct Composer
{
    Composer()
    {
        folder.MakeFolder("pictures");
        folder.WriteFile("pictures/a.png", PngText(PNG_COLOR_TYPE_RGBA, 4, 4, Pattern(4, 4, 10)));
        folder.WriteFile("pictures/b.png", PngText(PNG_COLOR_TYPE_RGBA, 4, 4, Pattern(4, 4, 100)));
        folder.WriteFile("pictures/small.png", PngText(PNG_COLOR_TYPE_RGBA, 2, 2, Pattern(2, 2, 50)));
        folder.WriteFile("pictures/gray.png", PngText(PNG_COLOR_TYPE_GRAY, 4, 4, FileBytes(16, 77)));
        folder.WriteFile("pictures/broken.png", "not a picture");
        folder.WriteFile("outside.png", PngText(PNG_COLOR_TYPE_RGBA, 4, 4, Pattern(4, 4, 10)));
    }

    // Creates the image described by the XML as if it were the file "pictures/image.xml".
    std::unique_ptr<IObject> Create(const std::string& xml, const IAttributes* attributes = nullptr)
    {
        result = Result();
        releaseData = true;
        const std::string path = folder.Path("pictures/image.xml");
        IObject* object = XmlImage::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, attributes, String("image"),
                                           String(path.c_str()), IEnums::FileCategory::DEFAULT,
                                           Resource::Testing::Bytes(xml), releaseData, result);
        return std::unique_ptr<IObject>(object);
    }

    std::string Messages() const { return result.GetString().Begin(); }

    TestSupport::TemporaryFolder folder{"kes-xml-image"};
    Result result;
    Bool releaseData = true;
};

// The pixels of the image's default stream, rows packed.
FileBytes Decoded(const IObject& object)
{
    const IImage* image = dynamic_cast<const IImage*>(&object);
    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
    if (stream == nullptr || !stream->CreateDecodedData())
    {
        return {};
    }
    const IVideoSurface* surface = stream->GetSurface(0, 0);
    return Vesk::Testing::PackedRows(*surface, static_cast<UInt64>(surface->GetSizeX()) * 4);
}

const char* const kTwoSources = R"(<Image><MipLevel index="0">
    <Source id="a" imageFileName="a.png"/><Source id="b" imageFileName="b.png"/>
    <Destination sourceId="a" sourceComponent="RED" destinationComponent="RED"/>
    <Destination sourceId="a" sourceComponent="GREEN" destinationComponent="GREEN"/>
    <Destination sourceId="b" sourceComponent="RED" destinationComponent="BLUE"/>
  </MipLevel></Image>)";
} // namespace

TEST(XmlImage, ComponentsComeFromTheirSources)
{
    Composer composer;
    const auto object = composer.Create(kTwoSources);
    ASSERT_NE(object, nullptr) << composer.Messages();
    EXPECT_TRUE(composer.result.IsClean()) << composer.Messages();
    EXPECT_FALSE(composer.releaseData);
    const auto* image = dynamic_cast<const XmlImage*>(object.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetFileType(), IEnums::FileType::XML);
    EXPECT_EQ(image->GetPixelSizeX(0), 4u);
    EXPECT_EQ(image->GetPixelSizeY(3), 4u);
    EXPECT_EQ(image->GetPixelFormat(0), PF::R8_G8_B8_A8);
    EXPECT_EQ(image->GetTargetPixelFormat(0), PF::UNDEFINED);
    EXPECT_EQ(image->GetStreamFormat(0), IEnums::VideoStreamFormat::PNG);

    const FileBytes a = Pattern(4, 4, 10);
    const FileBytes b = Pattern(4, 4, 100);
    FileBytes expected;
    for (size_t p = 0; p < 16; ++p)
    {
        expected.insert(expected.end(), {a[4 * p], a[4 * p + 1], b[4 * p], 0});
    }
    EXPECT_EQ(Decoded(*object), expected);

    Array<String> references;
    ASSERT_TRUE(object->GetReferences(references));
    ASSERT_EQ(references.GetCount(), 2);
    EXPECT_EQ(std::string(references[0].Begin()), composer.folder.Path("pictures/a.png"));
    EXPECT_EQ(std::string(references[1].Begin()), composer.folder.Path("pictures/b.png"));
}

TEST(XmlImage, SourcesAreScaledToOneSize)
{
    Composer composer;
    // 2 x 2 blocks of one colour halve to that colour with the box scaler.
    FileBytes blocks;
    for (UInt32 y = 0; y < 4; ++y)
    {
        for (UInt32 x = 0; x < 4; ++x)
        {
            blocks.insert(blocks.end(), {UInt8(40 * (x / 2 + 1)), UInt8(60 * (y / 2 + 1)), 9, 255});
        }
    }
    composer.folder.WriteFile("pictures/blocks.png", PngText(PNG_COLOR_TYPE_RGBA, 4, 4, blocks));
    const auto halved = composer.Create(R"(<Image sizeX="2" sizeY="2"><MipLevel index="0">
        <Source id="s" imageFileName="blocks.png"/>
        <Destination sourceId="s" sourceComponent="GREEN" destinationComponent="RED"/>
        <Destination sourceId="s" sourceComponent="RED" destinationComponent="ALPHA"/>
      </MipLevel></Image>)");
    ASSERT_NE(halved, nullptr) << composer.Messages();
    EXPECT_EQ(Decoded(*halved), (FileBytes{60, 0, 0, 40, 60, 0, 0, 80, 120, 0, 0, 40, 120, 0, 0, 80}));

    // Without a size on the root the first source's wins, with a warning per axis naming the other source.
    const auto mixed = composer.Create(R"(<Image><MipLevel index="0">
        <Source id="a" imageFileName="a.png"/><Source id="s" imageFileName="small.png"/>
        <Destination sourceId="s" sourceComponent="ALPHA" destinationComponent="ALPHA"/>
      </MipLevel></Image>)");
    ASSERT_NE(mixed, nullptr) << composer.Messages();
    EXPECT_FALSE(composer.result.HasErrors());
    const std::string messages = composer.Messages();
    const size_t width = messages.find("Source image 1 has different width, using width of first image.");
    const size_t height = messages.find("Source image 1 has different height, using height of first image.");
    EXPECT_NE(width, std::string::npos) << messages;
    EXPECT_NE(height, std::string::npos) << messages;
    EXPECT_LT(width, height);
    EXPECT_EQ(dynamic_cast<const IImage*>(mixed.get())->GetPixelSizeX(0), 4u);
    const FileBytes scaledUp = Decoded(*mixed);
    ASSERT_EQ(scaledUp.size(), 64u);
    EXPECT_EQ(scaledUp[3], 255 - 50);
}

TEST(XmlImage, SourcesOfOtherFormatsAndRepeatedFiles)
{
    Composer composer;
    // A grey picture becomes R8_G8_B8_A8 first: its alpha is opaque.
    const auto object = composer.Create(R"(<Image><MipLevel index="0">
        <Source id="g" imageFileName="gray.png"/><Source id="again" imageFileName="./gray.png"/>
        <Destination sourceId="g" sourceComponent="GREEN" destinationComponent="RED"/>
        <Destination sourceId="again" sourceComponent="ALPHA" destinationComponent="GREEN"/>
      </MipLevel></Image>)");
    ASSERT_NE(object, nullptr) << composer.Messages();
    FileBytes expected;
    for (int p = 0; p < 16; ++p)
    {
        expected.insert(expected.end(), {77, 255, 0, 0});
    }
    EXPECT_EQ(Decoded(*object), expected);
    Array<String> references;
    object->GetReferences(references);
    EXPECT_EQ(references.GetCount(), 1);
}

TEST(XmlImage, FailuresAreReported)
{
    struct Case
    {
        const char* what;
        std::string levels; // inside <Image>
        std::vector<std::string> messages;
        std::string root = ""; // attributes of <Image>
    };
    const std::string a = R"(<Source id="a" imageFileName="a.png"/>)";
    const std::string red = R"(<Destination sourceId="a" sourceComponent="RED" destinationComponent="RED"/>)";
    const Case cases[] = {
        {"a level without index", "<MipLevel/>", {"Missing attribute 'index'."}},
        {"a negative index", R"(<MipLevel index="-1"/>)", {"Invalid index -1."}},
        {"an index beyond any image", R"(<MipLevel index="2000000000"/>)", {"Invalid index 2000000000."}},
        {"a repeated index",
         R"(<MipLevel index="0">)" + a + R"(</MipLevel><MipLevel index="0"/>)",
         {"Duplicate index 0."}},
        {"a source without id",
         R"(<MipLevel index="0"><Source imageFileName="a.png"/></MipLevel>)",
         {"No image ID given."}},
        {"a source id that is no identifier",
         R"(<MipLevel index="0"><Source id="1a" imageFileName="a.png"/></MipLevel>)",
         {"Image ID '1a' is invalid."}},
        {"a repeated source id", R"(<MipLevel index="0">)" + a + a + "</MipLevel>", {"Duplicate image ID 'a'."}},
        {"a source without file", R"(<MipLevel index="0"><Source id="a"/></MipLevel>)", {"No image file name given."}},
        {"a file that does not decode",
         R"(<MipLevel index="0"><Source id="a" imageFileName="broken.png"/></MipLevel>)",
         {"Failed to load image '", "broken.png'."}},
        {"a file outside the folder",
         R"(<MipLevel index="0"><Source id="a" imageFileName="../outside.png"/></MipLevel>)",
         {"Failed to load image '../outside.png'."}},
        {"an absolute file name",
         R"(<MipLevel index="0"><Source id="a" imageFileName="/etc/passwd"/></MipLevel>)",
         {"Failed to load image '/etc/passwd'."}},
        {"a destination without source",
         R"(<MipLevel index="0"><Destination/></MipLevel>)",
         {"No source image ID given."}},
        {"a destination source that is no identifier",
         R"(<MipLevel index="0"><Destination sourceId="a b"/></MipLevel>)",
         {"Source image ID 'a b' is invalid."}},
        {"no source component",
         R"(<MipLevel index="0"><Destination sourceId="a"/></MipLevel>)",
         {"No source color component given."}},
        {"no destination component",
         R"(<MipLevel index="0"><Destination sourceId="a" sourceComponent="RED"/></MipLevel>)",
         {"No destination color component given."}},
        {"an unknown component",
         R"(<MipLevel index="0"><Destination sourceId="a" sourceComponent="RED" destinationComponent="PINK"/></MipLevel>)",
         {"Failed to get enum value for name 'PINK'"}},
        {"a component given twice",
         R"(<MipLevel index="0">)" + a + red + red + "</MipLevel>",
         {"Duplicate destination color component 0."}},
        {"an unknown element", R"(<MipLevel index="0"><Target/></MipLevel>)", {"Failed, "}},
        {"a level without sources",
         R"(<MipLevel index="0"/>)",
         {"No source images defined.", "Failed to prepare source surfaces."}},
        {"a level missing below",
         R"(<MipLevel index="1">)" + a + "</MipLevel>",
         {"Missing mip level 0", "Failed to prepare source surfaces."}},
        {"two levels",
         R"(<MipLevel index="0">)" + a + R"(</MipLevel><MipLevel index="1">)" + a + "</MipLevel>",
         {"Only 1 MIP level supported."}},
        {"a destination naming no source",
         R"(<MipLevel index="0">)" + a +
             R"(<Destination sourceId="c" sourceComponent="RED" destinationComponent="RED"/></MipLevel>)",
         {"Failed to create destination surface."}},
        {"a size whose pixels no memory holds",
         R"(<MipLevel index="0">)" + a + red + "</MipLevel>",
         {"Invalid image size 1000000 x 1000000.", "Failed, "},
         R"( sizeX="1000000" sizeY="1000000")"},
        {"one side beyond the largest",
         R"(<MipLevel index="0">)" + a + red + "</MipLevel>",
         {"Invalid image size 4 x 65537."},
         R"( sizeX="4" sizeY="65537")"},
        {"a square of 16 GiB",
         R"(<MipLevel index="0">)" + a + red + "</MipLevel>",
         {"Invalid image size 65536 x 65536."},
         R"( sizeX="65536" sizeY="65536")"},
        {"one side a pixel beyond the largest texture",
         R"(<MipLevel index="0">)" + a + red + "</MipLevel>",
         {"Invalid image size 16385 x 4."},
         R"( sizeX="16385" sizeY="4")"},
        {"a size taken from a source wider than the largest texture",
         R"(<MipLevel index="0"><Source id="a" imageFileName="wide.png"/>)" + red + "</MipLevel>",
         {"Invalid image size 16385 x 1.", "Failed to prepare source surfaces."}},
    };
    Composer composer;
    composer.folder.WriteFile("pictures/wide.png", PngText(PNG_COLOR_TYPE_RGBA, 16385, 1, Pattern(16385, 1, 0)));
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            testing::internal::CaptureStderr();
            const auto object = composer.Create("<Image" + c.root + ">" + c.levels + "</Image>");
            const std::string printed = testing::internal::GetCapturedStderr();
            EXPECT_EQ(object, nullptr);
            EXPECT_TRUE(composer.result.HasErrors());
            EXPECT_TRUE(composer.releaseData);
            for (const std::string& message : c.messages)
            {
                EXPECT_NE(composer.Messages().find(message), std::string::npos) << composer.Messages();
            }
            if (std::string(c.what) == "a destination naming no source")
            {
                EXPECT_NE(printed.find("Source image 'c' not found for output component 0."), std::string::npos)
                    << printed;
            }
        });
}

TEST(XmlImage, NativeFormHoldsThePictureAsPng)
{
    Composer composer;
    const auto object = composer.Create(kTwoSources);
    ASSERT_NE(object, nullptr) << composer.Messages();
    Data binary;
    ASSERT_TRUE(object->CreateBinary(binary));
    Result result;
    Bool releaseData = true;
    std::unique_ptr<IObject> native(NativeImage::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr,
                                                        String("n"), String("n"), IEnums::FileCategory::DEFAULT, binary,
                                                        releaseData, result));
    ASSERT_NE(native, nullptr) << result.GetString().Begin();
    const IImage* image = dynamic_cast<const IImage*>(native.get());
    EXPECT_EQ(image->GetStreamFormat(0), IEnums::VideoStreamFormat::PNG);
    EXPECT_EQ(image->GetPixelSizeX(0), 4u);
    EXPECT_EQ(Decoded(*native), Decoded(*object));

    // Through the XML object factory, a recoding parameter hands back the native image of the result.
    const char* parameters[] = {"outputPixelFormat", "R8_G8_B8", nullptr};
    Util::Attributes attributes(parameters);
    Resource::Testing::ImporterEngine engine;
    const std::string path = composer.folder.Path("pictures/image.xml");
    engine.Add(path, kTwoSources);
    IObjectFactory* factory = engine.XmlObjects();
    Result created;
    IObject* recoded = factory->CreateObject(IEnums::ResourceType::IMAGE, &attributes, String("r"),
                                             String(path.c_str()), IEnums::FileCategory::DEFAULT, created);
    ASSERT_NE(recoded, nullptr) << created.GetString().Begin();
    EXPECT_EQ(recoded->GetClassInfo().GetClassName(), "Vesk::Resource::NativeImage");
    EXPECT_EQ(dynamic_cast<const IImage*>(recoded)->GetPixelFormat(0), PF::R8_G8_B8);
    factory->DestroyObject(recoded);
}

TEST(XmlImage, IdentifiesWithoutReadingSources)
{
    IEnums::ResourceType resourceType = IEnums::ResourceType::DEFAULT;
    Bool valid = false, supported = false;
    const std::string xml =
        R"(<Image><MipLevel index="0"><Source id="a" imageFileName="nowhere.png"/></MipLevel></Image>)";
    EXPECT_TRUE(XmlImage::Identify(Resource::Testing::Bytes(xml), IEnums::ResourceType::DEFAULT, String("x.xml"),
                                   &resourceType, nullptr, &valid, &supported));
    EXPECT_EQ(resourceType, IEnums::ResourceType::IMAGE);
    EXPECT_TRUE(valid && supported);
    EXPECT_FALSE(XmlImage::Identify(Resource::Testing::Bytes(xml), IEnums::ResourceType::AUDIO, String("x.xml"),
                                    nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(XmlImage::Identify(Resource::Testing::Bytes("<Atlas/>"), IEnums::ResourceType::DEFAULT,
                                    String("x.xml"), nullptr, nullptr, nullptr, nullptr));
}
