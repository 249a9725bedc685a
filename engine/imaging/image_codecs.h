// The way image code reaches the engine's codecs: the shared decoder, encoder and decompressor instances of the util
// factory, looked up by class name (any name form: "Vesk::Util::ImageDecoderPng", "Util::ImageDecoderPng" or
// "ImageDecoderPng") or, for decompressors, by the compressed pixel format. The instances stay the factory's; a
// caller hands each back with the matching Release call, which only marks the end of its use.
//
// The codec classes of this library bind themselves into the util factory's fixed table before the factory's
// first start (BindImageCodecClasses runs while the program starts, and again harmlessly when called by hand).
// Outside the factory's life every lookup finds nothing.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/i_image_decompressor.h"
#include "engine/imaging/i_image_encoder.h"

namespace Vesk::Util
{
// Fills the util factory's table with every decoder, encoder and decompressor class of this library and binds the
// PNG, JPG and WEBP compatible-format tables for the image helpers. True when every slot took its class.
Bool BindImageCodecClasses();

// Null when no class of that name is registered (no message).
const IImageDecoder* GetImageDecoder(const String& className);
const IImageEncoder* GetImageEncoder(const String& className);
const IImageDecompressor* GetImageDecompressor(const String& className);
// The first decompressor, in registration order, that supports the format; null when none does.
const IImageDecompressor* GetImageDecompressor(IEnums::PixelFormat format);

// Always true: the instance stays with the factory.
Bool ReleaseImageDecoder(const IImageDecoder* decoder);
Bool ReleaseImageEncoder(const IImageEncoder* encoder);
Bool ReleaseImageDecompressor(const IImageDecompressor* decompressor);
} // namespace Vesk::Util
