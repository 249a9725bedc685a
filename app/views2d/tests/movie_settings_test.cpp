// The movie's settings page on the scene's root, the root's archive form and the print-scale dialog.
#include "movie_fixture.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/views2d/movie_root_pg.h"
#include "app/views2d/print_scale_dlg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/mem_file.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <string>
#include <vector>

namespace
{
using namespace MovieTest;
using DialogTesting::Listener;

TEST(MovieRootPage, SliderPositionOfASpeedRatio)
{
    struct Case
    {
        const char* what;
        double t1;
        double t2;
        int position;
    };
    const Case cases[] = {
        {"ten times as fast: the fast end", 10.0, 1.0, -10},
        {"real time", 1.0, 1.0, -1},
        {"a quarter", 1.0, 4.0, 4},
        {"three times", 3.0, 1.0, -3},
        {"no denominator", 1.0, 0.0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CMvMovieRootPg::SliderPosFromRatio(c.t1, c.t2), c.position);
    }
}

TEST(MovieRootArchive, RoundTripsAndRefusesANewerVersion)
{
    KesWin32::TakeMessageBoxes(); // boxes an earlier test of this program left
    CKesData data;
    CMvMovieRoot root(&data, "Movie");
    EXPECT_TRUE(root.HasWorkMode(CMvMovieRoot::kWorkModeMovieRoot));
    root.SetOrigin(MvPoint{12.0, -3.0});
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        root.Serialize(ar);
    }
    file.SeekToBegin();
    DWORD version = 0;
    ASSERT_EQ(file.Read(&version, 4), 4u);
    EXPECT_EQ(version, 1u) << "four bytes of version first";
    file.SeekToBegin();
    CMvMovieRoot back;
    {
        CArchive ar(&file, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back.GetOrigin(), (MvPoint{12.0, -3.0}));
    EXPECT_TRUE(back.HasWorkMode(CMvMovieRoot::kWorkModeMovieRoot));

    CMemFile newer;
    const DWORD two = 2;
    newer.Write(&two, 4);
    newer.SeekToBegin();
    int cause = -1;
    try
    {
        CArchive ar(&newer, CArchive::load);
        CMvMovieRoot refused;
        refused.Serialize(ar);
    }
    catch (CArchiveException* e)
    {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::badSchema);
    const auto boxes = KesWin32::TakeMessageBoxes();
    EXPECT_EQ(boxes.size(), 1u) << "message 1940";
}

class MovieSettings : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
        KesCfg.mTimeScale1 = 1.0;
        KesCfg.mTimeScale2 = 1.0;
        KesCfg.mPriority = 1;
        KesCfg.mPhaseLimits = true;
        KesCfg.mStrobosDashed = false;
        KesCfg.mStopinNull = false;
        Data().RegisterBroadcastWnd(&mListener);
    }
    void TearDown() override
    {
        Data().UnregisterBroadcastWnd(&mListener);
        MovieProgram::TearDown();
    }
    // Runs the movie's settings sheet; `script` works the movie page and the sheet ends with OK.
    void RunSheet(std::function<void(CMvMovieRootPg&)> script)
    {
        int pages = 0;
        CAfxQuestions::Get().PushDialogScript(0,
                                              [&](CDialog& page)
                                              {
                                                  ++pages;
                                                  auto* movie = dynamic_cast<CMvMovieRootPg*>(&page);
                                                  ASSERT_NE(movie, nullptr) << "the root shows the movie page";
                                                  script(*movie);
                                                  static_cast<CPropertySheet*>(page.GetParent())->PressButton(PSBTN_OK);
                                              });
        mView->SendMessage(WM_COMMAND, ID_MV_EINSTELLUNGEN);
        mApp->PumpMessages();
        EXPECT_EQ(pages, 1);
    }
    int StrobeBroadcasts()
    {
        int count = 0;
        for (const Listener::Message& m : std::exchange(mListener.mMessages, {}))
        {
            count += m.message == UM_STROBOS_CHANGED && m.wParam == static_cast<WPARAM>(-1) ? 1 : 0;
        }
        return count;
    }
    Listener mListener;
};

TEST_F(MovieSettings, SpeedSliderSetsTheRatioWithoutTouchingTheStrobes)
{
    RunSheet(
        [&](CMvMovieRootPg& page)
        {
            EXPECT_EQ(page.GetSlider().GetPos(), -1);
            AfxUserScroll(page.GetDlgItem(IDC_MR_SLIDER), SB_THUMBPOSITION, -3);
            EXPECT_EQ(std::string(DialogTesting::Shown(&page, IDC_MR_T1)), "3");
            EXPECT_EQ(std::string(DialogTesting::Shown(&page, IDC_MR_T2)), "1");
        });
    EXPECT_DOUBLE_EQ(KesCfg.mTimeScale1, 3.0);
    EXPECT_DOUBLE_EQ(KesCfg.mTimeScale2, 1.0);
    EXPECT_DOUBLE_EQ(CMovieView::PlayClockFactor(), 0.003) << "movie seconds per real millisecond";
    EXPECT_EQ(StrobeBroadcasts(), 0);

    RunSheet(
        [&](CMvMovieRootPg& page)
        {
            EXPECT_EQ(page.GetSlider().GetPos(), -3);
            AfxUserScroll(page.GetDlgItem(IDC_MR_SLIDER), SB_THUMBPOSITION, 4);
        });
    EXPECT_DOUBLE_EQ(KesCfg.mTimeScale1, 1.0);
    EXPECT_DOUBLE_EQ(KesCfg.mTimeScale2, 4.0);
}

TEST_F(MovieSettings, ChangesOfTheStrobeImagesAreAnnouncedOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(CMvMovieRootPg&)> change;
        int broadcasts;
    };
    const Case cases[] = {
        {"stop at t = 0", [](CMvMovieRootPg& p) { AfxUserClick(p.GetDlgItem(IDC_MR_STOP_NULL)); }, 1},
        {"the priority", [](CMvMovieRootPg& p) { AfxUserSelect(p.GetDlgItem(IDC_MR_PRIORITAET), 0); }, 1},
        {"priority and dashed together",
         [](CMvMovieRootPg& p)
         {
             AfxUserSelect(p.GetDlgItem(IDC_MR_PRIORITAET), 2);
             AfxUserClick(p.GetDlgItem(IDC_MR_STRICHLIERT));
         },
         1},
        {"auto-repeat only", [](CMvMovieRootPg& p) { AfxUserClick(p.GetDlgItem(IDC_MR_AUTOREPEAT)); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RunSheet(c.change);
        EXPECT_EQ(StrobeBroadcasts(), c.broadcasts);
    }
    EXPECT_TRUE(KesCfg.mStopinNull);
    EXPECT_EQ(KesCfg.mPriority, 2);
    EXPECT_TRUE(KesCfg.mStrobosDashed);
    EXPECT_TRUE(KesCfg.mAutoRepeat);
}

TEST_F(MovieSettings, StrobeImagesAreTheDocumentsAndAnnouncedWhenChanged)
{
    Data().mStroboIntervall = 0.25;
    Data().mStroboBeginn = 1;
    Data().SetModifiedFlag(FALSE);
    RunSheet(
        [&](CMvMovieRootPg& page)
        {
            EXPECT_EQ(std::string(DialogTesting::Shown(&page, IDC_MR_STROBO_INTERVALL)), "0.25");
            EXPECT_EQ(page.IsDlgButtonChecked(static_cast<int>(IDC_MR_BEGINN_NULL)), 1u);
            AfxUserClick(page.GetDlgItem(IDC_MR_STROBOS));
            DialogTesting::Type(&page, IDC_MR_STROBO_INTERVALL, "0.5");
            AfxUserClick(page.GetDlgItem(IDC_MR_BEGINN_ENDE));
            AfxUserClick(page.GetDlgItem(IDC_MR_STROBO_BIS_NULL));
        });
    EXPECT_EQ(Data().mStrobos, 1);
    EXPECT_DOUBLE_EQ(Data().mStroboIntervall, 0.5);
    EXPECT_EQ(Data().mStroboBeginn, 2);
    EXPECT_EQ(Data().mStroboNurBisNull, 1);
    EXPECT_EQ(StrobeBroadcasts(), 1) << "four changes, one announcement";
    EXPECT_TRUE(Data().IsModified()) << "the strobe values are saved with the document";
    Data().SetModifiedFlag(FALSE);
    RunSheet([](CMvMovieRootPg&) {});
    EXPECT_EQ(StrobeBroadcasts(), 0) << "nothing changed";
    EXPECT_FALSE(Data().IsModified());
}

TEST_F(MovieSettings, PrintScaleShowsTheDenominatorAndAppliesATypedOne)
{
    mView->SetPrinterScale(0.004);
    CMvObject* grid = mView->GetGrid();
    grid->ClearWorkMode(CMvObject::WorkModeNoSelect | CMvObject::WorkModeNoRotate);
    mView->Select(grid);
    mView->RepositionRotationHandle();
    MvPoint gripBefore;
    ASSERT_TRUE(mView->GetRotationHandle(gripBefore));
    auto run = [&](std::function<void(CDialog&)> script)
    {
        CAfxQuestions::Get().PushDialogScript(IDD_PRINT_SCALE, std::move(script));
        mView->SendMessage(WM_COMMAND, ID_MV_MASSSTAB);
        mApp->PumpMessages();
    };
    run(
        [&](CDialog& d)
        {
            auto& dialog = static_cast<CPrintScaleDlg&>(d);
            EXPECT_EQ(std::string(DialogTesting::Shown(&d, IDC_PS_NENNER)), "250");
            int lower = 0;
            int upper = 0;
            dialog.GetSpin().GetRange32(lower, upper);
            EXPECT_EQ(lower, 1);
            EXPECT_EQ(upper, 999999) << "the whole range, not cut to 16 bits";
            DialogTesting::Type(&d, IDC_PS_NENNER, "0");
            EXPECT_EQ(std::string(DialogTesting::Shown(&d, IDC_PS_NENNER)), "100") << "replaced when left";
            DialogTesting::Type(&d, IDC_PS_NENNER, "500");
            AfxUserClick(d.GetDlgItem(IDOK));
        });
    EXPECT_DOUBLE_EQ(mView->GetPrinterScale(), 0.002);
    EXPECT_EQ(Data().mMassstabGesetzt, 1) << "the document knows the user set a scale";
    MvPoint grip;
    ASSERT_TRUE(mView->GetRotationHandle(grip)) << "the rotation handle stays with its object";
    EXPECT_NEAR(grip.x, gripBefore.x, 1e-9);
    EXPECT_NEAR(grip.y, gripBefore.y, 1e-9);
    run(
        [&](CDialog& d)
        {
            d.GetDlgItem(IDC_PS_NENNER)->SetWindowText("abc");
            AfxUserClick(d.GetDlgItem(IDOK));
        });
    EXPECT_DOUBLE_EQ(mView->GetPrinterScale(), 0.002) << "no number: OK ignores it";
}
} // namespace
