#include "engine/imaging/raw_image_file.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <memory>

namespace Vesk::Util
{
IVideoSurface* DecodeRawFile(const ConstData& data, UInt32 flags, IEnums::PixelFormat format, UInt32 sizeX,
                             UInt32 sizeY, UInt32 bytesPerRow)
{
    if (data.IsEmpty() || format == IEnums::PixelFormat::UNDEFINED || sizeX == 0 || sizeY == 0)
    {
        return nullptr;
    }
    const Bool compressed = IEnums::IsPixelFormatCompressed(format);
    if (!compressed && bytesPerRow == 0)
    {
        return nullptr;
    }
    const UInt64 needed =
        compressed ? GetImageByteSize(format, sizeX, sizeY) : static_cast<UInt64>(sizeY) * bytesPerRow;
    // A row pitch below the packed row would let the last row reach past the bytes.
    if (needed == 0 || (!compressed && bytesPerRow < GetImageRowByteSize(format, sizeX)))
    {
        return nullptr;
    }
    const UInt64 available = data.GetByteSize() < (UInt64(1) << 32) ? data.GetByteSize() : 0;
    if (available < needed)
    {
        return nullptr;
    }
    if ((flags & IImageDecoder::DECODE_FLAG_SHARE_DATA) != 0)
    {
        return new VideoSurface(format, sizeX, sizeY, bytesPerRow, ConstData(data.GetData(), needed));
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(format, sizeX, sizeY, bytesPerRow));
    const MutableData& pixels = surface->GetMutablePixels();
    if (pixels.GetByteSize() < needed)
    {
        return nullptr;
    }
    std::memcpy(pixels.GetData(), data.GetData(), needed);
    return surface.release();
}

Bool EncodeRawFile(Data& out, const IVideoSurface* surface)
{
    if (surface == nullptr)
    {
        return false;
    }
    const IEnums::PixelFormat format = surface->GetPixelFormat();
    const UInt32 sizeX = surface->GetSizeX();
    const UInt32 sizeY = surface->GetSizeY();
    const UInt64 size = GetImageByteSize(format, sizeX, sizeY);
    const ConstData& pixels = surface->GetPixels();
    if (size == 0)
    {
        return false;
    }
    if (IEnums::IsPixelFormatCompressed(format))
    {
        if (pixels.GetByteSize() < size)
        {
            return false;
        }
        out.Assign(pixels.GetData(), size);
        return true;
    }
    const UInt64 packedRow = GetImageRowByteSize(format, sizeX);
    const UInt64 pitch = surface->GetBytesPerRow();
    if (pitch < packedRow || (sizeY - 1) * pitch + packedRow > pixels.GetByteSize())
    {
        return false;
    }
    out.Resize(size);
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        std::memcpy(out.GetData() + y * packedRow, pixels.GetData() + y * pitch, packedRow);
    }
    return true;
}
} // namespace Vesk::Util
