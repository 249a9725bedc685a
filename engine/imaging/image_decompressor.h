// The image decompressors: Vesk::Util::ImageDecompressor builds the whole decompressor interface on one operation,
// GetDecompressFunction, which each concrete class answers from its format table. ImageDecompressorDetex holds the
// tiled loop shared by the 4 x 4 block formats; the concrete classes are registered in the util factory:
//   ImageDecompressorAstc   ASTC (LDR, LDR sRGB and HDR) through the ARM ASTC codec
//   ImageDecompressorBc     BC1 to BC7
//   ImageDecompressorEtc1   ETC1
//   ImageDecompressorEtc2   ETC2 RGB, punch-through and RGBA, EAC R11 and RG11
//   ImageDecompressorPvrtc  PVRTC 2 and 4 bits per pixel (see image_decompressor_pvrtc.h)
//   ImageDecompressorRgtc   the unsigned RGTC formats
// Decompressors keep no state: one instance serves every caller.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
using DecompressFunction = IImageDecompressor::DecompressFunction;

class ImageDecompressor : public IImageDecompressor
{
public:
    static const ClassInfo& GetStaticClassInfo();

    Bool IsSupported(IEnums::PixelFormat source) const override;
    IEnums::PixelFormat GetDecompressedPixelFormat(IEnums::PixelFormat source,
                                                   IEnums::PixelFormat requested) const override;
    IEnums::PixelFormat GetDefaultDecompressedPixelFormat(IEnums::PixelFormat source) const override;
    IVideoSurface* Decompress(const ConstData& data, UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat source,
                              IEnums::PixelFormat target) const override;
};

// A row of a decompressor's format table: a source format, its decompress function, the target an UNDEFINED one
// becomes and the targets accepted (UNDEFINED entries are unused).
struct DecompressFormatRow
{
    IEnums::PixelFormat source;
    DecompressFunction function;
    IEnums::PixelFormat defaultTarget;
    IEnums::PixelFormat accepted[8];
};

// GetDecompressFunction answered from a format table: null for a target equal to the source, a source the table does
// not hold or a target its row does not accept; an UNDEFINED target becomes the row's default.
template <size_t N>
DecompressFunction FindDecompressFunction(const DecompressFormatRow (&rows)[N], IEnums::PixelFormat& target,
                                          IEnums::PixelFormat source)
{
    if (source == target)
    {
        return nullptr;
    }
    for (const DecompressFormatRow& row : rows)
    {
        if (row.source != source)
        {
            continue;
        }
        if (target == IEnums::PixelFormat::UNDEFINED)
        {
            target = row.defaultTarget;
            return row.function;
        }
        for (IEnums::PixelFormat accepted : row.accepted)
        {
            if (accepted != IEnums::PixelFormat::UNDEFINED && accepted == target)
            {
                return row.function;
            }
        }
        return nullptr;
    }
    return nullptr;
}

// The base of the 4 x 4 block decompressors: a row of a class's table names the sources, the block decoder, the
// block size, the bytes per output pixel, the default target per source and the accepted targets.
class ImageDecompressorDetex : public ImageDecompressor
{
public:
    static const ClassInfo& GetStaticClassInfo();
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressor::GetStaticClassInfo(); }
};

class ImageDecompressorBc : public ImageCodecClass<IImageDecompressor, ImageDecompressorBc, ImageDecompressorDetex>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorBc";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressorDetex::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;
};

class ImageDecompressorRgtc final
    : public ImageCodecClass<IImageDecompressor, ImageDecompressorRgtc, ImageDecompressorBc>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorRgtc";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressorBc::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;
};

class ImageDecompressorEtc1 final
    : public ImageCodecClass<IImageDecompressor, ImageDecompressorEtc1, ImageDecompressorDetex>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorEtc1";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressorDetex::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;
};

class ImageDecompressorEtc2 final
    : public ImageCodecClass<IImageDecompressor, ImageDecompressorEtc2, ImageDecompressorDetex>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorEtc2";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressorDetex::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;
};

class ImageDecompressorAstc final : public ImageCodecClass<IImageDecompressor, ImageDecompressorAstc, ImageDecompressor>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecompressorAstc";
    static const ClassInfo* GetBaseClassInfo() { return &ImageDecompressor::GetStaticClassInfo(); }
    using ImageCodecClass::ImageCodecClass;

    DecompressFunction GetDecompressFunction(IEnums::PixelFormat& target, IEnums::PixelFormat source) const override;
};
} // namespace Vesk::Util
