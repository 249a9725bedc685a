#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_vesk_video_interface.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/base/data.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>

namespace
{
using HostTest::C3dVeskTest;
using HostTest::PixelAt;
using Vesk::UInt32;
using Vesk::UInt8;

UInt32 LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return UInt32(bytes[at]) | UInt32(bytes[at + 1]) << 8 | UInt32(bytes[at + 2]) << 16 | UInt32(bytes[at + 3]) << 24;
}

class C3dVeskCaptureTest : public C3dVeskTest
{
protected:
    // An 8 x 6 frame: the top half red, the bottom half blue, one green pixel at (7, 0).
    void PaintPattern()
    {
        ASSERT_TRUE(mHost->Resize(8, 6));
        ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 8, 3);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(7, 5, 1, 1);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    TestSupport::TemporaryFolder mFolder{"kes-capture"};
};

TEST_F(C3dVeskCaptureTest, CaptureHoldsTheFrameAsBgrxRowsTopDown)
{
    PaintPattern();
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(mHost->GetCaptureWidth(), 8u);
    EXPECT_EQ(mHost->GetCaptureHeight(), 6u);
    EXPECT_EQ(mHost->GetCapturePitch(), 32u);
    const UInt8* data = mHost->GetCaptureData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(PixelAt(data, 32, 0, 0), (std::array<UInt8, 4>{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(data, 32, 7, 0), (std::array<UInt8, 4>{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(data, 32, 0, 5), (std::array<UInt8, 4>{255, 0, 0, 255}));

    // A second capture replaces the first.
    ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(PixelAt(mHost->GetCaptureData(), 32, 0, 5), (std::array<UInt8, 4>{0, 0, 255, 255}));

    EXPECT_TRUE(mHost->FreeCapture());
    EXPECT_EQ(mHost->GetCaptureData(), nullptr);
    EXPECT_EQ(mHost->GetCaptureWidth(), 0u);
    EXPECT_EQ(mHost->GetCaptureHeight(), 0u);
    EXPECT_EQ(mHost->GetCapturePitch(), 0u);
}

TEST_F(C3dVeskCaptureTest, NothingIsSavedWithoutACapture)
{
    EXPECT_FALSE(mHost->SaveCapture(mFolder.Path("pic.bmp").c_str(), 0));
    PaintPattern();
    ASSERT_TRUE(mHost->CaptureFrame());
    mHost->FreeCapture();
    EXPECT_FALSE(mHost->SaveCapture(mFolder.Path("pic.jpg").c_str(), 0));
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
}

// A picture that does not fit where it goes (here: a file-size limit of 100 bytes, as a full disk would) is not
// reported as saved, in either format.
TEST_F(C3dVeskCaptureTest, APictureThatCannotBeWrittenWhollyIsNotSaved)
{
    PaintPattern();
    ASSERT_TRUE(mHost->CaptureFrame());
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bmp = mHost->SaveCapture(mFolder.Path("full.bmp").c_str(), 0);
    const bool jpeg = mHost->SaveCapture(mFolder.Path("full.jpg").c_str(), 0);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(bmp);
    EXPECT_FALSE(jpeg);
    EXPECT_TRUE(mHost->SaveCapture(mFolder.Path("full.bmp").c_str(), 0)) << "with room the same picture is saved";
}

// The file is the name without its last extension, the index and ".bmp" or ".jpg".
TEST_F(C3dVeskCaptureTest, FileNamesTakeTheIndexInPlaceOfTheExtension)
{
    PaintPattern();
    ASSERT_TRUE(mHost->CaptureFrame());
    mFolder.MakeFolder("dir.d");
    struct Case
    {
        const char* what;
        const char* name;
        int index;
        const char* written;
    };
    const Case cases[] = {
        {"BMP in any case", "pic.BMP", 3, "pic3.bmp"},
        {"only the last extension is replaced", "a.b.bmp", 0, "a.b0.bmp"},
        {"no extension gives JPEG", "x", 0, "x0.jpg"},
        {"any other extension gives JPEG", "y.png", 12, "y12.jpg"},
        {"a dot in a folder name is no extension", "dir.d/pic", 1, "dir.d/pic1.jpg"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 EXPECT_TRUE(mHost->SaveCapture(mFolder.Path(c.name).c_str(), c.index));
                                 EXPECT_TRUE(std::filesystem::exists(mFolder.Path(c.written)));
                             });
    EXPECT_FALSE(mHost->SaveCapture(mFolder.Path("missing/pic.bmp").c_str(), 0)) << "a BMP that cannot be opened";
    EXPECT_FALSE(mHost->SaveCapture(mFolder.Path("missing/pic.jpg").c_str(), 0)) << "a JPEG that cannot be written";
}

// A 32-bit BMP with the 54-byte header and the rows bottom-up, exactly as captured.
TEST_F(C3dVeskCaptureTest, BmpHoldsTheCaptureBottomUp)
{
    PaintPattern();
    ASSERT_TRUE(mHost->CaptureFrame());
    ASSERT_TRUE(mHost->SaveCapture(mFolder.Path("shot.bmp").c_str(), 0));
    const std::vector<std::uint8_t> bytes = TestSupport::ReadWholeBytes(mFolder.Path("shot0.bmp"));
    ASSERT_EQ(bytes.size(), 32u * 6u + 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LittleEndian32(bytes, 2), 32u * 6u + 54u);
    EXPECT_EQ(LittleEndian32(bytes, 10), 54u);
    EXPECT_EQ(LittleEndian32(bytes, 14), 40u);
    EXPECT_EQ(LittleEndian32(bytes, 18), 8u);
    EXPECT_EQ(LittleEndian32(bytes, 22), 6u);
    EXPECT_EQ(bytes[26] | bytes[27] << 8, 1);
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 32);
    EXPECT_EQ(LittleEndian32(bytes, 30), 0u);
    // The first stored row is the bottom (blue) row; the last holds the green pixel at its end.
    EXPECT_EQ((std::array<std::uint8_t, 4>{bytes[54], bytes[55], bytes[56], bytes[57]}),
              (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    const std::size_t lastRow = 54 + 5 * 32;
    EXPECT_EQ((std::array<std::uint8_t, 3>{bytes[lastRow + 28], bytes[lastRow + 29], bytes[lastRow + 30]}),
              (std::array<std::uint8_t, 3>{0, 255, 0}));
}

// The JPEG shows the colours of the frame: red stays red.
TEST_F(C3dVeskCaptureTest, JpegShowsTheSameColours)
{
    ASSERT_TRUE(mHost->Resize(32, 32));
    ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 32, 16);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ASSERT_TRUE(mHost->CaptureFrame());
    ASSERT_TRUE(mHost->SaveCapture(mFolder.Path("shot.jpg").c_str(), 7));
    const std::vector<std::uint8_t> bytes = TestSupport::ReadWholeBytes(mFolder.Path("shot7.jpg"));
    ASSERT_FALSE(bytes.empty());
    std::unique_ptr<Vesk::IVideoSurface> decoded(
        Vesk::Util::DecodeJpgFile(Vesk::ConstData(bytes.data(), bytes.size()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->GetSizeX(), 32u);
    const UInt8* rgb = decoded->GetPixels().GetData();
    const UInt32 row = decoded->GetBytesPerRow();
    const UInt8* top = rgb + 4 * row + 4 * 3;
    const UInt8* bottom = rgb + 28 * row + 4 * 3;
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[1], 16);
    EXPECT_LT(top[2], 16);
    EXPECT_LT(bottom[0], 16);
    EXPECT_GT(bottom[2], 240);
}
} // namespace
