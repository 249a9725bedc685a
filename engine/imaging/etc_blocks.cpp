#include "engine/imaging/etc_blocks.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Util::EtcBlocks
{
namespace
{
constexpr SInt32 kIntensityModifiers[8][2] = {{2, 8},   {5, 17},  {9, 29},   {13, 42},
                                              {18, 60}, {24, 80}, {33, 106}, {47, 183}};
constexpr SInt32 kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};
constexpr SInt32 kEacModifiers[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11},  {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10},  {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},   {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},   {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8}};

UInt64 BigEndian64(const UInt8* bytes)
{
    UInt64 value = 0;
    for (UInt32 i = 0; i < 8; ++i)
    {
        value = value << 8 | bytes[i];
    }
    return value;
}

UInt32 Bits(UInt64 word, UInt32 high, UInt32 low)
{
    return static_cast<UInt32>((word >> low) & ((UInt64(1) << (high - low + 1)) - 1));
}

SInt32 Signed3(UInt32 value)
{
    return value >= 4 ? static_cast<SInt32>(value) - 8 : static_cast<SInt32>(value);
}

UInt8 Clamp255(SInt32 value)
{
    return static_cast<UInt8>(std::clamp(value, 0, 255));
}

UInt32 Extend4(UInt32 v)
{
    return v << 4 | v;
}
UInt32 Extend5(UInt32 v)
{
    return v << 3 | v >> 2;
}
UInt32 Extend6(UInt32 v)
{
    return v << 2 | v >> 4;
}
UInt32 Extend7(UInt32 v)
{
    return v << 1 | v >> 6;
}

struct Colour
{
    SInt32 r, g, b;
};

// The 2-bit index of pixel (x, y): most significant bit at 16 + i, least at i, with i = 4x + y.
UInt32 PixelIndex(UInt64 word, UInt32 x, UInt32 y)
{
    const UInt32 i = 4 * x + y;
    return Bits(word, 16 + i, 16 + i) << 1 | Bits(word, i, i);
}

void Store(UInt8* pixels, UInt32 stride, UInt32 x, UInt32 y, Colour c, UInt8 alpha)
{
    UInt8* out = pixels + (4 * y + x) * stride;
    out[0] = Clamp255(c.r);
    out[1] = Clamp255(c.g);
    out[2] = Clamp255(c.b);
    if (stride == 4)
    {
        out[3] = alpha;
    }
}

// Individual and differential modes: two sub-blocks with a base colour and a modifier table each. With
// `punchThrough` the D bit is the opaque bit: clear, index 2 is transparent black and the small modifiers are 0.
void DecodeSubBlocks(UInt64 word, Bool differential, Bool punchThrough, Bool opaque, UInt8* pixels, UInt32 stride)
{
    Colour base[2];
    if (differential)
    {
        const UInt32 r = Bits(word, 63, 59);
        const UInt32 g = Bits(word, 55, 51);
        const UInt32 b = Bits(word, 47, 43);
        base[0] = {SInt32(Extend5(r)), SInt32(Extend5(g)), SInt32(Extend5(b))};
        base[1] = {SInt32(Extend5(r + Signed3(Bits(word, 58, 56)))), SInt32(Extend5(g + Signed3(Bits(word, 50, 48)))),
                   SInt32(Extend5(b + Signed3(Bits(word, 42, 40))))};
    }
    else
    {
        base[0] = {SInt32(Extend4(Bits(word, 63, 60))), SInt32(Extend4(Bits(word, 55, 52))),
                   SInt32(Extend4(Bits(word, 47, 44)))};
        base[1] = {SInt32(Extend4(Bits(word, 59, 56))), SInt32(Extend4(Bits(word, 51, 48))),
                   SInt32(Extend4(Bits(word, 43, 40)))};
    }
    const UInt32 tables[2] = {Bits(word, 39, 37), Bits(word, 36, 34)};
    const Bool flip = Bits(word, 32, 32) != 0;
    for (UInt32 y = 0; y < 4; ++y)
    {
        for (UInt32 x = 0; x < 4; ++x)
        {
            const UInt32 sub = flip ? (y >= 2 ? 1 : 0) : (x >= 2 ? 1 : 0);
            const UInt32 index = PixelIndex(word, x, y);
            if (punchThrough && !opaque && index == 2)
            {
                Store(pixels, stride, x, y, {0, 0, 0}, 0);
                continue;
            }
            const SInt32* modifiers = kIntensityModifiers[tables[sub]];
            const Bool small = index == 0 || index == 2;
            SInt32 modifier = small ? modifiers[0] : modifiers[1];
            if (punchThrough && !opaque && small)
            {
                modifier = 0;
            }
            if (index >= 2)
            {
                modifier = -modifier;
            }
            const Colour& c = base[sub];
            Store(pixels, stride, x, y, {c.r + modifier, c.g + modifier, c.b + modifier}, 255);
        }
    }
}

void DecodePaint(UInt64 word, const Colour paint[4], Bool punchThrough, Bool opaque, UInt8* pixels, UInt32 stride)
{
    for (UInt32 y = 0; y < 4; ++y)
    {
        for (UInt32 x = 0; x < 4; ++x)
        {
            const UInt32 index = PixelIndex(word, x, y);
            if (punchThrough && !opaque && index == 2)
            {
                Store(pixels, stride, x, y, {0, 0, 0}, 0);
            }
            else
            {
                Store(pixels, stride, x, y, paint[index], 255);
            }
        }
    }
}

void DecodeT(UInt64 word, Bool punchThrough, Bool opaque, UInt8* pixels, UInt32 stride)
{
    const Colour first = {SInt32(Extend4(Bits(word, 60, 59) << 2 | Bits(word, 57, 56))),
                          SInt32(Extend4(Bits(word, 55, 52))), SInt32(Extend4(Bits(word, 51, 48)))};
    const Colour second = {SInt32(Extend4(Bits(word, 47, 44))), SInt32(Extend4(Bits(word, 43, 40))),
                           SInt32(Extend4(Bits(word, 39, 36)))};
    const SInt32 d = kDistances[Bits(word, 35, 34) << 1 | Bits(word, 32, 32)];
    const Colour paint[4] = {
        first, {second.r + d, second.g + d, second.b + d}, second, {second.r - d, second.g - d, second.b - d}};
    DecodePaint(word, paint, punchThrough, opaque, pixels, stride);
}

void DecodeH(UInt64 word, Bool punchThrough, Bool opaque, UInt8* pixels, UInt32 stride)
{
    const Colour first = {SInt32(Extend4(Bits(word, 62, 59))),
                          SInt32(Extend4(Bits(word, 58, 56) << 1 | Bits(word, 52, 52))),
                          SInt32(Extend4(Bits(word, 51, 51) << 3 | Bits(word, 49, 47)))};
    const Colour second = {SInt32(Extend4(Bits(word, 46, 43))), SInt32(Extend4(Bits(word, 42, 39))),
                           SInt32(Extend4(Bits(word, 38, 35)))};
    const SInt32 firstValue = first.r << 16 | first.g << 8 | first.b;
    const SInt32 secondValue = second.r << 16 | second.g << 8 | second.b;
    const UInt32 distanceIndex =
        Bits(word, 34, 34) << 2 | Bits(word, 32, 32) << 1 | (firstValue >= secondValue ? 1 : 0);
    const SInt32 d = kDistances[distanceIndex];
    const Colour paint[4] = {{first.r + d, first.g + d, first.b + d},
                             {first.r - d, first.g - d, first.b - d},
                             {second.r + d, second.g + d, second.b + d},
                             {second.r - d, second.g - d, second.b - d}};
    DecodePaint(word, paint, punchThrough, opaque, pixels, stride);
}

void DecodePlanar(UInt64 word, UInt8* pixels, UInt32 stride)
{
    const SInt32 ro = Extend6(Bits(word, 62, 57));
    const SInt32 go = Extend7(Bits(word, 56, 56) << 6 | Bits(word, 54, 49));
    const SInt32 bo = Extend6(Bits(word, 48, 48) << 5 | Bits(word, 44, 43) << 3 | Bits(word, 41, 39));
    const SInt32 rh = Extend6(Bits(word, 38, 34) << 1 | Bits(word, 32, 32));
    const SInt32 gh = Extend7(Bits(word, 31, 25));
    const SInt32 bh = Extend6(Bits(word, 24, 19));
    const SInt32 rv = Extend6(Bits(word, 18, 13));
    const SInt32 gv = Extend7(Bits(word, 12, 6));
    const SInt32 bv = Extend6(Bits(word, 5, 0));
    for (SInt32 y = 0; y < 4; ++y)
    {
        for (SInt32 x = 0; x < 4; ++x)
        {
            const Colour c = {(x * (rh - ro) + y * (rv - ro) + 4 * ro + 2) >> 2,
                              (x * (gh - go) + y * (gv - go) + 4 * go + 2) >> 2,
                              (x * (bh - bo) + y * (bv - bo) + 4 * bo + 2) >> 2};
            Store(pixels, stride, static_cast<UInt32>(x), static_cast<UInt32>(y), c, 255);
        }
    }
}

void DecodeEtc2Colour(const UInt8* block, Bool punchThrough, UInt8* pixels, UInt32 stride)
{
    const UInt64 word = BigEndian64(block);
    const Bool bitD = Bits(word, 33, 33) != 0;
    if (!punchThrough && !bitD)
    {
        DecodeSubBlocks(word, false, false, true, pixels, stride);
        return;
    }
    const SInt32 r = static_cast<SInt32>(Bits(word, 63, 59)) + Signed3(Bits(word, 58, 56));
    const SInt32 g = static_cast<SInt32>(Bits(word, 55, 51)) + Signed3(Bits(word, 50, 48));
    const SInt32 b = static_cast<SInt32>(Bits(word, 47, 43)) + Signed3(Bits(word, 42, 40));
    if (r < 0 || r > 31)
    {
        DecodeT(word, punchThrough, bitD, pixels, stride);
    }
    else if (g < 0 || g > 31)
    {
        DecodeH(word, punchThrough, bitD, pixels, stride);
    }
    else if (b < 0 || b > 31)
    {
        DecodePlanar(word, pixels, stride);
    }
    else
    {
        DecodeSubBlocks(word, true, punchThrough, bitD, pixels, stride);
    }
}

// One EAC channel: 8-bit alpha (RGBA ETC2) or the 11-bit R11 forms, written every `stride` bytes.
enum class EacKind
{
    Alpha,
    Unsigned11,
    Signed11
};

void DecodeEacChannel(const UInt8* block, EacKind kind, UInt8* pixels, UInt32 stride)
{
    const UInt64 word = BigEndian64(block);
    const SInt32 multiplier = static_cast<SInt32>(Bits(word, 55, 52));
    const SInt32* modifiers = kEacModifiers[Bits(word, 51, 48)];
    const UInt32 baseByte = Bits(word, 63, 56);
    for (UInt32 x = 0; x < 4; ++x)
    {
        for (UInt32 y = 0; y < 4; ++y)
        {
            const UInt32 i = 4 * x + y;
            const SInt32 modifier = modifiers[Bits(word, 47 - 3 * i, 45 - 3 * i)];
            UInt8* out = pixels + (4 * y + x) * stride;
            if (kind == EacKind::Alpha)
            {
                out[0] = Clamp255(static_cast<SInt32>(baseByte) + modifier * multiplier);
                continue;
            }
            if (kind == EacKind::Unsigned11)
            {
                const SInt32 scaled = multiplier != 0 ? modifier * multiplier * 8 : modifier;
                const UInt32 value =
                    static_cast<UInt32>(std::clamp(static_cast<SInt32>(baseByte) * 8 + 4 + scaled, 0, 2047));
                const UInt16 wide = static_cast<UInt16>(value << 5 | value >> 6);
                std::memcpy(out, &wide, 2);
                continue;
            }
            SInt32 base = static_cast<SInt8>(baseByte);
            base = base == -128 ? -127 : base;
            const SInt32 scaled = multiplier != 0 ? modifier * multiplier * 8 : modifier;
            const SInt32 value = std::clamp(base * 8 + scaled, -1023, 1023);
            const SInt32 magnitude = value < 0 ? -value : value;
            const SInt32 widened = magnitude << 5 | magnitude >> 5;
            const SInt16 wide = static_cast<SInt16>(value < 0 ? -widened : widened);
            std::memcpy(out, &wide, 2);
        }
    }
}
} // namespace

Bool DecodeEtc1(const UInt8* block, UInt8* pixels)
{
    const UInt64 word = BigEndian64(block);
    DecodeSubBlocks(word, Bits(word, 33, 33) != 0, false, true, pixels, 3);
    return true;
}

Bool DecodeEtc2Rgb(const UInt8* block, UInt8* pixels)
{
    DecodeEtc2Colour(block, false, pixels, 3);
    return true;
}

Bool DecodeEtc2PunchThrough(const UInt8* block, UInt8* pixels)
{
    DecodeEtc2Colour(block, true, pixels, 4);
    return true;
}

Bool DecodeEtc2Rgba(const UInt8* block, UInt8* pixels)
{
    DecodeEtc2Colour(block + 8, false, pixels, 4);
    DecodeEacChannel(block, EacKind::Alpha, pixels + 3, 4);
    return true;
}

Bool DecodeEacR11(const UInt8* block, UInt8* pixels)
{
    DecodeEacChannel(block, EacKind::Unsigned11, pixels, 2);
    return true;
}

Bool DecodeEacSignedR11(const UInt8* block, UInt8* pixels)
{
    DecodeEacChannel(block, EacKind::Signed11, pixels, 2);
    return true;
}

Bool DecodeEacRg11(const UInt8* block, UInt8* pixels)
{
    DecodeEacChannel(block, EacKind::Unsigned11, pixels, 4);
    DecodeEacChannel(block + 8, EacKind::Unsigned11, pixels + 2, 4);
    return true;
}

Bool DecodeEacSignedRg11(const UInt8* block, UInt8* pixels)
{
    DecodeEacChannel(block, EacKind::Signed11, pixels, 4);
    DecodeEacChannel(block + 8, EacKind::Signed11, pixels + 2, 4);
    return true;
}
} // namespace Vesk::Util::EtcBlocks
