// The 3D view's picture commands and Save3DViewPicture on an open view of the program's scene: the picture goes
// into the file the user chose, or onto the clipboard, at the host's size; without a host nothing happens. The
// desktop script's picture of the view shows the scene too.
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_picture_export.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vesk_logic.h"
#include "engine/base/data.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/deskscript/desktop_script.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"
#include "testing/case_table.h"
#include "testing/desktop/clipboard_dib.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"
#include "testing/vesk/jpeg_file.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kFilter = "Bitmaps (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp||";
const char* const kTitle = "Screenshot vom 3D-Fenster speichern";

// The German texts of the picture dialog beside the 3D template's.
BOOL PictureStrings(UINT id, CString& text)
{
    switch (id)
    {
    case IDR_3D:
        text = "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten";
        return TRUE;
    case IDS_FILTER_3D_PICTURE:
        text = kFilter;
        return TRUE;
    case IDS_SAVE_3D_PICTURE:
        text = kTitle;
        return TRUE;
    default:
        return FALSE;
    }
}

using Vesk::Testing::ReadJpeg;

class C3dViewPictureTest : public ViewTest::ViewProgram
{
protected:
    void PrepareTest() override
    {
        AfxSetStringLoader(&PictureStrings);
        CAfxQuestions::Get().Clear();
        CAfxQuestions::Get().TakeRecords();
        KesCfg.mPfadBitmap = mFolder.Path().c_str();
        Open();
        // As the camera controls place it: eye height 2 m, looking along the y axis.
        static_cast<VeskLogic*>(mScene.Main.GetLogic())->SetCameraTransform(0, -20, 2, 0, 0, 90);
        Frames(3);
    }

    void TearDown() override
    {
        KesCfg.mPfadBitmap = CString();
        ViewProgram::TearDown();
    }

    void Command(UINT id)
    {
        mView->SendMessage(WM_COMMAND, id, 0);
        mApp->PumpMessages();
    }

    TestSupport::TemporaryFolder mFolder{"kes-view-picture"};
};

TEST_F(C3dViewPictureTest, TheSaveCommandWritesTheChosenFileWithIndexZero)
{
    struct Case
    {
        const char* what;
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        {"a JPEG name", "shot.jpg", "shot0.jpg"},
        {"a BMP name", "shot.bmp", "shot0.bmp"},
        {"a name without extension gets the dialog's default, JPEG", "plain", "plain0.jpg"},
        {"a folder of its own, as chosen", "sub/deep.jpg", "sub/deep0.jpg"},
    };
    mFolder.MakeFolder("sub");
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CAfxQuestions::Get().PushFileAnswer(mFolder.Path(c.chosen).c_str());
                                 Command(ID_SAVE_3D_PICTURE);
                                 EXPECT_TRUE(std::filesystem::exists(mFolder.Path(c.written)));
                                 EXPECT_EQ(mScene.Host->GetCaptureData(), nullptr) << "the capture is freed";
                             });
    // The dialog: a save dialog with its title and file types, opened in the configured picture folder.
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(asked.size(), std::size(cases));
    EXPECT_EQ(asked[0].kind, CAfxQuestions::FileDialog);
    EXPECT_EQ(asked[0].text, std::string("save ") + kTitle + " [" + kFilter + "] in " + mFolder.Path());

    // The JPEG has the view's size.
    const std::unique_ptr<Vesk::IVideoSurface> picture = ReadJpeg(mFolder.Path("shot0.jpg"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSizeX(), mScene.Host->GetWidth());
    EXPECT_EQ(picture->GetSizeY(), mScene.Host->GetHeight());
}

TEST_F(C3dViewPictureTest, APictureThatCannotBeWrittenIsReportedWithTheChosenPath)
{
    KesWin32::TakeMessageBoxes();
    mFolder.MakeFolder("taken0.jpg");
    struct Case
    {
        const char* what;
        const char* chosen;
    };
    const Case cases[] = {
        {"a folder that does not exist", "missing/shot.jpg"},
        {"a BMP in a folder that does not exist", "missing/shot.bmp"},
        {"a folder in place of the file", "taken.jpg"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const std::string path = mFolder.Path(c.chosen);
                                 CAfxQuestions::Get().PushFileAnswer(path.c_str());
                                 Command(ID_SAVE_3D_PICTURE);
                                 const std::vector<KesWin32::MessageBoxRecord> boxes = KesWin32::TakeMessageBoxes();
                                 ASSERT_EQ(boxes.size(), 1u);
                                 EXPECT_EQ(boxes[0].text, "Die Datei\n" + path + "\nkann nicht geschrieben werden.");
                                 EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONERROR));
                                 EXPECT_EQ(mScene.Host->GetCaptureData(), nullptr) << "the capture is freed";
                             });
    // A picture that was written is not reported.
    CAfxQuestions::Get().PushFileAnswer(mFolder.Path("fine.jpg").c_str());
    Command(ID_SAVE_3D_PICTURE);
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path("fine0.jpg")));
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
}

TEST_F(C3dViewPictureTest, CancellingTheDialogSavesNothing)
{
    Command(ID_SAVE_3D_PICTURE);
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
}

// The picture of a series shows the scene as the view shows it: the sky above, the ground below. It is kept as
// c3d_view_series12.jpg in the test's temporary folder.
TEST_F(C3dViewPictureTest, ASeriesPictureShowsTheSceneUnderItsIndex)
{
    Save3DViewPicture(mView, (testing::TempDir() + "c3d_view_series.jpg").c_str(), 12);
    const std::unique_ptr<Vesk::IVideoSurface> picture = ReadJpeg(testing::TempDir() + "c3d_view_series12.jpg");
    ASSERT_NE(picture, nullptr);
    const Vesk::UInt8* rows = picture->GetPixels().GetData();
    const Vesk::UInt32 pitch = picture->GetBytesPerRow();
    const Vesk::UInt8* sky = rows + 2 * pitch + picture->GetSizeX() / 2 * 3;
    const Vesk::UInt8* ground = rows + (picture->GetSizeY() - 3) * pitch + picture->GetSizeX() / 2 * 3;
    EXPECT_GT(sky[2], sky[0] + 40) << "the sky is blue";
    EXPECT_GT(ground[1], ground[2]) << "the ground is green";
    EXPECT_LT(ground[2], sky[2]) << "the ground is darker than the sky";
}

// The desktop script's picture of the 3D view is the engine's picture, as the view shows it; the view's own window,
// which nothing draws into, would give a white page. It is kept as c3d_view_script.png in the test's temporary
// folder.
using C3dViewScriptPictureTest = ViewTest::ViewProgram;

TEST_F(C3dViewScriptPictureTest, TheScriptsPictureShowsTheScene)
{
    // The fixture's own program steps aside for the scripted one.
    mApp->m_pMainWnd->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    mApp.reset();

    const std::string path = testing::TempDir() + "c3d_view_script.png";
    const KesDesktop::CDesktopScript::CommandNames names = {{"ID_3D_VIEW_ZX", ID_3D_VIEW_ZX}};
    KesDesktop::CDesktopScript script;
    script.SetCommandNames(&names);
    std::string error;
    // Looking level along the y axis from 2 metres: the horizon halves the picture.
    ASSERT_TRUE(script.Parse("command ID_3D_VIEW_ZX\npicture " + path + "\n", &error)) << error;
    ViewTest::CScriptedViewApp app;
    EXPECT_EQ(script.Run(app), 0);

    const TestSupport::PngPixels picture(path);
    ASSERT_TRUE(picture.IsValid());
    const COLORREF sky = picture.At(picture.Width() / 2, 2);
    const COLORREF ground = picture.At(picture.Width() / 2, picture.Height() - 3);
    EXPECT_GT(GetBValue(sky), GetRValue(sky) + 40) << "the sky is blue";
    EXPECT_GT(GetGValue(ground), GetBValue(ground)) << "the ground is green";
    EXPECT_LT(GetBValue(ground), GetBValue(sky)) << "the ground is darker than the sky";
}

TEST_F(C3dViewPictureTest, EachCopyPutsThePictureOfTheViewOnTheClipboard)
{
    Command(ID_COPY_BITMAP);
    const TestSupport::ClipboardDib first = TestSupport::ReadClipboardDib();
    ASSERT_NE(first.handle, nullptr);
    EXPECT_EQ(first.header.biWidth, static_cast<LONG>(mScene.Host->GetWidth()));
    EXPECT_EQ(first.header.biHeight, static_cast<LONG>(mScene.Host->GetHeight()));
    EXPECT_EQ(mScene.Host->GetCaptureData(), nullptr) << "the capture is freed after the first copy";
    Command(ID_COPY_BITMAP);
    const TestSupport::ClipboardDib second = TestSupport::ReadClipboardDib();
    EXPECT_NE(second.handle, first.handle) << "a bitmap of its own";
    EXPECT_EQ(second.rows.size(), first.rows.size());
    EXPECT_EQ(mScene.Host->GetCaptureData(), nullptr) << "the capture is freed after the second copy";
}

TEST_F(C3dViewPictureTest, WithoutAHostNothingIsExported)
{
    Command(ID_COPY_BITMAP);
    const HANDLE held = TestSupport::ReadClipboardDib().handle;
    CloseDocument();
    ASSERT_EQ(mScene.Host, nullptr);
    Save3DViewPicture(nullptr, mFolder.Path("none.jpg").c_str(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
    EXPECT_EQ(TestSupport::ReadClipboardDib().handle, held);
}
} // namespace
