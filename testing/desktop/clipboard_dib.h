// The picture on the process's clipboard (CF_DIB), read back for tests: the handle of its memory block, its
// information header and its pixels.
#pragma once

#include "platform/mfc/gdi_types.h"
#include "platform/win32/windows.h"

#include <array>
#include <vector>

namespace TestSupport
{
struct ClipboardDib
{
    // Null when the clipboard holds no CF_DIB.
    HANDLE handle = nullptr;
    BITMAPINFOHEADER header{};
    // The bytes after the header, as stored.
    std::vector<BYTE> rows;

    // Blue, green, red and the fourth byte of the pixel at (x, y), y counted from the top of the picture; a 32-bit
    // picture is expected.
    std::array<BYTE, 4> PixelFromTop(int x, int y) const;
};

ClipboardDib ReadClipboardDib();
} // namespace TestSupport
