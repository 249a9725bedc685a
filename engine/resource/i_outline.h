// Vesk::Resource::IOutline: the vector outline of one character of a font, as the engine's outline rasterizer reads
// it. The arrays belong to the font and live as long as it does.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
class IOutline
{
public:
    virtual ~IOutline() = default;
    virtual UInt32 GetCode() const = 0;
    // The horizontal distance to the next character, in font units.
    virtual Float GetAdvance() const = 0;
    virtual Float GetOutlineValue2() const = 0;
    virtual UInt32 GetNumberOfPoints() const = 0;
    virtual UInt32 GetNumberOfContours() const = 0;
    // (x, y) pairs, one per point.
    virtual const Float* GetPoints() const = 0;
    // The index of each contour's last point.
    virtual const UInt16* GetContourEnds() const = 0;
    // One byte per point.
    virtual const UInt8* GetPointTags() const = 0;
    // Bit value 2 selects the even-odd fill rule.
    virtual UInt32 GetOutlineFlags() const = 0;
};
} // namespace Vesk::Resource
