#include "engine/base/image_codec_names.h"

namespace Vesk::ImageCodecNames
{
namespace
{
constexpr UInt32 kFormatCount = static_cast<UInt32>(Format::COUNT);

// Row order follows Format.
struct Names
{
    String decoders[kFormatCount] = {"ImageDecoderJpg", "ImageDecoderPng", "ImageDecoderWebp", "ImageDecoderDds",
                                     "ImageDecoderKtx", "ImageDecoderPvr", "ImageDecoderPkm",  "ImageDecoderAstc",
                                     "ImageDecoderTga", "ImageDecoderHdr", "ImageDecoderPfm"};
    String encoders[kFormatCount] = {"ImageEncoderJpg", "ImageEncoderPng", "ImageEncoderWebp", "ImageEncoderDds",
                                     "ImageEncoderKtx", "ImageEncoderPvr", "ImageEncoderPkm",  "ImageEncoderAstc",
                                     "ImageEncoderTga", "ImageEncoderHdr", "ImageEncoderPfm"};
    String none;
};

const Names& GetNames()
{
    static const Names names;
    return names;
}
} // namespace

const String& GetDecoderClassName(Format format)
{
    const UInt32 index = static_cast<UInt32>(format);
    return index < kFormatCount ? GetNames().decoders[index] : GetNames().none;
}

const String& GetEncoderClassName(Format format)
{
    const UInt32 index = static_cast<UInt32>(format);
    return index < kFormatCount ? GetNames().encoders[index] : GetNames().none;
}

const String& GetRadianceSignature()
{
    static const String text("#?RADIANCE");
    return text;
}

const String& GetRgbeSignature()
{
    static const String text("#?RGBE");
    return text;
}

const String& GetRgbeFormat()
{
    static const String text("32-bit_rle_rgbe");
    return text;
}

const String& GetXyzeFormat()
{
    static const String text("32-bit_rle_xyze");
    return text;
}

const String& GetPfmColorMagic()
{
    static const String text("PF");
    return text;
}

const String& GetPfmGreyscaleMagic()
{
    static const String text("Pf");
    return text;
}
} // namespace Vesk::ImageCodecNames
