// Byte sizes of pixel data in 64 bits, for code that allocates or checks outside bytes before it trusts them
// (GetPixelFormatDataSize answers in 32 bits). Block-compressed formats count whole blocks, at least their minimum
// block counts; a format without a size gives 0.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
// Bytes of one row of pixels, or of one row of blocks for block-compressed formats.
UInt64 GetImageRowByteSize(IEnums::PixelFormat format, UInt32 sizeX);
// Rows of pixels, or rows of blocks for block-compressed formats.
UInt64 GetImageRowCount(IEnums::PixelFormat format, UInt32 sizeY);
// a * b, or UInt64's largest value when the product does not fit: sizes from outside data near 2^32 per side pass
// 2^64 bytes, and a wrapped product could be small enough to pass a file's size check.
UInt64 SaturatingProduct(UInt64 a, UInt64 b);
// Bytes of a whole packed image; UInt64's largest value when the product does not fit, so callers adding sizes
// compare each against their bytes before they add.
UInt64 GetImageByteSize(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY);
} // namespace Vesk::Util
