// Helpers of the codec tests: byte views of vectors, surfaces made from byte lists, the bytes of a surface's rows,
// and PNG files written with libpng's own writer (the reference that our decoder is read against).
#pragma once

#include "engine/base/data.h"
#include "engine/base/enum_sizes.h"
#include "engine/imaging/video_surface.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Testing
{
using Bytes = std::vector<UInt8>;

inline ConstData View(const Bytes& bytes)
{
    return ConstData(bytes.data(), bytes.size());
}

inline Bytes ToBytes(const ConstData& data)
{
    return Bytes(data.GetData(), data.GetData() + data.GetByteSize());
}

// A surface of the format whose packed rows hold the bytes.
inline std::unique_ptr<Util::VideoSurface> MakeSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY,
                                                       const Bytes& packed, UInt32 bytesPerRow = 0)
{
    auto surface = std::make_unique<Util::VideoSurface>(format, sizeX, sizeY, bytesPerRow);
    if (IEnums::IsPixelFormatCompressed(format))
    {
        std::memcpy(surface->GetMutablePixels().GetData(), packed.data(),
                    std::min<size_t>(packed.size(), surface->GetMutablePixels().GetByteSize()));
        return surface;
    }
    const UInt64 row = packed.size() / sizeY;
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        std::memcpy(surface->GetMutablePixels().GetData() + y * surface->GetBytesPerRow(), packed.data() + y * row,
                    row);
    }
    return surface;
}

// The surface's rows packed (without padding), `rowBytes` bytes each.
inline Bytes PackedRows(const IVideoSurface& surface, UInt64 rowBytes)
{
    Bytes bytes;
    for (UInt32 y = 0; y < surface.GetSizeY(); ++y)
    {
        const UInt8* row = surface.GetPixels().GetData() + y * surface.GetBytesPerRow();
        bytes.insert(bytes.end(), row, row + rowBytes);
    }
    return bytes;
}

inline std::vector<Float> PackedFloats(const IVideoSurface& surface, UInt32 components)
{
    const Bytes bytes = PackedRows(surface, static_cast<UInt64>(surface.GetSizeX()) * components * sizeof(Float));
    std::vector<Float> floats(bytes.size() / sizeof(Float));
    std::memcpy(floats.data(), bytes.data(), bytes.size());
    return floats;
}

struct PngPicture
{
    int colorType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    UInt32 sizeX = 0;
    UInt32 sizeY = 0;
    Bytes rows; // packed rows in the file's own layout (samples big-endian at 16 bits)
    std::vector<png_color> palette;
    Bytes transparency; // tRNS of a palette image
    Bool interlaced = false;
};

inline void AppendPngBytes(png_structp png, png_bytep bytes, png_size_t length)
{
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + length);
}

// The file libpng writes for the picture.
inline Bytes WritePngWithLibpng(const PngPicture& picture)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, &AppendPngBytes, nullptr);
    png_set_IHDR(png, info, picture.sizeX, picture.sizeY, picture.bitDepth, picture.colorType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
    {
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    }
    if (!picture.transparency.empty())
    {
        png_set_tRNS(png, info, picture.transparency.data(), static_cast<int>(picture.transparency.size()), nullptr);
    }
    png_write_info(png, info);
    const UInt64 row = picture.rows.size() / picture.sizeY;
    std::vector<png_bytep> pointers;
    for (UInt32 y = 0; y < picture.sizeY; ++y)
    {
        pointers.push_back(const_cast<png_bytep>(picture.rows.data() + y * row));
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
} // namespace Vesk::Testing

namespace Vesk::Testing
{
struct ReadPng
{
    UInt32 sizeX = 0;
    UInt32 sizeY = 0;
    int colorType = -1;
    int bitDepth = 0;
    Bytes rows; // packed, as stored (16-bit samples big-endian)
};

struct PngMemory
{
    const Bytes* bytes;
    size_t position;
};

inline void ReadPngMemory(png_structp png, png_bytep out, png_size_t length)
{
    PngMemory* memory = static_cast<PngMemory*>(png_get_io_ptr(png));
    if (memory->position + length > memory->bytes->size())
    {
        png_error(png, "short");
    }
    std::memcpy(out, memory->bytes->data() + memory->position, length);
    memory->position += length;
}

// libpng's reading of a file with no transforms: the samples exactly as stored.
inline ReadPng ReadPngWithLibpng(const Bytes& file)
{
    ReadPng result;
    PngMemory memory{&file, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0)
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return ReadPng();
    }
    png_set_read_fn(png, &memory, &ReadPngMemory);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    result.sizeX = png_get_image_width(png, info);
    result.sizeY = png_get_image_height(png, info);
    result.colorType = png_get_color_type(png, info);
    result.bitDepth = png_get_bit_depth(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (UInt32 y = 0; y < result.sizeY; ++y)
    {
        result.rows.insert(result.rows.end(), rows[y], rows[y] + rowBytes);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}
} // namespace Vesk::Testing
