// Decoders of single 4 x 4 blocks of the BPTC formats. BC7: 16 bytes to 16 pixels of 8-bit RGBA, row by row.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util::BptcBlocks
{
Bool DecodeBc7(const UInt8* block, UInt8* pixels);
} // namespace Vesk::Util::BptcBlocks
