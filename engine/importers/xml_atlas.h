// Vesk::Resource::XmlAtlas: an atlas read from an XML description: the root element "Atlas" (the atlas texture
// size) and one "Rectangle" element per rectangle. Each rectangle's texture and geometry edges come from either
// both corners, one corner and a size, or an offset and a size (the geometry defaults to the unit square around
// the origin, its Y axis pointing up); names, slots and texture sizes are optional. CreateBinary writes the native
// "ATLS" form.
#pragma once

#include "engine/resource/atlas.h"
#include "engine/resource/atlas_writer.h"
#include "engine/resource/xml_parser.h"

#include <vector>

namespace Vesk::Resource
{
class XmlAtlas : public Atlas
{
public:
    using RectangleEntry = AtlasWriter::Rectangle;

    class Parser : public Util::XmlParser
    {
    public:
        explicit Parser(Result& result) : mResult(result) {}
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;

        const std::vector<RectangleEntry>& GetRectangles() const { return mRectangles; }
        UInt32 GetTextureSizeX() const { return mTextureSizeX; }
        UInt32 GetTextureSizeY() const { return mTextureSizeY; }

    private:
        Bool ParseRectangle(const Util::Attributes& attributes);

        Result& mResult;
        std::vector<RectangleEntry> mRectangles;
        UInt32 mTextureSizeX = 0;
        UInt32 mTextureSizeY = 0;
    };

    using Atlas::Atlas;
    VESK_RESOURCE_READ_KIND(Identify)
    Bool CreateBinary(Data& out) const override;

private:
    // The rectangles' 32-byte coordinate records, which the atlas rectangles view.
    Array<UInt8> mRecords;
};
} // namespace Vesk::Resource
