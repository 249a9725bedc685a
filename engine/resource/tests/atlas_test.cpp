// Atlases written by AtlasWriter and read back by NativeAtlas through the native object factory, and hand-made ATLS
// files for the reader's refusals.
#include "engine/resource/atlas.h"
#include "engine/resource/atlas_writer.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/tests/kind_reader.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
AtlasWriter::Rectangle MakeRectangle(Float base)
{
    AtlasWriter::Rectangle rectangle;
    for (int k = 0; k < 8; ++k)
    {
        rectangle.record[k] = base + static_cast<Float>(k);
    }
    return rectangle;
}

UInt32 CountChunks(const Data& file, const char* tag)
{
    Util::IffStream stream(file, Util::IffTag("ATLS"));
    UInt32 count = 0;
    if (stream.Open())
    {
        for (; !stream.IsAtEnd(); stream.NextChunk())
        {
            count += stream.GetChunkTag() == Util::LoadBigEndian32(reinterpret_cast<const UInt8*>(tag)) ? 1 : 0;
        }
    }
    return count;
}
} // namespace

TEST(Atlas, WrittenAtlasReadsBack)
{
    AtlasWriter writer(512, 256);
    AtlasWriter::Rectangle plain = MakeRectangle(0.5f);
    plain.record[4] = 10.0f;
    plain.record[6] = 42.0f;
    writer.AddRectangle(plain);
    AtlasWriter::Rectangle named = MakeRectangle(100.0f);
    named.name = String("b");
    named.materialSlot = 1;
    named.parametersSlot = 2;
    named.textureSlot = 3;
    named.textureSizeY = 256 * 3;
    writer.AddRectangle(named);
    AtlasWriter::Rectangle slotZero = MakeRectangle(200.0f);
    slotZero.textureSlot = 0;
    writer.AddRectangle(slotZero);
    AtlasWriter::Rectangle longName = MakeRectangle(300.0f);
    longName.name = String("four");
    writer.AddRectangle(longName);
    Data file;
    ASSERT_TRUE(writer.Write(file));
    EXPECT_EQ(CountChunks(file, "RECT"), 1u);
    EXPECT_EQ(CountChunks(file, "RINF"), 3u) << "the rectangle without info has no chunk";

    KindReader reader;
    Result result;
    Bool releasable = true;
    IObject* object = reader.Create(IEnums::ResourceType::ATLAS, file, result, releasable);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(result.IsClean());
    EXPECT_FALSE(releasable);
    EXPECT_EQ(object->GetType(), IEnums::ResourceType::ATLAS);
    EXPECT_EQ(object->GetFileType(), IEnums::FileType::VESK);
    EXPECT_STREQ(object->GetClassInfo().GetClassName().Begin(), "Vesk::Resource::NativeAtlas");
    const Atlas* atlas = dynamic_cast<const Atlas*>(object);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetTextureSizeX(), 512u);
    EXPECT_EQ(atlas->GetTextureSizeY(), 256u);
    ASSERT_EQ(atlas->GetNumberOfRectangles(), 4u);

    const IRectangle* first = atlas->GetRectangle(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetIndex(), 0u);
    const Float read[] = {first->GetTexCoordX1(), first->GetTexCoordY1(), first->GetTexCoordX2(),
                          first->GetTexCoordY2(), first->GetCoordX1(),    first->GetCoordY1(),
                          first->GetCoordX2(),    first->GetCoordY2()};
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_EQ(read[k], plain.record[k]) << "field " << k;
    }
    EXPECT_EQ(first->GetCoordSizeX(), 32.0f);
    EXPECT_EQ(first->GetCoordSizeY(), 2.0f);
    EXPECT_EQ(atlas->GetRectangle(3)->GetIndex(), 3u);
    EXPECT_EQ(atlas->GetRectangle(3)->GetTexCoordX1(), 300.0f);

    struct Expected
    {
        const char* name;
        SInt32 material, parameters, texture;
        UInt32 sizeX, sizeY;
        Bool info;
    };
    const Expected expected[] = {
        {"", -1, -1, -1, 512, 256, false},
        {"b", 1, 2, 3, 512, 768, true},
        {"", -1, -1, 0, 512, 256, true},
        {"four", -1, -1, -1, 512, 256, true},
    };
    for (UInt32 i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(atlas->GetRectangleName(i), expected[i].name);
        EXPECT_EQ(atlas->GetMaterialSlot(i), expected[i].material);
        EXPECT_EQ(atlas->GetParametersSlot(i), expected[i].parameters);
        EXPECT_EQ(atlas->GetTextureSlot(i), expected[i].texture);
        EXPECT_EQ(atlas->GetRectangleTextureSizeX(i), expected[i].sizeX);
        EXPECT_EQ(atlas->GetRectangleTextureSizeY(i), expected[i].sizeY);
        EXPECT_EQ(dynamic_cast<const Atlas::AtlasRectangle*>(atlas->GetRectangle(i))->HasInfo(), expected[i].info);
    }
    EXPECT_EQ(atlas->GetRectangleIndex("b"), 1);
    EXPECT_EQ(atlas->GetRectangleIndex("four"), 3);
    EXPECT_EQ(atlas->GetRectangleIndex("a"), -1);
    EXPECT_EQ(atlas->GetRectangleIndex(""), -1) << "unnamed rectangles are not registered";
    EXPECT_EQ(atlas->GetRectangleIndex(nullptr), -1);
    EXPECT_EQ(atlas->GetRectangle(4), nullptr);
    EXPECT_EQ(atlas->GetRectangleName(4), nullptr);
    EXPECT_EQ(atlas->GetMaterialSlot(4), -1);
    EXPECT_EQ(atlas->GetParametersSlot(4), -1);
    EXPECT_EQ(atlas->GetTextureSlot(4), -1);
    EXPECT_EQ(atlas->GetRectangleTextureSizeX(4), 0u);
    EXPECT_EQ(atlas->GetRectangleTextureSizeY(4), 0u);

    Data binary;
    ASSERT_TRUE(object->CreateBinary(binary));
    EXPECT_EQ(Bytes(binary), Bytes(file));
    reader.Destroy(object);
}

TEST(Atlas, InfoRule)
{
    struct Case
    {
        SInt32 material, parameters, texture;
        UInt32 sizeX, sizeY;
        const char* name;
        Bool info;
    };
    const Case cases[] = {
        {-1, -1, -1, 0, 0, "", false}, {0, -1, -1, 0, 0, "", true},   {-1, 0, -1, 0, 0, "", true},
        {-1, -1, 0, 0, 0, "", true},   {-1, -1, -1, 1, 0, "", true},  {-1, -1, -1, 0, 1, "", true},
        {-1, -1, -1, 0, 0, "n", true}, {-7, -2, -1, 0, 0, "", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(
            Atlas::AtlasRectangle::CarriesInfo(c.material, c.parameters, c.texture, c.sizeX, c.sizeY, String(c.name)),
            c.info)
            << c.material << " " << c.parameters << " " << c.texture << " " << c.sizeX << " " << c.sizeY << " "
            << c.name;
    }
}

TEST(Atlas, HandMadeFiles)
{
    const UInt32 kM1 = 0xFFFF'FFFF; // -1
    auto info = [](UInt32 index, std::vector<UInt32> tail)
    {
        std::vector<UInt32> words{index, 0xFFFF'FFFF, 0xFFFF'FFFF, 0xFFFF'FFFF, 0, 0};
        words.insert(words.end(), tail.begin(), tail.end());
        return words;
    };
    auto records = [](UInt32 count)
    {
        std::vector<UInt32> words{count, 8};
        words.resize(2 + count * 8, FloatBits(1.0f));
        return words;
    };
    const UInt32 nameB = Util::LoadLittleEndian32(reinterpret_cast<const UInt8*>("b\0\0\0"));
    const UInt32 nameC = Util::LoadLittleEndian32(reinterpret_cast<const UInt8*>("c\0\0\0"));
    struct Case
    {
        const char* what;
        Data file;
        std::vector<std::string> errors;
        UInt32 sizeX = 0, sizeY = 0, rectangles = 0;
        std::vector<std::string> names = {};
    };
    const Case cases[] = {
        {"HEAD only", WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})}}), {}, 64, 32, 0, {}},
        {"HEAD of the version only",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", records(1)}}),
         {},
         0,
         0,
         1,
         {""}},
        {"texture size x 0 and y 256 of a rectangle",
         WordFile("ATLS",
                  {{"HEAD", Head("1.00", {64, 32})}, {"RECT", records(1)}, {"RINF", {0, kM1, kM1, kM1, 0, 256, 0, 0}}}),
         {},
         64,
         32,
         1,
         {""}},
        {"a later RINF replaces the values and the name",
         WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})},
                           {"RECT", records(2)},
                           {"RINF", info(1, {32, 2, nameB})},
                           {"RINF", info(1, {32, 2, nameC})}}),
         {},
         64,
         32,
         2,
         {"", "c"}},
        {"a name offset outside the chunk gives an empty name",
         WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})}, {"RECT", records(1)}, {"RINF", info(0, {4000, 2})}}),
         {},
         64,
         32,
         1,
         {""}},
        {"RINF index 5 of 5",
         WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})}, {"RECT", records(5)}, {"RINF", info(5, {0, 0})}}),
         {"Rectangle info index 5 out of range"}},
        {"RINF without RECT",
         WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})}, {"RINF", info(0, {0, 0})}}),
         {"Rectangle info index 0 out of range"}},
        {"two RECT chunks",
         WordFile("ATLS", {{"HEAD", Head("1.00", {64, 32})}, {"RECT", records(1)}, {"RECT", records(0)}}),
         {"Atlas cannot contain more than one rectangles chunk"}},
        {"missing HEAD",
         WordFile("ATLS", {{"RECT", records(0)}, {"HEAD", Head("1.00", {64, 32})}}),
         {"Missing header chunk."}},
        {"other version", WordFile("ATLS", {{"HEAD", Head("2.00", {64, 32})}}), {"Unsupported resource version."}},
        {"RECT count one too many",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", {2, 8, 0, 0, 0, 0, 0, 0, 0, 0}}}),
         {"Rectangle records do not fit in their chunk"}},
        {"RECT offset outside with records",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", {1, 64, 0, 0}}}),
         {"Rectangle records do not fit in their chunk"}},
        {"RECT shorter than its header",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", {0}}}),
         {"Rectangle records do not fit in their chunk"}},
        {"RINF shorter than its header",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", records(1)}, {"RINF", {0, kM1, kM1, kM1}}}),
         {"Rectangle info chunk is shorter than its 32-byte header"}},
        {"RINF name without its zero",
         WordFile("ATLS", {{"HEAD", Head("1.00", {})}, {"RECT", records(1)}, {"RINF", info(0, {32, 4, 0x64636261})}}),
         {"Rectangle info name is not terminated in its chunk"}},
    };
    KindReader reader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        Bool releasable = false;
        IObject* object = reader.Create(IEnums::ResourceType::DEFAULT, c.file, result, releasable);
        EXPECT_EQ(ErrorTexts(result), c.errors);
        ASSERT_EQ(object != nullptr, c.errors.empty());
        EXPECT_EQ(releasable, object == nullptr);
        if (object == nullptr)
        {
            continue;
        }
        const IAtlas* atlas = dynamic_cast<const IAtlas*>(object);
        EXPECT_EQ(atlas->GetTextureSizeX(), c.sizeX);
        EXPECT_EQ(atlas->GetTextureSizeY(), c.sizeY);
        ASSERT_EQ(atlas->GetNumberOfRectangles(), c.rectangles);
        for (UInt32 i = 0; i < c.rectangles; ++i)
        {
            EXPECT_EQ(atlas->GetRectangleName(i), c.names[i]);
        }
        reader.Destroy(object);
    }
    // The sizes of the third case: the rectangle's own y, the atlas's x.
    Result result;
    IObject* object = reader.Create(IEnums::ResourceType::ATLAS, cases[2].file, result);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dynamic_cast<const IAtlas*>(object)->GetRectangleTextureSizeX(0), 64u);
    EXPECT_EQ(dynamic_cast<const IAtlas*>(object)->GetRectangleTextureSizeY(0), 256u);
    reader.Destroy(object);
}

TEST(Atlas, RequestAndProbe)
{
    const Data atlas = WordFile("ATLS", {{"HEAD", Head("1.00", {1, 1})}});
    const Data font = WordFile("FONT", {{"HEAD", Head("1.00", {1, 1})}});
    struct Case
    {
        const char* what;
        const Data& file;
        IEnums::ResourceType type;
        Bool accepted;
    };
    const Case cases[] = {
        {"atlas as ATLAS", atlas, IEnums::ResourceType::ATLAS, true},
        {"atlas as DEFAULT", atlas, IEnums::ResourceType::DEFAULT, true},
        {"atlas as FONT", atlas, IEnums::ResourceType::FONT, false},
        {"font as ATLAS", font, IEnums::ResourceType::ATLAS, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        Bool releasable = false;
        IObject* object = NativeAtlas::Create(nullptr, nullptr, c.type, nullptr, String("a"), String(),
                                              IEnums::FileCategory::ROOT, c.file, releasable, result);
        EXPECT_EQ(object != nullptr, c.accepted);
        EXPECT_TRUE(result.IsClean());
        delete object;
        const ProbeAnswer answer = Probe<NativeAtlas>(c.file, c.type);
        EXPECT_EQ(answer.accepted, c.accepted);
        EXPECT_EQ(answer.kind, c.accepted ? IEnums::ResourceType::ATLAS : IEnums::ResourceType::DEFAULT);
        EXPECT_EQ(answer.fileType, c.accepted ? IEnums::FileType::VESK : IEnums::FileType::UNKNOWN);
        EXPECT_EQ(answer.headerFound && answer.versionSupported, c.accepted);
    }
    // A file of version 2 is an atlas whose version is not supported.
    Bool headerFound = false;
    Bool versionSupported = true;
    EXPECT_FALSE(NativeAtlas::GetObjectInfo(WordFile("ATLS", {{"HEAD", Head("2.00", {})}}), IEnums::ResourceType::ATLAS,
                                            String(), nullptr, nullptr, &headerFound, &versionSupported));
    EXPECT_TRUE(headerFound);
}

TEST(Atlas, ClassRecords)
{
    ExpectNativeKindRecords<NativeAtlas, Atlas>("Vesk::Resource::NativeAtlas", "Vesk::Resource::Atlas");
}
