// Reads arbitrary bytes as a native font and reads every value, glyph, outline array and kerning pair it serves.
#include "engine/resource/font.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
volatile float gSink;
volatile unsigned gCount;

void Touch(const Vesk::Resource::IRectangle* glyph)
{
    if (glyph != nullptr)
    {
        gSink = glyph->GetTexCoordX1() + glyph->GetTexCoordY1() + glyph->GetTexCoordX2() + glyph->GetTexCoordY2() +
                glyph->GetCoordX1() + glyph->GetCoordY1() + glyph->GetCoordX2() + glyph->GetCoordY2() +
                glyph->GetCoordSizeX() + glyph->GetCoordSizeY();
        gCount = glyph->GetIndex();
    }
}

void Touch(const Vesk::Resource::IOutline* outline)
{
    if (outline == nullptr)
    {
        return;
    }
    gSink = outline->GetAdvance() + outline->GetOutlineValue2();
    gCount = outline->GetCode() ^ outline->GetOutlineFlags();
    const unsigned points = outline->GetNumberOfPoints();
    const unsigned contours = outline->GetNumberOfContours();
    for (unsigned i = 0; i < points; ++i)
    {
        gSink = outline->GetPoints()[2 * i] + outline->GetPoints()[2 * i + 1];
        gCount = outline->GetPointTags()[i];
    }
    for (unsigned i = 0; i < contours; ++i)
    {
        gCount = outline->GetContourEnds()[i];
    }
}

// Reads what the resource serves.
void Read(const Vesk::Resource::IFont* font, const Vesk::Resource::IObject& object)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    gSink = font->GetFontValue1() + font->GetFontValue2() + font->GetFontValue3() + font->GetFontValue4() +
            font->GetFontValue5() + font->GetFontValue6() + font->GetFontValue7() + font->GetFontValue8() +
            font->GetFontValue9() + font->GetFontValue10() + font->GetFontValue11();
    for (UInt32 i = 0; i <= font->GetNumberOfGlyphs(); ++i)
    {
        Touch(font->GetGlyph(i));
        if (i < font->GetNumberOfGlyphs())
        {
            Touch(font->FindGlyph(font->GetGlyph(i)->GetIndex()));
        }
    }
    for (UInt32 i = 0; i <= font->GetNumberOfOutlines(); ++i)
    {
        Touch(font->GetOutline(i));
        if (i < font->GetNumberOfOutlines())
        {
            Touch(font->FindOutline(font->GetOutline(i)->GetCode()));
        }
    }
    gSink = font->GetKerning(65, 86) + font->GetKerning(86, 65);
    gCount = font->HasGlyphs() + font->HasOutlines() + font->HasKerning();
    Fuzzing::WriteBack(object);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    return Vesk::Fuzzing::ReadResource<Vesk::Resource::NativeFont, Vesk::Resource::IFont>(
        bytes, size, "f", "f.vfnt", Vesk::IEnums::ResourceType::FONT, &Read);
}
