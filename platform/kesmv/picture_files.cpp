#include "platform/kesmv/picture_files.h"

#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/picture_reader.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

namespace
{
constexpr int kJpegQuality = 90;

std::string Slashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = Slashes(path).find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsJpegName(const std::string& path)
{
    const CString extension = MvPictureExtension(CString(path.c_str()));
    return extension == "jpg" || extension == "jpeg";
}

// Rows of RGB bytes of the picture; a picture with alpha is laid over white.
std::vector<unsigned char> RgbRows(cairo_surface_t* picture, int& width, int& height)
{
    cairo_surface_flush(picture);
    width = cairo_image_surface_get_width(picture);
    height = cairo_image_surface_get_height(picture);
    const bool alpha = cairo_image_surface_get_format(picture) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        unsigned char* out = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x)
        {
            const uint32_t p = in[x];
            const uint32_t cover = alpha ? 255 - (p >> 24) : 0; // premultiplied colour plus white where uncovered
            out[3 * x] = static_cast<unsigned char>(((p >> 16) & 0xFF) + cover);
            out[3 * x + 1] = static_cast<unsigned char>(((p >> 8) & 0xFF) + cover);
            out[3 * x + 2] = static_cast<unsigned char>((p & 0xFF) + cover);
        }
    }
    return rgb;
}

bool WriteJpeg(cairo_surface_t* picture, FILE* file)
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb = RgbRows(picture, width, height);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::ferror(file) == 0;
}

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length)
{
    return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

// FNV-1a over the bytes.
void Mix(uint64_t& hash, const void* bytes, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i)
    {
        hash = (hash ^ p[i]) * 1099511628211ull;
    }
}
} // namespace

bool MvWritePictureFile(cairo_surface_t* picture, const char* path)
{
    if (picture == nullptr || path == nullptr || *path == '\0' ||
        cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(picture) <= 0 ||
        cairo_image_surface_get_height(picture) <= 0)
    {
        return false;
    }
    const std::string target = Slashes(path);
    std::string temporary = target + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
    {
        return false;
    }
    FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr)
    {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return false;
    }
    const bool written = IsJpegName(target)
                             ? WriteJpeg(picture, file)
                             : cairo_surface_write_to_png_stream(picture, WriteToFile, file) == CAIRO_STATUS_SUCCESS;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

cairo_surface_t* MvTurnPicture(cairo_surface_t* picture, int quarterTurns)
{
    if (picture == nullptr || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
    {
        return nullptr;
    }
    const int q = ((quarterTurns % 4) + 4) % 4;
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    const bool across = q % 2 == 1;
    cairo_surface_t* turned =
        cairo_image_surface_create(cairo_image_surface_get_format(picture), across ? h : w, across ? w : h);
    if (cairo_surface_status(turned) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(turned);
        return nullptr;
    }
    cairo_t* cr = cairo_create(turned);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Rows run downwards, so a clockwise turn on the screen is a positive angle in Cairo's space.
    switch (q)
    {
    case 1:
        cairo_translate(cr, h, 0);
        break;
    case 2:
        cairo_translate(cr, w, h);
        break;
    case 3:
        cairo_translate(cr, 0, w);
        break;
    default:
        break;
    }
    cairo_rotate(cr, q * std::numbers::pi / 2.0);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return turned;
}

cairo_surface_t* MvScalePicture(cairo_surface_t* picture, int width, int height)
{
    if (picture == nullptr || width <= 0 || height <= 0 || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
    {
        return nullptr;
    }
    cairo_surface_t* scaled = cairo_image_surface_create(cairo_image_surface_get_format(picture), width, height);
    if (cairo_surface_status(scaled) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(scaled);
        return nullptr;
    }
    cairo_t* cr = cairo_create(scaled);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_scale(cr, static_cast<double>(width) / cairo_image_surface_get_width(picture),
                static_cast<double>(height) / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return scaled;
}

CString MvPictureExtension(const CString& path)
{
    const std::string name = FileNameOf(path.GetString());
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
    {
        return CString();
    }
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return CString(extension.c_str());
}

CString MvPictureCopyName(const CString& folder, const CString& source, const char* tag, const char* extension)
{
    if (folder.IsEmpty())
    {
        return CString();
    }
    const std::string name = FileNameOf(source.GetString());
    const std::string stem = name.substr(0, name.find('.'));
    std::string safe;
    for (unsigned char c : stem)
    {
        if (std::isalnum(c) != 0 || c == '-' || c == '_')
        {
            safe += static_cast<char>(c);
        }
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            safe += hex;
        }
    }
    if (safe.empty())
    {
        safe = "TempImg";
    }
    // The same stem in another folder, or the same file changed since, gets a copy of its own.
    uint64_t hash = 14695981039346656037ull;
    std::string full = Slashes(source.GetString());
    if (char* resolved = ::realpath(full.c_str(), nullptr))
    {
        full = resolved;
        std::free(resolved);
    }
    Mix(hash, full.data(), full.size());
    struct stat info
    {
    };
    if (::stat(full.c_str(), &info) == 0)
    {
        const long long values[3] = {static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                                     static_cast<long long>(info.st_mtim.tv_nsec)};
        Mix(hash, values, sizeof(values));
    }
    const std::string suffix = std::string(tag != nullptr ? tag : "") + "." + (extension != nullptr ? extension : "");
    Mix(hash, suffix.data(), suffix.size());
    char digits[17];
    std::snprintf(digits, sizeof(digits), "%016llx", static_cast<unsigned long long>(hash));
    return CString((Slashes(folder.GetString()) + "/" + safe + "_" + digits + suffix).c_str());
}

CString MvDecimatedCopyName(const CString& folder, const CString& file)
{
    return MvPictureCopyName(folder, file, "_Decimated", IsJpegName(file.GetString()) ? "jpg" : "png");
}

CString CreateDownSizedBitmap(const CString& file, int maxSide, const CString& folder)
{
    const CString name = MvDecimatedCopyName(folder, file);
    cairo_surface_t* picture =
        name.IsEmpty() || maxSide <= 0 ? nullptr : MvReadPictureFile(Slashes(file.GetString()).c_str());
    if (picture == nullptr)
    {
        return CString();
    }
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    const double factor = std::min(1.0, static_cast<double>(maxSide) / std::max(w, h));
    cairo_surface_t* reduced = MvScalePicture(picture, std::max(1, static_cast<int>(std::floor(w * factor + 0.5))),
                                              std::max(1, static_cast<int>(std::floor(h * factor + 0.5))));
    cairo_surface_destroy(picture);
    const bool written = MvWritePictureFile(reduced, name);
    if (reduced != nullptr)
    {
        cairo_surface_destroy(reduced);
    }
    return written ? name : CString();
}

bool SaveBitmapToFile(const CMvBitmap& bitmap, const CString& file)
{
    return bitmap.GetPicture() != nullptr && MvWritePictureFile(bitmap.GetPicture(), file);
}
