// Pixel format conversion: run converters between pairs of pixel formats, the same-format copiers and the
// encoding of one colour as one pixel. Everything here is stateless and allocation-free (ColorToPixel only sizes
// the array it is given), so it may be called from any thread.
//
// Byte components become floats by one multiplication with the float nearest 1/255 and floats become bytes by
// clamping to 0..1 and truncating x * 255; half floats go through Util::HalfToFloat / Util::FloatToHalf. Luminance
// from red, green and blue is (r * 0.299 + g * 0.5864) + b * 0.1146 in single precision. The sRGB formats are
// labels only: a format and its sRGB twin convert as the same format and into each other by copying.
#pragma once

#include "engine/base/array.h"
#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
// Converts `count` consecutive pixels from source into destination. The two must not overlap; no alignment needed.
using PixelFormatConverter = void (*)(void* destination, const void* source, UInt32 count);

// The converter from `source` pixels to `target` pixels (target first), or null when the pair has none. The same
// format (and a pair of sRGB twins) gives the copier of its byte size.
PixelFormatConverter GetPixelFormatConverter(IEnums::PixelFormat target, IEnums::PixelFormat source);
// A plain copy of count * bytes-per-pixel bytes; null for formats without bytes per pixel (compressed, UNDEFINED).
PixelFormatConverter GetPixelCopier(IEnums::PixelFormat format);

// Writes the colour as one pixel of the format, the array's count set to the pixel's byte size. False, with the
// count 0, for a format that cannot be encoded. Byte components are rounded half away from zero and keep their low
// 8 bits (no clamping); float and half components are written as they are.
Bool ColorToPixel(Array<UInt8>& pixel, IEnums::PixelFormat format, const Color& color);

UInt16 SwapByteOrder(UInt16 value);
UInt32 SwapByteOrder(UInt32 value);
UInt64 SwapByteOrder(UInt64 value);
} // namespace Vesk::Util
