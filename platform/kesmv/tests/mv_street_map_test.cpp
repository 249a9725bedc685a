// Street maps pasted from the clipboard into a scene: a map of 40 x 20 pixels, its left half dark, its right half
// light.
#include "platform/basilo/clipboard_bitmap.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/document.h"
#include "platform/mfc/gdi_object.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace
{
class StreetMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mList.SetRoot(new CMvMovieRoot(&mData, "Movieablauf (Einstellungen)"));
        auto* grid = new CMvGrid(&mData, "Hintergrund");
        grid->SetObjId(110);
        grid->SetParent(mList.GetRoot());
        grid->SetOrigin(MvPoint{100, 0}); // the background's own coordinates are not the scene's
        mList.Add(grid);
        mView.SetMvList(&mList);
        mView.SetKesData(&mData);
        mView.SetClientSize(400, 300);
        mView.SetViewScale(0.1);
        mView.SetViewCentre(MvPoint{500, -200});
        PutMap();
    }
    static void PutMap()
    {
        std::vector<BYTE> bits(40 * 20 * 4);
        for (int y = 0; y < 20; ++y)
        {
            for (int x = 0; x < 40; ++x)
            {
                const BYTE grey = x < 20 ? 30 : 220;
                BYTE* p = &bits[static_cast<size_t>(y * 40 + x) * 4];
                p[0] = p[1] = p[2] = grey;
            }
        }
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(40, 20, 1, 32, bits.data()));
        ASSERT_TRUE(CopyBmpInClipboard(static_cast<HBITMAP>(bitmap.Detach())));
    }

    const TestSupport::TemporaryFolder mTemp{"kes-street-map"};
    const TestSupport::ScopedEnvironment mTmpDir{"TMPDIR", mTemp.Path()};
    CDocument mDoc;
    CKesData mData{&mDoc};
    CMvList mList{1};
    CMvView mView;
};

// The map lies in the middle of the view at its scale, in the background, alone selected, and is kept as a file of
// its own; a second map takes the next free name.
TEST_F(StreetMap, TheMapLiesInTheMiddleOfTheViewAtItsScale)
{
    CMvBitmap* map = mView.LoadStreetMapViaClipBoard(0.5);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetFileName(), CString(mTemp.Path("Strassenkarte1.png").c_str()))
        << "the document has no file yet: the temporary folder";
    EXPECT_EQ(map->GetPixelWidth(), 40);
    const MvRect rect = map->GetRect();
    EXPECT_DOUBLE_EQ(rect.Width(), 2000.0) << "40 pixels of half a metre";
    EXPECT_DOUBLE_EQ(rect.Height(), 1000.0);
    EXPECT_EQ(map->GetParent(), mView.GetBackgroundObj());
    EXPECT_TRUE(map->IsBackground());
    const MvPoint centre = map->GetWorldTransf().DirectTransf(MvPoint{0, 0});
    EXPECT_NEAR(centre.x, 500.0, 1e-9);
    EXPECT_NEAR(centre.y, -200.0, 1e-9);
    EXPECT_EQ(mView.GetSingleSelection(), map);
    // Drawn 200 pixels wide around the middle of the view: dark left of the middle, light right of it.
    const std::string png = mTemp.Path("view.png");
    ASSERT_TRUE(mView.SaveRenderTargetAsPng(png.c_str()));
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    const auto grey = [image](int x, int y)
    { return cairo_image_surface_get_data(image)[y * cairo_image_surface_get_stride(image) + 4 * x]; };
    EXPECT_EQ(grey(150, 150), 30);
    EXPECT_EQ(grey(250, 120), 220);
    EXPECT_EQ(grey(350, 150), 255) << "beyond the map";
    cairo_surface_destroy(image);
    std::filesystem::remove(png);

    const TestSupport::TemporaryFolder folder{"kes-street-map-doc"};
    mDoc.SetPathName(folder.Path("Fall.kes").c_str(), FALSE);
    CMvBitmap* second = mView.LoadStreetMapViaClipBoard(2.0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFileName(), CString(folder.Path("Strassenkarte1.png").c_str())) << "beside the document";
    EXPECT_DOUBLE_EQ(second->GetRect().Width(), 8000.0);
    CMvBitmap* third = mView.LoadStreetMapViaClipBoard(2.0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetFileName(), CString(folder.Path("Strassenkarte2.png").c_str())) << "the next free name";
}

TEST_F(StreetMap, NothingIsPlacedWithoutAPictureOrAScale)
{
    for (const double scale : {0.0, -1.0, std::numeric_limits<double>::infinity()})
    {
        EXPECT_EQ(mView.LoadStreetMapViaClipBoard(scale), nullptr) << scale;
    }
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(mView.LoadStreetMapViaClipBoard(0.5), nullptr) << "an empty clipboard";
    EXPECT_EQ(mList.GetCount(), 1) << "the background alone";
    EXPECT_TRUE(std::filesystem::is_empty(mTemp.Path())) << "no file written";
}
} // namespace
