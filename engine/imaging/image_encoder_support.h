// What the image encoders share: the rows they encode, taken either from a surface as it is or rearranged into a
// file format through a component map.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/imaging/compatible_pixel_formats.h"

namespace Vesk::Util
{
struct EncoderRows
{
    IEnums::PixelFormat format = IEnums::PixelFormat::UNDEFINED;
    UInt32 sizeX = 0;
    UInt32 sizeY = 0;
    UInt32 bytesPerRow = 0;
    const UInt8* pixels = nullptr;
};

// The surface's own rows; false for a null surface or one whose memory does not hold all its rows.
Bool GetSurfaceRows(const IVideoSurface* surface, EncoderRows& rows);

// Runs encode(rows) on the surface's pixels arranged in fileFormat (RemapSurfacePixels); false when that fails.
template <typename Encode>
Bool EncodeRemappedRows(const IVideoSurface* surface, IEnums::PixelFormat fileFormat, const SInt32 componentMap[4],
                        Encode&& encode)
{
    EncoderRows rows;
    Bool allocated = false;
    if (surface == nullptr || !RemapSurfacePixels(surface, fileFormat, componentMap, rows.sizeX, rows.sizeY,
                                                  rows.bytesPerRow, rows.pixels, allocated))
    {
        return false;
    }
    rows.format = fileFormat;
    const Bool result = encode(rows);
    if (allocated)
    {
        delete[] rows.pixels;
    }
    return result;
}
} // namespace Vesk::Util
