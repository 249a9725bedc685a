#include "engine/imaging/image_decompressor_pvrtc.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

struct Channels
{
    SInt32 r, g, b, a;
};

struct Word
{
    UInt32 modulation = 0;
    UInt32 colour = 0;
};

Channels ColourA(UInt32 c)
{
    if ((c & 0x8000) != 0)
    {
        const UInt32 b = (c >> 1) & 15;
        return {SInt32((c >> 10) & 31), SInt32((c >> 5) & 31), SInt32(b << 1 | b >> 3), 15};
    }
    const UInt32 r = (c >> 8) & 15;
    const UInt32 g = (c >> 4) & 15;
    const UInt32 b = (c >> 1) & 7;
    return {SInt32(r << 1 | r >> 3), SInt32(g << 1 | g >> 3), SInt32(b << 2 | b >> 1), SInt32(((c >> 12) & 7) << 1)};
}

Channels ColourB(UInt32 c)
{
    if ((c & 0x8000) != 0)
    {
        return {SInt32((c >> 10) & 31), SInt32((c >> 5) & 31), SInt32(c & 31), 15};
    }
    const UInt32 r = (c >> 8) & 15;
    const UInt32 g = (c >> 4) & 15;
    const UInt32 b = c & 15;
    return {SInt32(r << 1 | r >> 3), SInt32(g << 1 | g >> 3), SInt32(b << 1 | b >> 3), SInt32(((c >> 12) & 7) << 1)};
}

constexpr SInt32 kPunchThrough = -1;

// Decodes the words of one image of width x height pixels (whole words) into packed RGBA rows.
class PvrtcImage
{
public:
    PvrtcImage(const UInt8* source, UInt64 sourceSize, UInt32 width, UInt32 height, UInt32 bitsPerPixel)
        : mSource(source), mWordCount(sourceSize / 8), mWordWidth(bitsPerPixel == 2 ? 8 : 4), mNumX(width / mWordWidth),
          mNumY(height / 4), mTwoBits(bitsPerPixel == 2)
    {
    }

    void DecodeInto(UInt8* pixels, UInt32 bytesPerRow) const
    {
        const UInt32 w = mWordWidth;
        std::vector<Channels> colourA(w * 4);
        std::vector<Channels> colourB(w * 4);
        std::vector<SInt32> grid(2 * w * 8);
        std::vector<SInt32> filled(grid.size());
        for (SInt32 wy = -1; wy <= static_cast<SInt32>(mNumY) - 2; ++wy)
        {
            for (SInt32 wx = -1; wx <= static_cast<SInt32>(mNumX) - 2; ++wx)
            {
                const UInt32 px = Wrap(wx, mNumX);
                const UInt32 py = Wrap(wy, mNumY);
                const UInt32 qx = Wrap(wx + 1, mNumX);
                const UInt32 ry = Wrap(wy + 1, mNumY);
                const Word words[4] = {At(px, py), At(qx, py), At(px, ry), At(qx, ry)};
                Upscale(words, colourA, colourB);
                Modulation(words, grid, filled);
                for (UInt32 y = 0; y < 4; ++y)
                {
                    for (UInt32 x = 0; x < w; ++x)
                    {
                        const SInt32 m = grid[(y + 2) * 2 * w + x + w / 2];
                        const Channels& a = colourA[y * w + x];
                        const Channels& b = colourB[y * w + x];
                        const SInt32 weight = m == kPunchThrough ? 4 : m;
                        const UInt8 out[4] = {Blend(a.r, b.r, weight), Blend(a.g, b.g, weight), Blend(a.b, b.b, weight),
                                              m == kPunchThrough ? UInt8(0) : Blend(a.a, b.a, weight)};
                        UInt32 imageX = 0;
                        UInt32 imageY = 0;
                        if (x < w / 2)
                        {
                            imageX = px * w + w / 2 + x;
                        }
                        else
                        {
                            imageX = qx * w + x - w / 2;
                        }
                        if (y < 2)
                        {
                            imageY = py * 4 + 2 + y;
                        }
                        else
                        {
                            imageY = ry * 4 + y - 2;
                        }
                        std::memcpy(pixels + static_cast<UInt64>(imageY) * bytesPerRow + 4 * imageX, out, 4);
                    }
                }
            }
        }
    }

private:
    static UInt32 Wrap(SInt32 value, UInt32 size)
    {
        return static_cast<UInt32>((value % static_cast<SInt32>(size) + static_cast<SInt32>(size)) %
                                   static_cast<SInt32>(size));
    }

    static UInt8 Blend(SInt32 a, SInt32 b, SInt32 m) { return static_cast<UInt8>((a * (8 - m) + b * m) / 8); }

    // A word beyond the source reads as zero: grids that are not powers of two can index past the data.
    Word At(UInt32 x, UInt32 y) const
    {
        const UInt64 index = ImageDecompressorPvrtc::GetWordIndex(x, y, mNumX, mNumY);
        if (index >= mWordCount)
        {
            return {};
        }
        const UInt8* bytes = mSource + index * 8;
        return {static_cast<UInt32>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<UInt32>(bytes[3]) << 24),
                static_cast<UInt32>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<UInt32>(bytes[7]) << 24)};
    }

    // The two colours of the four words, bilinearly upscaled over the quad from the centre of P to the centre of S.
    void Upscale(const Word (&words)[4], std::vector<Channels>& colourA, std::vector<Channels>& colourB) const
    {
        const SInt32 w = static_cast<SInt32>(mWordWidth);
        Channels a[4];
        Channels b[4];
        for (UInt32 i = 0; i < 4; ++i)
        {
            a[i] = ColourA(words[i].colour & 0xFFFF);
            b[i] = ColourB(words[i].colour >> 16);
        }
        for (SInt32 y = 0; y < 4; ++y)
        {
            for (SInt32 x = 0; x < w; ++x)
            {
                const SInt32 weights[4] = {(4 - y) * (w - x), (4 - y) * x, y * (w - x), y * x};
                colourA[y * w + x] = Scale(a, weights);
                colourB[y * w + x] = Scale(b, weights);
            }
        }
    }

    Channels Scale(const Channels (&c)[4], const SInt32 (&weights)[4]) const
    {
        Channels v = {0, 0, 0, 0};
        for (UInt32 i = 0; i < 4; ++i)
        {
            v.r += weights[i] * c[i].r;
            v.g += weights[i] * c[i].g;
            v.b += weights[i] * c[i].b;
            v.a += weights[i] * c[i].a;
        }
        if (mTwoBits)
        {
            return {(v.r >> 7) + (v.r >> 2), (v.g >> 7) + (v.g >> 2), (v.b >> 7) + (v.b >> 2), (v.a >> 5) + (v.a >> 1)};
        }
        return {(v.r >> 6) + (v.r >> 1), (v.g >> 6) + (v.g >> 1), (v.b >> 6) + (v.b >> 1), (v.a >> 4) + v.a};
    }

    // The modulation values of the four words in one 2W x 8 grid (P, Q above R, S), interpolated cells last.
    // `filled` is scratch space of the grid's size, kept by the caller so that no quad allocates.
    void Modulation(const Word (&words)[4], std::vector<SInt32>& grid, std::vector<SInt32>& filled) const
    {
        const UInt32 w = mWordWidth;
        enum class Mode
        {
            Direct,
            Both,
            Horizontal,
            Vertical
        };
        Mode modes[4];
        for (UInt32 i = 0; i < 4; ++i)
        {
            const UInt32 left = (i % 2) * w;
            const UInt32 top = (i / 2) * 4;
            UInt32 d = words[i].modulation;
            const Bool flag = (words[i].colour & 1) != 0;
            modes[i] = Mode::Direct;
            for (UInt32 y = 0; y < 4; ++y)
            {
                for (UInt32 x = 0; x < w; ++x)
                {
                    SInt32& cell = grid[(top + y) * 2 * w + left + x];
                    if (!mTwoBits)
                    {
                        const UInt32 bits = (d >> (2 * (4 * y + x))) & 3;
                        static constexpr SInt32 plain[4] = {0, 3, 5, 8};
                        static constexpr SInt32 flagged[4] = {0, 4, kPunchThrough, 8};
                        cell = flag ? flagged[bits] : plain[bits];
                    }
                    else if (!flag)
                    {
                        cell = ((d >> (8 * y + x)) & 1) != 0 ? 8 : 0;
                    }
                }
            }
            if (!mTwoBits || !flag)
            {
                continue;
            }
            if ((d & 1) != 0)
            {
                modes[i] = (d & (1u << 20)) != 0 ? Mode::Vertical : Mode::Horizontal;
                d = (d & ~(1u << 20)) | (((d >> 21) & 1) << 20);
            }
            else
            {
                modes[i] = Mode::Both;
            }
            d = (d & ~1u) | ((d >> 1) & 1);
            UInt32 bit = 0;
            for (UInt32 y = 0; y < 4; ++y)
            {
                for (UInt32 x = 0; x < w; ++x)
                {
                    if ((x + y) % 2 == 0)
                    {
                        static constexpr SInt32 values[4] = {0, 3, 5, 8};
                        grid[(top + y) * 2 * w + left + x] = values[(d >> bit) & 3];
                        bit += 2;
                    }
                }
            }
        }
        if (!mTwoBits)
        {
            return;
        }
        // Interpolated cells read their neighbours' own values, whichever word those belong to; the grid's outer
        // ring has no neighbours on one side and is never sampled.
        filled = grid;
        for (UInt32 gy = 1; gy + 1 < 8; ++gy)
        {
            for (UInt32 gx = 1; gx + 1 < 2 * w; ++gx)
            {
                const UInt32 word = (gy / 4) * 2 + gx / w;
                if (modes[word] == Mode::Direct || (gx + gy) % 2 == 0)
                {
                    continue;
                }
                const SInt32 up = grid[(gy - 1) * 2 * w + gx];
                const SInt32 down = grid[(gy + 1) * 2 * w + gx];
                const SInt32 left = grid[gy * 2 * w + gx - 1];
                const SInt32 right = grid[gy * 2 * w + gx + 1];
                SInt32& cell = filled[gy * 2 * w + gx];
                switch (modes[word])
                {
                case Mode::Horizontal:
                    cell = (left + right + 1) / 2;
                    break;
                case Mode::Vertical:
                    cell = (up + down + 1) / 2;
                    break;
                default:
                    cell = (up + down + left + right + 2) / 4;
                    break;
                }
            }
        }
        grid.swap(filled);
    }

    const UInt8* mSource;
    UInt64 mWordCount;
    UInt32 mWordWidth;
    UInt32 mNumX;
    UInt32 mNumY;
    Bool mTwoBits;
};

template <UInt32 BitsPerPixel>
UInt32 DecompressPvrtc(UInt8* destination, const UInt8* source, UInt32 destinationSize, UInt32 sourceSize, UInt32 sizeX,
                       UInt32 sizeY, UInt32 bytesPerRow)
{
    const UInt32 width = std::max(sizeX, BitsPerPixel == 2 ? 16u : 8u);
    const UInt32 height = std::max(sizeY, 8u);
    const UInt32 wordWidth = BitsPerPixel == 2 ? 8 : 4;
    // Only whole words are decoded; a partial word column or row at the edge stays as it was.
    const UInt32 decodedWidth = width / wordWidth * wordWidth;
    const UInt32 decodedHeight = height / 4 * 4;
    const PvrtcImage image(source, sourceSize, decodedWidth, decodedHeight, BitsPerPixel);
    const UInt64 row = static_cast<UInt64>(sizeX) * 4;
    const UInt64 pitch = bytesPerRow / 4 * 4;
    // A picture of whole words at least the smallest decodable size goes straight into the destination; only
    // smaller or partial-word pictures need a working image.
    if (decodedWidth == sizeX && decodedHeight == sizeY && pitch >= row &&
        (static_cast<UInt64>(sizeY) - 1) * pitch + row <= destinationSize)
    {
        image.DecodeInto(destination, static_cast<UInt32>(pitch));
        return width * height / (wordWidth / 2);
    }
    std::vector<UInt8> working(static_cast<size_t>(width) * height * 4);
    image.DecodeInto(working.data(), width * 4);
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        const UInt64 at = static_cast<UInt64>(y) * pitch;
        if (at + row > destinationSize)
        {
            break;
        }
        std::memcpy(destination + at, working.data() + static_cast<UInt64>(y) * width * 4, row);
    }
    return width * height / (wordWidth / 2);
}

constexpr DecompressFunction kPvrtc2 = &DecompressPvrtc<2>;
constexpr DecompressFunction kPvrtc4 = &DecompressPvrtc<4>;
// Every source decodes to RGBA, kept as sRGB or not as the caller asks.
const DecompressFormatRow kRows[] = {
    {PF::PVRTC_RGB_4BPPV1, kPvrtc4, PF::R8_G8_B8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_RGBA_4BPPV1, kPvrtc4, PF::R8_G8_B8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_RGB_2BPPV1, kPvrtc2, PF::R8_G8_B8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_RGBA_2BPPV1, kPvrtc2, PF::R8_G8_B8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_SRGB_4BPPV1, kPvrtc4, PF::SR8_SG8_SB8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_SRGBA_4BPPV1, kPvrtc4, PF::SR8_SG8_SB8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_SRGB_2BPPV1, kPvrtc2, PF::SR8_SG8_SB8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
    {PF::PVRTC_SRGBA_2BPPV1, kPvrtc2, PF::SR8_SG8_SB8_A8, {PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8}},
};
} // namespace

UInt32 ImageDecompressorPvrtc::GetWordIndex(UInt32 x, UInt32 y, UInt32 numX, UInt32 numY)
{
    const UInt32 smaller = std::min(numX, numY);
    UInt32 result = 0;
    UInt32 shift = 0;
    while (shift < 16 && (1u << shift) < smaller)
    {
        result |= ((y >> shift) & 1) << (2 * shift);
        result |= ((x >> shift) & 1) << (2 * shift + 1);
        ++shift;
    }
    const UInt32 high = numY < numX ? x >> shift : y >> shift;
    return result | high << (2 * shift);
}

DecompressFunction ImageDecompressorPvrtc::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kRows, target, source);
}
} // namespace Vesk::Util
