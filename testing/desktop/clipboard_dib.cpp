#include "testing/desktop/clipboard_dib.h"

#include <gtest/gtest.h>

#include <cstring>

namespace TestSupport
{
std::array<BYTE, 4> ClipboardDib::PixelFromTop(int x, int y) const
{
    const int row = header.biHeight > 0 ? header.biHeight - 1 - y : y;
    const std::size_t at = (static_cast<std::size_t>(row) * header.biWidth + x) * 4;
    if (header.biBitCount != 32 || x < 0 || x >= header.biWidth || at + 4 > rows.size())
    {
        ADD_FAILURE() << "no 32-bit pixel at " << x << ", " << y;
        return {};
    }
    return {rows[at], rows[at + 1], rows[at + 2], rows[at + 3]};
}

ClipboardDib ReadClipboardDib()
{
    ClipboardDib dib;
    if (!OpenClipboard(nullptr))
    {
        ADD_FAILURE() << "the clipboard did not open";
        return dib;
    }
    dib.handle = GetClipboardData(CF_DIB);
    const SIZE_T size = dib.handle != nullptr ? GlobalSize(dib.handle) : 0;
    if (size >= sizeof(BITMAPINFOHEADER))
    {
        const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib.handle));
        std::memcpy(&dib.header, bytes, sizeof(BITMAPINFOHEADER));
        dib.rows.assign(bytes + sizeof(BITMAPINFOHEADER), bytes + size);
        GlobalUnlock(dib.handle);
    }
    CloseClipboard();
    return dib;
}
} // namespace TestSupport
