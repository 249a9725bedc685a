#include "engine/imaging/bc_blocks.h"

namespace Vesk::Util::BcBlocks
{
namespace
{
struct Rgba
{
    UInt8 r, g, b, a;
};

Rgba Expand565(UInt32 value)
{
    const UInt32 r = (value >> 11) & 31;
    const UInt32 g = (value >> 5) & 63;
    const UInt32 b = value & 31;
    return {static_cast<UInt8>(r << 3 | r >> 2), static_cast<UInt8>(g << 2 | g >> 4),
            static_cast<UInt8>(b << 3 | b >> 2), 255};
}

UInt8 Mix(UInt32 a, UInt32 b, UInt32 weightA, UInt32 weightB, UInt32 divisor)
{
    return static_cast<UInt8>((a * weightA + b * weightB) / divisor);
}

// The four colours of a colour block; three-colour mode (c0 <= c1, allowed only in BC1) has black as the last,
// with alpha 0 when `transparentBlack`.
void Palette(const UInt8* block, Bool allowThreeColours, Bool transparentBlack, Rgba colours[4])
{
    const UInt32 c0 = block[0] | block[1] << 8;
    const UInt32 c1 = block[2] | block[3] << 8;
    colours[0] = Expand565(c0);
    colours[1] = Expand565(c1);
    const Rgba& a = colours[0];
    const Rgba& b = colours[1];
    if (c0 > c1 || !allowThreeColours)
    {
        colours[2] = {Mix(a.r, b.r, 2, 1, 3), Mix(a.g, b.g, 2, 1, 3), Mix(a.b, b.b, 2, 1, 3), 255};
        colours[3] = {Mix(a.r, b.r, 1, 2, 3), Mix(a.g, b.g, 1, 2, 3), Mix(a.b, b.b, 1, 2, 3), 255};
    }
    else
    {
        colours[2] = {Mix(a.r, b.r, 1, 1, 2), Mix(a.g, b.g, 1, 1, 2), Mix(a.b, b.b, 1, 1, 2), 255};
        colours[3] = {0, 0, 0, static_cast<UInt8>(transparentBlack ? 0 : 255)};
    }
}

UInt32 ColourIndex(const UInt8* block, UInt32 pixel)
{
    const UInt32 indices = block[4] | block[5] << 8 | block[6] << 16 | static_cast<UInt32>(block[7]) << 24;
    return (indices >> (2 * pixel)) & 3;
}

void WriteColours(const UInt8* block, Bool allowThreeColours, Bool transparentBlack, UInt8* pixels, UInt32 stride)
{
    Rgba colours[4];
    Palette(block, allowThreeColours, transparentBlack, colours);
    for (UInt32 i = 0; i < 16; ++i)
    {
        const Rgba& c = colours[ColourIndex(block, i)];
        UInt8* out = pixels + i * stride;
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        if (stride == 4)
        {
            out[3] = c.a;
        }
    }
}

// An interpolated 8-bit channel block (BC3 alpha, BC4, each half of BC5), written every `stride` bytes.
void WriteChannel(const UInt8* block, UInt8* pixels, UInt32 stride)
{
    const UInt32 a0 = block[0];
    const UInt32 a1 = block[1];
    UInt8 values[8] = {static_cast<UInt8>(a0), static_cast<UInt8>(a1)};
    if (a0 > a1)
    {
        for (UInt32 i = 1; i <= 6; ++i)
        {
            values[i + 1] = static_cast<UInt8>(((7 - i) * a0 + i * a1) / 7);
        }
    }
    else
    {
        for (UInt32 i = 1; i <= 4; ++i)
        {
            values[i + 1] = static_cast<UInt8>(((5 - i) * a0 + i * a1) / 5);
        }
        values[6] = 0;
        values[7] = 255;
    }
    UInt64 indices = 0;
    for (UInt32 i = 0; i < 6; ++i)
    {
        indices |= static_cast<UInt64>(block[2 + i]) << (8 * i);
    }
    for (UInt32 i = 0; i < 16; ++i)
    {
        pixels[i * stride] = values[(indices >> (3 * i)) & 7];
    }
}
} // namespace

Bool DecodeBc1Rgb(const UInt8* block, UInt8* pixels)
{
    WriteColours(block, true, false, pixels, 3);
    return true;
}

Bool DecodeBc1Rgba(const UInt8* block, UInt8* pixels)
{
    WriteColours(block, true, true, pixels, 4);
    return true;
}

Bool DecodeBc2(const UInt8* block, UInt8* pixels)
{
    WriteColours(block + 8, false, false, pixels, 4);
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt32 alpha = (block[i / 2] >> (4 * (i % 2))) & 15;
        pixels[4 * i + 3] = static_cast<UInt8>(alpha * 17);
    }
    return true;
}

Bool DecodeBc3(const UInt8* block, UInt8* pixels)
{
    WriteColours(block + 8, false, false, pixels, 4);
    WriteChannel(block, pixels + 3, 4);
    return true;
}

Bool DecodeBc4(const UInt8* block, UInt8* pixels)
{
    WriteChannel(block, pixels, 1);
    return true;
}

Bool DecodeBc5(const UInt8* block, UInt8* pixels)
{
    WriteChannel(block, pixels, 2);
    WriteChannel(block + 8, pixels + 1, 2);
    return true;
}
} // namespace Vesk::Util::BcBlocks
