// JPEG files written and read by libjpeg itself, the reference that tests and benchmarks hold the programs' JPEG
// readers and writers to. Header only: a test that includes it links libjpeg.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace TestSupport
{
// The JPEG file of `pixels` (rows top first, `components` 8-bit samples a pixel in the colour space `space`) at the
// quality, computed with the DCT method given (libjpeg's default unless told).
inline std::vector<unsigned char> EncodeWithLibjpeg(const std::vector<unsigned char>& pixels, unsigned width,
                                                    unsigned height, int components, J_COLOR_SPACE space, int quality,
                                                    J_DCT_METHOD dct = JDCT_DEFAULT)
{
    jpeg_compress_struct info = {};
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    info.dct_method = dct;
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < height)
    {
        JSAMPROW row = const_cast<unsigned char*>(pixels.data()) +
                       static_cast<std::size_t>(info.next_scanline) * width * static_cast<unsigned>(components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

// Decodes the JPEG file of `size` bytes with libjpeg into the pixels (rows top first, the file's components a pixel)
// that `room(width, height, components)` hands out for the picture its header describes.
template <class Room> void DecodeWithLibjpeg(const unsigned char* file, std::size_t size, const Room& room)
{
    jpeg_decompress_struct info = {};
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file, size);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    unsigned char* pixels = room(info.output_width, info.output_height, info.output_components);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * info.output_width *
                                    static_cast<unsigned>(info.output_components);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}
} // namespace TestSupport
