// A package written by hand in XML that holds one resource of every kind the importers read (graph, animation,
// atlas, XML and CSV dictionaries, composed image, Ogg and WAV sounds, an MP4 clip; the media made by sox, ffmpeg and
// libpng at test time) loads through the collection, and each of its resources equals, field by field, the same
// resource after the package was written in the native form and loaded again.
#include "engine/base/i_attributes.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/tests/codec_test_support.h"
#include "engine/importers/file_video.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/tests/sox_sounds.h"
#include "engine/resource/i_animation.h"
#include "engine/resource/i_atlas.h"
#include "engine/resource/i_audio.h"
#include "engine/resource/i_audio_stream.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_image.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_rectangle.h"
#include "engine/resource/video.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;

namespace
{
std::string AsText(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

std::string AsText(const Char* text)
{
    return text == nullptr ? "<null>" : text;
}

// Every node with its class name and, for each attribute, the full name, value, level, parent and whether it has a
// value; children indented below their parent.
void GraphFields(const IGraphNode& node, const std::string& indent, std::ostringstream& out)
{
    out << indent << AsText(node.GetClassName()) << "\n";
    const IAttributes* attributes = node.GetAttributes();
    for (UInt32 i = 0; attributes != nullptr && i < attributes->GetNumberOfAttributes(); ++i)
    {
        out << indent << "  @" << AsText(attributes->GetFullAttributeName(i)) << "="
            << (attributes->HasAttributeValue(i) ? AsText(attributes->GetFullAttributeValue(i)) : "<none>") << " level "
            << attributes->GetAttributeLevel(i) << " parent " << attributes->GetAttributeParent(i) << " hash "
            << attributes->GetAttributeHash(i, attributes->GetAttributeLevel(i)) << "\n";
    }
    for (UInt32 i = 0; i < node.GetNumberOfChildren(); ++i)
    {
        GraphFields(*node.GetChild(i), indent + "    ", out);
    }
}

std::string GraphFields(const IObject& object)
{
    const IGraph* graph = dynamic_cast<const IGraph*>(&object);
    if (graph == nullptr || graph->GetRootNode() == nullptr)
    {
        return "<no graph>";
    }
    std::ostringstream out;
    GraphFields(*graph->GetRootNode(), "", out);
    return out.str();
}

template <typename Key> void KeyBytes(const Key* keys, UInt32 count, std::ostringstream& out)
{
    out << count << ":";
    if (keys != nullptr)
    {
        out << std::string(reinterpret_cast<const char*>(keys), count * sizeof(Key));
    }
    out << "\n";
}

// Bool keys carry padding bytes that no reader looks at; their three fields are compared instead.
void KeyBytes(const BoolKey* keys, UInt32 count, std::ostringstream& out)
{
    out << count << ":";
    for (UInt32 i = 0; keys != nullptr && i < count; ++i)
    {
        out << keys[i].time << "," << keys[i].interpolation << "," << (keys[i].value != 0) << ";";
    }
    out << "\n";
}

std::string AnimationFields(const IObject& object)
{
    const IAnimation* a = dynamic_cast<const IAnimation*>(&object);
    if (a == nullptr)
    {
        return "<no animation>";
    }
    std::ostringstream out;
    out << "order " << a->GetRotationOrder() << " keys " << a->GetAnimationKeys() << " clips " << a->GetNumberOfClips()
        << " blend tracks " << a->GetNumberOfBlendFactorTracks() << "\n";
    for (UInt32 c = 0; c < a->GetNumberOfClips(); ++c)
    {
        out << "clip " << AsText(a->GetClipName(c)) << " " << a->GetClipStartTime(c) << " " << a->GetClipEndTime(c)
            << " " << a->GetClipDuration(c) << "\n";
        KeyBytes(a->GetVisibleKeys(c), a->GetNumberOfVisibleKeys(c), out);
        KeyBytes(a->GetActiveKeys(c), a->GetNumberOfActiveKeys(c), out);
        KeyBytes(a->GetIndexKeys(c), a->GetNumberOfIndexKeys(c), out);
        KeyBytes(a->GetDepthOrderKeys(c), a->GetNumberOfDepthOrderKeys(c), out);
        KeyBytes(a->GetAlphaKeys(c), a->GetNumberOfAlphaKeys(c), out);
        KeyBytes(a->GetVolumeKeys(c), a->GetNumberOfVolumeKeys(c), out);
        KeyBytes(a->GetTimeKeys(c), a->GetNumberOfTimeKeys(c), out);
        KeyBytes(a->GetAmbientColorKeys(c), a->GetNumberOfAmbientColorKeys(c), out);
        KeyBytes(a->GetDiffuseColorKeys(c), a->GetNumberOfDiffuseColorKeys(c), out);
        KeyBytes(a->GetSpecularColorKeys(c), a->GetNumberOfSpecularColorKeys(c), out);
        KeyBytes(a->GetEmissiveColorKeys(c), a->GetNumberOfEmissiveColorKeys(c), out);
        KeyBytes(a->GetPositionKeys(c), a->GetNumberOfPositionKeys(c), out);
        KeyBytes(a->GetPositionXKeys(c), a->GetNumberOfPositionXKeys(c), out);
        KeyBytes(a->GetPositionYKeys(c), a->GetNumberOfPositionYKeys(c), out);
        KeyBytes(a->GetPositionZKeys(c), a->GetNumberOfPositionZKeys(c), out);
        KeyBytes(a->GetScaleKeys(c), a->GetNumberOfScaleKeys(c), out);
        KeyBytes(a->GetScaleXKeys(c), a->GetNumberOfScaleXKeys(c), out);
        KeyBytes(a->GetScaleYKeys(c), a->GetNumberOfScaleYKeys(c), out);
        KeyBytes(a->GetScaleZKeys(c), a->GetNumberOfScaleZKeys(c), out);
        KeyBytes(a->GetEulerRotationKeys(c), a->GetNumberOfEulerRotationKeys(c), out);
        KeyBytes(a->GetRotationXKeys(c), a->GetNumberOfRotationXKeys(c), out);
        KeyBytes(a->GetRotationYKeys(c), a->GetNumberOfRotationYKeys(c), out);
        KeyBytes(a->GetRotationZKeys(c), a->GetNumberOfRotationZKeys(c), out);
        KeyBytes(a->GetAxisAngleKeys(c), a->GetNumberOfAxisAngleKeys(c), out);
        KeyBytes(a->GetQuaternionKeys(c), a->GetNumberOfQuaternionKeys(c), out);
        for (UInt32 set = 0; set < a->GetNumberOfBlendFactorTracks(); ++set)
        {
            KeyBytes(a->GetBlendFactorKeys(c, set), a->GetNumberOfBlendFactorKeys(c, set), out);
        }
    }
    for (UInt32 i = 0; i < a->GetNumberOfCubicBezierParameters(); ++i)
    {
        KeyBytes(a->GetCubicBezierParameters(i), 1, out);
    }
    return out.str();
}

std::string AtlasFields(const IObject& object)
{
    const IAtlas* atlas = dynamic_cast<const IAtlas*>(&object);
    if (atlas == nullptr)
    {
        return "<no atlas>";
    }
    std::ostringstream out;
    out << "texture " << atlas->GetTextureSizeX() << "x" << atlas->GetTextureSizeY() << "\n";
    for (UInt32 i = 0; i < atlas->GetNumberOfRectangles(); ++i)
    {
        const IRectangle& r = *atlas->GetRectangle(i);
        out << AsText(atlas->GetRectangleName(i)) << " index " << r.GetIndex() << " tex " << r.GetTexCoordX1() << ","
            << r.GetTexCoordY1() << "," << r.GetTexCoordX2() << "," << r.GetTexCoordY2() << " coord " << r.GetCoordX1()
            << "," << r.GetCoordY1() << "," << r.GetCoordX2() << "," << r.GetCoordY2() << " size " << r.GetCoordSizeX()
            << "," << r.GetCoordSizeY() << " slots " << atlas->GetMaterialSlot(i) << "," << atlas->GetParametersSlot(i)
            << "," << atlas->GetTextureSlot(i) << " texture size " << atlas->GetRectangleTextureSizeX(i) << "x"
            << atlas->GetRectangleTextureSizeY(i) << "\n";
    }
    return out.str();
}

std::string DictionaryFields(const IObject& object)
{
    const IDictionary* dictionary = dynamic_cast<const IDictionary*>(&object);
    if (dictionary == nullptr)
    {
        return "<no dictionary>";
    }
    std::ostringstream out;
    out << "global " << dictionary->IsRegisteredGlobally() << "\n";
    for (UInt32 i = 0; i < dictionary->GetNumberOfTexts(); ++i)
    {
        out << AsText(dictionary->GetText(i)->GetId()) << "=" << AsText(dictionary->GetText(i)->GetValue()) << "\n";
    }
    return out.str();
}

// A composed image names no target format (it delivers its own); the native form states the format it stores.
IEnums::PixelFormat Delivered(const IImage& image, UInt32 stream)
{
    const IEnums::PixelFormat target = image.GetTargetPixelFormat(stream);
    return target == IEnums::PixelFormat::UNDEFINED ? image.GetPixelFormat(stream) : target;
}

std::string ImageFields(const IObject& object)
{
    const IImage* image = dynamic_cast<const IImage*>(&object);
    if (image == nullptr)
    {
        return "<no image>";
    }
    std::ostringstream out;
    out << "type " << static_cast<int>(image->GetTextureType()) << " streams " << image->GetNumberOfStreams()
        << " grid " << image->GetStreamGridSizeX() << "x" << image->GetStreamGridSizeY() << " raw "
        << static_cast<int>(image->GetRawPixelFormat()) << "\n";
    for (UInt32 s = 0; s < image->GetNumberOfStreams(); ++s)
    {
        out << "stream " << s << " levels " << image->GetNumberOfMipLevels(s) << " size " << image->GetPixelSizeX(s)
            << "x" << image->GetPixelSizeY(s) << " format " << static_cast<int>(image->GetPixelFormat(s)) << " target "
            << static_cast<int>(Delivered(*image, s)) << " stored " << static_cast<int>(image->GetStreamFormat(s))
            << "\n";
        std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(s, IEnums::MipMapGenerationMode::NONE));
        if (stream == nullptr || !stream->CreateDecodedData())
        {
            out << "<no pixels>\n";
            continue;
        }
        const IVideoSurface* surface = stream->GetSurface(0, 0);
        const Vesk::Testing::Bytes pixels =
            Vesk::Testing::PackedRows(*surface, static_cast<UInt64>(surface->GetSizeX()) * stream->GetBytesPerPixel());
        out << "pixels " << std::string(pixels.begin(), pixels.end()) << "\n";
    }
    return out.str();
}

std::string AudioFields(const IObject& object)
{
    const IAudio* audio = dynamic_cast<const IAudio*>(&object);
    if (audio == nullptr)
    {
        return "<no audio>";
    }
    std::ostringstream out;
    out << "streams " << audio->GetNumberOfStreams() << " rate " << audio->GetSampleRate(0) << " frames "
        << audio->GetNumberOfSamples(0) << " format " << static_cast<int>(audio->GetSampleFormat(0)) << " stored "
        << static_cast<int>(audio->GetStreamFormat(0)) << "\n";
    std::unique_ptr<IAudioStream> stream(audio->CreateAudioStream(0));
    if (stream == nullptr || !stream->AcquireData())
    {
        return out.str() + "<no samples>";
    }
    const ConstData pcm = stream->GetData();
    out << "pcm " << pcm.GetByteSize() << ":"
        << std::string(reinterpret_cast<const char*>(pcm.GetData()), static_cast<size_t>(pcm.GetByteSize()));
    stream->ReleaseData();
    return out.str();
}

// The stream name the decoders see (the MD5 digest and the byte count, which the native form carries along) and the
// video bytes.
std::string VideoFields(const IObject& object)
{
    const auto* video = dynamic_cast<const Video*>(&object);
    if (video == nullptr)
    {
        return "<no video>";
    }
    const auto* native = dynamic_cast<const NativeVideo*>(&object);
    const auto* file = dynamic_cast<const FileVideo*>(&object);
    const ConstData bytes = native != nullptr ? native->GetPayload() : object.GetObjectData();
    const String name = native != nullptr ? native->GetStreamName()
                        : file != nullptr ? file->GetStreamName()
                                          : String();
    return "streams " + std::to_string(video->GetNumberOfStreams()) + " name " + AsText(name) + " bytes " +
           std::to_string(bytes.GetByteSize()) + ":" +
           std::string(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetByteSize()));
}

std::string PngText(UInt32 sizeX, UInt32 sizeY, UInt8 base)
{
    Vesk::Testing::PngPicture picture;
    picture.colorType = PNG_COLOR_TYPE_RGBA;
    picture.sizeX = sizeX;
    picture.sizeY = sizeY;
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            picture.rows.insert(picture.rows.end(),
                                {UInt8(base + 9 * x), UInt8(base + 21 * y), UInt8(base + x * y), UInt8(200 + x)});
        }
    }
    const Vesk::Testing::Bytes file = Vesk::Testing::WritePngWithLibpng(picture);
    return std::string(file.begin(), file.end());
}

const char* const kPackage = R"(<Package id="every" revision="4">
  <Resource id="scene" fileName="graphs/scene.xml"/>
  <Resource id="fade" fileName="fade.xml"/>
  <Resource id="sprites" fileName="sprites.xml"/>
  <Resource id="texts" fileName="texts/english.xml" registerGlobally="false"/>
  <Resource id="table" fileName="texts/table.csv" firstRow="2"/>
  <Resource id="picture" fileName="pictures/picture.xml"/>
  <Resource id="engine" fileName="sounds/engine.ogg"/>
  <Resource id="horn" fileName="sounds/horn.wav"/>
  <Resource id="clip" fileName="clip.mp4"/>
</Package>)";

const char* const kGraph = R"(<Graph name="scene" version="2">
  <Transform id="car" position="1,2,3" rotation.y="90d" visible="true">
    <Mesh id="body" fileName="car.mesh" material.color="1,0.5,0.25,1" material.shininess="8"/>
    <Animator animationResourceId="fade" controller.speed="2"/>
  </Transform>
  <Transform id="empty"/>
</Graph>)";

const char* const kAnimation = R"(<Animation eulerRotationOrder="ZXY">
  <Clip index="0" name="arrive" startTime="0" endTime="3">
    <PositionKey time="0" posX="0" posY="0" posZ="0"/>
    <PositionKey time="3" posX="10" posY="0" posZ="-2" interpolation="EASE_IN"/>
    <RotationKey time="0" angleZ="0"/><RotationKey time="3" angleZ="45d"/>
    <VisibleKey time="0" value="true"/><VisibleKey time="2.5" value="false"/>
    <BlendFactorKey keySet="1" value="0.5" interpolation="CUBIC_BEZIER" endWeight="2"/>
  </Clip>
  <Clip index="1" name="turn"><RotationKey time="1" quatJ="1"/><DiffuseColorKey color="1f,0f,0f,0.5f"/></Clip>
</Animation>)";

const char* const kAtlas = R"(<Atlas textureSizeX="128" textureSizeY="64">
  <Rectangle name="wheel" texCoordOffsetX="0.25" texCoordSizeX="0.5" texCoordY1="0" texCoordSizeY="1"
             coordX1="-2" coordX2="2" parametersSlot="1"/>
  <Rectangle name="door" texCoordX2="1" texCoordSizeX="0.5" texCoordY2="1" texCoordSizeY="0.5" coordY1="3"
             coordSizeY="6"/>
</Atlas>)";

const char* const kDictionary = R"(<Dictionary registerGlobally="true">
  <Text id="title" value="Junction"/><Text id="speed" value="50 km/h"/><Text id="empty" value=""/>
</Dictionary>)";

const char* const kTable = "id;text\ntitle;Kreuzung\nspeed;\"50; km/h\"\n";

const char* const kPicture = R"(<Image><MipLevel index="0">
    <Source id="a" imageFileName="a.png"/><Source id="b" imageFileName="b.png"/>
    <Destination sourceId="a" sourceComponent="RED" destinationComponent="RED"/>
    <Destination sourceId="b" sourceComponent="GREEN" destinationComponent="GREEN"/>
    <Destination sourceId="a" sourceComponent="ALPHA" destinationComponent="BLUE"/>
    <Destination sourceId="b" sourceComponent="RED" destinationComponent="ALPHA"/>
  </MipLevel></Image>)";
} // namespace

TEST(HandWrittenPackage, EveryKindLoadsAndEqualsItsNativeFormFieldByField)
{
    TestSupport::TemporaryFolder folder("vesk-every-kind");
    SoxSounds sox;
    const std::vector<UInt8> ogg = sox.Tone("engine.ogg", 22050, 2, 0, "0.3");
    const std::vector<UInt8> wav = sox.Tone("horn.wav", 11025, 1, 8, "0.1");
    ASSERT_FALSE(ogg.empty() || wav.empty()) << "sox made the sounds";
    const std::string clipPath = folder.Path("clip.mp4");
    ASSERT_EQ(
        TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=32x24:rate=10",
                                 "-frames:v", "3", "-c:v", "mpeg4", "-pix_fmt", "yuv420p", clipPath}),
        0)
        << "ffmpeg made the clip";
    const std::vector<UInt8> clip = TestSupport::ReadWholeBytes(clipPath);

    // Every file is on disk (the composed image reads its sources from there) and in the engine's file interface,
    // under the same absolute names.
    ImporterEngine engine;
    const std::string root = folder.Path("every.veskres");
    const auto add = [&](const std::string& name, const std::string& bytes)
    {
        const std::string path = root + "/" + name;
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos)
        {
            folder.MakeFolder("every.veskres/" + name.substr(0, slash));
        }
        folder.WriteFile("every.veskres/" + name, bytes);
        engine.Add(path, bytes);
    };
    folder.MakeFolder("every.veskres");
    add("package.xml", kPackage);
    add("graphs/scene.xml", kGraph);
    add("fade.xml", kAnimation);
    add("sprites.xml", kAtlas);
    add("texts/english.xml", kDictionary);
    add("texts/table.csv", kTable);
    add("pictures/picture.xml", kPicture);
    add("pictures/a.png", PngText(8, 4, 10));
    add("pictures/b.png", PngText(8, 4, 90));
    add("sounds/engine.ogg", std::string(ogg.begin(), ogg.end()));
    add("sounds/horn.wav", std::string(wav.begin(), wav.end()));
    add("clip.mp4", std::string(clip.begin(), clip.end()));

    Result result;
    IPackage* xml = engine.collection->CreatePackage(String("every"), nullptr, String(root.c_str()),
                                                     IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(xml, nullptr) << result.GetString().Begin();
    EXPECT_FALSE(result.HasErrors()) << result.GetString().Begin();
    EXPECT_EQ(xml->GetPackageType(), IEnums::PackageType::XML);

    Data native;
    ASSERT_TRUE(xml->CreateBinary(native, false, false, false));
    engine.files.Add("every.veskpkg", ConstData(native.GetData(), native.GetByteSize()));
    IPackage* copy = engine.collection->CreatePackage(String("every"), nullptr, String("every.veskpkg"),
                                                      IEnums::FileCategory::DEFAULT, result);
    ASSERT_NE(copy, nullptr) << result.GetString().Begin();
    EXPECT_EQ(copy->GetPackageType(), IEnums::PackageType::NATIVE);
    EXPECT_EQ(copy->GetRevision(), 4u);
    EXPECT_EQ(copy->GetNumberOfObjects(), xml->GetNumberOfObjects());

    struct Case
    {
        const char* id;
        IEnums::ResourceType type;
        IEnums::FileType sourceType; // the file type of the resource the XML package loaded
        std::string (*fields)(const IObject&);
    };
    const Case cases[] = {
        {"scene", IEnums::ResourceType::GRAPH, IEnums::FileType::XML, &GraphFields},
        {"fade", IEnums::ResourceType::ANIMATION, IEnums::FileType::XML, &AnimationFields},
        {"sprites", IEnums::ResourceType::ATLAS, IEnums::FileType::XML, &AtlasFields},
        {"texts", IEnums::ResourceType::DICTIONARY, IEnums::FileType::XML, &DictionaryFields},
        {"table", IEnums::ResourceType::DICTIONARY, IEnums::FileType::CSV, &DictionaryFields},
        {"picture", IEnums::ResourceType::IMAGE, IEnums::FileType::XML, &ImageFields},
        {"engine", IEnums::ResourceType::AUDIO, IEnums::FileType::OGG, &AudioFields},
        {"horn", IEnums::ResourceType::AUDIO, IEnums::FileType::WAV, &AudioFields},
        {"clip", IEnums::ResourceType::VIDEO, IEnums::FileType::MP4, &VideoFields},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const IObject* source = xml->GetObject(String(c.id));
        const IObject* written = copy->GetObject(String(c.id));
        ASSERT_TRUE(source != nullptr && written != nullptr);
        EXPECT_EQ(source->GetType(), c.type);
        EXPECT_EQ(written->GetType(), c.type);
        EXPECT_EQ(source->GetFileType(), c.sourceType);
        EXPECT_EQ(written->GetFileType(), IEnums::FileType::VESK);
        const std::string fields = c.fields(*source);
        EXPECT_NE(fields.rfind("<no", 0), 0u) << fields.substr(0, 400);
        EXPECT_EQ(fields.find("<no pixels>"), std::string::npos);
        EXPECT_EQ(fields.find("<no samples>"), std::string::npos);
        EXPECT_TRUE(c.fields(*written) == fields) << "source:\n"
                                                  << fields.substr(0, 1200) << "\nnative:\n"
                                                  << c.fields(*written).substr(0, 1200);
    }

    // A few values spelled out, so that two equally wrong readings cannot pass.
    const auto* table = dynamic_cast<const IDictionary*>(copy->GetObject(String("table")));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetText(String("speed")), nullptr);
    EXPECT_EQ(AsText(table->GetText(String("speed"))->GetValue()), "50; km/h");
    EXPECT_TRUE(table->IsRegisteredGlobally()) << "CSV dictionaries have no such parameter";
    const auto* texts = dynamic_cast<const IDictionary*>(copy->GetObject(String("texts")));
    ASSERT_NE(texts, nullptr);
    EXPECT_FALSE(texts->IsRegisteredGlobally()) << "the package's parameter overrides the document's root";
    const auto* sound = dynamic_cast<const IAudio*>(copy->GetObject(String("horn")));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetSampleFormat(0), IEnums::SampleFormat::MONO_8_BIT);
    EXPECT_EQ(sound->GetNumberOfSamples(0), 1103u) << "0.1 s at 11025 Hz, as sox rounds it";
    const auto* video = dynamic_cast<const NativeVideo*>(copy->GetObject(String("clip")));
    ASSERT_NE(video, nullptr);
    char size[9];
    std::snprintf(size, sizeof size, "%08x", static_cast<unsigned>(clip.size()));
    EXPECT_EQ(AsText(video->GetStreamName()).substr(32), size);
    EXPECT_EQ(GraphFields(*copy->GetObject(String("scene"))).find("Container\n  @name=scene"), 0u);
}
