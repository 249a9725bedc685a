// Stand-in image codecs for the util factory and the image helpers: the real codec classes land with imaging.
// A fake decoder accepts bytes that begin with its magic text and logs every question it is asked, so tests see
// which decoders were asked and in what order. Surfaces are FakeSurface objects that record who made them.
#pragma once

#include "engine/core/util_factory_registry.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Testing
{
struct CodecLog
{
    std::vector<std::string> entries;
    int liveCodecs = 0;
    static CodecLog& Get()
    {
        static CodecLog log;
        return log;
    }
};

class FakeSurface : public Util::VideoSurface
{
public:
    FakeSurface(std::string maker, UInt32 flags) : mMaker(std::move(maker)), mFlags(flags) {}
    std::string mMaker;
    UInt32 mFlags;
};

inline std::string ShortName(const char* fullName)
{
    const std::string name(fullName);
    return name.substr(name.rfind(':') + 1);
}

// Record and behaviour of one fake decoder class: Magic is what its files begin with.
template <const char* FullName, const char* Magic, IEnums::ImageFormat Format>
class FakeDecoder final : public Util::IImageDecoder
{
public:
    FakeDecoder() { ++CodecLog::Get().liveCodecs; }
    ~FakeDecoder() override { --CodecLog::Get().liveCodecs; }

    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(FullName, &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}

    Bool IsValid(const ConstData& data) const override
    {
        Log("IsValid");
        return Accepts(data);
    }
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override
    {
        Log("GetImageInfo");
        // Like real readers, write before deciding.
        info.sizeX = 99;
        if (!Accepts(data))
        {
            return false;
        }
        info.imageFormat = Format;
        info.pixelFormat = IEnums::PixelFormat::R8_G8_B8;
        info.sizeX = static_cast<UInt32>(data.GetByteSize());
        info.sizeY = 1;
        info.numberOfLayers = info.numberOfFaces = info.numberOfSurfaces = info.numberOfMipLevels = 1;
        info.data.Add(ConstData(data.GetData(), data.GetByteSize()));
        return true;
    }
    IVideoSurface* Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, IEnums::PixelFormat) const override
    {
        return info.imageFormat == Format ? new FakeSurface(ShortName(FullName), flags) : nullptr;
    }
    IVideoSurface* Decode(const ConstData& data, UInt32, UInt32, UInt32 flags, IEnums::PixelFormat) const override
    {
        Log("Decode");
        return Accepts(data) ? new FakeSurface(ShortName(FullName), flags) : nullptr;
    }

private:
    static Util::IImageDecoder* Create(const Util::IFactory*) { return new FakeDecoder(); }
    static Bool Accepts(const ConstData& data)
    {
        const UInt64 length = std::strlen(Magic);
        return data.GetByteSize() >= length && std::memcmp(data.GetData(), Magic, length) == 0;
    }
    static void Log(const char* question) { CodecLog::Get().entries.push_back(ShortName(FullName) + "." + question); }
};

// A fake encoder writes its own name, a blank and the quality as text; with Fails set it refuses every surface.
template <const char* FullName, bool Fails> class FakeEncoder final : public Util::IImageEncoder
{
public:
    FakeEncoder() { ++CodecLog::Get().liveCodecs; }
    ~FakeEncoder() override { --CodecLog::Get().liveCodecs; }

    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(FullName, &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}

    Bool Encode(Data&, const IVideoSurface*, IEnums::CompressionType, Float, IEnums::PixelFormat,
                const SInt32[4]) const override
    {
        return false;
    }
    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const override
    {
        if (Fails || surface == nullptr)
        {
            return false;
        }
        const std::string text = ShortName(FullName) + " " + std::to_string(static_cast<int>(mode)) + " " +
                                 std::to_string(static_cast<int>(quality));
        out.Assign(text.data(), text.size());
        return true;
    }

private:
    static Util::IImageEncoder* Create(const Util::IFactory*) { return new FakeEncoder(); }
};

// A fake decompressor supports the pixel formats from First to Last.
template <const char* FullName, IEnums::PixelFormat First, IEnums::PixelFormat Last>
class FakeDecompressor final : public Util::IImageDecompressor
{
public:
    FakeDecompressor() { ++CodecLog::Get().liveCodecs; }
    ~FakeDecompressor() override { --CodecLog::Get().liveCodecs; }

    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(FullName, &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    Bool IsSupported(IEnums::PixelFormat format) const override { return format >= First && format <= Last; }
    IEnums::PixelFormat GetDecompressedPixelFormat(IEnums::PixelFormat, IEnums::PixelFormat) const override
    {
        return IEnums::PixelFormat::UNDEFINED;
    }
    IEnums::PixelFormat GetDefaultDecompressedPixelFormat(IEnums::PixelFormat) const override
    {
        return IEnums::PixelFormat::UNDEFINED;
    }
    IVideoSurface* Decompress(const ConstData&, UInt32, UInt32, IEnums::PixelFormat, IEnums::PixelFormat) const override
    {
        return nullptr;
    }
    DecompressFunction GetDecompressFunction(IEnums::PixelFormat&, IEnums::PixelFormat) const override
    {
        return nullptr;
    }

private:
    static Util::IImageDecompressor* Create(const Util::IFactory*) { return new FakeDecompressor(); }
};

namespace CodecNames
{
inline constexpr char kAstc[] = "Vesk::Util::ImageDecoderAstc";
inline constexpr char kDds[] = "Vesk::Util::ImageDecoderDds";
inline constexpr char kHdr[] = "Vesk::Util::ImageDecoderHdr";
inline constexpr char kJpg[] = "Vesk::Util::ImageDecoderJpg";
inline constexpr char kKtx[] = "Vesk::Util::ImageDecoderKtx";
inline constexpr char kPfm[] = "Vesk::Util::ImageDecoderPfm";
inline constexpr char kPkm[] = "Vesk::Util::ImageDecoderPkm";
inline constexpr char kPng[] = "Vesk::Util::ImageDecoderPng";
inline constexpr char kPvr[] = "Vesk::Util::ImageDecoderPvr";
inline constexpr char kTga[] = "Vesk::Util::ImageDecoderTga";
inline constexpr char kWebp[] = "Vesk::Util::ImageDecoderWebp";
inline constexpr char kEncDds[] = "Vesk::Util::ImageEncoderDds";
inline constexpr char kEncJpg[] = "Vesk::Util::ImageEncoderJpg";
inline constexpr char kEncPng[] = "Vesk::Util::ImageEncoderPng";
inline constexpr char kEncWebp[] = "Vesk::Util::ImageEncoderWebp";
inline constexpr char kDecAstc[] = "Vesk::Util::ImageDecompressorAstc";
inline constexpr char kDecBc[] = "Vesk::Util::ImageDecompressorBc";
inline constexpr char kDecEtc1[] = "Vesk::Util::ImageDecompressorEtc1";
inline constexpr char kDecEtc2[] = "Vesk::Util::ImageDecompressorEtc2";
inline constexpr char kDecPvrtc[] = "Vesk::Util::ImageDecompressorPvrtc";
inline constexpr char kDecRgtc[] = "Vesk::Util::ImageDecompressorRgtc";

// Magic texts: PNG and JPEG use their real signatures; the others a tag of the fake's own.
inline constexpr char kPngMagic[] = "\x89PNG\r\n\x1a\n";
inline constexpr char kJpgMagic[] = "\xFF\xD8\xFF";
inline constexpr char kWebpMagic[] = "fake-webp";
inline constexpr char kDdsMagic[] = "DDS ";
inline constexpr char kKtxMagic[] = "fake-ktx";
inline constexpr char kPvrMagic[] = "fake-pvr";
inline constexpr char kTgaMagic[] = "fake-tga";
inline constexpr char kPkmMagic[] = "fake-pkm";
inline constexpr char kAstcMagic[] = "fake-astc";
inline constexpr char kHdrMagic[] = "fake-hdr";
inline constexpr char kPfmMagic[] = "fake-pfm";
} // namespace CodecNames

namespace Fakes
{
using namespace CodecNames;
using Png = FakeDecoder<CodecNames::kPng, kPngMagic, IEnums::ImageFormat::PNG>;
using Jpg = FakeDecoder<CodecNames::kJpg, kJpgMagic, IEnums::ImageFormat::JPG>;
using Webp = FakeDecoder<CodecNames::kWebp, kWebpMagic, IEnums::ImageFormat::WEBP>;
using Dds = FakeDecoder<CodecNames::kDds, kDdsMagic, IEnums::ImageFormat::DDS>;
using Ktx = FakeDecoder<CodecNames::kKtx, kKtxMagic, IEnums::ImageFormat::KTX>;
using Pvr = FakeDecoder<CodecNames::kPvr, kPvrMagic, IEnums::ImageFormat::PVR>;
using Tga = FakeDecoder<CodecNames::kTga, kTgaMagic, IEnums::ImageFormat::TGA>;
using Pkm = FakeDecoder<CodecNames::kPkm, kPkmMagic, IEnums::ImageFormat::PKM>;
using Astc = FakeDecoder<CodecNames::kAstc, kAstcMagic, IEnums::ImageFormat::ASTC>;
using Hdr = FakeDecoder<CodecNames::kHdr, kHdrMagic, IEnums::ImageFormat::HDR>;
using Pfm = FakeDecoder<CodecNames::kPfm, kPfmMagic, IEnums::ImageFormat::PFM>;
using EncoderDds = FakeEncoder<kEncDds, false>;
using EncoderJpg = FakeEncoder<kEncJpg, false>;
using FailingEncoderJpg = FakeEncoder<kEncJpg, true>;
using EncoderPng = FakeEncoder<kEncPng, false>;
using EncoderWebp = FakeEncoder<kEncWebp, false>;
// ASTC blocks, then BC1 to BC7 handled twice (BC and RGTC overlap on purpose), ETC and PVRTC.
using DecompressorAstc =
    FakeDecompressor<kDecAstc, IEnums::PixelFormat::ASTC_RGBA_4X4, IEnums::PixelFormat::ASTC_RGBA_12X12>;
using DecompressorBc = FakeDecompressor<kDecBc, IEnums::PixelFormat::BC1_RGB_4BPP, IEnums::PixelFormat::BC7_RGBA_8BPP>;
using DecompressorEtc1 =
    FakeDecompressor<kDecEtc1, IEnums::PixelFormat::ETC1_RGB_4BPP, IEnums::PixelFormat::ETC1_RGB_4BPP>;
using DecompressorEtc2 =
    FakeDecompressor<kDecEtc2, IEnums::PixelFormat::ETC2_R11_4BPP, IEnums::PixelFormat::ETC2_SRGB8_ALPHA8_8BPP>;
using DecompressorPvrtc =
    FakeDecompressor<kDecPvrtc, IEnums::PixelFormat::PVRTC_RGB_4BPPV1, IEnums::PixelFormat::PVRTC_RGBA_2BPPV1>;
using DecompressorRgtc = FakeDecompressor<kDecRgtc, IEnums::PixelFormat::BC4_R_4BPP, IEnums::PixelFormat::BC5_RG_8BPP>;
} // namespace Fakes
} // namespace Vesk::Testing
