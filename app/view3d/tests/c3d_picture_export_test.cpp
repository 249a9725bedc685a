// The picture export on a started host: every export captures the frame shown, uses the capture and frees it.
#include "app/view3d/c3d_picture_export.h"
#include "app/view3d/tests/host_fixture.h"
#include "testing/case_table.h"
#include "testing/desktop/clipboard_dib.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace
{
class PictureExportTest : public HostTest::C3dVeskTest
{
protected:
    // A 6 x 4 frame: the top half in the colour given, the bottom half white.
    void PaintFrame(float red, float green, float blue)
    {
        ASSERT_TRUE(mHost->Resize(6, 4));
        Paint(1, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 2, 6, 2);
        glClearColor(red, green, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    TestSupport::TemporaryFolder mFolder{"kes-picture-export"};
};

TEST_F(PictureExportTest, SavedPicturesAreBmpForABmpNameAndJpegForAnyOther)
{
    PaintFrame(1, 0, 0);
    struct Case
    {
        const char* what;
        const char* name;
        unsigned int index;
        const char* written;
    };
    const Case cases[] = {
        {"a BMP name", "x.bmp", 0, "x0.bmp"},
        {"a PNG name gives JPEG", "y.png", 0, "y0.jpg"},
        {"no extension gives JPEG", "z", 0, "z0.jpg"},
        {"a picture of a series keeps its index", "series.jpg", 41, "series41.jpg"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 EXPECT_TRUE(SaveHostPicture(*mHost, mFolder.Path(c.name).c_str(), c.index));
                                 EXPECT_TRUE(std::filesystem::exists(mFolder.Path(c.written)));
                                 EXPECT_EQ(mHost->GetCaptureData(), nullptr) << "the capture is freed";
                             });
    // The BMP: 32-bit rows of the 6 x 4 frame after the 54-byte header, the bottom (white) row first.
    const std::vector<std::uint8_t> bmp = TestSupport::ReadWholeBytes(mFolder.Path("x0.bmp"));
    ASSERT_EQ(bmp.size(), 6u * 4u * 4u + 54u);
    EXPECT_EQ(bmp[28], 32);
    EXPECT_EQ((std::array<std::uint8_t, 3>{bmp[54], bmp[55], bmp[56]}), (std::array<std::uint8_t, 3>{255, 255, 255}));
    const std::size_t topRow = 54 + 3 * 24;
    EXPECT_EQ((std::array<std::uint8_t, 3>{bmp[topRow], bmp[topRow + 1], bmp[topRow + 2]}),
              (std::array<std::uint8_t, 3>{0, 0, 255}));
}

TEST_F(PictureExportTest, EachCopyPutsAPictureOfItsOwnOnTheClipboard)
{
    PaintFrame(1, 0, 0);
    ASSERT_TRUE(CopyHostPicture(*mHost));
    EXPECT_EQ(mHost->GetCaptureData(), nullptr) << "the capture is freed after the first copy";
    const TestSupport::ClipboardDib first = TestSupport::ReadClipboardDib();
    ASSERT_NE(first.handle, nullptr);
    EXPECT_EQ(first.header.biWidth, 6);
    EXPECT_EQ(first.header.biHeight, 4);
    EXPECT_EQ(first.PixelFromTop(0, 0), (std::array<BYTE, 4>{0, 0, 255, 0}));
    EXPECT_EQ(first.PixelFromTop(5, 3), (std::array<BYTE, 4>{255, 255, 255, 0}));

    PaintFrame(0, 0, 1);
    ASSERT_TRUE(CopyHostPicture(*mHost));
    EXPECT_EQ(mHost->GetCaptureData(), nullptr) << "the capture is freed after the second copy";
    const TestSupport::ClipboardDib second = TestSupport::ReadClipboardDib();
    EXPECT_NE(second.handle, first.handle);
    EXPECT_EQ(second.PixelFromTop(0, 0), (std::array<BYTE, 4>{255, 0, 0, 0}));
    EXPECT_EQ(CountClipboardFormats(), 1);
}

// A host that never started has no frame: nothing is written and the clipboard keeps what it held.
TEST_F(PictureExportTest, AFailedCaptureExportsNothing)
{
    PaintFrame(1, 0, 0);
    ASSERT_TRUE(CopyHostPicture(*mHost));
    const HANDLE held = TestSupport::ReadClipboardDib().handle;

    HostTest::RecordingView view;
    HostTest::HostTestApp app;
    C3D_Vesk idle(&view, &app);
    EXPECT_FALSE(SaveHostPicture(idle, mFolder.Path("none.jpg").c_str(), 0));
    EXPECT_FALSE(CopyHostPicture(idle));
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
    EXPECT_EQ(TestSupport::ReadClipboardDib().handle, held);
}
} // namespace
