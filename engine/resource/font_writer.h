// Vesk::Resource::FontWriter assembles the bytes of a "FONT" chunk file: the HEAD chunk with the eleven font
// values, then GLPH, OUTL and KERN chunks in the order they are added.
#pragma once

#include "engine/base/data.h"
#include "engine/base/types.h"
#include "engine/resource/iff_data.h"

namespace Vesk::Resource
{
class FontWriter
{
public:
    struct Glyph
    {
        UInt32 code = 0;
        Float texCoords[4] = {}; // x1, y1, x2, y2
        Float coords[4] = {};    // x1, y1, x2, y2
        Float size[2] = {};      // x, y
    };

    struct Outline
    {
        UInt32 code = 0;
        Float advance = 0.0f;
        Float value2 = 0.0f;
        UInt32 flags = 0;
        UInt32 numberOfPoints = 0;
        const Float* points = nullptr; // numberOfPoints (x, y) pairs
        const UInt8* tags = nullptr;   // numberOfPoints bytes
        UInt32 numberOfContours = 0;
        const UInt16* contourEnds = nullptr;
    };

    struct KerningPair
    {
        UInt32 first = 0;
        UInt32 second = 0;
        Float amount = 0.0f;
    };

    explicit FontWriter(const Float (&values)[11]);

    // Each call adds one chunk; false when it would not fit a chunk.
    Bool AddGlyphs(const Glyph* glyphs, UInt32 count);
    Bool AddOutline(const Outline& outline);
    Bool AddKerning(const KerningPair* pairs, UInt32 count);
    Bool Write(Data& out) const;

private:
    Util::IffData mFile;
};
} // namespace Vesk::Resource
