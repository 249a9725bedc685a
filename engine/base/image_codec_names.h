// The class names under which the image codecs are registered, asked for by the per-format image functions, and
// the signature texts of the Radiance RGBE and Portable Float Map formats that their decoders compare against.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::ImageCodecNames
{
enum class Format : UInt32
{
    JPG,
    PNG,
    WEBP,
    DDS,
    KTX,
    PVR,
    PKM,
    ASTC,
    TGA,
    HDR,
    PFM,
    COUNT
};

// "ImageDecoderJpg" ... "ImageDecoderPfm"; the empty string for a value outside the formats.
const String& GetDecoderClassName(Format format);
// "ImageEncoderJpg" ... "ImageEncoderPfm"; the empty string for a value outside the formats.
const String& GetEncoderClassName(Format format);

// Radiance RGBE: the two signature lines and the two FORMAT values.
const String& GetRadianceSignature(); // "#?RADIANCE"
const String& GetRgbeSignature();     // "#?RGBE"
const String& GetRgbeFormat();        // "32-bit_rle_rgbe"
const String& GetXyzeFormat();        // "32-bit_rle_xyze"

// Portable Float Map magic values.
const String& GetPfmColorMagic();     // "PF", three channels
const String& GetPfmGreyscaleMagic(); // "Pf", one channel
} // namespace Vesk::ImageCodecNames
