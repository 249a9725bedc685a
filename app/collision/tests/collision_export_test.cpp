// The serial-picture dialog on the collision view: the run stepped and saved picture by picture (checked at known
// pixels against the bodies of a silent run of the same case), the span limited to where the run ends, and the
// collision run that the 3D view follows, through a 3D side that records what it is asked for.
#include "kolli_fixture.h"

#include "app/collision/collision_export.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/views2d/bmp_to_avi_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using namespace KolliTest;
using TestSupport::PngPixels;

constexpr double kExportScale = 0.4;

bool PictureExists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
    {
        std::fclose(f);
    }
    return f != nullptr;
}

// A view of the document that only stands for the 3D view.
class CStandIn3DView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

// The 3D side: answers its stand-in view and records, for each picture asked for, its name and the collision
// run's time then.
class Recording3DExport final : public I3DPictureExport
{
public:
    explicit Recording3DExport(CKolliView*& kolli) : mKolli(kolli) {}
    CView* ActiveView() override { return &mView; }
    bool SavePicture(CView* view, const char* pngPath) override
    {
        EXPECT_EQ(view, &mView);
        mNames.emplace_back(pngPath);
        mTimes.push_back(mKolli->m_tErreicht);
        return true;
    }
    CStandIn3DView mView;
    CKolliView*& mKolli;
    std::vector<std::string> mNames;
    std::vector<double> mTimes;
};

class KolliPictures : public KolliProgram
{
protected:
    void SetUp() override
    {
        KolliProgram::SetUp();
        SetCollisionExport(&mExport);
        KesCfg.mPfadAvi = "";
        KesCfg.mPfadDirAusgabe = "";
        Open(
            [](CKesData& data)
            {
                GiveSideImpact(data);
                data.mDokName = "Fall";
                data.m_dKolliStroboDeltaT = 0.04;
            });
        mView->SetClientSize(640, 400);
        mView->SetScaleLimits(1e-4, 1e3);
        mView->SetViewScale(kExportScale);
        mView->SetViewCentre(MvPoint{0.0, 0.0});
    }
    void TearDown() override
    {
        Set3DPictureExport(nullptr);
        SetCollisionExport(nullptr);
        KolliProgram::TearDown();
    }
    CBmpToAviDlg& OpenDialog(CView* view)
    {
        CBmpToAviDlg* dialog = CBmpToAviDlg::Open(&Data(), view, mFolder.Path().c_str());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static void Export(CBmpToAviDlg& dialog, const char* start, const char* end, const char* step, bool keep = true)
    {
        DialogTesting::Type(&dialog, IDC_BA_START_ZEIT, start);
        DialogTesting::Type(&dialog, IDC_BA_END_ZEIT, end);
        DialogTesting::Type(&dialog, IDC_BA_SCHRITT, step);
        if (DialogTesting::Checked(&dialog, IDC_BA_BILDER_BEHALTEN) != keep)
        {
            AfxUserClick(dialog.GetDlgItem(IDC_BA_BILDER_BEHALTEN));
        }
        AfxUserClick(dialog.GetDlgItem(IDC_BA_START));
    }
    std::string Picture(const char* suffix, int i) const
    {
        return std::string(CBmpToAviDlg::PictureName((mFolder.Path() + "/Fall" + suffix).c_str(), i));
    }
    int PictureCount(const char* suffix) const
    {
        int n = 0;
        while (PictureExists(Picture(suffix, n)))
        {
            ++n;
        }
        return n;
    }
    // The pixel of a scene point in the view's pictures.
    CPoint ToPixel(MvPoint p) const
    {
        const MvPoint corner = mView->ClientToDoc(CPoint(0, 0));
        return CPoint(static_cast<int>(std::lround((p.x - corner.x) * kExportScale)),
                      static_cast<int>(std::lround((corner.y - p.y) * kExportScale)));
    }
    // The rear-left corner of vehicle 0 (its outline's rearmost, leftmost point; the collision deforms the front)
    // placed by a body transform.
    MvPoint RearOfVehicle0(const CMvTransf& body) const
    {
        const CPath& outline = mView->GetFzg(0)->GetUmriss();
        MvPoint rear{1e9, -1e9};
        for (int n = 0; n < outline.GetNodeCount(); ++n)
        {
            const MvPoint p{outline.GetNode(n).x, outline.GetNode(n).y};
            if (p.x < rear.x - 1e-6 || (std::fabs(p.x - rear.x) <= 1e-6 && p.y > rear.y))
            {
                rear = p;
            }
        }
        return body.DirectTransf(rear);
    }

    CKolliExport mExport;
    TestSupport::TemporaryFolder mFolder;
};

TEST_F(KolliPictures, TheRunIsSavedPictureByPictureWhereItsBodiesAreThen)
{
    CBmpToAviDlg& dialog = OpenDialog(mView);
    EXPECT_EQ(dialog.mStartZeit, 0.0);
    EXPECT_EQ(dialog.mEndZeit, Data().m_dKolliEndZeit) << "no run has ended yet: up to the run's time limit";
    Export(dialog, "0", "0.2", "0.04");
    ASSERT_EQ(PictureCount("_K"), 5) << "t = 0, 0.04, ... 0.16: below the end time";
    EXPECT_NEAR(mView->m_tErreicht, 0.2, 1e-9) << "the run was stepped 0.04 s per picture";
    EXPECT_FALSE(mView->m_bRecording) << "the run the export started is off again";
    EXPECT_TRUE(PictureExists(mFolder.Path("Fall_K.avi")));
    EXPECT_EQ(std::string(dialog.mBasisName), mFolder.Path("Fall_K"));

    // The same case run silently, its bodies recorded every 0.04 s: each picture shows vehicle 0 where it stood.
    KolliStrobeLists bodies;
    mView->ResetSimulation();
    mView->RunSilent(0.2, true, &bodies, false);
    ASSERT_GE(bodies[0].size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE("picture " + std::to_string(i));
        const PngPixels png(Picture("_K", i));
        ASSERT_TRUE(png.IsValid());
        const CPoint rear = ToPixel(RearOfVehicle0(bodies[0][static_cast<size_t>(i)]));
        EXPECT_TRUE(png.ShowsNear(rear.x, rear.y, Data().GetColor(CKolliView::kFzgColorIdx)))
            << "at " << rear.x << ", " << rear.y;
    }
    const MvPoint start = RearOfVehicle0(bodies[0][0]);
    const MvPoint last = RearOfVehicle0(bodies[0][4]);
    EXPECT_GT(std::hypot(last.x - start.x, last.y - start.y), 50.0) << "the vehicle moved between them (cm)";
}

TEST_F(KolliPictures, TheSpanEndsWhereTheRunComesToRest)
{
    CBmpToAviDlg& dialog = OpenDialog(mView);
    Export(dialog, "0", "100", "0.5", false);
    const double rest = Data().m_dKolliLaufEnde;
    ASSERT_GT(rest, 0.5);
    ASSERT_LT(rest, 5.0);
    EXPECT_EQ(dialog.mEndZeit, rest) << "the end time is cut to the end of the run";
    EXPECT_NEAR(mView->m_tErreicht, rest, 1e-9) << "stepped up to the rest";
    EXPECT_TRUE(PictureExists(mFolder.Path("Fall_K.avi")));
    // Not kept: none is left, not even the picture of the step that found the run standing still.
    EXPECT_EQ(PictureCount("_K"), 0);
}

TEST_F(KolliPictures, The3DViewFollowingTheRunIsSavedAtEveryStepOfIt)
{
    Recording3DExport view3d(mView);
    Set3DPictureExport(&view3d);
    Data().m3DQuelle = 1;
    CBmpToAviDlg& dialog = OpenDialog(&view3d.mView);
    EXPECT_EQ(dialog.mEndZeit, Data().m_dKolliEndZeit) << "the 3D view follows the collision run";
    AfxUserClick(dialog.GetDlgItem(IDC_BA_VIDEO));
    Export(dialog, "0", "0.2", "0.04");
    // From the run's start up to the first picture past the end time less a microsecond.
    const std::vector<double> expected{0.0, 0.04, 0.08, 0.12, 0.16, 0.2};
    ASSERT_EQ(view3d.mTimes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_NEAR(view3d.mTimes[i], expected[i], 1e-9);
        EXPECT_EQ(view3d.mNames[i], Picture("_3D_K", static_cast<int>(i)));
    }

    // A run that has come to rest ends the pictures: the time reached stands still.
    view3d.mTimes.clear();
    Export(dialog, "0", "100", "0.5");
    ASSERT_FALSE(view3d.mTimes.empty());
    EXPECT_LT(view3d.mTimes.back(), 5.0);
    EXPECT_NEAR(view3d.mTimes.back(), Data().m_dKolliLaufEnde, 0.5);
}

} // namespace
