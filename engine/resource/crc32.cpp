#include "engine/resource/crc32.h"

#include "engine/resource/hex_conversion.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
#define VESK_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))

VESK_CLMUL_TARGET __m128i LoadBlock(const UInt8* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// x times the two halves of k (the low half of x with k's low, the high half with k's high), plus next.
VESK_CLMUL_TARGET __m128i Fold(__m128i x, __m128i k, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

// Carry-less multiplication folds 64 bytes per step into four 128-bit remainders, which are folded into one and
// reduced to 32 bits (Barrett reduction); the constants are powers of x modulo the reflected polynomial. Takes the
// running (inverted) CRC and a length that is a multiple of 16 and at least 64.
VESK_CLMUL_TARGET UInt32 FoldBlocks(UInt32 crc, const UInt8* p, UInt64 length)
{
    alignas(16) static const UInt64 k1k2[2] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const UInt64 k3k4[2] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const UInt64 k5k0[2] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const UInt64 poly[2] = {0x01db710641, 0x01f7011641};
    __m128i x1 = _mm_xor_si128(LoadBlock(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = LoadBlock(p + 16);
    __m128i x3 = LoadBlock(p + 32);
    __m128i x4 = LoadBlock(p + 48);
    p += 64;
    length -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    while (length >= 64)
    {
        x1 = Fold(x1, k, LoadBlock(p));
        x2 = Fold(x2, k, LoadBlock(p + 16));
        x3 = Fold(x3, k, LoadBlock(p + 32));
        x4 = Fold(x4, k, LoadBlock(p + 48));
        p += 64;
        length -= 64;
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    while (length >= 16)
    {
        x1 = Fold(x1, k, LoadBlock(p));
        p += 16;
        length -= 16;
    }
    // 128 to 64 bits, then 64 to 32 bits by Barrett reduction.
    const __m128i mask = _mm_setr_epi32(-1, 0, -1, 0);
    __m128i x0 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x0);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x0 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x00), x0);
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x0 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x10);
    x0 = _mm_clmulepi64_si128(_mm_and_si128(x0, mask), k, 0x00);
    return static_cast<UInt32>(_mm_extract_epi32(_mm_xor_si128(x1, x0), 1));
}

Bool HasCarrylessMultiply()
{
    static const Bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}
#endif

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
#if defined(__x86_64__)
    if (byteSize >= 64 && HasCarrylessMultiply())
    {
        const UInt64 folded = byteSize & ~UInt64{15};
        crc = FoldBlocks(crc, p, folded);
        p += folded;
        byteSize -= folded;
    }
#endif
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
