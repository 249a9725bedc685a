// Raw image files: pixels with no header at all, whose format, size and row pitch the caller knows.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
// A new surface over (DECODE_FLAG_SHARE_DATA: the caller keeps the bytes alive) or copied from the bytes. Null for
// empty data, a zero format or size, a zero row pitch of an uncompressed format, or too few bytes.
IVideoSurface* DecodeRawFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format, UInt32 sizeX,
                             UInt32 sizeY, UInt32 bytesPerRow);
// The surface's pixels with the rows packed, as the whole content of `out`.
Bool EncodeRawFile(Data& out, const IVideoSurface* surface);
} // namespace Vesk::Util
