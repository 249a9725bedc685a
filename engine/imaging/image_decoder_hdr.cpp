#include "engine/imaging/image_decoder_hdr.h"

#include "engine/base/error_output.h"
#include "engine/base/image_codec_names.h"
#include "engine/base/number_parsing.h"
#include "engine/base/string.h"
#include "engine/base/text_scan.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

// The widths between which scanlines may use the run-length form.
constexpr UInt32 kMinimumEncodedWidth = 8;
constexpr UInt32 kMaximumEncodedWidth = 0x7FFF;

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t end = text.find_first_of(separators, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!piece.empty())
        {
            pieces.push_back(piece);
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

// Lines of the header, each without its line feed; false for a line that has none.
class LineReader
{
public:
    explicit LineReader(const ConstData& data)
        : mText(reinterpret_cast<const char*>(data.GetData()), static_cast<size_t>(data.GetByteSize()))
    {
    }
    Bool Next(std::string_view& line)
    {
        const size_t end = mText.find('\n', mPosition);
        if (end == std::string_view::npos)
        {
            return false;
        }
        line = mText.substr(mPosition, end - mPosition);
        mPosition = end + 1;
        return true;
    }
    size_t GetPosition() const { return mPosition; }

private:
    std::string_view mText;
    size_t mPosition = 0;
};

struct Dimension
{
    Bool set = false;
    UInt32 size = 0;
    Bool flipped = false;
};

Bool ReadDimension(std::string_view keyText, std::string_view valueText, Dimension& x, Dimension& y)
{
    const std::string key = Lower(keyText);
    const std::string value(valueText);
    Dimension* axis = nullptr;
    if (key == "x" || key == "+x" || key == "-x")
    {
        axis = &x;
    }
    else if (key == "y" || key == "+y" || key == "-y")
    {
        axis = &y;
    }
    else
    {
        VESK_PRINT_ERROR("Illegal dimension key '%s', must be either 'X', '+X', '-X', 'Y', '+Y' or '-Y'", key.c_str());
        return false;
    }
    if (axis->set)
    {
        VESK_PRINT_ERROR(axis == &x ? "Duplicate dimension key for X size" : "Duplicate dimension key for Y size");
        return false;
    }
    SInt32 number = 0;
    UInt32 consumed = 0;
    const String text(value.c_str());
    if (!System::ParseSInt32(text, number, consumed, 10) ||
        (consumed < value.size() && value[consumed] != ' ' && value[consumed] != '.'))
    {
        VESK_PRINT_ERROR("Cannot convert value '%s' for dimension key '%s'", value.c_str(), key.c_str());
        return false;
    }
    if (number < 1)
    {
        VESK_PRINT_ERROR("Illegal value '%s' for dimension key '%s', must be positive integer", value.c_str(),
                         key.c_str());
        return false;
    }
    axis->set = true;
    axis->size = static_cast<UInt32>(number);
    axis->flipped = key[0] == '-';
    return true;
}

// Reads the scanline's pixels from the cursor in the flat form, from pixel `first` on. A repeat pixel copies the
// previous one (k << shift) times; a repeat with no pixel before it, or one that would run past the scanline, fails.
Bool ReadFlat(const UInt8*& cursor, const UInt8* end, UInt8* row, UInt32 first, UInt32 width)
{
    UInt32 shift = 0;
    UInt32 x = first;
    while (x < width)
    {
        if (end - cursor < 4)
        {
            return false;
        }
        const UInt8* pixel = cursor;
        cursor += 4;
        if (pixel[0] == 1 && pixel[1] == 1 && pixel[2] == 1)
        {
            const UInt64 count = shift < 32 ? static_cast<UInt64>(pixel[3]) << shift : UINT64_MAX;
            if (x == 0 || count > width - x)
            {
                return false;
            }
            for (UInt64 i = 0; i < count; ++i, ++x)
            {
                std::memcpy(row + 4 * x, row + 4 * (x - 1), 4);
            }
            shift += 8;
            continue;
        }
        std::memcpy(row + 4 * x, pixel, 4);
        ++x;
        shift = 0;
    }
    return true;
}

Bool ReadScanline(const UInt8*& cursor, const UInt8* end, UInt8* row, UInt32 width)
{
    if (width < kMinimumEncodedWidth || width > kMaximumEncodedWidth)
    {
        return ReadFlat(cursor, end, row, 0, width);
    }
    if (end - cursor < 4)
    {
        return false;
    }
    const UInt8* start = cursor;
    cursor += 4;
    if (!(start[0] == 2 && start[1] == 2 && start[2] < 128))
    {
        std::memcpy(row, start, 4);
        return ReadFlat(cursor, end, row, 1, width);
    }
    if ((static_cast<UInt32>(start[2]) << 8 | start[3]) != width)
    {
        return false;
    }
    for (UInt32 component = 0; component < 4; ++component)
    {
        UInt32 x = 0;
        while (x < width)
        {
            if (cursor >= end)
            {
                return false;
            }
            UInt32 count = *cursor++;
            if (count > 128)
            {
                count -= 128;
                if (count > width - x || cursor >= end)
                {
                    return false;
                }
                const UInt8 value = *cursor++;
                for (UInt32 i = 0; i < count; ++i)
                {
                    row[4 * x++ + component] = value;
                }
            }
            else
            {
                if (count > width - x || static_cast<UInt64>(end - cursor) < count)
                {
                    return false;
                }
                for (UInt32 i = 0; i < count; ++i)
                {
                    row[4 * x++ + component] = *cursor++;
                }
            }
        }
    }
    return true;
}
} // namespace

Bool ImageDecoderHdr::IsValid(const ConstData& data) const
{
    return CanReadImageInfo(*this, data);
}

Bool ImageDecoderHdr::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    LineReader reader(data);
    std::string_view line;
    if (!reader.Next(line))
    {
        return false;
    }
    const std::string_view signature = Trim(line);
    if (signature != ImageCodecNames::GetRadianceSignature().Begin() &&
        signature != ImageCodecNames::GetRgbeSignature().Begin())
    {
        return false;
    }
    for (;;)
    {
        if (!reader.Next(line))
        {
            VESK_PRINT_ERROR("Failed to parse HDR header");
            return false;
        }
        line = Trim(line);
        if (line.empty())
        {
            break;
        }
        if (line.front() == '#')
        {
            continue;
        }
        const std::vector<std::string_view> pieces = Split(line, "=");
        if (pieces.size() != 2)
        {
            VESK_PRINT_ERROR("Ignoring illegal line in HDR header: '%s', must be <key>=<value>",
                             std::string(line).c_str());
            continue;
        }
        const std::string key = Lower(Trim(pieces[0]));
        const std::string value = Lower(Trim(pieces[1]));
        if (key == "format" && value != ImageCodecNames::GetRgbeFormat().Begin() &&
            value != ImageCodecNames::GetXyzeFormat().Begin())
        {
            VESK_PRINT_ERROR("Unsupported HDR format '%s', must be either '32-bit_rle_rgbe' or '32-bit_rle_xyze'",
                             value.c_str());
            return false;
        }
    }
    if (!reader.Next(line))
    {
        VESK_PRINT_ERROR("Failed to parse HDR dimensions");
        return false;
    }
    const std::vector<std::string_view> tokens = Split(Trim(line), " \t");
    if (tokens.size() != 4)
    {
        VESK_PRINT_ERROR("Illegal line in HDR dimensions: '%s', must contain 4 whitespace-separated tokens",
                         std::string(line).c_str());
        return false;
    }
    Dimension x;
    Dimension y;
    if (!ReadDimension(tokens[0], tokens[1], x, y) || !ReadDimension(tokens[2], tokens[3], x, y))
    {
        return false;
    }
    const size_t start = reader.GetPosition();
    FillSingleImageInfo(info, IEnums::ImageFormat::HDR, PF::RF32_GF32_BF32, x.size, y.size, 128,
                        (x.flipped ? IMAGE_INFO_FLIP_X : 0) | (y.flipped ? IMAGE_INFO_FLIP_Y : 0),
                        ConstData(data.GetData() + start, data.GetByteSize() - start));
    return true;
}

IVideoSurface* ImageDecoderHdr::Decode(const ImageInfo& info, UInt32, UInt32, UInt32, PF) const
{
    if (info.imageFormat != IEnums::ImageFormat::HDR || info.data.GetCount() == 0)
    {
        return nullptr;
    }
    const ConstData& view = info.data[0];
    // The smallest scanline is one flat pixel of 4 bytes per 2^24 pixels (repeat runs); a picture far larger than
    // its bytes could describe is refused before allocating.
    const UInt64 pixelCount = static_cast<UInt64>(info.sizeX) * info.sizeY;
    if (!IsPlausibleDecodeSize(SaturatingProduct(pixelCount, 12), view.GetByteSize()))
    {
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(PF::RF32_GF32_BF32, info.sizeX, info.sizeY));
    const MutableData& pixels = surface->GetMutablePixels();
    // A row wider than 32 bits of bytes leaves the surface without pixels (and a pitch of 0).
    if (pixels.GetByteSize() == 0 || pixels.GetByteSize() < static_cast<UInt64>(surface->GetBytesPerRow()) * info.sizeY)
    {
        return nullptr;
    }
    std::vector<UInt8> row(static_cast<size_t>(info.sizeX) * 4);
    const UInt8* cursor = view.GetData();
    const UInt8* end = cursor + view.GetByteSize();
    for (UInt32 y = 0; y < info.sizeY; ++y)
    {
        if (!ReadScanline(cursor, end, row.data(), info.sizeX))
        {
            return nullptr;
        }
        Float* target = reinterpret_cast<Float*>(pixels.GetData() + static_cast<UInt64>(y) * surface->GetBytesPerRow());
        for (UInt32 x = 0; x < info.sizeX; ++x)
        {
            const UInt8* rgbe = row.data() + 4 * x;
            const Float scale = rgbe[3] == 0 ? 0.0f : std::ldexp(1.0f, static_cast<int>(rgbe[3]) - 128 - 8);
            target[3 * x] = rgbe[0] * scale;
            target[3 * x + 1] = rgbe[1] * scale;
            target[3 * x + 2] = rgbe[2] * scale;
        }
    }
    return surface.release();
}

IVideoSurface* ImageDecoderHdr::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                       PF pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
