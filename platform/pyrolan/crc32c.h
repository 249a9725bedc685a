// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78, initial value and final xor all ones): the checksum that
// closes every page of an E57 file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Pyrolan
{
std::uint32_t Crc32c(const std::uint8_t* data, std::size_t size);
} // namespace Pyrolan
