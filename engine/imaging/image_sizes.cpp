#include "engine/imaging/image_sizes.h"

#include "engine/base/enum_sizes.h"

#include <algorithm>
#include <limits>

namespace Vesk::Util
{
UInt64 GetImageRowByteSize(IEnums::PixelFormat format, UInt32 sizeX)
{
    if (IEnums::IsPixelFormatCompressed(format))
    {
        const UInt64 blockWidth = IEnums::GetPixelFormatBlockWidth(format);
        if (blockWidth == 0)
        {
            return 0;
        }
        const UInt64 blocks =
            std::max<UInt64>((sizeX + blockWidth - 1) / blockWidth, IEnums::GetPixelFormatMinBlockCountX(format));
        return blocks * IEnums::GetPixelFormatBlockByteSize(format);
    }
    return static_cast<UInt64>(IEnums::GetPixelFormatByteSize(format)) * sizeX;
}

UInt64 GetImageRowCount(IEnums::PixelFormat format, UInt32 sizeY)
{
    if (IEnums::IsPixelFormatCompressed(format))
    {
        const UInt64 blockHeight = IEnums::GetPixelFormatBlockHeight(format);
        if (blockHeight == 0)
        {
            return 0;
        }
        return std::max<UInt64>((sizeY + blockHeight - 1) / blockHeight, IEnums::GetPixelFormatMinBlockCountY(format));
    }
    return sizeY;
}

UInt64 SaturatingProduct(UInt64 a, UInt64 b)
{
    return b != 0 && a > std::numeric_limits<UInt64>::max() / b ? std::numeric_limits<UInt64>::max() : a * b;
}

UInt64 GetImageByteSize(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY)
{
    return SaturatingProduct(GetImageRowByteSize(format, sizeX), GetImageRowCount(format, sizeY));
}
} // namespace Vesk::Util
