// Reads the pictures that scenes show (PNG, JPEG, BMP and GIF, told apart by their first bytes) into Cairo
// images. Pictures come from users and other programs: sizes are checked before anything is
// allocated, and a file that cannot be decoded gives null (a JPEG cut short is shown as far as it
// goes, as the JPEG library pads it).
#pragma once

#include <cstddef>

using cairo_surface_t = struct _cairo_surface;

// Largest side and pixel count accepted.
constexpr int kMvMaxPictureSide = 16384;
constexpr long long kMvMaxPicturePixels = 64LL * 1024 * 1024;

// A new image the caller destroys, or null.
cairo_surface_t* MvReadPictureMemory(const unsigned char* data, size_t size);
// As above from a plain file (no devices or pipes); null when it cannot be read.
cairo_surface_t* MvReadPictureFile(const char* path);
