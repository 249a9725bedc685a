#include "platform/kesmv/picture_reader.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include <jpeglib.h>
#include <stb_image.h>

namespace
{
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kMaxFileBytes = 256u * 1024 * 1024;

bool SizeAllowed(unsigned long long w, unsigned long long h)
{
    return w > 0 && h > 0 && w <= kMvMaxPictureSide && h <= kMvMaxPictureSide &&
           w * h <= static_cast<unsigned long long>(kMvMaxPicturePixels);
}

struct MemoryReader
{
    const unsigned char* data;
    size_t size;
    size_t pos;
};

cairo_status_t ReadChunk(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<MemoryReader*>(closure);
    if (length > r->size - r->pos)
    {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* ReadPng(const unsigned char* data, size_t size)
{
    // The header chunk follows the signature: length, "IHDR", width and height big-endian.
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
    {
        return nullptr;
    }
    auto be32 = [](const unsigned char* p)
    {
        return (static_cast<unsigned long long>(p[0]) << 24) | (static_cast<unsigned long long>(p[1]) << 16) |
               (static_cast<unsigned long long>(p[2]) << 8) | p[3];
    };
    if (!SizeAllowed(be32(data + 16), be32(data + 20)))
    {
        return nullptr;
    }
    MemoryReader reader{data, size, 0};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadChunk, &reader);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

struct JpegError
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

// No C++ object with a destructor may live between setjmp and a longjmp back to it: everything here
// is plain or owned by the decompressor's own memory pools.
cairo_surface_t* ReadJpeg(const unsigned char* data, size_t size)
{
    jpeg_decompress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = JpegFail;
    error.mgr.output_message = JpegQuiet;
    cairo_surface_t* volatile image = nullptr;
    if (setjmp(error.jump))
    {
        jpeg_destroy_decompress(&cinfo);
        if (image)
        {
            cairo_surface_destroy(image);
        }
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !SizeAllowed(cinfo.image_width, cinfo.image_height))
    {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS || cinfo.output_components != 3)
    {
        jpeg_destroy_decompress(&cinfo);
        cairo_surface_destroy(image);
        return nullptr;
    }
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                static_cast<JDIMENSION>(w * 3), 1);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        const int y = static_cast<int>(cinfo.output_scanline);
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
        {
            break;
        }
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
        {
            const unsigned char* p = row[0] + 3 * x;
            out[x] = (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    cairo_surface_mark_dirty(image);
    return image;
}

// BMP and GIF (its first frame) through stb_image; the size is read from the header before any pixels are decoded.
cairo_surface_t* ReadWithStb(const unsigned char* data, size_t size)
{
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
    {
        return nullptr;
    }
    const int length = static_cast<int>(size);
    int w = 0;
    int h = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0 || !SizeAllowed(w, h))
    {
        return nullptr;
    }
    unsigned char* rgba = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (rgba == nullptr)
    {
        return nullptr;
    }
    cairo_surface_t* image = nullptr;
    if (SizeAllowed(w, h))
    {
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    if (image == nullptr || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        stbi_image_free(rgba);
        if (image)
        {
            cairo_surface_destroy(image);
        }
        return nullptr;
    }
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y)
    {
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        const unsigned char* in = rgba + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, in += 4)
        {
            // Cairo keeps its colours premultiplied by alpha.
            const uint32_t a = in[3];
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | mul(in[0]) << 16 | mul(in[1]) << 8 | mul(in[2]);
        }
    }
    stbi_image_free(rgba);
    cairo_surface_mark_dirty(image);
    return image;
}
} // namespace

cairo_surface_t* MvReadPictureMemory(const unsigned char* data, size_t size)
{
    if (!data || size < 8)
    {
        return nullptr;
    }
    if (std::memcmp(data, kPngSignature, 8) == 0)
    {
        return ReadPng(data, size);
    }
    if (data[0] == 0xFF && data[1] == 0xD8)
    {
        return ReadJpeg(data, size);
    }
    if ((data[0] == 'B' && data[1] == 'M') || std::memcmp(data, "GIF87a", 6) == 0 ||
        std::memcmp(data, "GIF89a", 6) == 0)
    {
        return ReadWithStb(data, size);
    }
    return nullptr;
}

cairo_surface_t* MvReadPictureFile(const char* path)
{
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(path, ec))
    {
        return nullptr;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes)
    {
        return nullptr;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    {
        return nullptr;
    }
    return MvReadPictureMemory(bytes.data(), bytes.size());
}
