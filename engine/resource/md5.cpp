#include "engine/resource/md5.h"

#include "engine/resource/hex_conversion.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
struct Context
{
    UInt32 bits[2] = {0, 0};
    UInt32 state[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
    UInt8 buffer[64] = {};
};

constexpr UInt32 RotateLeft(UInt32 x, int n)
{
    return (x << n) | (x >> (32 - n));
}

constexpr UInt32 kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

void Transform(UInt32 state[4], const UInt8* block)
{
    UInt32 m[16];
    for (int i = 0; i < 16; ++i)
    {
        m[i] = static_cast<UInt32>(block[4 * i]) | (static_cast<UInt32>(block[4 * i + 1]) << 8) |
               (static_cast<UInt32>(block[4 * i + 2]) << 16) | (static_cast<UInt32>(block[4 * i + 3]) << 24);
    }
    UInt32 a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i)
    {
        UInt32 f;
        int g;
        if (i < 16)
        {
            f = (b & c) | (~b & d);
            g = i;
        }
        else if (i < 32)
        {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) & 15;
        }
        else if (i < 48)
        {
            f = b ^ c ^ d;
            g = (3 * i + 5) & 15;
        }
        else
        {
            f = c ^ (b | ~d);
            g = (7 * i) & 15;
        }
        const UInt32 next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kK[i] + m[g], kShift[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void Update(Context& context, const UInt8* input, UInt64 length)
{
    if (input == nullptr || length == 0)
    {
        return;
    }
    UInt32 index = (context.bits[0] >> 3) & 0x3F;
    const UInt64 bitCount = length << 3;
    const UInt32 low = context.bits[0] + static_cast<UInt32>(bitCount);
    if (low < context.bits[0])
    {
        ++context.bits[1];
    }
    context.bits[0] = low;
    context.bits[1] += static_cast<UInt32>(length >> 29);

    const UInt32 partLength = 64 - index;
    UInt64 i = 0;
    if (length >= partLength)
    {
        std::memcpy(context.buffer + index, input, partLength);
        Transform(context.state, context.buffer);
        for (i = partLength; i + 63 < length; i += 64)
        {
            Transform(context.state, input + i);
        }
        index = 0;
    }
    std::memcpy(context.buffer + index, input + i, length - i);
}

void Final(Context& context, UInt8 digest[16])
{
    UInt8 lengthBytes[8];
    for (int i = 0; i < 4; ++i)
    {
        lengthBytes[i] = static_cast<UInt8>(context.bits[0] >> (8 * i));
        lengthBytes[4 + i] = static_cast<UInt8>(context.bits[1] >> (8 * i));
    }
    static const UInt8 padding[64] = {0x80};
    const UInt32 index = (context.bits[0] >> 3) & 0x3F;
    const UInt32 padLength = index < 56 ? 56 - index : 120 - index;
    Update(context, padding, padLength);
    Update(context, lengthBytes, 8);
    for (int i = 0; i < 4; ++i)
    {
        for (int k = 0; k < 4; ++k)
        {
            digest[4 * i + k] = static_cast<UInt8>(context.state[i] >> (8 * k));
        }
    }
}
} // namespace

Md5::Md5()
{
    mDigest.Resize(16);
}

const UInt8* Md5::Calculate(const void* data, UInt64 byteSize)
{
    Context context;
    Update(context, static_cast<const UInt8*>(data), byteSize);
    Final(context, mDigest.GetData());
    return mDigest.GetData();
}

const Data& Md5::Calculate(const ConstData& data)
{
    Calculate(data.GetData(), data.GetByteSize());
    return mDigest;
}

String Md5::CalculateHexString(const String& text)
{
    Calculate(text.Begin(), static_cast<UInt64>(text.GetLength()));
    return ToString();
}

String Md5::CalculateHexString(const ConstData& data)
{
    Calculate(data);
    return ToString();
}

String Md5::ToString() const
{
    return DataToHexString(mDigest);
}
} // namespace Vesk::Util
