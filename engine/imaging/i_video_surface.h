// Vesk::IVideoSurface: one two-dimensional image in memory (width, height, pixel format, bytes per row and the pixel
// bytes, top row first). Decoded images, texture levels, rendered text and screenshots all live in one.
//
// Ownership: the clone operations return a new surface the caller owns and deletes; the views returned by
// GetPixels and GetMutablePixels stay the surface's. A surface over read-only bytes has an empty write view and
// refuses every writing operation.
#pragma once

#include "engine/base/color.h"
#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IFont;
class IVideoScaler;
class String;

class IVideoSurface
{
public:
    virtual ~IVideoSurface() = default;

    // Null for format UNDEFINED or when the conversion or the scale fails. A null scaler means a box scaler.
    virtual IVideoSurface* Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler,
                                 Float gamma) const = 0;
    virtual IVideoSurface* CloneResized(UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler, Float gamma) const = 0;
    virtual IVideoSurface* Clone(IEnums::PixelFormat format) const = 0;
    virtual IVideoSurface* CloneRotated(IEnums::Orientation orientation, IEnums::PixelFormat format) const = 0;
    virtual IVideoSurface* CloneRotated(IEnums::Orientation orientation) const = 0;
    // The region in the own format; parts outside this surface stay zero.
    virtual IVideoSurface* CloneRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY) const = 0;

    virtual UInt32 GetSizeX() const = 0;
    virtual UInt32 GetSizeY() const = 0;
    virtual UInt32 GetBytesPerRow() const = 0;
    // 0 for block-compressed formats.
    virtual UInt32 GetBytesPerPixel() const = 0;
    virtual IEnums::PixelFormat GetPixelFormat() const = 0;
    virtual const ConstData& GetPixels() const = 0;
    virtual const MutableData& GetMutablePixels() = 0;

    // Opaque white outside the surface; (0, 0, 0, 0) when the format cannot be read as colour.
    virtual Color GetPixel(SInt32 x, SInt32 y) const = 0;
    virtual Bool SetPixel(SInt32 x, SInt32 y, const Color& color) = 0;
    virtual Bool FlipX() = 0;
    virtual Bool FlipY() = 0;
    // Copies with format conversion; the region is clipped to both surfaces. An empty region is success.
    virtual Bool CopyRegion(const IVideoSurface* source, SInt32 sourceX, SInt32 sourceY, SInt32 destinationX,
                            SInt32 destinationY, UInt32 sizeX, UInt32 sizeY) = 0;
    virtual Bool Copy(const IVideoSurface* source, SInt32 destinationX, SInt32 destinationY) = 0;
    // Scales a source of the same format into this surface.
    virtual Bool ScaleFrom(const IVideoSurface* source, const IVideoScaler* scaler, Float gamma) = 0;
    virtual Bool FillRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color) = 0;
    virtual Bool Fill(const Color& color) = 0;
    // A separable Gaussian blur of 8-bit formats (L8, A8, L8_A8, R8_G8_B8, R8_G8_B8_A8).
    virtual Bool BlurRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, Float sigma) = 0;
    virtual Bool Blur(Float sigma) = 0;
    // Pixels whose alpha is at most threshold * 255 take the colour's red, green and blue and keep their alpha.
    virtual Bool SetTransparentColorRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color,
                                           Float threshold) = 0;
    virtual Bool SetTransparentColor(const Color& color, Float threshold) = 0;
    virtual Bool RenderText(const IFont* font, const String& text, const Color& textColor, const Color& backgroundColor,
                            Bool clear, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                            IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY) = 0;
    virtual Bool IsColumnTransparent(SInt32 x, Float threshold) const = 0;
    virtual Bool IsRowTransparent(SInt32 y, Float threshold) const = 0;
    // The extent from x (or y) that stays inside the surface.
    virtual SInt32 ClampSizeX(SInt32 x, UInt32 size) const = 0;
    virtual SInt32 ClampSizeY(SInt32 y, UInt32 size) const = 0;
    // Give back and rebuild the pixel memory where a surface supports it; plain surfaces keep theirs.
    virtual Bool Evict() = 0;
    virtual Bool Restore() = 0;
};
} // namespace Vesk
