#include "platform/basilo/clipboard_bitmap.h"
#include "platform/mfc/gdi_object.h"
#include "testing/desktop/clipboard_dib.h"

#include <gtest/gtest.h>

#include <array>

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
