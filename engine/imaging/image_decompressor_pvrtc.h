// Vesk::Util::ImageDecompressorPvrtc: PVRTC version 1 data, 2 or 4 bits per pixel, decoded to 8-bit RGBA without
// any kit. Every 64-bit word holds two low-resolution colours and a modulation value per pixel; the colours of
// neighbouring words are upscaled bilinearly and each pixel blends its two upscaled colours by its modulation.
// Images below the format's minimum size (16 x 8 at 2 bits, 8 x 8 at 4 bits) are decoded at that size and cut.
#pragma once

#include "engine/imaging/image_decompressor.h"

namespace Vesk::Util
{
class ImageDecompressorPvrtc final
    : public ImageCodecClass<IImageDecompressor, ImageDecompressorPvrtc, ImageDecompressor>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorPvrtc";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressor::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;

    // The index of the word at grid position (x, y) of a numX x numY word grid (Morton order on the square part).
    static UInt32 GetWordIndex(UInt32 x, UInt32 y, UInt32 numX, UInt32 numY);
};
} // namespace Vesk::Util
