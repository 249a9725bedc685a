// Image codecs: PNG and JPEG decoding of a 4096 x 4096 picture through our decoders against the bare library
// calls into one buffer (goal: at most 1.1 times, the wrapper adds no copy), and BC1 block decompression against
// libsquish, BC1 and BC7 block decompression against the floor of writing the output once (a memcpy of the
// decompressed size).
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_decompressor.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "testing/libjpeg_file.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <squish.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace
{
using namespace Vesk;
using PF = IEnums::PixelFormat;

constexpr UInt32 kSide = 4096;

// A picture with smooth areas and noise, so that both codecs have real work.
const Util::VideoSurface& Picture()
{
    static const std::unique_ptr<Util::VideoSurface> surface = []
    {
        auto s = std::make_unique<Util::VideoSurface>(PF::R8_G8_B8, kSide, kSide);
        std::mt19937 engine(3);
        UInt8* pixels = s->GetMutablePixels().GetData();
        for (UInt32 y = 0; y < kSide; ++y)
        {
            for (UInt32 x = 0; x < kSide; ++x)
            {
                UInt8* p = pixels + static_cast<size_t>(y) * s->GetBytesPerRow() + 3 * x;
                p[0] = static_cast<UInt8>(x / 16 + (engine() & 7));
                p[1] = static_cast<UInt8>(y / 16);
                p[2] = static_cast<UInt8>((x + y) / 32);
            }
        }
        return s;
    }();
    return *surface;
}

const Data& PngFile()
{
    static const Data file = []
    {
        Data out;
        Util::EncodePngFile(out, &Picture(), IEnums::CompressionType::DEFAULT);
        return out;
    }();
    return file;
}

const Data& JpgFile()
{
    static const Data file = []
    {
        Data out;
        Util::EncodeJpgFile(out, &Picture(), 90.0f);
        return out;
    }();
    return file;
}

void PngDecodeEngine(benchmark::State& state)
{
    const Data& file = PngFile(); // made before timing starts
    for (auto _ : state)
    {
        std::unique_ptr<IVideoSurface> surface(Util::DecodePngFile(file, 0, PF::UNDEFINED));
        benchmark::DoNotOptimize(surface.get());
    }
}

// The output buffer of the bare library calls: argument 0 decodes into one buffer made before timing starts (the
// floor of the call itself), argument 1 into a new buffer each time, as a decoder that hands out a new picture must
// (the first touch of fresh pages is part of its cost).
class OutputBuffer
{
public:
    explicit OutputBuffer(const benchmark::State& state) : mFresh(state.range(0) != 0)
    {
        if (!mFresh)
        {
            mKept.reset(new UInt8[kBytes]);
        }
    }
    UInt8* Next()
    {
        if (mFresh)
        {
            mKept.reset();
            mKept.reset(new UInt8[kBytes]);
        }
        return mKept.get();
    }

private:
    static constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 3;
    Bool mFresh;
    std::unique_ptr<UInt8[]> mKept;
};

void PngDecodeLibrary(benchmark::State& state)
{
    const Data& file = PngFile(); // made before timing starts
    OutputBuffer buffer(state);
    for (auto _ : state)
    {
        UInt8* pixels = buffer.Next();
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, file.GetData(), file.GetByteSize());
        image.format = PNG_FORMAT_RGB;
        png_image_finish_read(&image, nullptr, pixels, 0, nullptr);
        benchmark::DoNotOptimize(pixels);
    }
}

void JpgDecodeEngine(benchmark::State& state)
{
    const Data& file = JpgFile(); // made before timing starts
    for (auto _ : state)
    {
        std::unique_ptr<IVideoSurface> surface(Util::DecodeJpgFile(file, 0, PF::UNDEFINED));
        benchmark::DoNotOptimize(surface.get());
    }
}

void JpgDecodeLibrary(benchmark::State& state)
{
    const Data& file = JpgFile(); // made before timing starts
    OutputBuffer buffer(state);
    for (auto _ : state)
    {
        UInt8* pixels = buffer.Next();
        TestSupport::DecodeWithLibjpeg(file.GetData(), file.GetByteSize(), [&](UInt32, UInt32, int) { return pixels; });
        benchmark::DoNotOptimize(pixels);
    }
}

constexpr UInt32 kBlockSide = 1024;

// Random blocks: every BC1 block is a valid one; BC7 blocks then spread over all eight modes the way the position
// of the lowest set bit of the first byte falls (half of them mode 0).
std::vector<UInt8> RandomBlocks(size_t blockBytes, unsigned seed)
{
    std::vector<UInt8> bytes(static_cast<size_t>(kBlockSide / 4) * (kBlockSide / 4) * blockBytes);
    std::mt19937 engine(seed);
    for (UInt8& b : bytes)
    {
        b = static_cast<UInt8>(engine());
    }
    return bytes;
}

const std::vector<UInt8>& Bc1Blocks()
{
    static const std::vector<UInt8> blocks = RandomBlocks(8, 9);
    return blocks;
}

const std::vector<UInt8>& Bc7Blocks()
{
    static const std::vector<UInt8> blocks = RandomBlocks(16, 11);
    return blocks;
}

// The engine's block decompressor turning the blocks of one 1024 x 1024 image of the format into RGBA8.
void BcEngine(benchmark::State& state, const std::vector<UInt8>& blocks, PF format)
{
    const Util::ImageDecompressorBc decompressor(nullptr);
    const ConstData data(blocks.data(), blocks.size());
    for (auto _ : state)
    {
        std::unique_ptr<IVideoSurface> surface(
            decompressor.Decompress(data, kBlockSide, kBlockSide, format, PF::R8_G8_B8_A8));
        benchmark::DoNotOptimize(surface.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlockSide * kBlockSide * 4);
}

void Bc1Engine(benchmark::State& state)
{
    BcEngine(state, Bc1Blocks(), PF::BC1_RGBA_4BPP);
}

void Bc7Engine(benchmark::State& state)
{
    BcEngine(state, Bc7Blocks(), PF::BC7_RGBA_8BPP);
}

void Bc1Squish(benchmark::State& state)
{
    std::vector<UInt8> pixels(static_cast<size_t>(kBlockSide) * kBlockSide * 4);
    const UInt8* blocks = Bc1Blocks().data();
    for (auto _ : state)
    {
        squish::DecompressImage(pixels.data(), kBlockSide, kBlockSide, blocks, squish::kDxt1);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlockSide * kBlockSide * 4);
}

// The floor of both block benchmarks: the decompressed size of one 1024 x 1024 RGBA8 image written once.
void DecompressFloor(benchmark::State& state)
{
    std::vector<UInt8> from(static_cast<size_t>(kBlockSide) * kBlockSide * 4, 1);
    std::vector<UInt8> to(from.size());
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlockSide * kBlockSide * 4);
}
} // namespace

BENCHMARK(PngDecodeEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(PngDecodeLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(JpgDecodeEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(JpgDecodeLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc1Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc1Squish)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc7Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(DecompressFloor)->Unit(benchmark::kMillisecond);
