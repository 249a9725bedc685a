// In which pixel format a surface is kept and written when it goes to a PNG, JPEG or WebP file, and the component
// maps that carry pixels between the surface's format and the file's.
//
// A component map has four entries, one per component of the file's pixel format: entry i names the component of
// the surface's format that fills file component i, or -1 when none does. Decoding reads the same map backwards,
// after inverting it.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Util
{
// For an image held in `format`: the format its surfaces are held and recorded in (the caller converts to it before
// encoding), the format of the pixels written to the file and the map between them. False, writing nothing, for a
// format the file kind cannot carry (block-compressed, depth and stencil formats, RF11_GF11_BF10, UNDEFINED).
Bool GetPngCompatiblePixelFormat(IEnums::PixelFormat format, IEnums::PixelFormat& surfaceFormat,
                                 IEnums::PixelFormat& fileFormat, SInt32 componentMap[4]);
Bool GetJpgCompatiblePixelFormat(IEnums::PixelFormat format, IEnums::PixelFormat& surfaceFormat,
                                 IEnums::PixelFormat& fileFormat, SInt32 componentMap[4]);
Bool GetWebpCompatiblePixelFormat(IEnums::PixelFormat format, IEnums::PixelFormat& surfaceFormat,
                                  IEnums::PixelFormat& fileFormat, SInt32 componentMap[4]);

// True when a and b have the same pixel size and component count and the map leaves each of those components where
// it is (entries beyond the component count are not looked at).
Bool IsComponentMapIdentity(IEnums::PixelFormat a, IEnums::PixelFormat b, const SInt32 componentMap[4]);
// inverse[j] = the file component that feeds surface component j, or -1; a later entry wins a tie.
void InvertComponentMap(const SInt32 componentMap[4], SInt32 inverse[4]);

// A new surface for a decoder that delivers `decodedFormat`. When the requested format is the sRGB twin of it (SL8
// for L8, SL8_A8 for L8_A8, SR8_SG8_SB8 for R8_G8_B8, SR8_SG8_SB8_A8 for R8_G8_B8_A8) the surface takes the
// requested format, since the bytes are the same, and `decodedFormat` says so. Its pixels are not zero-filled: the
// decoder writes every row in full before handing the surface out.
IVideoSurface* CreateDecoderSurface(UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat requestedFormat,
                                    IEnums::PixelFormat& decodedFormat);

// The surface's pixels arranged in `fileFormat` through the map, for an encoder. Channel sizes must agree and be 1
// or 2 bytes. When nothing moves, `pixels` is the surface's own memory (`allocated` false); otherwise a packed
// block that the caller frees with delete[] (`allocated` true). Components without a source are 0.
Bool RemapSurfacePixels(const IVideoSurface* surface, IEnums::PixelFormat fileFormat, const SInt32 componentMap[4],
                        UInt32& sizeX, UInt32& sizeY, UInt32& bytesPerRow, const UInt8*& pixels, Bool& allocated);
} // namespace Vesk::Util
