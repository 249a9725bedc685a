// Decoders of single 4 x 4 blocks of the BC1 to BC5 formats (S3TC and RGTC). Each writes the block's 16 pixels row
// by row into `pixels` in its output layout and returns true; the layouts are 8-bit RGB, RGBA, R or RG.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util::BcBlocks
{
// BC1, 8 bytes. Without alpha the three-colour mode's fourth colour is black; with alpha it is transparent black.
Bool DecodeBc1Rgb(const UInt8* block, UInt8* pixels);
Bool DecodeBc1Rgba(const UInt8* block, UInt8* pixels);
// BC2 and BC3, 16 bytes: explicit 4-bit alpha or interpolated alpha, then a four-colour BC1 block.
Bool DecodeBc2(const UInt8* block, UInt8* pixels);
Bool DecodeBc3(const UInt8* block, UInt8* pixels);
// BC4 (one unsigned channel, 8 bytes) and BC5 (two, 16 bytes).
Bool DecodeBc4(const UInt8* block, UInt8* pixels);
Bool DecodeBc5(const UInt8* block, UInt8* pixels);
} // namespace Vesk::Util::BcBlocks
