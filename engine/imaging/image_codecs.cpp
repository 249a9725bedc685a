#include "engine/imaging/image_codecs.h"

#include "engine/core/image_file_helpers.h"
#include "engine/core/util_factory.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_decoder_astc.h"
#include "engine/imaging/image_decoder_dds.h"
#include "engine/imaging/image_decoder_hdr.h"
#include "engine/imaging/image_decoder_jpg.h"
#include "engine/imaging/image_decoder_ktx.h"
#include "engine/imaging/image_decoder_pfm.h"
#include "engine/imaging/image_decoder_pkm.h"
#include "engine/imaging/image_decoder_png.h"
#include "engine/imaging/image_decoder_pvr.h"
#include "engine/imaging/image_decoder_tga.h"
#include "engine/imaging/image_decoder_webp.h"
#include "engine/imaging/image_decompressor.h"
#include "engine/imaging/image_decompressor_pvrtc.h"
#include "engine/imaging/image_encoder_dds.h"
#include "engine/imaging/image_encoder_jpg.h"
#include "engine/imaging/image_encoder_png.h"
#include "engine/imaging/image_encoder_webp.h"

namespace Vesk::Util
{
namespace
{
template <class... Classes> Bool BindDecoders()
{
    return (Factory::BindBuiltInImageDecoderClass(Classes::GetStaticClassInfo()) && ...);
}
template <class... Classes> Bool BindDecompressors()
{
    return (Factory::BindBuiltInImageDecompressorClass(Classes::GetStaticClassInfo()) && ...);
}
template <class... Classes> Bool BindEncoders()
{
    return (Factory::BindBuiltInImageEncoderClass(Classes::GetStaticClassInfo()) && ...);
}

// The util factory registers its built-in classes at its first start, so the classes must be in its table before
// anything asks it for a codec: binding runs while the program starts, before main.
[[maybe_unused]] const Bool kBoundAtStart = BindImageCodecClasses();
} // namespace

Bool BindImageCodecClasses()
{
    Bool bound = BindDecoders<ImageDecoderAstc, ImageDecoderDds, ImageDecoderHdr, ImageDecoderJpg, ImageDecoderKtx,
                              ImageDecoderPfm, ImageDecoderPkm, ImageDecoderPng, ImageDecoderPvr, ImageDecoderTga,
                              ImageDecoderWebp>();
    bound = BindDecompressors<ImageDecompressorAstc, ImageDecompressorBc, ImageDecompressorEtc1, ImageDecompressorEtc2,
                              ImageDecompressorPvrtc, ImageDecompressorRgtc>() &&
            bound;
    bound = BindEncoders<ImageEncoderDds, ImageEncoderJpg, ImageEncoderPng, ImageEncoderWebp>() && bound;
    bound = BindCompatiblePixelFormatFunction(IEnums::ImageFormat::PNG, &GetPngCompatiblePixelFormat) && bound;
    bound = BindCompatiblePixelFormatFunction(IEnums::ImageFormat::JPG, &GetJpgCompatiblePixelFormat) && bound;
    bound = BindCompatiblePixelFormatFunction(IEnums::ImageFormat::WEBP, &GetWebpCompatiblePixelFormat) && bound;
    return bound;
}

const IImageDecoder* GetImageDecoder(const String& className)
{
    return GetUtilFactory()->GetImageDecoder(className);
}

const IImageEncoder* GetImageEncoder(const String& className)
{
    return GetUtilFactory()->GetImageEncoder(className);
}

const IImageDecompressor* GetImageDecompressor(const String& className)
{
    return GetUtilFactory()->GetImageDecompressor(className);
}

const IImageDecompressor* GetImageDecompressor(IEnums::PixelFormat format)
{
    return GetUtilFactory()->GetImageDecompressor(format);
}

Bool ReleaseImageDecoder(const IImageDecoder*)
{
    return true;
}

Bool ReleaseImageEncoder(const IImageEncoder*)
{
    return true;
}

Bool ReleaseImageDecompressor(const IImageDecompressor*)
{
    return true;
}
} // namespace Vesk::Util
