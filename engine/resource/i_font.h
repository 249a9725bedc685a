// Vesk::Resource::IFont: a prepared font for text drawing: eleven font-wide values, a glyph rectangle per character
// (bitmap text), optionally an outline per character (outline text) and kerning amounts for ordered pairs.
#pragma once

#include "engine/base/types.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_outline.h"
#include "engine/resource/i_rectangle.h"

namespace Vesk::Resource
{
class IFont : public IKind
{
public:
    // The font-wide values in file order; their meaning is that of the text drawing code that reads them.
    virtual Float GetFontValue1() const = 0;
    virtual Float GetFontValue2() const = 0;
    virtual Float GetFontValue3() const = 0;
    virtual Float GetFontValue4() const = 0;
    virtual Float GetFontValue5() const = 0;
    virtual Float GetFontValue6() const = 0;
    virtual Float GetFontValue7() const = 0;
    virtual Float GetFontValue8() const = 0;
    virtual Float GetFontValue9() const = 0;
    virtual Float GetFontValue10() const = 0;
    virtual Float GetFontValue11() const = 0;

    virtual Bool HasGlyphs() const = 0;
    virtual UInt32 GetNumberOfGlyphs() const = 0;
    // Null when index is not below the number of glyphs.
    virtual const IRectangle* GetGlyph(UInt32 index) const = 0;
    // Null when the font has no glyph for the code.
    virtual const IRectangle* FindGlyph(UInt32 code) const = 0;

    virtual Bool HasOutlines() const = 0;
    virtual UInt32 GetNumberOfOutlines() const = 0;
    virtual const IOutline* GetOutline(UInt32 index) const = 0;
    virtual const IOutline* FindOutline(UInt32 code) const = 0;

    virtual Bool HasKerning() const = 0;
    // The amount stored for the ordered pair, 0 when there is none.
    virtual Float GetKerning(UInt32 firstCode, UInt32 secondCode) const = 0;
};
} // namespace Vesk::Resource
