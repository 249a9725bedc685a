// Fonts written by FontWriter and read back by NativeFont through the native object factory, and hand-made FONT
// files whose counts and offsets do not fit their chunks.
#include "engine/resource/font.h"
#include "engine/resource/font_writer.h"
#include "engine/resource/tests/kind_reader.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
constexpr Float kValues[11] = {19.0f, 15.0f, 0.5f, 2.0f, 10.0f, 11.0f, -1.0f, 1.0f, 7.25f, 8.5f, -9.75f};

FontWriter::Glyph MakeGlyph(UInt32 code, Float base)
{
    FontWriter::Glyph glyph;
    glyph.code = code;
    for (int k = 0; k < 4; ++k)
    {
        glyph.texCoords[k] = base + 0.01f * static_cast<Float>(k);
        glyph.coords[k] = base + 1.0f + static_cast<Float>(k);
    }
    glyph.size[0] = base + 10.0f;
    glyph.size[1] = base + 20.0f;
    return glyph;
}

void ExpectGlyph(const IRectangle* glyph, const FontWriter::Glyph& expected)
{
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->GetIndex(), expected.code);
    const Float read[] = {glyph->GetTexCoordX1(), glyph->GetTexCoordY1(), glyph->GetTexCoordX2(),
                          glyph->GetTexCoordY2(), glyph->GetCoordX1(),    glyph->GetCoordY1(),
                          glyph->GetCoordX2(),    glyph->GetCoordY2(),    glyph->GetCoordSizeX(),
                          glyph->GetCoordSizeY()};
    const Float written[] = {expected.texCoords[0], expected.texCoords[1], expected.texCoords[2], expected.texCoords[3],
                             expected.coords[0],    expected.coords[1],    expected.coords[2],    expected.coords[3],
                             expected.size[0],      expected.size[1]};
    for (int k = 0; k < 10; ++k)
    {
        EXPECT_EQ(read[k], written[k]) << "field " << k;
    }
}
} // namespace

TEST(Font, WrittenFontReadsBackInPlace)
{
    const FontWriter::Glyph glyphs[] = {MakeGlyph('A', 0.25f), MakeGlyph('V', 0.5f), MakeGlyph(0x20AC, 0.75f)};
    // A square and a triangle: two contours, the second with a quadratic control point.
    const Float points[] = {0, 0, 4, 0, 4, 4, 0, 4, 6, 0, 8, 3, 10, 0};
    const UInt8 tags[] = {1, 1, 1, 1, 1, 0, 1};
    const UInt16 ends[] = {3, 6};
    FontWriter::Outline outline;
    outline.code = 'A';
    outline.advance = 11.5f;
    outline.value2 = -0.125f;
    outline.flags = 2;
    outline.numberOfPoints = 7;
    outline.points = points;
    outline.tags = tags;
    outline.numberOfContours = 2;
    outline.contourEnds = ends;
    FontWriter::Outline empty;
    empty.code = ' ';
    empty.advance = 5.0f;
    const FontWriter::KerningPair pairs[] = {{'A', 'V', -1.5f}, {'V', 'A', 0.25f}};

    FontWriter writer(kValues);
    ASSERT_TRUE(writer.AddGlyphs(glyphs, 3));
    ASSERT_TRUE(writer.AddOutline(outline));
    ASSERT_TRUE(writer.AddOutline(empty));
    ASSERT_TRUE(writer.AddKerning(pairs, 2));
    Data file;
    ASSERT_TRUE(writer.Write(file));

    KindReader reader;
    Result result;
    Bool releasable = true;
    IObject* object = reader.Create(IEnums::ResourceType::DEFAULT, file, result, releasable);
    EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{});
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(releasable) << "glyphs, outlines and kerning are read from the file bytes";
    EXPECT_EQ(object->GetType(), IEnums::ResourceType::FONT);
    EXPECT_EQ(object->GetFileType(), IEnums::FileType::VESK);
    EXPECT_STREQ(object->GetClassInfo().GetClassName().Begin(), "Vesk::Resource::NativeFont");
    const IFont* font = dynamic_cast<const IFont*>(object);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetObjectInterface(), object);

    const Float read[] = {font->GetFontValue1(), font->GetFontValue2(),  font->GetFontValue3(), font->GetFontValue4(),
                          font->GetFontValue5(), font->GetFontValue6(),  font->GetFontValue7(), font->GetFontValue8(),
                          font->GetFontValue9(), font->GetFontValue10(), font->GetFontValue11()};
    for (int k = 0; k < 11; ++k)
    {
        EXPECT_EQ(read[k], kValues[k]) << "value " << k + 1;
    }

    ASSERT_TRUE(font->HasGlyphs());
    ASSERT_EQ(font->GetNumberOfGlyphs(), 3u);
    for (UInt32 i = 0; i < 3; ++i)
    {
        ExpectGlyph(font->GetGlyph(i), glyphs[i]);
    }
    EXPECT_EQ(font->GetGlyph(3), nullptr);
    EXPECT_EQ(font->FindGlyph(0x20AC), font->GetGlyph(2));
    EXPECT_EQ(font->FindGlyph('B'), nullptr);

    ASSERT_TRUE(font->HasOutlines());
    ASSERT_EQ(font->GetNumberOfOutlines(), 2u);
    const IOutline* a = font->FindOutline('A');
    ASSERT_EQ(a, font->GetOutline(0));
    EXPECT_EQ(a->GetCode(), UInt32('A'));
    EXPECT_EQ(a->GetAdvance(), 11.5f);
    EXPECT_EQ(a->GetOutlineValue2(), -0.125f);
    EXPECT_EQ(a->GetOutlineFlags(), 2u);
    ASSERT_EQ(a->GetNumberOfPoints(), 7u);
    ASSERT_EQ(a->GetNumberOfContours(), 2u);
    EXPECT_EQ(std::vector<Float>(a->GetPoints(), a->GetPoints() + 14), std::vector<Float>(points, points + 14));
    EXPECT_EQ(std::vector<UInt16>(a->GetContourEnds(), a->GetContourEnds() + 2), std::vector<UInt16>(ends, ends + 2));
    EXPECT_EQ(std::vector<UInt8>(a->GetPointTags(), a->GetPointTags() + 7), std::vector<UInt8>(tags, tags + 7));
    // An outline without points has nothing behind its offsets: the arrays are absent.
    const IOutline* space = font->FindOutline(' ');
    ASSERT_EQ(space, font->GetOutline(1));
    EXPECT_EQ(space->GetAdvance(), 5.0f);
    EXPECT_EQ(space->GetPoints(), nullptr);
    EXPECT_EQ(space->GetContourEnds(), nullptr);
    EXPECT_EQ(space->GetPointTags(), nullptr);
    EXPECT_EQ(font->GetOutline(2), nullptr);
    EXPECT_EQ(font->FindOutline('V'), nullptr);

    ASSERT_TRUE(font->HasKerning());
    EXPECT_EQ(font->GetKerning('A', 'V'), -1.5f);
    EXPECT_EQ(font->GetKerning('V', 'A'), 0.25f);
    EXPECT_EQ(font->GetKerning('A', 'A'), 0.0f);
    EXPECT_EQ(font->GetKerning('V', 'V'), 0.0f);

    Data binary;
    ASSERT_TRUE(object->CreateBinary(binary));
    EXPECT_EQ(Bytes(binary), Bytes(file));
    reader.Destroy(object);
}

TEST(Font, ChunkOrderAndLayout)
{
    const std::vector<UInt32> head = Head("1.00", std::vector<UInt32>(11, FloatBits(1.0f)));
    auto glyph = [](UInt32 code) { return std::vector<UInt32>{code, 0, 0, 0, 0, 0, 0, 0, 0, FloatBits(code), 0}; };
    auto glyphChunk = [&](std::vector<UInt32> codes)
    {
        std::vector<UInt32> words{static_cast<UInt32>(codes.size()), 8};
        for (UInt32 code : codes)
        {
            const std::vector<UInt32> record = glyph(code);
            words.insert(words.end(), record.begin(), record.end());
        }
        return words;
    };
    std::vector<UInt32> gapChunk{1, 12, 0xFFFF'FFFF};
    const std::vector<UInt32> record66 = glyph(66);
    gapChunk.insert(gapChunk.end(), record66.begin(), record66.end());
    struct Case
    {
        const char* what;
        Data file;
        std::vector<UInt32> codes; // glyph codes in index order
        UInt32 foundSizeOf66;      // the drawing size x of the glyph that FindGlyph(66) answers
    };
    const Case cases[] = {
        {"HEAD only", WordFile("FONT", {{"HEAD", head}}), {}, 0},
        {"two GLPH chunks, an unknown chunk between",
         WordFile("FONT",
                  {{"HEAD", head}, {"GLPH", glyphChunk({65, 66})}, {"XTRA", {1, 2, 3}}, {"GLPH", glyphChunk({67})}}),
         {65, 66, 67},
         66},
        {"records behind a gap", WordFile("FONT", {{"HEAD", head}, {"GLPH", gapChunk}}), {66}, 66},
        {"a code twice answers the first",
         WordFile("FONT", {{"HEAD", head},
                           {"GLPH", glyphChunk({66})},
                           {"GLPH", {1, 8, 66, 0, 0, 0, 0, 0, 0, 0, 0, FloatBits(99), 0}}}),
         {66, 66},
         66},
        {"no records at an offset outside the chunk", WordFile("FONT", {{"HEAD", head}, {"GLPH", {0, 4000}}}), {}, 0},
    };
    KindReader reader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        IObject* object = reader.Create(IEnums::ResourceType::FONT, c.file, result);
        EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{});
        ASSERT_NE(object, nullptr);
        const IFont* font = dynamic_cast<const IFont*>(object);
        EXPECT_EQ(font->HasGlyphs(), !c.codes.empty());
        ASSERT_EQ(font->GetNumberOfGlyphs(), c.codes.size());
        for (UInt32 i = 0; i < c.codes.size(); ++i)
        {
            EXPECT_EQ(font->GetGlyph(i)->GetIndex(), c.codes[i]);
        }
        const IRectangle* found = font->FindGlyph(66);
        EXPECT_EQ(found == nullptr ? 0.0f : found->GetCoordSizeX(), static_cast<Float>(c.foundSizeOf66));
        EXPECT_FALSE(font->HasOutlines());
        EXPECT_EQ(font->GetOutline(0), nullptr);
        EXPECT_FALSE(font->HasKerning());
        EXPECT_EQ(font->GetKerning(65, 66), 0.0f);
        reader.Destroy(object);
    }
}

TEST(Font, HeaderChecksAndProbe)
{
    const std::vector<UInt32> values(11, 0);
    struct Case
    {
        const char* what;
        IEnums::ResourceType type;
        Data file;
        std::vector<std::string> errors;
        SInt32 code;
        Bool probe, headerFound, versionSupported;
    };
    const Case cases[] = {
        {"accepted",
         IEnums::ResourceType::FONT,
         WordFile("FONT", {{"HEAD", Head("1.00", values)}}),
         {},
         0,
         true,
         true,
         true},
        {"missing HEAD",
         IEnums::ResourceType::FONT,
         WordFile("FONT", {{"GLPH", {0, 8}}, {"HEAD", Head("1.00", values)}}),
         {"Missing header chunk."},
         static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR),
         false,
         false,
         false},
        {"other version",
         IEnums::ResourceType::DEFAULT,
         WordFile("FONT", {{"HEAD", Head("1.01", values)}}),
         {"Unsupported resource version."},
         static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR),
         false,
         true,
         false},
        {"not a FONT file",
         IEnums::ResourceType::FONT,
         WordFile("ATLS", {{"HEAD", Head("1.00", values)}}),
         {},
         0,
         false,
         false,
         false},
        {"another kind requested",
         IEnums::ResourceType::ATLAS,
         WordFile("FONT", {{"HEAD", Head("1.00", values)}}),
         {},
         0,
         false,
         false,
         false},
    };
    KindReader reader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        Bool releasable = false;
        IObject* object = NativeFont::Create(nullptr, nullptr, c.type, nullptr, String("f"), String("f.vfnt"),
                                             IEnums::FileCategory::ROOT, c.file, releasable, result);
        EXPECT_EQ(object != nullptr, c.probe);
        EXPECT_EQ(releasable, object == nullptr);
        EXPECT_EQ(ErrorTexts(result), c.errors);
        if (!c.errors.empty())
        {
            EXPECT_EQ(result.GetErrorCode(0), c.code);
        }
        delete object;

        const ProbeAnswer answer = Probe<NativeFont>(c.file, c.type);
        EXPECT_EQ(answer.accepted, c.probe);
        EXPECT_EQ(answer.headerFound, c.headerFound);
        EXPECT_EQ(answer.versionSupported, c.versionSupported);
        const Bool recognised = c.headerFound || !c.errors.empty();
        EXPECT_EQ(answer.kind, recognised ? IEnums::ResourceType::FONT : IEnums::ResourceType::DEFAULT);
        EXPECT_EQ(answer.fileType, recognised ? IEnums::FileType::VESK : IEnums::FileType::UNKNOWN);
        EXPECT_TRUE(NativeFont::GetObjectInfo(c.file, c.type, String(), nullptr, nullptr, nullptr, nullptr) == c.probe);
    }
}

TEST(Font, CountsAndOffsetsOutsideTheirChunkAreRefused)
{
    const std::vector<UInt32> head = Head("1.00", std::vector<UInt32>(11, 0));
    // An OUTL chunk with 2 points and 1 contour: points at 36, contour ends at 52, tags at 56; 60 data bytes.
    auto outline = [](UInt32 points, UInt32 contours, UInt32 pointsAt, UInt32 endsAt, UInt32 tagsAt)
    { return std::vector<UInt32>{65, 0, 0, points, contours, 0, pointsAt, endsAt, tagsAt, 0, 0, 0, 0, 1, 0x0101}; };
    struct Case
    {
        const char* what;
        Data file;
        const char* error; // null: accepted
    };
    const Case cases[] = {
        {"HEAD without all eleven values", WordFile("FONT", {{"HEAD", Head("1.00", std::vector<UInt32>(10, 0))}}),
         "Font header chunk is shorter than 48 bytes"},
        {"GLPH shorter than its header", WordFile("FONT", {{"HEAD", head}, {"GLPH", {0}}}),
         "Glyph records do not fit in their chunk"},
        {"GLPH count one too many",
         WordFile("FONT", {{"HEAD", head}, {"GLPH", {2, 8, 65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
         "Glyph records do not fit in their chunk"},
        {"GLPH records past the end",
         WordFile("FONT", {{"HEAD", head}, {"GLPH", {1, 12, 65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
         "Glyph records do not fit in their chunk"},
        {"GLPH count whose size wraps 32 bits", WordFile("FONT", {{"HEAD", head}, {"GLPH", {0x0600'0000, 8}}}),
         "Glyph records do not fit in their chunk"},
        {"KERN count one too many", WordFile("FONT", {{"HEAD", head}, {"KERN", {2, 8, 65, 66, 0}}}),
         "Kerning records do not fit in their chunk"},
        {"KERN offset outside", WordFile("FONT", {{"HEAD", head}, {"KERN", {1, 0xFFFF'FFF8, 65, 66, 0}}}),
         "Kerning records do not fit in their chunk"},
        {"OUTL as written", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 1, 36, 52, 56)}}), nullptr},
        {"OUTL shorter than its header", WordFile("FONT", {{"HEAD", head}, {"OUTL", {65, 0, 0, 0, 0, 0, 36, 36}}}),
         "Outline chunk is shorter than its 36-byte header"},
        {"OUTL points past the end", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 1, 48, 52, 56)}}),
         "Outline arrays do not fit in their chunk"},
        {"OUTL contour ends past the end", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 5, 36, 52, 56)}}),
         "Outline arrays do not fit in their chunk"},
        {"OUTL tags past the end", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 1, 36, 52, 59)}}),
         "Outline arrays do not fit in their chunk"},
        {"OUTL points not aligned for floats", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 1, 37, 52, 56)}}),
         "Outline arrays do not fit in their chunk"},
        {"OUTL contour ends not aligned", WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(2, 1, 36, 53, 56)}}),
         "Outline arrays do not fit in their chunk"},
        {"OUTL without points, offsets anywhere",
         WordFile("FONT", {{"HEAD", head}, {"OUTL", outline(0, 0, 0xFFFF'FFFF, 1, 7)}}), nullptr},
    };
    KindReader reader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        IObject* object = reader.Create(IEnums::ResourceType::FONT, c.file, result);
        EXPECT_EQ(object == nullptr, c.error != nullptr);
        if (c.error != nullptr)
        {
            EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{c.error});
            EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
        }
        reader.Destroy(object);
    }
}

TEST(Font, ClassRecords)
{
    ExpectNativeKindRecords<NativeFont, Font>("Vesk::Resource::NativeFont", "Vesk::Resource::Font");
}
