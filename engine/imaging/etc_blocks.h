// Decoders of single 4 x 4 blocks of ETC1, ETC2 and EAC. Each writes the block's 16 pixels row by row into `pixels`
// and returns true. Layouts: 8-bit RGB (ETC1, ETC2 RGB), 8-bit RGBA (punch-through, ETC2 with EAC alpha), and for the
// R11 and RG11 formats one or two 16-bit channels per pixel (unsigned, or two's complement for the signed formats),
// the 11-bit values widened by bit replication.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util::EtcBlocks
{
Bool DecodeEtc1(const UInt8* block, UInt8* pixels);
Bool DecodeEtc2Rgb(const UInt8* block, UInt8* pixels);
Bool DecodeEtc2PunchThrough(const UInt8* block, UInt8* pixels);
Bool DecodeEtc2Rgba(const UInt8* block, UInt8* pixels);
Bool DecodeEacR11(const UInt8* block, UInt8* pixels);
Bool DecodeEacSignedR11(const UInt8* block, UInt8* pixels);
Bool DecodeEacRg11(const UInt8* block, UInt8* pixels);
Bool DecodeEacSignedRg11(const UInt8* block, UInt8* pixels);
} // namespace Vesk::Util::EtcBlocks
