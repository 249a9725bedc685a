#include "engine/resource/crc32.h"

#include "engine/resource/hex_conversion.h"

#include <array>

namespace Vesk::Util
{
namespace
{
// Slicing-by-16 tables: table 0 is the standard byte table, table k advances a byte k positions further. The result
// is the same as the one-table loop (still one look-up per byte); sixteen bytes per step keep package verification
// close to the speed of reading the file.
constexpr int kTableCount = 16;
using CrcTables = std::array<std::array<UInt32, 256>, kTableCount>;

CrcTables MakeTables()
{
    CrcTables tables{};
    for (UInt32 i = 0; i < 256; ++i)
    {
        UInt32 c = i;
        for (int k = 0; k < 8; ++k)
        {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        tables[0][i] = c;
    }
    for (UInt32 i = 0; i < 256; ++i)
    {
        for (int t = 1; t < kTableCount; ++t)
        {
            const UInt32 previous = tables[t - 1][i];
            tables[t][i] = tables[0][previous & 0xFF] ^ (previous >> 8);
        }
    }
    return tables;
}

const CrcTables& Tables()
{
    static const CrcTables tables = MakeTables();
    return tables;
}

UInt32 Load32(const UInt8* p)
{
    return static_cast<UInt32>(p[0]) | (static_cast<UInt32>(p[1]) << 8) | (static_cast<UInt32>(p[2]) << 16) |
           (static_cast<UInt32>(p[3]) << 24);
}
} // namespace

UInt32 Crc32::Calculate(const void* data, UInt64 byteSize)
{
    const CrcTables& t = Tables();
    UInt32 crc = 0xFFFFFFFFu;
    const UInt8* p = static_cast<const UInt8*>(data);
    if (p == nullptr)
    {
        byteSize = 0;
    }
    while (byteSize >= 16)
    {
        const UInt32 a = Load32(p) ^ crc;
        const UInt32 b = Load32(p + 4);
        const UInt32 c = Load32(p + 8);
        const UInt32 d = Load32(p + 12);
        crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^ t[11][b & 0xFF] ^
              t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^ t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^
              t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^ t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^
              t[0][d >> 24];
        p += 16;
        byteSize -= 16;
    }
    while (byteSize-- > 0)
    {
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    }
    mValue = crc ^ 0xFFFFFFFFu;
    return mValue;
}

UInt32 Crc32::Calculate(const ConstData& data)
{
    return Calculate(data.GetData(), data.GetByteSize());
}

String Crc32::CalculateHexString(const String& text)
{
    Calculate(text.Begin(), static_cast<UInt64>(text.GetLength()));
    return ToString();
}

String Crc32::CalculateHexString(const ConstData& data)
{
    Calculate(data);
    return ToString();
}

String Crc32::ToString() const
{
    const UInt8 bytes[4] = {static_cast<UInt8>(mValue), static_cast<UInt8>(mValue >> 8),
                            static_cast<UInt8>(mValue >> 16), static_cast<UInt8>(mValue >> 24)};
    return DataToHexString(bytes, 4);
}
} // namespace Vesk::Util
