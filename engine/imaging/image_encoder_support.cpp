#include "engine/imaging/image_encoder_support.h"

#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_sizes.h"

namespace Vesk::Util
{
Bool GetSurfaceRows(const IVideoSurface* surface, EncoderRows& rows)
{
    if (surface == nullptr)
    {
        return false;
    }
    rows.format = surface->GetPixelFormat();
    rows.sizeX = surface->GetSizeX();
    rows.sizeY = surface->GetSizeY();
    rows.bytesPerRow = surface->GetBytesPerRow();
    rows.pixels = surface->GetPixels().GetData();
    const UInt64 packedRow = GetImageRowByteSize(rows.format, rows.sizeX);
    const UInt64 rowCount = GetImageRowCount(rows.format, rows.sizeY);
    return rows.pixels != nullptr && rowCount > 0 && packedRow > 0 && rows.bytesPerRow >= packedRow &&
           (rowCount - 1) * rows.bytesPerRow + packedRow <= surface->GetPixels().GetByteSize();
}
} // namespace Vesk::Util
