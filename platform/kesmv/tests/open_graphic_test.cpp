#include "platform/kesmv/mv_bitmap_tool.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/questions.h"

#include "scene_fixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(OpenGraphicDlg, FileFieldsAsThePickerFillsThem)
{
    const struct
    {
        const char* path;
        int fileOffset;
        const char* name;
        const char* extension;
    } cases[] = {
        {"C:\\Bilder\\Plan.DXF", 10, "Plan.DXF", ".dxf"},
        {"/home/u/skizze.png", 8, "skizze.png", ".png"},
        {"plan", 0, "plan", ""},
        {"ordner.alt/plan", 11, "plan", ""}, // a dot in a folder name is no extension
        {"", 0, "", ""},
    };
    for (const auto& c : cases)
    {
        COpenGraphicDlg dlg(COpenGraphicDlg::TypePicture, nullptr, c.path, nullptr, nullptr, -1);
        EXPECT_EQ(dlg.m_nFileOffset, c.fileOffset) << c.path;
        EXPECT_STREQ(dlg.GetFileName(), c.name) << c.path;
        EXPECT_STREQ(dlg.GetExtension(), c.extension) << c.path;
    }
}

TEST(OpenGraphicDlg, AsksThePickerAndRemembersTheFolder)
{
    CAfxQuestions::Get().Clear();
    COpenGraphicDlg::InitialDir = "";
    COpenGraphicDlg dlg(COpenGraphicDlg::TypeOutline2D, nullptr, nullptr, nullptr, nullptr, 3);
    CAfxQuestions::Get().PushFileAnswer("/daten/dxf/Golf.dxf");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.GetPathName(), "/daten/dxf/Golf.dxf");
    EXPECT_STREQ(COpenGraphicDlg::InitialDir, "/daten/dxf");
    // Nothing queued: the picker is cancelled and the fields stay.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.GetPathName(), "/daten/dxf/Golf.dxf");
    COpenGraphicDlg::InitialDir = "";
    CAfxQuestions::Get().Clear();
}

class DropIntoView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneFixture::Build(mList);
        mView.SetMvList(&mList);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.5);
        mView.InitialUpdate();
    }

    CMvObject* Drop(const char* path, CPoint at)
    {
        COpenGraphicDlg dlg(COpenGraphicDlg::TypePicture, nullptr, path, &mView, nullptr, -1);
        auto* tool = dynamic_cast<CMvBitmapTool*>(CMvDrawTool::FindTool(20));
        return tool ? tool->OpenFile(dlg, &mView, at) : nullptr;
    }

    CMvList mList{1};
    CMvView mView;
};

TEST_F(DropIntoView, DrawingLandsUnderTheBackgroundAtTheDropPoint)
{
    EXPECT_EQ(CMvDrawTool::FindTool(8), nullptr);
    const int before = mList.GetCount();
    // Client (250, 100) is scene (100, 100).
    CMvObject* obj = Drop(SceneFixture::DrawingFile(), CPoint(250, 100));
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CMvDxf)));
    EXPECT_EQ(mList.GetCount(), before + 1);
    EXPECT_EQ(obj->GetParent(), mList.FindByObjId(110));
    EXPECT_TRUE(obj->IsBackground());
    EXPECT_STREQ(obj->GetName(), "drawing.dxf");
    EXPECT_EQ(obj->DirectWorldTransf(MvPoint{}), (MvPoint{100, 100}));
    EXPECT_EQ(mView.GetSingleSelection(), obj);
}

TEST_F(DropIntoView, PictureIsCentredOnTheDropPoint)
{
    // A 40 x 20 pixel PNG made here.
    const std::string file = ::testing::TempDir() + "kesmv_drop.png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 20);
    ASSERT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    auto* picture = dynamic_cast<CMvBitmap*>(Drop(file.c_str(), CPoint(200, 150)));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixelWidth(), 40);
    const MvRect r = picture->GetWorldMaxRect();
    EXPECT_DOUBLE_EQ(r.left, -20.0);
    EXPECT_DOUBLE_EQ(r.right, 20.0);
    EXPECT_DOUBLE_EQ(r.top, 10.0);
}

TEST_F(DropIntoView, UnreadableFilesAddNothing)
{
    const int before = mList.GetCount();
    EXPECT_EQ(Drop("data/no-such-picture.png", CPoint(10, 10)), nullptr);
    EXPECT_EQ(Drop("data/no-such-drawing.dxf", CPoint(10, 10)), nullptr);
    EXPECT_EQ(Drop("data/make_drawing.py", CPoint(10, 10)), nullptr); // not a picture
    EXPECT_EQ(mList.GetCount(), before);
    COpenGraphicDlg dlg(COpenGraphicDlg::TypePicture, nullptr, SceneFixture::DrawingFile(), nullptr, nullptr, -1);
    EXPECT_EQ(CMvBitmapTool().OpenFile(dlg, nullptr, CPoint()), nullptr);
}
} // namespace
