// Every image decoder over outside bytes: the first byte picks the decoder, the rest is the file. The record is
// read, then every level of the first surfaces is decoded in each of the decoder's modes, and block-compressed
// levels are decompressed.
#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_codecs.h"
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

#include <algorithm>
#include <memory>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
template <class Decoder> const IImageDecoder& Instance()
{
    static const Decoder decoder(nullptr);
    return decoder;
}

const IImageDecoder& Pick(UInt8 selector)
{
    switch (selector % 11)
    {
    case 0:
        return Instance<ImageDecoderPng>();
    case 1:
        return Instance<ImageDecoderJpg>();
    case 2:
        return Instance<ImageDecoderWebp>();
    case 3:
        return Instance<ImageDecoderDds>();
    case 4:
        return Instance<ImageDecoderKtx>();
    case 5:
        return Instance<ImageDecoderPvr>();
    case 6:
        return Instance<ImageDecoderPkm>();
    case 7:
        return Instance<ImageDecoderAstc>();
    case 8:
        return Instance<ImageDecoderTga>();
    case 9:
        return Instance<ImageDecoderHdr>();
    default:
        return Instance<ImageDecoderPfm>();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    static const Bool bound = BindImageCodecClasses();
    (void)bound;
    const IImageDecoder& decoder = Pick(bytes[0]);
    const ConstData data(bytes + 1, size - 1);
    decoder.IsValid(data);
    IImageDecoder::ImageInfo info;
    if (!decoder.GetImageInfo(data, info))
    {
        return 0;
    }
    const UInt32 flags[] = {0, IImageDecoder::DECODE_FLAG_SHARE_DATA, IImageDecoder::DECODE_FLAG_USE_PIXEL_FORMAT,
                            IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT};
    const IEnums::PixelFormat formats[] = {IEnums::PixelFormat::R8_G8_B8_A8, IEnums::PixelFormat::B8_G8_R8_A8,
                                           IEnums::PixelFormat::L8, IEnums::PixelFormat::RF32};
    for (UInt32 s = 0; s < std::min(info.numberOfSurfaces, 2u); ++s)
    {
        for (UInt32 m = 0; m < std::min(info.numberOfMipLevels, 4u); ++m)
        {
            for (UInt32 i = 0; i < 4; ++i)
            {
                std::unique_ptr<IVideoSurface> surface(decoder.Decode(info, s, m, flags[i], formats[(s + m + i) % 4]));
                if (surface != nullptr)
                {
                    // Touch the last byte the surface claims, so a view past the file shows up.
                    const ConstData& pixels = surface->GetPixels();
                    volatile UInt8 last = pixels.GetByteSize() > 0 ? pixels.GetData()[pixels.GetByteSize() - 1] : 0;
                    (void)last;
                    // Block-compressed levels go through their decompressor.
                    if (IEnums::IsPixelFormatCompressed(surface->GetPixelFormat()) && surface->GetSizeX() <= 256 &&
                        surface->GetSizeY() <= 256)
                    {
                        std::unique_ptr<IVideoSurface> plain(surface->Clone(IEnums::PixelFormat::R8_G8_B8_A8));
                    }
                }
            }
        }
    }
    return 0;
}
