// The engine's basic value types. Every engine subsystem spells its integers, floats and characters
// with these names so that file formats and hashes have one fixed width everywhere.
#pragma once

#include <cstdint>

namespace Vesk
{
using Char = char;
using SInt8 = std::int8_t;
using UInt8 = std::uint8_t;
using SInt16 = std::int16_t;
using UInt16 = std::uint16_t;
using SInt32 = std::int32_t;
using UInt32 = std::uint32_t;
using SInt64 = std::int64_t;
using UInt64 = std::uint64_t;
using Float = float;
using Double = double;
using Bool = bool;
} // namespace Vesk
