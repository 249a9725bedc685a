#include "platform/basilo/clipboard_bitmap.h"

#include "platform/mfc/gdi_object.h"

#include <cairo.h>
#include <cstdint>
#include <cstring>

namespace
{
// The rows of a Cairo RGB24 image (native-endian 0x00RRGGBB words, top row first) as DIB rows: blue, green, red,
// zero, bottom row first.
void WriteRowsBottomUp(cairo_surface_t* image, BYTE* to)
{
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* rows = cairo_image_surface_get_data(image);
    for (int y = height; y-- > 0;)
    {
        const auto* from = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x, to += 4)
        {
            to[0] = static_cast<BYTE>(from[x] & 0xFFu);
            to[1] = static_cast<BYTE>((from[x] >> 8) & 0xFFu);
            to[2] = static_cast<BYTE>((from[x] >> 16) & 0xFFu);
            to[3] = 0;
        }
    }
}

HGLOBAL MakeDib(cairo_surface_t* image)
{
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height));
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(header) + header.biSizeImage);
    if (memory == nullptr)
    {
        return nullptr;
    }
    auto* bytes = static_cast<BYTE*>(GlobalLock(memory));
    std::memcpy(bytes, &header, sizeof(header));
    WriteRowsBottomUp(image, bytes + sizeof(header));
    GlobalUnlock(memory);
    return memory;
}
} // namespace

BOOL CopyBmpInClipboard(HBITMAP hBitmap)
{
    const auto* data = static_cast<const AfxGdiData*>(static_cast<HGDIOBJ>(hBitmap));
    if (data == nullptr || data->kind != AfxGdiData::Bitmap || data->image == nullptr)
    {
        return FALSE;
    }
    // Owned from here on: freed at the end, its pixels live on in the clipboard's block.
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    HGLOBAL dib = MakeDib(bitmap.GetImage());
    if (dib == nullptr)
    {
        return FALSE;
    }
    if (!OpenClipboard(nullptr))
    {
        GlobalFree(dib);
        return FALSE;
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_DIB, dib) != nullptr;
    CloseClipboard();
    if (!taken)
    {
        GlobalFree(dib);
    }
    return taken ? TRUE : FALSE;
}

namespace
{
cairo_surface_t* ImageFromDib(const BYTE* bytes, SIZE_T size)
{
    BITMAPINFOHEADER header{};
    if (size < sizeof(header))
    {
        return nullptr;
    }
    std::memcpy(&header, bytes, sizeof(header));
    const bool topDown = header.biHeight < 0;
    const long long width = header.biWidth;
    const long long height = topDown ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if (header.biSize < sizeof(header) || header.biSize > size || header.biPlanes != 1 ||
        header.biCompression != BI_RGB || (header.biBitCount != 24 && header.biBitCount != 32) || width <= 0 ||
        height <= 0 || width > kMaxClipboardPixels || height > kMaxClipboardPixels)
    {
        return nullptr;
    }
    const std::size_t pixelBytes = header.biBitCount / 8U;
    // Rows are padded to whole 32-bit words.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * pixelBytes + 3U) & ~std::size_t{3};
    const std::size_t first = header.biSize;
    if ((size - first) / rowBytes < static_cast<std::size_t>(height))
    {
        return nullptr;
    }
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_surface_flush(image);
    unsigned char* rows = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (long long y = 0; y < height; ++y)
    {
        const long long source = topDown ? y : height - 1 - y;
        const BYTE* from = bytes + first + static_cast<std::size_t>(source) * rowBytes;
        auto* to = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
        for (long long x = 0; x < width; ++x, from += pixelBytes)
        {
            to[x] = static_cast<std::uint32_t>(from[0]) | (static_cast<std::uint32_t>(from[1]) << 8) |
                    (static_cast<std::uint32_t>(from[2]) << 16);
        }
    }
    cairo_surface_mark_dirty(image);
    return image;
}
} // namespace

cairo_surface_t* ReadBmpFromClipboard()
{
    if (!OpenClipboard(nullptr))
    {
        return nullptr;
    }
    cairo_surface_t* image = nullptr;
    if (HANDLE dib = GetClipboardData(CF_DIB))
    {
        if (const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib)))
        {
            image = ImageFromDib(bytes, GlobalSize(dib));
            GlobalUnlock(dib);
        }
    }
    CloseClipboard();
    return image;
}
