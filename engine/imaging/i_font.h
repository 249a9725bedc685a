// Vesk::IFont: a font as text textures and text geometry use it: a font resource drawn at a size with spacing,
// leading, emboldening, blur and digit and space widths of its own. RenderText lays a UTF-8 text out in a box of
// the surface and draws it; GetTextSize measures it.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoSurface;
class String;

namespace Resource
{
class IFont;
}

class IFont
{
public:
    virtual ~IFont() = default;

    virtual Bool SetFontSize(Float size) = 0;
    virtual Float GetFontSize() const = 0;
    virtual Bool SetSpacing(Float spacing) = 0;
    virtual Float GetSpacing() const = 0;
    virtual Bool SetLeading(Float leading) = 0;
    virtual Float GetLeading() const = 0;
    virtual Bool SetEmbolding(Float embolding) = 0;
    virtual Float GetEmbolding() const = 0;
    virtual Bool SetBlur(Float blur) = 0;
    virtual Float GetBlur() const = 0;
    virtual Bool SetSpaceWidth(Float width) = 0;
    virtual Float GetSpaceWidth() const = 0;
    virtual Bool SetDigitWidth(Float width) = 0;
    virtual Float GetDigitWidth() const = 0;
    virtual Bool SetUseSameDigitWidth(Bool use) = 0;
    virtual Bool GetUseSameDigitWidth() const = 0;

    // The box is in surface pixels: x from the left column, y down from the top row.
    virtual Bool RenderText(const String& text, const Color& textColor, const Color& backgroundColor, Bool clear,
                            Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                            IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY,
                            IVideoSurface* surface) const = 0;
    virtual Bool GetTextSize(const String& text, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                             Float& outSizeX, Float& outSizeY) const = 0;
};
} // namespace Vesk
