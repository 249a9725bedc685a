#include "engine/base/attributes.h"
#include "engine/base/result.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/factory.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_image.h"
#include "engine/resource/native_image_layout.h"
#include "engine/resource/tests/png_file_image.h"
#include "engine/resource/tests/test_configuration.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using PF = IEnums::PixelFormat;
using Mode = IEnums::MipMapGenerationMode;
namespace Layout = NativeImageLayout;

// An RGBA picture whose every pixel differs from its neighbours, with alpha falling from left to right.
std::unique_ptr<Util::VideoSurface> Picture(UInt32 sizeX, UInt32 sizeY)
{
    auto surface = std::make_unique<Util::VideoSurface>(PF::R8_G8_B8_A8, sizeX, sizeY);
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        UInt8* row = surface->GetMutablePixels().GetData() + static_cast<size_t>(y) * surface->GetBytesPerRow();
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            row[4 * x + 0] = static_cast<UInt8>(x * 7);
            row[4 * x + 1] = static_cast<UInt8>(y * 11);
            row[4 * x + 2] = static_cast<UInt8>(x + y);
            row[4 * x + 3] = static_cast<UInt8>(255 - 255 * x / (sizeX > 1 ? sizeX - 1 : 1));
        }
    }
    return surface;
}

Data PngOf(const IVideoSurface& surface)
{
    Data out;
    EXPECT_TRUE(Util::EncodePngFile(out, &surface, IEnums::CompressionType::DEFAULT));
    return out;
}

std::vector<UInt8> Row(const IVideoSurface& surface, UInt32 y)
{
    const UInt8* row = surface.GetPixels().GetData() + static_cast<size_t>(y) * surface.GetBytesPerRow();
    return std::vector<UInt8>(row, row + static_cast<size_t>(surface.GetSizeX()) * surface.GetBytesPerPixel());
}

struct StoredLevel
{
    UInt32 index;
    UInt32 sizeX;
    UInt32 sizeY;
    std::vector<UInt8> bytes;
};

// The MLEV chunks of the first stream of a native image file, read with the chunk walker alone.
std::vector<StoredLevel> StoredLevels(const ConstData& bytes)
{
    std::vector<StoredLevel> stored;
    Util::IffStream file(bytes, Util::IffTag("IMGS"));
    EXPECT_TRUE(file.Open());
    file.NextChunk();
    const Util::IffChunk strm = file.GetChunkView(Util::IffTag("STRM"));
    ConstData list;
    if (!strm.IsValid() ||
        !strm.GetBytes(Layout::StreamChunk::kHeaderSize, strm.GetUInt32(Layout::StreamChunk::kLevelsSize), list))
    {
        ADD_FAILURE() << "no level list";
        return stored;
    }
    Util::IffStream levels(list);
    EXPECT_TRUE(levels.Open());
    for (; !levels.IsAtEnd(); levels.NextChunk())
    {
        const Util::IffChunk level = levels.GetChunkView(Util::IffTag("MLEV"));
        ConstData data;
        EXPECT_TRUE(
            level.GetBytes(Layout::LevelChunk::kHeaderSize, level.GetUInt32(Layout::LevelChunk::kBytesSize), data));
        stored.push_back(StoredLevel{level.GetUInt32(Layout::LevelChunk::kIndex),
                                     level.GetUInt32(Layout::LevelChunk::kSizeX),
                                     level.GetUInt32(Layout::LevelChunk::kSizeY),
                                     std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize())});
    }
    return stored;
}

// A resource factory whose native object factory also reads PNG files through the test's image kind.
class Images : public testing::Test
{
protected:
    Images() : mFactory(Factory::Create(mConfiguration.Get(), nullptr))
    {
        mFactory->Init();
        Objects()->RegisterCreator(PngFileImage::GetStaticClassInfo());
    }
    ~Images() override
    {
        Objects()->UnregisterCreator(PngFileImage::GetStaticClassInfo().GetClassName());
        mFactory->DeInit();
        Factory::Destroy(mFactory);
    }

    IObjectFactory* Objects() const { return mFactory->GetNativeObjectFactory(); }

    // Creates an image from the bytes with the attribute pairs; the object is destroyed with the fixture.
    IImage* Create(const Data& bytes, std::vector<const char*> pairs, Bool& releasable, Result& result)
    {
        pairs.push_back(nullptr);
        Util::Attributes attributes(pairs.data());
        IObject* object =
            Objects()->CreateObject(IEnums::ResourceType::IMAGE, &attributes, String("picture"), String("picture.png"),
                                    IEnums::FileCategory::DEFAULT, bytes, releasable, result);
        mObjects.emplace_back(object);
        return dynamic_cast<IImage*>(object);
    }

    TestConfiguration mConfiguration;
    Resource::IFactory* mFactory;
    std::vector<std::unique_ptr<IObject>> mObjects;
};

TEST_F(Images, PngWithoutRecodingAttributesStaysAndKeepsReferringToTheFileData)
{
    const Data png = PngOf(*Picture(16, 4));
    Bool releasable = true;
    Result result;
    IImage* image = Create(png, {}, releasable, result);
    ASSERT_NE(image, nullptr) << result.GetString().Begin();
    EXPECT_EQ(image->GetObjectInterface()->GetClassInfo().GetClassName(), "PngFileImage");
    EXPECT_FALSE(releasable);
}

TEST_F(Images, ForceRecodingReplacesThePngByANativeImageHoldingAPngLevel)
{
    const auto picture = Picture(16, 4);
    const Data png = PngOf(*picture);
    Bool releasable = false;
    Result result;
    IImage* image = Create(png, {"forceRecoding", "true"}, releasable, result);
    ASSERT_NE(image, nullptr) << result.GetString().Begin();
    EXPECT_TRUE(releasable);
    const IObject* object = image->GetObjectInterface();
    EXPECT_EQ(object->GetClassInfo().GetClassName(), "Vesk::Resource::NativeImage");
    EXPECT_EQ(object->GetId(), "picture");
    EXPECT_EQ(image->GetNumberOfStreams(), 1u);
    EXPECT_EQ(image->GetNumberOfMipLevels(0), 1u);
    EXPECT_EQ(image->GetPixelSizeX(0), 16u);
    EXPECT_EQ(image->GetPixelSizeY(0), 4u);
    EXPECT_EQ(image->GetStreamFormat(0), IEnums::VideoStreamFormat::PNG);
    const std::vector<StoredLevel> levels = StoredLevels(object->GetObjectData());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(Util::IsPngFile(ConstData(levels[0].bytes.data(), levels[0].bytes.size())));

    // The level is a PNG file, and its stream gives the picture back unchanged; asked for the default mode, the
    // stream derives the rest of the chain from it.
    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, Mode::DEFAULT));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetNumberOfMipLevels(), 5u);
    ASSERT_TRUE(stream->CreateDecodedData());
    const IVideoSurface* level = stream->GetSurface(0, 0);
    ASSERT_NE(level, nullptr);
    for (UInt32 y = 0; y < 4; ++y)
    {
        EXPECT_EQ(Row(*level, y), Row(*picture, y)) << "row " << y;
    }
    EXPECT_TRUE(stream->DestroyDecodedData());
}

TEST_F(Images, FastMipMapsOnASingleLevelRecodeIntoTheWholeChain)
{
    const Data png = PngOf(*Picture(256, 128));
    Bool releasable = false;
    Result result;
    IImage* image = Create(png, {"mipMapGenerationMode", "FAST", "outputStreamFormat", "RAW"}, releasable, result);
    ASSERT_NE(image, nullptr) << result.GetString().Begin();
    ASSERT_EQ(image->GetNumberOfMipLevels(0), 9u);

    // Every MLEV records a size halved from the one before, down to 1 x 1; raw levels are the rows back to back.
    const std::vector<StoredLevel> levels = StoredLevels(image->GetObjectInterface()->GetObjectData());
    ASSERT_EQ(levels.size(), 9u);
    UInt32 expectedX = 256;
    UInt32 expectedY = 128;
    for (UInt32 i = 0; i < levels.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "level " << i);
        EXPECT_EQ(levels[i].index, i);
        EXPECT_EQ(levels[i].sizeX, expectedX);
        EXPECT_EQ(levels[i].sizeY, expectedY);
        EXPECT_EQ(levels[i].bytes.size(), expectedX * expectedY * 4);
        expectedX = expectedX > 1 ? expectedX / 2 : 1;
        expectedY = expectedY > 1 ? expectedY / 2 : 1;
    }
}

TEST_F(Images, RecodingChecksTheOutputForm)
{
    const Data png = PngOf(*Picture(16, 4));
    struct Case
    {
        const char* what;
        std::vector<const char*> pairs;
        Bool recoded;
        UInt32 levels;
    };
    const std::vector<Case> cases = {
        {"PRESERVE_GAMMA_CORRECT alone asks for nothing", {"mipMapGenerationMode", "PRESERVE_GAMMA_CORRECT"}, false, 1},
        {"a 16 x 4 image in FAST mode has 5 levels", {"mipMapGenerationMode", "FAST"}, true, 5},
        {"a stream format that no level codec writes", {"outputStreamFormat", "DDS", "flipX", "true"}, false, 0},
        {"PVRTC output becomes the PVR stream format", {"outputPixelFormat", "PVRTC_RGBA_4BPP"}, false, 0},
        {"an unknown pixel format name stores 125, which nothing writes", {"outputPixelFormat", "NO_SUCH"}, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bool releasable = false;
        Result result;
        IImage* image = Create(png, c.pairs, releasable, result);
        if (c.levels == 0)
        {
            EXPECT_EQ(image, nullptr);
            ASSERT_EQ(result.GetNumberOfErrors(), 1u);
            EXPECT_EQ(result.GetErrorText(0), "Failed to create binary");
            continue;
        }
        ASSERT_NE(image, nullptr) << result.GetString().Begin();
        EXPECT_EQ(image->GetObjectInterface()->GetClassInfo().GetClassName() != "PngFileImage", c.recoded);
        EXPECT_EQ(image->GetNumberOfMipLevels(0), c.levels);
    }
}

TEST_F(Images, MatteAndFlipReachTheRecodedPixels)
{
    const auto picture = Picture(4, 2);
    const Data png = PngOf(*picture);
    Bool releasable = false;
    Result result;
    // A given matte colour counts whatever alpha it is written with.
    IImage* image = Create(
        png,
        {"matteColor", "1.0f,0.0f,0.0f,0.0f", "matteThreshold", "128", "flipX", "true", "outputStreamFormat", "RAW"},
        releasable, result);
    ASSERT_NE(image, nullptr) << result.GetString().Begin();
    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, Mode::NONE));
    ASSERT_TRUE(stream->CreateDecodedData());
    const IVideoSurface* level = stream->GetSurface(0, 0);
    ASSERT_NE(level, nullptr);
    for (UInt32 y = 0; y < 2; ++y)
    {
        const std::vector<UInt8> source = Row(*picture, y);
        const std::vector<UInt8> row = Row(*level, y);
        for (UInt32 x = 0; x < 4; ++x)
        {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const UInt8* from = source.data() + 4 * (3 - x);
            const UInt8* to = row.data() + 4 * x;
            const Bool matted = from[3] <= 128;
            EXPECT_EQ(to[0], matted ? 255 : from[0]);
            EXPECT_EQ(to[1], matted ? 0 : from[1]);
            EXPECT_EQ(to[2], matted ? 0 : from[2]);
            EXPECT_EQ(to[3], from[3]);
        }
    }
    stream->DestroyDecodedData();
}

// ---- Reading hand-made files ----

struct LevelSpec
{
    UInt32 index;
    UInt32 sizeX;
    UInt32 sizeY;
    std::vector<UInt8> bytes;
};

struct StreamSpec
{
    UInt32 index;
    std::vector<LevelSpec> levels;
    Bool unknownChunkInList = false;
};

UInt8* AddChunk(Util::IffData& file, UInt32 tag, UInt32 fixed, const std::vector<UInt8>& extra)
{
    UInt8* chunk = file.CreateChunk(tag, 8 + fixed, static_cast<UInt32>(extra.size()));
    if (!extra.empty())
    {
        std::memcpy(Util::IffData::GetChunkData(chunk) + fixed, extra.data(), extra.size());
    }
    return chunk;
}

// An IMGS file of RAW R8 streams whose levels are given; `version` and the HEAD's counts as asked.
Data ImgsFile(UInt32 textureType, UInt32 numberOfStreams, UInt32 numberOfMipLevels,
              const std::vector<StreamSpec>& streams, const char* version = "1.00", Bool unknownChunk = false)
{
    Util::IffData file(Util::IffTag("IMGS"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8 + Layout::HeadChunk::kSize, 0);
    std::memcpy(Util::IffData::GetChunkData(head), version, 4);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kSizeX, 2);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kSizeY, 2);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kNumberOfStreams, numberOfStreams);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kNumberOfMipLevels, numberOfMipLevels);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kTextureType, textureType);
    Util::IffData::WriteUInt32(head, Layout::HeadChunk::kPixelFormat, static_cast<UInt32>(PF::R8));
    file.AddChunk(head);
    for (const StreamSpec& stream : streams)
    {
        Util::IffData list;
        for (const LevelSpec& level : stream.levels)
        {
            UInt8* chunk = AddChunk(list, Util::IffTag("MLEV"), Layout::LevelChunk::kHeaderSize, level.bytes);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kIndex, level.index);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kSizeX, level.sizeX);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kSizeY, level.sizeY);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kBytesPerRow, level.sizeX);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kBytesOffset, Layout::LevelChunk::kHeaderSize);
            Util::IffData::WriteUInt32(chunk, Layout::LevelChunk::kBytesSize, static_cast<UInt32>(level.bytes.size()));
            list.AddChunk(chunk);
            if (stream.unknownChunkInList)
            {
                list.AddChunk(AddChunk(list, Util::IffTag("XTRA"), 4, {}));
            }
        }
        Data listBytes;
        if (!stream.levels.empty())
        {
            list.Create(listBytes);
        }
        const std::vector<UInt8> extra(listBytes.GetData(), listBytes.GetData() + listBytes.GetByteSize());
        UInt8* chunk = AddChunk(file, Util::IffTag("STRM"), Layout::StreamChunk::kHeaderSize, extra);
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kIndex, stream.index);
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kSizeX, 2);
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kSizeY, 2);
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kStreamPixelFormat, static_cast<UInt32>(PF::R8));
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kEncodingPixelFormat, static_cast<UInt32>(PF::R8));
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kStreamFormat,
                                   static_cast<UInt32>(IEnums::VideoStreamFormat::RAW));
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kLevelsOffset, Layout::StreamChunk::kHeaderSize);
        Util::IffData::WriteUInt32(chunk, Layout::StreamChunk::kLevelsSize, static_cast<UInt32>(extra.size()));
        file.AddChunk(chunk);
        if (unknownChunk)
        {
            file.AddChunk(AddChunk(file, Util::IffTag("XTRA"), 4, {}));
        }
    }
    Data out;
    file.Create(out);
    return out;
}

StreamSpec Stream(UInt32 index)
{
    return StreamSpec{index, {LevelSpec{0, 2, 2, {1, 2, 3, 4}}, LevelSpec{1, 1, 1, {9}}}, false};
}

std::vector<StreamSpec> Streams(std::vector<UInt32> indices)
{
    std::vector<StreamSpec> streams;
    for (UInt32 index : indices)
    {
        streams.push_back(Stream(index));
    }
    return streams;
}

// The creator's answer: the failure messages, or "" for an image.
std::string Read(const Data& bytes, std::unique_ptr<IObject>* kept = nullptr)
{
    Bool releasable = false;
    Result result;
    IObject* object = NativeImage::Create(nullptr, nullptr, IEnums::ResourceType::IMAGE, nullptr, String("i"),
                                          String("i.vimg"), IEnums::FileCategory::DEFAULT, bytes, releasable, result);
    std::string messages;
    for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
    {
        messages += (i != 0 ? " | " : "") + std::string(result.GetErrorText(i).Begin());
    }
    if (object != nullptr)
    {
        EXPECT_FALSE(releasable) << "a plain load refers to the bytes";
        if (kept != nullptr)
        {
            kept->reset(object);
        }
        else
        {
            delete object;
        }
    }
    else
    {
        EXPECT_FALSE(messages.empty()) << "a refused file says why";
    }
    return messages;
}

const std::string kCreatorMessage = " | Failed to parse data stream for native image 'i.vimg'.";

TEST(NativeImage, ReadsWellFormedFilesAndNamesEveryStructuralFault)
{
    using Type = IEnums::TextureType;
    constexpr UInt32 kFlat = static_cast<UInt32>(Type::FLAT);
    constexpr UInt32 kCube = static_cast<UInt32>(Type::CUBE);
    constexpr UInt32 kFlatArray = static_cast<UInt32>(Type::FLAT_ARRAY);
    constexpr UInt32 kCubeArray = static_cast<UInt32>(Type::CUBE_ARRAY);
    StreamSpec emptyList{0, {}, false};
    StreamSpec duplicateLevel = Stream(1);
    duplicateLevel.levels.push_back(LevelSpec{0, 2, 2, {5, 6, 7, 8}});
    StreamSpec missingLevel = Stream(0);
    missingLevel.levels.erase(missingLevel.levels.begin());
    StreamSpec withUnknown = Stream(0);
    withUnknown.unknownChunkInList = true;
    StreamSpec farLevel = Stream(0);
    farLevel.levels.push_back(LevelSpec{0xFFFFFFFFu, 1, 1, {1}});
    struct Case
    {
        const char* what;
        Data file;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"one flat stream", ImgsFile(kFlat, 1, 2, Streams({0})), ""},
        {"streams in the order 1, 0", ImgsFile(kFlatArray, 2, 2, Streams({1, 0})), ""},
        {"a stream left out", ImgsFile(kFlatArray, 3, 2, Streams({0, 2})), "Missing stream 1" + kCreatorMessage},
        {"more streams than the header says", ImgsFile(kFlatArray, 2, 2, Streams({0, 2})),
         "Mismatching number of streams" + kCreatorMessage},
        {"a stream index far beyond the count", ImgsFile(kFlatArray, 1, 2, Streams({0xFFFFFFFFu})),
         "Mismatching number of streams" + kCreatorMessage},
        {"a flat file with three streams fails on its type", ImgsFile(kFlat, 3, 2, Streams({0, 1, 2})),
         "Texture type 1 requires exactly 1 stream (3 present)" + kCreatorMessage},
        {"a cube with five faces", ImgsFile(kCube, 5, 2, Streams({0, 1, 2, 3, 4})),
         "Texture type 2 requires exactly 6 streams (5 present)" + kCreatorMessage},
        {"a cube array of two cubes", ImgsFile(kCubeArray, 12, 2, Streams({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})), ""},
        {"a cube array of nine streams", ImgsFile(kCubeArray, 9, 2, Streams({0, 1, 2, 3, 4, 5, 6, 7, 8})),
         "Stream count must be dividable by 6 for texture type 5 (9 present)" + kCreatorMessage},
        {"a volume", ImgsFile(3, 1, 2, Streams({0})), "Unsupported texture type 3" + kCreatorMessage},
        {"an empty level list", ImgsFile(kFlat, 1, 2, {emptyList}),
         "Stream chunk for index 0 is empty" + kCreatorMessage},
        {"two levels 0 in stream 1", ImgsFile(kFlatArray, 2, 2, {Stream(0), duplicateLevel}),
         "Duplicate MIP level chunk for index 0 in stream 1" + kCreatorMessage},
        {"a level left out", ImgsFile(kFlat, 1, 2, {missingLevel}),
         "Missing MIP level 0 in stream 0" + kCreatorMessage},
        {"a level index far beyond the count", ImgsFile(kFlat, 1, 2, {farLevel}),
         "Mismatching number of MIP levels in stream 0" + kCreatorMessage},
        {"unknown chunks between streams and in a level list",
         ImgsFile(kFlatArray, 2, 2, {withUnknown, Stream(1)}, "1.00", true), ""},
        {"version 1.01", ImgsFile(kFlat, 1, 2, Streams({0}), "1.01"), "Version mismatch" + kCreatorMessage},
        {"no streams", ImgsFile(kFlat, 0, 2, {}), "No streams in data" + kCreatorMessage},
        {"no levels", ImgsFile(kFlat, 1, 0, Streams({0})), "No MIP levels in data" + kCreatorMessage},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.file), c.expected);
    }
}

TEST(NativeImage, RefusesChunksWhoseFieldsPointOutsideThem)
{
    Data file = ImgsFile(static_cast<UInt32>(IEnums::TextureType::FLAT), 1, 2, Streams({0}));
    // The first MLEV's byte size, made larger than its chunk: 12 file header + 36 HEAD + 8 STRM header + 40 STRM
    // fields + 8 MLEV header + 20.
    const size_t sizeField = 12 + 36 + 8 + Layout::StreamChunk::kHeaderSize + 8 + Layout::LevelChunk::kBytesSize;
    UInt8* bytes = file.GetData();
    ASSERT_EQ(bytes[sizeField], 4);
    bytes[sizeField] = 200;
    EXPECT_EQ(Read(file), "MIP level chunk does not hold its bytes in stream 0" + kCreatorMessage);
    // Bytes that are no chunk file at all are left to other readers, without a word.
    Bool releasable = false;
    Result result;
    const char text[] = "not an image";
    EXPECT_EQ(NativeImage::Create(nullptr, nullptr, IEnums::ResourceType::IMAGE, nullptr, String("i"), String("i"),
                                  IEnums::FileCategory::DEFAULT, ConstData(text, sizeof(text)), releasable, result),
              nullptr);
    EXPECT_TRUE(result.IsClean());
}

TEST(NativeImage, ProbeTellsKindHeaderAndVersion)
{
    const Data good = ImgsFile(static_cast<UInt32>(IEnums::TextureType::FLAT), 1, 2, Streams({0}));
    const Data newer = ImgsFile(static_cast<UInt32>(IEnums::TextureType::FLAT), 1, 2, Streams({0}), "1.01");
    IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
    IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
    Bool header = false;
    Bool version = false;
    EXPECT_TRUE(
        NativeImage::GetObjectInfo(good, IEnums::ResourceType::DEFAULT, String(), &kind, &fileType, &header, &version));
    EXPECT_EQ(kind, IEnums::ResourceType::IMAGE);
    EXPECT_EQ(fileType, IEnums::FileType::VESK);
    EXPECT_TRUE(header);
    EXPECT_TRUE(version);
    // The flags are only ever set, never cleared.
    header = false;
    version = false;
    EXPECT_FALSE(
        NativeImage::GetObjectInfo(newer, IEnums::ResourceType::IMAGE, String(), nullptr, nullptr, &header, &version));
    EXPECT_TRUE(header);
    EXPECT_FALSE(version);
    EXPECT_FALSE(
        NativeImage::GetObjectInfo(good, IEnums::ResourceType::ATLAS, String(), nullptr, nullptr, nullptr, nullptr));
}

TEST(NativeImage, RawLevelsAreUsedAsStoredAndFlipsLeaveTheFileBytesAlone)
{
    std::unique_ptr<IObject> object;
    const Data file = ImgsFile(static_cast<UInt32>(IEnums::TextureType::FLAT), 1, 2, Streams({0}));
    ASSERT_EQ(Read(file, &object), "");
    auto* image = dynamic_cast<NativeImage*>(object.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetPixelFormat(0), PF::R8);
    EXPECT_EQ(image->GetStreamFormat(0), IEnums::VideoStreamFormat::RAW);
    EXPECT_EQ(image->GetStreamIndex(0, 0), 0u);
    EXPECT_EQ(image->GetStreamIndex(0, 1), static_cast<UInt32>(-1));
    EXPECT_EQ(image->CreateVideoStream(1, Mode::DEFAULT), nullptr);

    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, Mode::DEFAULT));
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(stream->GetNumberOfMipLevels(), 2u);
    ASSERT_TRUE(stream->CreateDecodedData());
    EXPECT_EQ(stream->GetPixels(0, 0).GetData()[3], 4) << "stored level 0";
    EXPECT_EQ(stream->GetPixels(1, 0).GetData()[0], 9) << "stored level 1, not derived";
    const UInt8* level = stream->GetSurface(0, 0)->GetPixels().GetData();
    const ConstData& bytes = image->GetObjectData();
    EXPECT_TRUE(level >= bytes.GetData() && level < bytes.GetData() + bytes.GetByteSize()) << "wrapped in place";
    EXPECT_TRUE(stream->DestroyDecodedData());

    // With a flip the level gets pixels of its own; the file still holds 1 2 3 4.
    const char* pairs[] = {"flipX", "true", nullptr};
    Util::Attributes flip(pairs);
    Result result;
    ASSERT_TRUE(image->ProcessParameters(&flip, result));
    std::unique_ptr<IVideoStream> flipped(image->CreateVideoStream(0, Mode::NONE));
    ASSERT_TRUE(flipped->CreateDecodedData());
    const UInt8* row = flipped->GetPixels(0, 0).GetData();
    EXPECT_EQ(std::vector<UInt8>(row, row + 2), (std::vector<UInt8>{2, 1}));
    std::unique_ptr<IVideoStream> again(image->CreateVideoStream(0, Mode::NONE));
    ASSERT_TRUE(again->CreateDecodedData());
    EXPECT_EQ(again->GetPixels(0, 0).GetData()[0], 2) << "flipped from the untouched bytes, not flipped back";
}
} // namespace
