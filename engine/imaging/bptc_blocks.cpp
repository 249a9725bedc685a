#include "engine/imaging/bptc_blocks.h"

namespace Vesk::Util::BptcBlocks
{
namespace
{
// The partition tables of the BPTC formats: for each partition number, the subset of each pixel in row order.
// clang-format off
constexpr const char* kTwoSubsetPartitions[64] = {
    "0011001100110011", "0001000100010001", "0111011101110111", "0001001100110111",
    "0000000100010011", "0011011101111111", "0001001101111111", "0000000100110111",
    "0000000000010011", "0011011111111111", "0000000101111111", "0000000000010111",
    "0001011111111111", "0000000011111111", "0000111111111111", "0000000000001111",
    "0000100011101111", "0111000100000000", "0000000010001110", "0111001100010000",
    "0011000100000000", "0000100011001110", "0000000010001100", "0111001100110001",
    "0011000100010000", "0000100010001100", "0110011001100110", "0011011001101100",
    "0001011111101000", "0000111111110000", "0111000110001110", "0011100110011100",
    "0101010101010101", "0000111100001111", "0101101001011010", "0011001111001100",
    "0011110000111100", "0101010110101010", "0110100101101001", "0101101010100101",
    "0111001111001110", "0001001111001000", "0011001001001100", "0011101111011100",
    "0110100110010110", "0011110011000011", "0110011010011001", "0000011001100000",
    "0100111001000000", "0010011100100000", "0000001001110010", "0000010011100100",
    "0110110010010011", "0011011011001001", "0110001110011100", "0011100111000110",
    "0110110011001001", "0110001100111001", "0111111010000001", "0001100011100111",
    "0000111100110011", "0011001111110000", "0010001011101110", "0100010001110111",
};
constexpr const char* kThreeSubsetPartitions[64] = {
    "0011001102212222", "0001001122112221", "0000200122112211", "0222002200110111",
    "0000000011221122", "0011001100220022", "0022002211111111", "0011001122112211",
    "0000000011112222", "0000111111112222", "0000111122222222", "0012001200120012",
    "0112011201120112", "0122012201220122", "0011011211221222", "0011200122002220",
    "0001001101121122", "0111001120012200", "0000112211221122", "0022002200221111",
    "0111011102220222", "0001000122212221", "0000001101220122", "0000110022102210",
    "0122012200110000", "0012001211222222", "0110122112210110", "0000011012211221",
    "0022110211020022", "0110011020022222", "0011012201220011", "0000200022112221",
    "0000000211221222", "0222002200120011", "0011001200220222", "0120012001200120",
    "0000111122220000", "0120120120120120", "0120201212010120", "0011220011220011",
    "0011112222000011", "0101010122222222", "0000000021212121", "0022112200221122",
    "0022001100220011", "0220122102201221", "0101222222220101", "0000212121212121",
    "0101010101012222", "0222011102220111", "0002111200021112", "0000211221122112",
    "0222011101110222", "0002111211120002", "0110011001102222", "0000000021122112",
    "0110011022222222", "0022001100110022", "0022112211220022", "0000000000002112",
    "0002000100020001", "0222122202221222", "0101222222222222", "0111201122012220",
};
constexpr UInt8 kTwoSubsetSecondAnchors[64] = {
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,
    15, 2, 8, 2, 2, 8, 8, 15, 2, 8, 2, 2, 8, 8, 2, 2,
    15, 15, 6, 8, 2, 8, 15, 15, 2, 8, 2, 2, 2, 15, 15, 6,
    6, 2, 6, 8, 15, 15, 2, 2, 15, 15, 15, 15, 15, 2, 2, 15,
};
constexpr UInt8 kThreeSubsetSecondAnchors[64] = {
    3, 3, 15, 15, 8, 3, 15, 15, 8, 8, 6, 6, 6, 5, 3, 3,
    3, 3, 8, 15, 3, 3, 6, 10, 5, 8, 8, 6, 8, 5, 15, 15,
    8, 15, 3, 5, 6, 10, 8, 15, 15, 3, 15, 5, 15, 15, 15, 15,
    3, 15, 5, 5, 5, 8, 5, 10, 5, 10, 8, 13, 15, 12, 3, 3,
};
constexpr UInt8 kThreeSubsetThirdAnchors[64] = {
    15, 8, 8, 3, 15, 15, 3, 8, 15, 15, 15, 15, 15, 15, 15, 8,
    15, 8, 15, 3, 15, 8, 15, 8, 3, 15, 6, 10, 15, 15, 10, 8,
    15, 3, 15, 10, 10, 8, 9, 10, 6, 15, 8, 15, 3, 6, 6, 8,
    15, 3, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 3, 15, 15, 8,
};
// clang-format on

constexpr UInt8 kWeights2[4] = {0, 21, 43, 64};
constexpr UInt8 kWeights3[8] = {0, 9, 18, 27, 37, 46, 55, 64};
constexpr UInt8 kWeights4[16] = {0, 4, 9, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51, 55, 60, 64};

// Reads the block's bits from the least significant bit of byte 0 upwards.
class BitReader
{
public:
    explicit BitReader(const UInt8* block) : mBlock(block) {}
    UInt32 Read(UInt32 count)
    {
        UInt32 value = 0;
        for (UInt32 i = 0; i < count; ++i, ++mPosition)
        {
            value |= static_cast<UInt32>((mBlock[mPosition / 8] >> (mPosition % 8)) & 1) << i;
        }
        return value;
    }

private:
    const UInt8* mBlock;
    UInt32 mPosition = 0;
};

struct Bc7Mode
{
    UInt32 subsets;
    UInt32 partitionBits;
    UInt32 rotationBits;
    UInt32 indexSelectionBits;
    UInt32 colourBits;
    UInt32 alphaBits;
    UInt32 endpointPBits;
    UInt32 sharedPBits;
    UInt32 indexBits;
    UInt32 secondaryIndexBits;
};

constexpr Bc7Mode kBc7Modes[8] = {
    {3, 4, 0, 0, 4, 0, 1, 0, 3, 0}, {2, 6, 0, 0, 6, 0, 0, 1, 3, 0}, {3, 6, 0, 0, 5, 0, 0, 0, 2, 0},
    {2, 6, 0, 0, 7, 0, 1, 0, 2, 0}, {1, 0, 2, 1, 5, 6, 0, 0, 2, 3}, {1, 0, 2, 0, 7, 8, 0, 0, 2, 2},
    {1, 0, 0, 0, 7, 7, 1, 0, 4, 0}, {2, 6, 0, 0, 5, 5, 1, 0, 2, 0},
};

// A value of `bits` bits (the colour bits and a P-bit below them) widened to 8 by replicating its top bits.
UInt8 Widen(UInt32 value, UInt32 bits)
{
    value <<= 8 - bits;
    return static_cast<UInt8>(value | value >> bits);
}

UInt8 Interpolate(UInt32 e0, UInt32 e1, UInt32 index, UInt32 indexBits)
{
    const UInt32 w = indexBits == 2 ? kWeights2[index] : indexBits == 3 ? kWeights3[index] : kWeights4[index];
    return static_cast<UInt8>(((64 - w) * e0 + w * e1 + 32) >> 6);
}

UInt32 SubsetOf(const Bc7Mode& mode, UInt32 partition, UInt32 pixel)
{
    if (mode.subsets == 2)
    {
        return static_cast<UInt32>(kTwoSubsetPartitions[partition][pixel] - '0');
    }
    if (mode.subsets == 3)
    {
        return static_cast<UInt32>(kThreeSubsetPartitions[partition][pixel] - '0');
    }
    return 0;
}

// Whether the pixel is the anchor of its subset, whose index is stored one bit shorter.
Bool IsAnchor(const Bc7Mode& mode, UInt32 partition, UInt32 pixel)
{
    if (pixel == 0)
    {
        return true;
    }
    if (mode.subsets == 2)
    {
        return pixel == kTwoSubsetSecondAnchors[partition];
    }
    if (mode.subsets == 3)
    {
        return pixel == kThreeSubsetSecondAnchors[partition] || pixel == kThreeSubsetThirdAnchors[partition];
    }
    return false;
}

// BC6H. Fields are numbered channel + 3 x endpoint (r0 g0 b0 r1 ... b3); a segment v[a:b] moves the next bits of the
// block into bits b towards a of field v.
struct Bc6Segment
{
    UInt8 field;
    UInt8 a;
    UInt8 b;
};

struct Bc6Mode
{
    UInt32 number;
    UInt32 regions;
    UInt32 transformed;
    UInt32 endpointBits;
    UInt32 deltaBits[3];
    UInt32 segmentCount;
    Bc6Segment segments[24];
};

const Bc6Mode kBc6Modes[] = {
    // clang-format off
    {0, 2, 1, 10, {5, 5, 5}, 19, {{7, 4, 4}, {8, 4, 4}, {11, 4, 4}, {0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 4, 0}, {10, 4, 4}, {7, 3, 0}, {4, 4, 0}, {11, 0, 0}, {10, 3, 0}, {5, 4, 0}, {11, 1, 1}, {8, 3, 0}, {6, 4, 0}, {11, 2, 2}, {9, 4, 0}, {11, 3, 3}}},
    {1, 2, 1, 7, {6, 6, 6}, 23, {{7, 5, 5}, {10, 4, 4}, {10, 5, 5}, {0, 6, 0}, {11, 0, 0}, {11, 1, 1}, {8, 4, 4}, {1, 6, 0}, {8, 5, 5}, {11, 2, 2}, {7, 4, 4}, {2, 6, 0}, {11, 3, 3}, {11, 5, 5}, {11, 4, 4}, {3, 5, 0}, {7, 3, 0}, {4, 5, 0}, {10, 3, 0}, {5, 5, 0}, {8, 3, 0}, {6, 5, 0}, {9, 5, 0}}},
    {2, 2, 1, 11, {5, 4, 4}, 18, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 4, 0}, {0, 10, 10}, {7, 3, 0}, {4, 3, 0}, {1, 10, 10}, {11, 0, 0}, {10, 3, 0}, {5, 3, 0}, {2, 10, 10}, {11, 1, 1}, {8, 3, 0}, {6, 4, 0}, {11, 2, 2}, {9, 4, 0}, {11, 3, 3}}},
    {6, 2, 1, 11, {4, 5, 4}, 20, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 3, 0}, {0, 10, 10}, {10, 4, 4}, {7, 3, 0}, {4, 4, 0}, {1, 10, 10}, {10, 3, 0}, {5, 3, 0}, {2, 10, 10}, {11, 1, 1}, {8, 3, 0}, {6, 3, 0}, {11, 0, 0}, {11, 2, 2}, {9, 3, 0}, {7, 4, 4}, {11, 3, 3}}},
    {10, 2, 1, 11, {4, 4, 5}, 20, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 3, 0}, {0, 10, 10}, {8, 4, 4}, {7, 3, 0}, {4, 3, 0}, {1, 10, 10}, {11, 0, 0}, {10, 3, 0}, {5, 4, 0}, {2, 10, 10}, {8, 3, 0}, {6, 3, 0}, {11, 1, 1}, {11, 2, 2}, {9, 3, 0}, {11, 4, 4}, {11, 3, 3}}},
    {14, 2, 1, 9, {5, 5, 5}, 19, {{0, 8, 0}, {8, 4, 4}, {1, 8, 0}, {7, 4, 4}, {2, 8, 0}, {11, 4, 4}, {3, 4, 0}, {10, 4, 4}, {7, 3, 0}, {4, 4, 0}, {11, 0, 0}, {10, 3, 0}, {5, 4, 0}, {11, 1, 1}, {8, 3, 0}, {6, 4, 0}, {11, 2, 2}, {9, 4, 0}, {11, 3, 3}}},
    {18, 2, 1, 8, {6, 5, 5}, 19, {{0, 7, 0}, {10, 4, 4}, {8, 4, 4}, {1, 7, 0}, {11, 2, 2}, {7, 4, 4}, {2, 7, 0}, {11, 3, 3}, {11, 4, 4}, {3, 5, 0}, {7, 3, 0}, {4, 4, 0}, {11, 0, 0}, {10, 3, 0}, {5, 4, 0}, {11, 1, 1}, {8, 3, 0}, {6, 5, 0}, {9, 5, 0}}},
    {22, 2, 1, 8, {5, 6, 5}, 21, {{0, 7, 0}, {11, 0, 0}, {8, 4, 4}, {1, 7, 0}, {7, 5, 5}, {7, 4, 4}, {2, 7, 0}, {10, 5, 5}, {11, 4, 4}, {3, 4, 0}, {10, 4, 4}, {7, 3, 0}, {4, 5, 0}, {10, 3, 0}, {5, 4, 0}, {11, 1, 1}, {8, 3, 0}, {6, 4, 0}, {11, 2, 2}, {9, 4, 0}, {11, 3, 3}}},
    {26, 2, 1, 8, {5, 5, 6}, 21, {{0, 7, 0}, {11, 1, 1}, {8, 4, 4}, {1, 7, 0}, {8, 5, 5}, {7, 4, 4}, {2, 7, 0}, {11, 5, 5}, {11, 4, 4}, {3, 4, 0}, {10, 4, 4}, {7, 3, 0}, {4, 4, 0}, {11, 0, 0}, {10, 3, 0}, {5, 5, 0}, {8, 3, 0}, {6, 4, 0}, {11, 2, 2}, {9, 4, 0}, {11, 3, 3}}},
    {30, 2, 0, 6, {6, 6, 6}, 23, {{0, 5, 0}, {10, 4, 4}, {11, 0, 0}, {11, 1, 1}, {8, 4, 4}, {1, 5, 0}, {7, 5, 5}, {8, 5, 5}, {11, 2, 2}, {7, 4, 4}, {2, 5, 0}, {10, 5, 5}, {11, 3, 3}, {11, 5, 5}, {11, 4, 4}, {3, 5, 0}, {7, 3, 0}, {4, 5, 0}, {10, 3, 0}, {5, 5, 0}, {8, 3, 0}, {6, 5, 0}, {9, 5, 0}}},
    {3, 1, 0, 10, {10, 10, 10}, 6, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 9, 0}, {4, 9, 0}, {5, 9, 0}}},
    {7, 1, 1, 11, {9, 9, 9}, 9, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 8, 0}, {0, 10, 10}, {4, 8, 0}, {1, 10, 10}, {5, 8, 0}, {2, 10, 10}}},
    {11, 1, 1, 12, {8, 8, 8}, 9, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 7, 0}, {0, 10, 11}, {4, 7, 0}, {1, 10, 11}, {5, 7, 0}, {2, 10, 11}}},
    {15, 1, 1, 16, {4, 4, 4}, 9, {{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 3, 0}, {0, 10, 15}, {4, 3, 0}, {1, 10, 15}, {5, 3, 0}, {2, 10, 15}}},
    // clang-format on
};

SInt32 SignExtend(UInt32 value, UInt32 bits)
{
    if (bits == 0 || bits >= 32)
    {
        return static_cast<SInt32>(value);
    }
    value &= (1u << bits) - 1;
    const UInt32 sign = 1u << (bits - 1);
    return static_cast<SInt32>(value ^ sign) - static_cast<SInt32>(sign);
}

SInt32 Unquantize(SInt32 x, UInt32 bits, Bool isSigned)
{
    if (!isSigned)
    {
        if (bits >= 15 || x == 0)
        {
            return x;
        }
        if (x == (1 << bits) - 1)
        {
            return 0xFFFF;
        }
        return ((x << 15) + 0x4000) >> (bits - 1);
    }
    if (bits >= 16)
    {
        return x;
    }
    const Bool negative = x < 0;
    const SInt32 magnitude = negative ? -x : x;
    SInt32 result = 0;
    if (magnitude == 0)
    {
        result = 0;
    }
    else if (magnitude >= (1 << (bits - 1)) - 1)
    {
        result = 0x7FFF;
    }
    else
    {
        result = ((magnitude << 15) + 0x4000) >> (bits - 1);
    }
    return negative ? -result : result;
}

UInt16 FinishHalf(SInt32 value, Bool isSigned)
{
    if (!isSigned)
    {
        return static_cast<UInt16>((value * 31) >> 6);
    }
    return value < 0 ? static_cast<UInt16>((((-value) * 31) >> 5) | 0x8000) : static_cast<UInt16>((value * 31) >> 5);
}

void WriteHalfPixels(UInt8* pixels, const UInt16 (&halves)[16][3])
{
    for (UInt32 i = 0; i < 16; ++i)
    {
        for (UInt32 c = 0; c < 3; ++c)
        {
            pixels[6 * i + 2 * c] = static_cast<UInt8>(halves[i][c]);
            pixels[6 * i + 2 * c + 1] = static_cast<UInt8>(halves[i][c] >> 8);
        }
    }
}

Bool DecodeBc6(const UInt8* block, UInt8* pixels, Bool isSigned)
{
    BitReader bits(block);
    UInt32 number = bits.Read(2);
    if (number >= 2)
    {
        number |= bits.Read(3) << 2;
    }
    const Bc6Mode* mode = nullptr;
    for (const Bc6Mode& candidate : kBc6Modes)
    {
        if (candidate.number == number)
        {
            mode = &candidate;
        }
    }
    UInt16 halves[16][3] = {};
    if (mode == nullptr)
    {
        // Reserved modes decode to black.
        WriteHalfPixels(pixels, halves);
        return true;
    }
    UInt32 fields[12] = {};
    for (UInt32 i = 0; i < mode->segmentCount; ++i)
    {
        const Bc6Segment& segment = mode->segments[i];
        const Bool reversed = segment.a < segment.b;
        const UInt32 count = (reversed ? segment.b - segment.a : segment.a - segment.b) + 1;
        for (UInt32 k = 0; k < count; ++k)
        {
            const UInt32 bit = reversed ? segment.b - k : segment.b + k;
            fields[segment.field] |= bits.Read(1) << bit;
        }
    }
    const UInt32 partition = mode->regions == 2 ? bits.Read(5) : 0;
    const UInt32 endpointCount = 2 * mode->regions;
    const UInt32 mask = mode->endpointBits >= 32 ? 0xFFFFFFFFu : (1u << mode->endpointBits) - 1;
    SInt32 endpoints[4][3] = {};
    for (UInt32 c = 0; c < 3; ++c)
    {
        const UInt32 base = fields[c];
        endpoints[0][c] = isSigned ? SignExtend(base, mode->endpointBits) : static_cast<SInt32>(base);
        for (UInt32 e = 1; e < endpointCount; ++e)
        {
            UInt32 value = fields[3 * e + c];
            if (mode->transformed != 0)
            {
                value = (base + static_cast<UInt32>(SignExtend(value, mode->deltaBits[c]))) & mask;
            }
            endpoints[e][c] = isSigned ? SignExtend(value, mode->endpointBits) : static_cast<SInt32>(value);
        }
        for (UInt32 e = 0; e < endpointCount; ++e)
        {
            endpoints[e][c] = Unquantize(endpoints[e][c], mode->endpointBits, isSigned);
        }
    }
    const UInt32 indexBits = mode->regions == 2 ? 3 : 4;
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt32 subset = mode->regions == 2 ? static_cast<UInt32>(kTwoSubsetPartitions[partition][i] - '0') : 0;
        const Bool anchor = i == 0 || (mode->regions == 2 && i == kTwoSubsetSecondAnchors[partition]);
        const UInt32 index = bits.Read(anchor ? indexBits - 1 : indexBits);
        const SInt32 w = indexBits == 3 ? kWeights3[index] : kWeights4[index];
        for (UInt32 c = 0; c < 3; ++c)
        {
            const SInt32 e0 = endpoints[2 * subset][c];
            const SInt32 e1 = endpoints[2 * subset + 1][c];
            halves[i][c] = FinishHalf(((64 - w) * e0 + w * e1 + 32) >> 6, isSigned);
        }
    }
    WriteHalfPixels(pixels, halves);
    return true;
}
} // namespace

Bool DecodeBc6Unsigned(const UInt8* block, UInt8* pixels)
{
    return DecodeBc6(block, pixels, false);
}

Bool DecodeBc6Signed(const UInt8* block, UInt8* pixels)
{
    return DecodeBc6(block, pixels, true);
}

Bool DecodeBc7(const UInt8* block, UInt8* pixels)
{
    UInt32 modeNumber = 0;
    while (modeNumber < 8 && (block[0] & (1u << modeNumber)) == 0)
    {
        ++modeNumber;
    }
    if (modeNumber == 8)
    {
        // The reserved mode decodes to transparent black.
        for (UInt32 i = 0; i < 64; ++i)
        {
            pixels[i] = 0;
        }
        return true;
    }
    const Bc7Mode& mode = kBc7Modes[modeNumber];
    BitReader bits(block);
    bits.Read(modeNumber + 1);
    const UInt32 partition = bits.Read(mode.partitionBits);
    const UInt32 rotation = bits.Read(mode.rotationBits);
    const UInt32 indexSelection = bits.Read(mode.indexSelectionBits);

    // Endpoints [subset][endpoint][channel]: colour by channel, then subset, then endpoint; then alpha likewise.
    UInt32 endpoints[3][2][4] = {};
    for (UInt32 c = 0; c < 3; ++c)
    {
        for (UInt32 s = 0; s < mode.subsets; ++s)
        {
            for (UInt32 e = 0; e < 2; ++e)
            {
                endpoints[s][e][c] = bits.Read(mode.colourBits);
            }
        }
    }
    for (UInt32 s = 0; s < mode.subsets && mode.alphaBits > 0; ++s)
    {
        for (UInt32 e = 0; e < 2; ++e)
        {
            endpoints[s][e][3] = bits.Read(mode.alphaBits);
        }
    }
    UInt32 pBits[3][2] = {};
    const Bool hasPBits = mode.endpointPBits != 0 || mode.sharedPBits != 0;
    for (UInt32 s = 0; s < mode.subsets; ++s)
    {
        if (mode.endpointPBits != 0)
        {
            pBits[s][0] = bits.Read(1);
            pBits[s][1] = bits.Read(1);
        }
        else if (mode.sharedPBits != 0)
        {
            pBits[s][0] = pBits[s][1] = bits.Read(1);
        }
    }
    UInt8 colours[3][2][4];
    for (UInt32 s = 0; s < mode.subsets; ++s)
    {
        for (UInt32 e = 0; e < 2; ++e)
        {
            for (UInt32 c = 0; c < 4; ++c)
            {
                const UInt32 width = c < 3 ? mode.colourBits : mode.alphaBits;
                if (width == 0)
                {
                    colours[s][e][c] = 255;
                    continue;
                }
                const UInt32 value = hasPBits ? endpoints[s][e][c] << 1 | pBits[s][e] : endpoints[s][e][c];
                colours[s][e][c] = Widen(value, hasPBits ? width + 1 : width);
            }
        }
    }
    UInt32 primary[16];
    UInt32 secondary[16] = {};
    for (UInt32 i = 0; i < 16; ++i)
    {
        primary[i] = bits.Read(IsAnchor(mode, partition, i) ? mode.indexBits - 1 : mode.indexBits);
    }
    for (UInt32 i = 0; i < 16 && mode.secondaryIndexBits > 0; ++i)
    {
        secondary[i] = bits.Read(i == 0 ? mode.secondaryIndexBits - 1 : mode.secondaryIndexBits);
    }
    for (UInt32 i = 0; i < 16; ++i)
    {
        const UInt32 s = SubsetOf(mode, partition, i);
        UInt32 colourIndex = primary[i];
        UInt32 colourBits = mode.indexBits;
        UInt32 alphaIndex = primary[i];
        UInt32 alphaBits = mode.indexBits;
        if (mode.secondaryIndexBits > 0)
        {
            if (indexSelection != 0)
            {
                colourIndex = secondary[i];
                colourBits = mode.secondaryIndexBits;
            }
            else
            {
                alphaIndex = secondary[i];
                alphaBits = mode.secondaryIndexBits;
            }
        }
        UInt8* out = pixels + 4 * i;
        for (UInt32 c = 0; c < 3; ++c)
        {
            out[c] = Interpolate(colours[s][0][c], colours[s][1][c], colourIndex, colourBits);
        }
        out[3] = Interpolate(colours[s][0][3], colours[s][1][3], alphaIndex, alphaBits);
        if (rotation != 0)
        {
            const UInt8 alpha = out[3];
            out[3] = out[rotation - 1];
            out[rotation - 1] = alpha;
        }
    }
    return true;
}
} // namespace Vesk::Util::BptcBlocks
