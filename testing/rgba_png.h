// Pictures of 8-bit red, green, blue and alpha pixels, top row first, read from and written to PNG files through
// libpng's simplified interface. Header only: a test that includes it links libpng.
#pragma once

#include <png.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
using Rgba = std::array<std::uint8_t, 4>;

struct RgbaPicture
{
    unsigned width = 0;
    unsigned height = 0;
    // Top row first.
    std::vector<Rgba> pixels;

    const Rgba& At(unsigned x, unsigned y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// False when the file cannot be read as a PNG picture.
inline bool ReadRgbaPng(const std::string& path, RgbaPicture& picture)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
    {
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.pixels.assign(static_cast<std::size_t>(image.width) * image.height, Rgba{});
    return png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0;
}

inline bool WriteRgbaPng(const std::string& path, const RgbaPicture& picture)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}
} // namespace TestSupport
