// Decoders of single 4 x 4 blocks of the BPTC formats, 16 bytes each, writing 16 pixels row by row: BC7 as 8-bit
// RGBA, BC6H (unsigned or signed) as three half floats.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util::BptcBlocks
{
Bool DecodeBc7(const UInt8* block, UInt8* pixels);
Bool DecodeBc6Unsigned(const UInt8* block, UInt8* pixels);
Bool DecodeBc6Signed(const UInt8* block, UInt8* pixels);
} // namespace Vesk::Util::BptcBlocks
