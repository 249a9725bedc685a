#include "platform/basilo/clipboard_bitmap.h"
#include "platform/mfc/gdi_object.h"
#include "testing/desktop/clipboard_dib.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using TestSupport::ReadClipboardDib;

// A 32-bit bitmap of 3 x 2 pixels given as blue, green, red, padding rows from the top, handed over detached.
HBITMAP MakeBitmap(const std::array<BYTE, 24>& bits)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateBitmap(3, 2, 1, 32, bits.data()));
    return static_cast<HBITMAP>(bitmap.Detach());
}

const std::array<BYTE, 24> kPicture{
    0, 0, 255, 9, 0,  255, 0,  9, 255, 0,   0,   9, // top row: red, green, blue
    1, 2, 3,   9, 40, 50,  60, 9, 255, 255, 255, 9, // bottom row: dark, grey-brown, white
};

TEST(CopyBmpInClipboard, PutsTheBitmapThereAsABottomUpDib)
{
    ASSERT_TRUE(CopyBmpInClipboard(MakeBitmap(kPicture)));
    const TestSupport::ClipboardDib dib = ReadClipboardDib();
    ASSERT_NE(dib.handle, nullptr);
    EXPECT_EQ(dib.header.biSize, 40u);
    EXPECT_EQ(dib.header.biWidth, 3);
    EXPECT_EQ(dib.header.biHeight, 2);
    EXPECT_EQ(dib.header.biPlanes, 1);
    EXPECT_EQ(dib.header.biBitCount, 32);
    EXPECT_EQ(dib.header.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(dib.header.biSizeImage, 24u);
    ASSERT_EQ(dib.rows.size(), 24u);
    // Stored bottom row first; the fourth byte of every pixel is 0.
    EXPECT_EQ(dib.rows[0], 1);
    EXPECT_EQ(dib.rows[3], 0);
    const struct
    {
        const char* what;
        int x, y;
        std::array<BYTE, 4> bgrx;
    } pixels[] = {
        {"red at the top left", 0, 0, {0, 0, 255, 0}},
        {"blue at the top right", 2, 0, {255, 0, 0, 0}},
        {"grey-brown at the bottom middle", 1, 1, {40, 50, 60, 0}},
        {"white at the bottom right", 2, 1, {255, 255, 255, 0}},
    };
    for (const auto& pixel : pixels)
    {
        SCOPED_TRACE(pixel.what);
        EXPECT_EQ(dib.PixelFromTop(pixel.x, pixel.y), pixel.bgrx);
    }
}

TEST(CopyBmpInClipboard, ASecondPictureReplacesTheFirstWithABlockOfItsOwn)
{
    ASSERT_TRUE(CopyBmpInClipboard(MakeBitmap(kPicture)));
    const HANDLE first = ReadClipboardDib().handle;
    std::array<BYTE, 24> green{};
    for (std::size_t at = 1; at < green.size(); at += 4)
    {
        green[at] = 255;
    }
    ASSERT_TRUE(CopyBmpInClipboard(MakeBitmap(green)));
    const TestSupport::ClipboardDib second = ReadClipboardDib();
    EXPECT_NE(second.handle, first);
    EXPECT_EQ(GlobalSize(first), 0u) << "the first picture's block is freed with its replacement";
    EXPECT_EQ(CountClipboardFormats(), 1);
    EXPECT_EQ(second.PixelFromTop(0, 0), (std::array<BYTE, 4>{0, 255, 0, 0}));
}

TEST(CopyBmpInClipboard, AHandleThatIsNoBitmapLeavesTheClipboardAlone)
{
    ASSERT_TRUE(CopyBmpInClipboard(MakeBitmap(kPicture)));
    const HANDLE before = ReadClipboardDib().handle;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    EXPECT_FALSE(CopyBmpInClipboard(nullptr));
    EXPECT_FALSE(CopyBmpInClipboard(static_cast<HBITMAP>(pen.GetSafeHandle())));
    EXPECT_NE(pen.GetSafeHandle(), nullptr) << "a pen stays its owner's";
    EXPECT_EQ(ReadClipboardDib().handle, before);
}
} // namespace

namespace
{
// Puts a DIB block of the given header and bytes on the clipboard in place of what it held.
void PutDib(const BITMAPINFOHEADER& header, const std::vector<BYTE>& rows)
{
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(header) + rows.size());
    auto* bytes = static_cast<BYTE*>(GlobalLock(memory));
    std::memcpy(bytes, &header, sizeof(header));
    std::copy(rows.begin(), rows.end(), bytes + sizeof(header));
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, memory);
    CloseClipboard();
}

BITMAPINFOHEADER Header(LONG width, LONG height, WORD bits)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    return header;
}

// The pixel of a Cairo RGB24 image as red, green, blue.
std::array<int, 3> Rgb(cairo_surface_t* image, int x, int y)
{
    const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF), static_cast<int>(word & 0xFF)};
}
} // namespace

// What another program puts there reads back top row first: 32-bit rows bottom-up (as the program writes them),
// 24-bit rows padded to whole words and top-down for a negative height.
TEST(ReadBmpFromClipboard, ReadsBottomUpAndTopDownRowsOfBothDepths)
{
    ASSERT_TRUE(CopyBmpInClipboard(MakeBitmap(kPicture)));
    cairo_surface_t* image = ReadBmpFromClipboard();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), 3);
    EXPECT_EQ(cairo_image_surface_get_height(image), 2);
    EXPECT_EQ(Rgb(image, 0, 0), (std::array<int, 3>{255, 0, 0})) << "red at the top left";
    EXPECT_EQ(Rgb(image, 1, 1), (std::array<int, 3>{60, 50, 40})) << "grey-brown at the bottom middle";
    cairo_surface_destroy(image);

    // 24 bits, 3 pixels: 9 bytes and 3 of padding per row; the first row in the block is the top one.
    PutDib(Header(3, -2, 24), {0, 0, 255, 0,  255, 0,  255, 0,   0,   7, 7, 7, //
                               1, 2, 3,   40, 50,  60, 255, 255, 255, 7, 7, 7});
    image = ReadBmpFromClipboard();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Rgb(image, 2, 0), (std::array<int, 3>{0, 0, 255})) << "blue at the top right";
    EXPECT_EQ(Rgb(image, 0, 1), (std::array<int, 3>{3, 2, 1})) << "the padding is passed over";
    cairo_surface_destroy(image);
}

TEST(ReadBmpFromClipboard, RefusesWhatIsNoPlainBitmap)
{
    const auto compressed = []
    {
        BITMAPINFOHEADER h = Header(2, 2, 32);
        h.biCompression = 1;
        return h;
    }();
    const struct
    {
        const char* what;
        BITMAPINFOHEADER header;
        size_t bytes;
    } cases[] = {
        {"rows missing from the block", Header(2, 2, 32), 12},
        {"an 8-bit palette picture", Header(2, 2, 8), 16},
        {"a compressed picture", compressed, 16},
        {"no width", Header(0, 2, 32), 16},
        {"wider than the limit", Header(kMaxClipboardPixels + 1, 1, 32), 16},
        {"a height that reaches past the block", Header(1, 0x7FFFFFFF, 32), 16},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        PutDib(c.header, std::vector<BYTE>(c.bytes, 0));
        EXPECT_EQ(ReadBmpFromClipboard(), nullptr);
    }
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(ReadBmpFromClipboard(), nullptr) << "an empty clipboard";
}
