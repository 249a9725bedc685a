// The per-format entry points through which the engine asks whether bytes are an image of a format, reads their
// image information, decodes them into a surface, encodes a surface and writes it to a file. Each looks its codec
// up in the util factory by class name ("ImageDecoderPng", ...), makes exactly one call of it and hands it back;
// without a registered codec the answer is false or null, with no message. Decoded surfaces belong to the caller.
//
// Flags and pixel formats of the Decode functions mean what IImageDecoder says. DDS, KTX and PVR files may hold
// several surfaces (layers x faces) and mip levels, so their Decode functions take both indices; the others decode
// surface 0, level 0.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/imaging/i_image_decoder.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
using ImageInfo = IImageDecoder::ImageInfo;

Bool IsPngFile(const ConstData& data);
Bool GetPngFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodePngFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodePngFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsJpgFile(const ConstData& data);
Bool GetJpgFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeJpgFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodeJpgFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsWebpFile(const ConstData& data);
Bool GetWebpFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeWebpFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodeWebpFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsDdsFile(const ConstData& data);
Bool GetDdsFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeDdsFile(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);
IVideoSurface* DecodeDdsFile(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);

Bool IsKtxFile(const ConstData& data);
Bool GetKtxFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeKtxFile(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);
IVideoSurface* DecodeKtxFile(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);

Bool IsPvrFile(const ConstData& data);
Bool GetPvrFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodePvrFile(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);
IVideoSurface* DecodePvrFile(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                             IEnums::PixelFormat format);

Bool IsPkmFile(const ConstData& data);
Bool GetPkmFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodePkmFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodePkmFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsAstcFile(const ConstData& data);
Bool GetAstcFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeAstcFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodeAstcFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsTgaFile(const ConstData& data);
Bool GetTgaFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeTgaFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodeTgaFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsHdrFile(const ConstData& data);
Bool GetHdrFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodeHdrFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodeHdrFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

Bool IsPfmFile(const ConstData& data);
Bool GetPfmFileInfo(const ConstData& data, ImageInfo& info);
IVideoSurface* DecodePfmFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
IVideoSurface* DecodePfmFile(const ImageInfo& info, UInt32 flags, IEnums::PixelFormat format);

// Encoding: PNG at quality 100 with the mode, JPEG lossy at the quality, WebP with mode and quality, DDS as it is.
// The forms with a file format and a component map arrange the pixels first (see compatible_pixel_formats.h).
// PNG, JPEG and WebP replace the content of `out`; DDS appends to it.
Bool EncodePngFile(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode);
Bool EncodePngFile(Data& out, const IVideoSurface* surface, IEnums::PixelFormat fileFormat,
                   const SInt32 componentMap[4], IEnums::CompressionType mode);
Bool EncodeJpgFile(Data& out, const IVideoSurface* surface, Float quality);
Bool EncodeJpgFile(Data& out, const IVideoSurface* surface, IEnums::PixelFormat fileFormat,
                   const SInt32 componentMap[4], Float quality);
Bool EncodeWebpFile(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality);
Bool EncodeWebpFile(Data& out, const IVideoSurface* surface, IEnums::PixelFormat fileFormat,
                    const SInt32 componentMap[4], IEnums::CompressionType mode, Float quality);
Bool EncodeDdsFile(Data& out, const IVideoSurface* surface);

// Encode and write the file; nothing is written when the encoder is missing or fails.
Bool WritePngImageToFile(const String& fileName, const IVideoSurface* surface, IEnums::CompressionType mode);
Bool WriteWebpImageToFile(const String& fileName, const IVideoSurface* surface, IEnums::CompressionType mode,
                          Float quality);
Bool WriteDdsImageToFile(const String& fileName, const IVideoSurface* surface);

// Reads a PNG or JPEG picture file into a surface of the pixel format (UNDEFINED: the file's own); null when the file
// cannot be read or holds neither.
IVideoSurface* ReadPngOrJpgFile(const String& fileName, IEnums::PixelFormat format);
} // namespace Vesk::Util
