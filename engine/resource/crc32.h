// Vesk::Util::Crc32: the CRC-32 of IEEE 802.3, zlib and PNG (reflected polynomial 0xEDB88320) over one block.
// The object keeps the result of its last calculation; every calculation starts afresh.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class Crc32
{
public:
    Crc32() = default;

    UInt32 Calculate(const ConstData& data);
    UInt32 Calculate(const void* data, UInt64 byteSize);
    String CalculateHexString(const String& text);
    String CalculateHexString(const ConstData& data);

    UInt32 GetValue() const { return mValue; }
    // Eight lower-case hex digits of the value's bytes in little-endian order (least significant byte first).
    String ToString() const;

private:
    UInt32 mValue = 0;
};
} // namespace Vesk::Util
