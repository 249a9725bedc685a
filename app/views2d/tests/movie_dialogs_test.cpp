// The small dialogs around the movie time in a movie program: the marked point, the big clock and the time jump,
// and the display mode.
#include "movie_fixture.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/fzg_move_dlg.h"
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "app/views2d/kurven_darst_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/sonder_punkt.h"
#include "app/views2d/uhr_gross.h"
#include "app/views2d/zeit_setzer.h"
#include "platform/basilo/decimal_text.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace MovieTest;
using DialogTesting::Listener;

CString ComboItem(CWnd& dialog, UINT id, int index)
{
    char text[256] = {};
    dialog.GetDlgItem(static_cast<int>(id))
        ->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return CString(text);
}

int ComboCount(CWnd& dialog, UINT id)
{
    return static_cast<int>(dialog.GetDlgItem(static_cast<int>(id))->SendMessage(CB_GETCOUNT));
}

CString Shown(CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(static_cast<int>(id), text);
    return text;
}

void Click(CWnd& dialog, UINT id)
{
    AfxUserClick(dialog.GetDlgItem(static_cast<int>(id)));
}

// Vehicle 1: its first phase in slot 3 (braking, 1 s), then slot 4 (reaction, 2 s), from data time 0, shifted by
// 0.5 s. Vehicle 2: one phase of 3 s in slot 12, no offset. The movie runs from 3.5 s down to 0.
void MarkedPointCase(CKesData& data)
{
    GiveStraightRun(data, 0, 36.0, 3.0, 0.5);
    CWegZeitDat& first = data.WZDat(0);
    first.Loeschen();
    first.SetPhase(2, 2, 36.0, 0.0, 1.0);
    first.SetPhase(3, 5, 36.0, 0.0, 2.0);
    GiveStraightRun(data, 1, 36.0, 3.0);
    CWegZeitDat& second = data.WZDat(1);
    second.Loeschen();
    second.SetPhase(11, 1, 36.0, 0.0, 3.0);
}

class MovieDialogs : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        // The language library's names of the phase kinds used here.
        AfxSetStringLoader(
            [](UINT id, CString& text) -> BOOL
            {
                switch (id)
                {
                case IDR_MOVIE_FRAME:
                    text = "Movie\nKesvol\nKestrova\n\n\nKestro.Gutachte\nKesvol Gutachten";
                    return TRUE;
                case IDS_PHASEN_ART + 1:
                    text = "Konstant";
                    return TRUE;
                case IDS_PHASEN_ART + 2:
                    text = "Bremsen";
                    return TRUE;
                case IDS_PHASEN_ART + 5:
                    text = "Reaktion";
                    return TRUE;
                default:
                    return FALSE;
                }
            });
        CUhrGross::ResetRemembered();
    }
    CSonderPunkt& OpenMarkedPoint()
    {
        CSonderPunkt* dialog = CSonderPunkt::Open(&Data());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Closes the movie frame as the user does, with its view and document.
    void CloseMovie()
    {
        mFrame->SendMessage(WM_CLOSE);
        mApp->PumpMessages();
        mFrame = nullptr;
        mView = nullptr;
        mDoc = nullptr;
    }
};

TEST_F(MovieDialogs, MarkedPointListsPhasesFromTheFirstFilledSlotAfterTheEndItem)
{
    Open(MarkedPointCase);
    Data().mSonderPunkt.mFahrzeug = 1;
    Data().mSonderPunkt.mModus = CSonderPunkt::kModusPhase;
    CSonderPunkt& dialog = OpenMarkedPoint();
    ASSERT_EQ(ComboCount(dialog, IDC_SP_FZG), 2);
    EXPECT_EQ(std::string(Shown(dialog, IDC_SP_FZG)), "1");
    ASSERT_EQ(ComboCount(dialog, IDC_SP_PHASE), 3);
    EXPECT_EQ(std::string(ComboItem(dialog, IDC_SP_PHASE, 0)), "3 Phas.Ende");
    EXPECT_EQ(std::string(ComboItem(dialog, IDC_SP_PHASE, 1)), "3 'Bremsen'");
    EXPECT_EQ(std::string(ComboItem(dialog, IDC_SP_PHASE, 2)), "4 'Reaktion'");
    EXPECT_EQ(std::string(Shown(dialog, IDC_SP_PHASE)), "4 'Reaktion'") << "phase 0: the last item stays selected";
    const std::string picture = testing::TempDir() + "sonder_punkt.png";
    EXPECT_TRUE(AfxRenderWindowToPng(&dialog, picture.c_str()));

    // The end item: phase 3 with the phase end, at the data's smallest time plus the offset (0.5 s).
    AfxUserSelect(dialog.GetDlgItem(static_cast<int>(IDC_SP_PHASE)), 0);
    Data().SetModifiedFlag(FALSE);
    Click(dialog, IDC_SP_OK);
    mApp->PumpMessages();
    const CKesData::SonderPunkt& point = Data().mSonderPunkt;
    EXPECT_EQ(point.mDefiniert, 1);
    EXPECT_EQ(point.mModus, CSonderPunkt::kModusPhase);
    EXPECT_EQ(point.mFahrzeug, 1);
    EXPECT_EQ(point.mPhase, 3);
    EXPECT_EQ(point.mDatenEnde, 1);
    EXPECT_TRUE(Data().IsModified()) << "the point is kept with the document";
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.5);
    EXPECT_EQ(CSonderPunkt::GetInstance(), nullptr) << "OK closes the one dialog";
}

TEST_F(MovieDialogs, MarkedPointReadsOneAndTwoDigitPhaseNumbersAndJumpsToThePhaseStart)
{
    Open(MarkedPointCase);
    struct Case
    {
        const char* what;
        int vehicle; // 1 to 16
        int item;    // in the phase combo
        int phase;   // read back
        double time; // where the movie jumps: the running sum up to the phase plus the offset
    };
    const Case cases[] = {
        {"slot 3: the second character is the blank", 1, 1, 3, 1.0 + 0.5},
        {"slot 4", 1, 2, 4, 3.0 + 0.5},
        {"slot 12: two digits", 2, 1, 12, 3.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSonderPunkt& dialog = OpenMarkedPoint();
        Click(dialog, IDC_SP_MODUS_PHASE);
        AfxUserSelect(dialog.GetDlgItem(static_cast<int>(IDC_SP_FZG)), c.vehicle - 1);
        mApp->PumpMessages();
        AfxUserSelect(dialog.GetDlgItem(static_cast<int>(IDC_SP_PHASE)), c.item);
        Click(dialog, IDC_SP_ANSEHEN);
        EXPECT_EQ(dialog.mPhase, c.phase);
        EXPECT_EQ(dialog.mDatenEnde, 0);
        EXPECT_NEAR(mView->GetTime(), c.time, 1e-9);
        EXPECT_EQ(Data().mSonderPunkt.mDefiniert, 0) << "Ansehen stores nothing";
        Click(dialog, IDC_SP_ABBRECHEN);
        mApp->PumpMessages();
    }
}

TEST_F(MovieDialogs, MarkedPointReplacesAVehicleWithoutPhasesByTheLastListed)
{
    Open(MarkedPointCase);
    Data().mSonderPunkt.mFahrzeug = 5;
    CSonderPunkt& dialog = OpenMarkedPoint();
    EXPECT_EQ(std::string(Shown(dialog, IDC_SP_FZG)), "2");
    EXPECT_EQ(dialog.mFahrzeug, 2);
}

TEST_F(MovieDialogs, MarkedPointWithoutPhasesOffersOnlyTheFixedTime)
{
    Open([](CKesData&) {});
    Data().mSonderPunkt.mModus = CSonderPunkt::kModusPhase;
    CSonderPunkt& dialog = OpenMarkedPoint();
    EXPECT_FALSE(dialog.GetDlgItem(static_cast<int>(IDC_SP_MODUS_PHASE))->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(static_cast<int>(IDC_SP_FZG))->IsWindowEnabled());
    EXPECT_TRUE(dialog.IsDlgButtonChecked(static_cast<int>(IDC_SP_MODUS_ZEIT)));
    EXPECT_EQ(dialog.mModus, CSonderPunkt::kModusPhase) << "the dialog's mode is kept";
}

TEST_F(MovieDialogs, MarkedPointFixedTimeIsHeldWithinTheShownVehicles)
{
    // The vehicle spans 2 s down to -1 s on the document's time axis.
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0, -1.0); });
    struct Case
    {
        const char* what;
        const char* typed;
        double sliderPos;
    };
    const Case cases[] = {
        {"above every vehicle: the start", "5", 0.0},
        {"below every vehicle: the smallest time", "-3", 3000.0},
        {"inside", "1,5", 500.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSonderPunkt& dialog = OpenMarkedPoint();
        Click(dialog, IDC_SP_MODUS_ZEIT);
        DialogTesting::Type(&dialog, IDC_SP_ZEIT, c.typed);
        Click(dialog, IDC_SP_OK);
        mApp->PumpMessages();
        EXPECT_EQ(mFrame->GetSliderPos(), c.sliderPos);
        EXPECT_EQ(Data().mSonderPunkt.mModus, CSonderPunkt::kModusZeit);
        EXPECT_EQ(Data().mSonderPunkt.mDefiniert, 1);
        // The play bar's defined-point button goes to the same moment of the offset data.
        mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 2000, 1);
        mFrame->DefinierterPunkt(0);
        EXPECT_EQ(mFrame->GetSliderPos(), c.sliderPos) << "the defined-point button";
    }
    EXPECT_DOUBLE_EQ(Data().mSonderPunkt.mZeit, 1.5);
}

TEST_F(MovieDialogs, MarkedPointOpensFromTheRightButtonOfTheDefinedPoint)
{
    Open(MarkedPointCase);
    CWnd* button = mFrame->GetPlayBar().GetDlgItem(IDC_PLAY_DEFINIERT);
    ASSERT_NE(button, nullptr);
    MSG msg{};
    msg.hwnd = button->GetSafeHwnd();
    msg.message = WM_RBUTTONDOWN;
    mFrame->PreTranslateMessage(&msg);
    ASSERT_NE(CSonderPunkt::GetInstance(), nullptr);
    CSonderPunkt* first = CSonderPunkt::GetInstance();
    mFrame->PreTranslateMessage(&msg);
    EXPECT_EQ(CSonderPunkt::GetInstance(), first) << "one dialog at a time";
}

// Opened again for another document, the one dialog takes that document's point and stores into it.
TEST_F(MovieDialogs, MarkedPointOpenedAgainTakesTheOtherDocumentsPoint)
{
    Open(MarkedPointCase);
    Data().mSonderPunkt.mZeit = 1.0;
    CSonderPunkt& dialog = OpenMarkedPoint();
    CKesData other;
    MarkedPointCase(other);
    other.mSonderPunkt.mZeit = 2.5;
    ASSERT_EQ(CSonderPunkt::Open(&other), &dialog) << "one dialog at a time";
    EXPECT_DOUBLE_EQ(dialog.mZeit, 2.5);
    Click(dialog, IDC_SP_OK);
    mApp->PumpMessages();
    EXPECT_EQ(other.mSonderPunkt.mDefiniert, 1);
    EXPECT_EQ(Data().mSonderPunkt.mDefiniert, 0) << "the first document keeps its point";
    CSonderPunkt::CloseFor(&other);
}

// The marked-point dialog is opened on the main window for a document's data; it goes when the document's movie
// frame goes, before the data does, so that neither OK nor "Ansehen" can reach the freed data.
TEST_F(MovieDialogs, MarkedPointClosesWithItsDocumentsMovieFrame)
{
    Open(MarkedPointCase);
    ASSERT_NE(CSonderPunkt::Open(&Data()), nullptr);
    CloseMovie();
    EXPECT_EQ(CSonderPunkt::GetInstance(), nullptr);
}

TEST_F(MovieDialogs, ClockRepeatsTheFrameTimeAndReopensAtItsRememberedWidth)
{
    Open(MarkedPointCase);
    mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 1250, 1);
    CUhrGross* clock = CUhrGross::Open(mApp->m_pMainWnd);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(std::string(Shown(*clock, IDC_UHR_ZEIT)), std::string(mFrame->GetTimeText()));
    mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 2000, 1);
    EXPECT_EQ(std::string(Shown(*clock, IDC_UHR_ZEIT)), "  1.500 s ") << "the frame feeds the open clock";

    clock->SetWindowPos(nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
    clock->DestroyWindow();
    mApp->PumpMessages();
    EXPECT_EQ(CUhrGross::GetInstance(), nullptr);
    EXPECT_EQ(CUhrGross::SetTimeText("x"), 0) << "nothing to show it";

    clock = CUhrGross::Open(mApp->m_pMainWnd);
    ASSERT_NE(clock, nullptr);
    CRect rect;
    clock->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 300) << "the width rule wins over the height rule";
    EXPECT_EQ(rect.Height(), 150);
    CRect time;
    clock->GetDlgItem(static_cast<int>(IDC_UHR_ZEIT))->GetWindowRect(&time);
    EXPECT_EQ(time.Width(), 295);
    EXPECT_EQ(time.Height(), 132);
    LOGFONT font{};
    clock->GetTimeFont().GetLogFont(&font);
    EXPECT_EQ(font.lfHeight, 90);
    EXPECT_EQ(std::string(Shown(*clock, IDC_UHR_ZEIT)), "  1.500 s ");
    const std::string picture = testing::TempDir() + "uhr_gross.png";
    EXPECT_TRUE(AfxRenderWindowToPng(clock, picture.c_str()));
}

TEST_F(MovieDialogs, TimeJumpReadsTheFieldTextAndFollowsTypedTimesWithinTheData)
{
    Open(MarkedPointCase);
    const double before = mView->GetTime();
    CZeitSetzer* dialog = CZeitSetzer::Open(&Data(), "  1.250 s ", mView, mFrame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->GetValue(), 1.25);
    double shown = 0.0;
    EXPECT_TRUE(ReadDecimalText(Shown(*dialog, IDC_ZS_ZEIT), shown));
    EXPECT_DOUBLE_EQ(shown, 1.25);
    EXPECT_DOUBLE_EQ(mView->GetTime(), before) << "opening moves nothing";

    struct Case
    {
        const char* what;
        const char* typed;
        double value;
    };
    // The data span 0 (vehicle 2's start) to 3.5 s (vehicle 1's offset data) on their own axes: 0 to 3.
    const Case cases[] = {
        {"a time inside moves the movie", "1", 1.0},
        {"above every vehicle's largest time: that time", "50", 3.0},
        {"below every vehicle's smallest time: that time", "-7", 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AfxUserType(dialog->GetDlgItem(static_cast<int>(IDC_ZS_ZEIT)), c.typed);
        mApp->PumpMessages();
        EXPECT_DOUBLE_EQ(dialog->GetValue(), c.value);
        EXPECT_DOUBLE_EQ(mView->GetTime(), c.value);
        EXPECT_EQ(mFrame->GetSliderPos(), mFrame->TimeToSliderPos(c.value));
    }
    // The same value again leaves a time moved elsewhere alone.
    mView->SetMovieTime(2.5, 0);
    AfxUserType(dialog->GetDlgItem(static_cast<int>(IDC_ZS_ZEIT)), "0");
    mApp->PumpMessages();
    EXPECT_DOUBLE_EQ(mView->GetTime(), 2.5);
}

TEST_F(MovieDialogs, TimeJumpOpensFromTheTimeFieldAndGoesWithItsFrame)
{
    Open(MarkedPointCase);
    mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 500, 1);
    MSG msg{};
    msg.hwnd = mFrame->GetPlayBar().GetDlgItem(IDC_PLAY_ZEIT)->GetSafeHwnd();
    msg.message = WM_LBUTTONDOWN;
    mFrame->PreTranslateMessage(&msg);
    CZeitSetzer* dialog = CZeitSetzer::GetInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->GetValue(), 3.0);
    CloseMovie();
    EXPECT_EQ(CZeitSetzer::GetInstance(), nullptr);
}

// The view-angle evaluation works on its movie view and the view's document data: it goes with the view, so that
// nothing is left to reach them once they are gone.
TEST_F(MovieDialogs, TheViewAngleEvaluationClosesWithItsMovieView)
{
    Open(MarkedPointCase);
    mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
    ASSERT_TRUE(CKoordSichtWiDlg::IsOpen());
    CloseMovie();
    EXPECT_FALSE(CKoordSichtWiDlg::IsOpen()) << "gone with the view";
    EXPECT_EQ(CKoordSichtWiDlg::GetInstance(), nullptr);
}

// The one time-jump dialog, opened from a second document's time field while it is open for the first, drives the
// second document's movie.
TEST_F(MovieDialogs, TimeJumpOpenedFromAnotherMovieDrivesThatMovie)
{
    Open(MarkedPointCase);
    CMovieDoc* firstDoc = mDoc;
    CMovieView* firstView = mView;
    CZeitSetzer* dialog = CZeitSetzer::Open(&Data(), "  1.000 s ", mView, mFrame);
    ASSERT_NE(dialog, nullptr);
    Open(MarkedPointCase);
    ASSERT_NE(mView, firstView);
    const double firstTime = firstView->GetTime();
    ASSERT_EQ(CZeitSetzer::Open(&Data(), "  1.000 s ", mView, mFrame), dialog) << "one dialog at a time";
    AfxUserType(dialog->GetDlgItem(static_cast<int>(IDC_ZS_ZEIT)), "2");
    mApp->PumpMessages();
    EXPECT_DOUBLE_EQ(mView->GetTime(), 2.0);
    EXPECT_EQ(mFrame->GetSliderPos(), mFrame->TimeToSliderPos(2.0));
    EXPECT_DOUBLE_EQ(firstView->GetTime(), firstTime) << "the first movie stays";
    firstDoc->SetModifiedFlag(FALSE);
}

// The display mode on two vehicles: vehicle 1 drawn left with data, vehicle 3 without data drawn right.
class DisplayMode : public testing::Test
{
protected:
    void SetUp() override
    {
        mData.RegisterBroadcastWnd(&mListener);
        mData.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 2.0);
        mData.UPa(0).mLinksRechts = 0;
        mData.UPa(2).mLinksRechts = 1;
    }
    void TearDown() override { TestSupport::ResetQuestions(); }
    void Run(std::function<void(CDialog&)> script)
    {
        CKurvenDarstDlg dialog(&mData);
        CAfxQuestions::Get().PushDialogScript(IDD_KURVEN_DARST, std::move(script));
        dialog.DoModal();
    }
    std::vector<Listener::Message> Taken()
    {
        ProcessEvents();
        return std::exchange(mListener.mMessages, {});
    }

    CKesData mData;
    Listener mListener;
};

TEST_F(DisplayMode, VehiclesWithoutDataAreDisabledButShowTheirSide)
{
    Run(
        [&](CDialog& d)
        {
            EXPECT_TRUE(d.GetDlgItem(static_cast<int>(CKurvenDarstDlg::FzgId(0)))->IsWindowEnabled());
            EXPECT_TRUE(d.IsDlgButtonChecked(static_cast<int>(CKurvenDarstDlg::FzgId(0))));
            EXPECT_TRUE(d.IsDlgButtonChecked(static_cast<int>(CKurvenDarstDlg::LinksId(0))));
            EXPECT_FALSE(d.GetDlgItem(static_cast<int>(CKurvenDarstDlg::FzgId(2)))->IsWindowEnabled());
            EXPECT_TRUE(d.IsDlgButtonChecked(static_cast<int>(CKurvenDarstDlg::RechtsId(2))));
            EXPECT_FALSE(d.IsDlgButtonChecked(static_cast<int>(CKurvenDarstDlg::LinksId(2))));
            const std::string picture = testing::TempDir() + "darstellmodus.png";
            EXPECT_TRUE(AfxRenderWindowToPng(&d, picture.c_str()));
        });
}

TEST_F(DisplayMode, SwitchingAndSidesActAtOnceAndAnnounceTheChange)
{
    const UINT upa = UM_UPA_CHANGED;
    const UINT wz = UM_WZDAT_CHANGED;
    Run(
        [&](CDialog& d)
        {
            Click(d, CKurvenDarstDlg::FzgId(0));
            EXPECT_EQ(mData.UPa(0).mEin, 0);
            EXPECT_EQ(mData.UPa(0).mSichtbar, 0);
            EXPECT_EQ(mData.UPa(0).mFahrauftrag, 1);
            EXPECT_EQ(Taken(), (std::vector<Listener::Message>{{upa, 0, 0}}));

            Click(d, CKurvenDarstDlg::LinksId(0));
            EXPECT_TRUE(Taken().empty()) << "the side it already has changes nothing";
            Click(d, CKurvenDarstDlg::RechtsId(0));
            EXPECT_EQ(mData.UPa(0).mLinksRechts, 1);
            EXPECT_TRUE(Taken().empty()) << "a vehicle that is off only stores its side";

            Click(d, CKurvenDarstDlg::FzgId(0));
            Taken();
            mData.UPa(0).mFahrauftrag = 0;
            Click(d, CKurvenDarstDlg::LinksId(0));
            EXPECT_EQ(mData.UPa(0).mLinksRechts, 0);
            EXPECT_EQ(mData.UPa(0).mFahrauftragAngewendet, 0);
            EXPECT_EQ(mData.UPa(0).mFahrauftrag, 1);
            EXPECT_EQ(Taken(), (std::vector<Listener::Message>{{upa, 0, 0}, {wz, 0, 0}}));
            EXPECT_TRUE(d.IsDlgButtonChecked(static_cast<int>(CKurvenDarstDlg::RechtsId(2))))
                << "the other vehicles keep their sides";
        });
}

TEST_F(DisplayMode, ChangesMarkTheDocumentAndNoChangeLeavesIt)
{
    struct Case
    {
        const char* what;
        std::vector<UINT> clicks;
        bool modified;
    };
    const Case cases[] = {
        {"nothing clicked", {}, false},
        {"the side the vehicle already has", {CKurvenDarstDlg::LinksId(0)}, false},
        {"a vehicle switched off", {CKurvenDarstDlg::FzgId(0)}, true},
        {"the other side of a vehicle that is on", {CKurvenDarstDlg::RechtsId(0)}, true},
        {"the other side of a vehicle without data", {CKurvenDarstDlg::LinksId(2)}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mData.UPa(0) = CUBEParameter{};
        mData.UPa(2) = CUBEParameter{};
        mData.UPa(2).mLinksRechts = 1;
        mData.SetModifiedFlag(FALSE);
        Run(
            [&](CDialog& d)
            {
                for (UINT id : c.clicks)
                {
                    Click(d, id);
                }
                Click(d, IDOK);
            });
        EXPECT_EQ(mData.IsModified() != FALSE, c.modified);
    }
}
} // namespace

namespace
{
using namespace MovieTest;

BOOL Key(CDialog& dialog, UINT message, WPARAM key)
{
    MSG msg{};
    msg.hwnd = dialog.GetSafeHwnd();
    msg.message = message;
    msg.wParam = key;
    return dialog.PreTranslateMessage(&msg);
}

constexpr WPARAM kPlus = 0xBB;

// A straight path line of 100 m along x for vehicle n, with the vehicle placed on it at the view's time.
CFahrlinie* GiveLine(CMovieView& view, int n)
{
    CFahrlinie* line = view.GetFahrlinie(n);
    CPath path;
    path.MoveTo(-5000, 0);
    path.LineTo(5000, 0);
    line->SetPath(path);
    line->OnTimeChanged(&view);
    return line;
}

TEST_F(MovieDialogs, MoveVehicleStepsAlongItsPathLineAndCancelPutsItBack)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    CFahrlinie* line = GiveLine(*mView, 0);
    const double start = CFzgMoveDlg::GetWegRelative(*line);
    const double placed = line->GetWegRelative();
    const int m = static_cast<int>(line->GetMaxWeg());
    ASSERT_GT(line->GetMaxWeg(), 300.0);
    mView->Select(mView->GetFzg(0), 0);
    CCmdUIState state;
    state.m_nID = ID_FZG_VERSCHIEBEN;
    state.DoUpdate(mView, FALSE);
    EXPECT_TRUE(state.m_bEnabled) << "a selected vehicle stands for its path line";
    int runs = 0;
    CAfxQuestions::Get().PushDialogScript(
        IDD_FZG_MOVE,
        [&](CDialog& d)
        {
            ++runs;
            auto& dialog = static_cast<CFzgMoveDlg&>(d);
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(std::string(caption), "Fahrzeug 1 auf der Fahrlinie verschieben");
            EXPECT_EQ(dialog.GetSlider().GetRangeMin(), -m);
            EXPECT_EQ(dialog.GetSlider().GetRangeMax(), m);
            const int p0 = dialog.GetSlider().GetPos();
            EXPECT_EQ(p0, static_cast<int>(start));

            struct Step
            {
                const char* what;
                WPARAM key;
                bool ctrl;
                int expected; // slider position after the key
            };
            const Step steps[] = {
                {"plus: one forward", kPlus, false, p0 + 1},
                {"keypad plus with Ctrl: a hundred", VK_ADD, true, p0 + 101},
                {"keypad minus: one back", VK_SUBTRACT, false, p0 + 100},
            };
            for (const Step& s : steps)
            {
                SCOPED_TRACE(s.what);
                KesWin32::SetKeyDown(VK_CONTROL, s.ctrl);
                EXPECT_TRUE(Key(d, WM_KEYDOWN, s.key));
                EXPECT_EQ(dialog.GetSlider().GetPos(), s.expected);
                EXPECT_DOUBLE_EQ(CFzgMoveDlg::GetWegRelative(*line), s.expected);
                EXPECT_DOUBLE_EQ(line->GetWegRelative(), std::clamp(placed + s.expected, 0.0, line->GetMaxWeg()))
                    << "the vehicle follows at once";
            }
            KesWin32::SetKeyDown(VK_CONTROL, true);
            for (int i = 0; i < 2 * m / 100 + 2; ++i)
            {
                Key(d, WM_KEYDOWN, kPlus);
            }
            KesWin32::SetKeyDown(VK_CONTROL, false);
            EXPECT_EQ(dialog.GetSlider().GetPos(), m) << "steps stop at the end of the range";
            EXPECT_TRUE(Key(d, WM_KEYUP, 'A')) << "every key-up is swallowed";
            EXPECT_FALSE(Key(d, WM_KEYDOWN, 'A'));
            Click(d, IDC_FM_LINKS);
            EXPECT_EQ(dialog.GetSlider().GetPos(), m - 1);
            Click(d, IDCANCEL);
        });
    Data().SetModifiedFlag(FALSE);
    mView->SendMessage(WM_COMMAND, ID_FZG_VERSCHIEBEN);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(CFzgMoveDlg::GetWegRelative(*line), start) << "cancel puts the vehicle back";
    EXPECT_FALSE(Data().IsModified());
    EXPECT_DOUBLE_EQ(line->GetWegRelative(), placed);
}

TEST_F(MovieDialogs, MoveVehicleOkKeepsThePlaceAndTellsTheViews)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    CFahrlinie* line = GiveLine(*mView, 0);
    Listener listener;
    Data().RegisterBroadcastWnd(&listener);
    const double placed = line->GetWegRelative();
    Data().SetModifiedFlag(FALSE);
    {
        CFzgMoveDlg dialog(line, mView);
        CAfxQuestions::Get().PushDialogScript(IDD_FZG_MOVE,
                                              [&](CDialog& d)
                                              {
                                                  Key(d, WM_KEYDOWN, VK_SUBTRACT);
                                                  Click(d, IDOK);
                                              });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    mApp->PumpMessages();
    EXPECT_DOUBLE_EQ(Data().UPa(0).mWegOffset, 0.01) << "one centimetre back, kept in the document";
    EXPECT_TRUE(Data().IsModified()) << "the document asks to be saved";
    EXPECT_DOUBLE_EQ(line->GetWegRelative(), std::max(0.0, placed - 1.0));
    std::vector<UINT> told;
    for (const Listener::Message& m : listener.mMessages)
    {
        if (m.wParam == 0)
        {
            told.push_back(m.message);
        }
    }
    EXPECT_EQ(told,
              (std::vector<UINT>{UM_STROBOS_CHANGED, UM_BREMSSPUREN_CHANGED, UM_LIB_581, UM_LIB_582, UM_LIB_583}));
    Data().UnregisterBroadcastWnd(&listener);
}
} // namespace

namespace
{
using namespace MovieTest;

// Vehicle 1 stands still on a straight line and looks along its fixed angle 0; vehicle 2 drives at 10 degrees per
// second on a circle of 20 m around vehicle 1's eye point, counterclockwise as the movie plays.
class ViewAngles : public MovieDialogs
{
protected:
    static constexpr double kRadiusCm = 2000.0;
    static constexpr double kDegPerS = 10.0;
    void SetUp() override
    {
        MovieDialogs::SetUp();
        Open(
            [](CKesData& data)
            {
                GiveStraightRun(data, 0, 0.0, 5.0);
                GiveStraightRun(data, 1, kRadiusCm / 100.0 * kDegPerS * std::numbers::pi / 180.0 * 3.6, 5.0);
                data.mSichtWinkel = CSichtWiDat{};
                data.mSichtWinkel.mModus = CSichtWiDat::FixerWinkel;
                data.mSichtWinkel.mBeobachter = 0;
                data.mSichtWinkel.mPeripher = 1;
            });
        LayPath(0, {-1000, 0}, {0, 0});
        mView->GetFahrlinie(0)->OnTimeChanged(mView);
        CSichtWiDat::InGrad = 1;
    }
    void TearDown() override
    {
        if (CKoordSichtWiDlg::IsOpen())
        {
            CKoordSichtWiDlg::GetInstance()->DestroyWindow();
        }
        MovieDialogs::TearDown();
    }
    // The circle around the eye point, once the links exist.
    void DriveAroundTheEyePoint()
    {
        auto* link = DYNAMIC_DOWNCAST(CMvSichtLin, Data().mListen[0]->FindByObjId(IDC_MV_SICHTWINKEL_WINKEL));
        ASSERT_NE(link, nullptr);
        MvPoint end;
        ASSERT_TRUE(link->GetWorldLinkPoints(mEye, end));
        CPath arc;
        const int steps = 720;
        for (int i = 0; i <= steps; ++i)
        {
            const double a = std::numbers::pi * i / steps;
            const double x = mEye.x + kRadiusCm * std::cos(a);
            const double y = mEye.y + kRadiusCm * std::sin(a);
            i == 0 ? arc.MoveTo(x, y) : arc.LineTo(x, y);
        }
        mView->GetFahrlinie(1)->SetPath(arc);
    }
    void GoTo(double t)
    {
        mView->SetMovieTime(t, 0);
        Data().m_dAktZeit = t;
        CKoordSichtWiDlg::GetInstance()->SendMessage(UM_TIME_CHANGED);
    }
    // The direction from the eye point to where the sight line ends on vehicle 2, degrees.
    double PeripheralDirection()
    {
        auto* sight = DYNAMIC_DOWNCAST(CMvSichtLin, Data().mListen[0]->FindByObjId(CMovieView::SichtLinObjId(0, 1)));
        MvPoint start, end;
        EXPECT_TRUE(sight && sight->GetWorldLinkPoints(start, end));
        return std::atan2(end.y - mEye.y, end.x - mEye.x) * 180.0 / std::numbers::pi;
    }
    MvPoint mEye;
};

TEST_F(ViewAngles, RotatingSightLinkGivesItsAngularSpeed)
{
    mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
    ASSERT_TRUE(CKoordSichtWiDlg::IsOpen());
    EXPECT_EQ(Data().mSichtWinkel.mAktiv, 1);
    DriveAroundTheEyePoint();
    GoTo(2.5);
    CKoordSichtWiDlg& dialog = *CKoordSichtWiDlg::GetInstance();
    const CKoordSichtWiDlg::Work& work = dialog.GetWork();
    EXPECT_NEAR(work.kurs, 0.0, 1e-9);
    EXPECT_NEAR(work.winkelFoveal, 0.0, 1e-9) << "the fixed angle turns with the vehicle";
    EXPECT_NEAR(work.geschwFoveal, 0.0, 1e-9);
    // The vehicle drives along the circle with its nose ahead, so the point the sight line ends at turns with it.
    EXPECT_NEAR(work.winkelPeripher, PeripheralDirection(), 1e-3);
    const double at25 = work.winkelPeripher;
    GoTo(2.0);
    EXPECT_NEAR(work.winkelPeripher, PeripheralDirection(), 1e-3);
    EXPECT_NEAR(work.winkelPeripher - at25, 0.5 * kDegPerS, 1e-3) << "half a second on: five degrees further";
    GoTo(2.5);
    EXPECT_NEAR(work.geschwPeripher, kDegPerS, 0.01);
    EXPECT_NEAR(work.diffGeschw, kDegPerS, 0.01);
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_GESCHW2)), "10.000 ");
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_GESCHW1)), " 0.000 ");
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_LABEL1)), "1 -> a");
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_LABEL2)), "1 -> 2");
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_MARKE)), "!!!!!!") << "0.17 rad/s is well perceivable";
    EXPECT_DOUBLE_EQ(mView->GetTime(), 2.5) << "the evaluation leaves the movie where it was";
    const std::string picture = testing::TempDir() + "sichtwinkel.png";
    EXPECT_TRUE(AfxRenderWindowToPng(&dialog, picture.c_str()));

    CSichtWiDat::InGrad = 0;
    dialog.SendMessage(UM_UPDATE_DIALOG);
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_GESCHW2)), "0.1745 ") << "radians with four decimals";

    // Choosing the command again closes the dialog and hides the links.
    mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
    EXPECT_FALSE(CKoordSichtWiDlg::IsOpen());
    EXPECT_EQ(Data().mSichtWinkel.mAktiv, 0);
    CMvObject* link = Data().mListen[0]->FindByObjId(IDC_MV_SICHTWINKEL_WINKEL);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsVisible()) << "the observer's fixed-angle link";
}

TEST_F(ViewAngles, OutsideTheObserversDataEveryValueIsDashed)
{
    mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
    DriveAroundTheEyePoint();
    Data().UPa(0).mZeitOffset = 1.0; // the observer's data now begin at 1 s
    GoTo(0.5);
    CKoordSichtWiDlg& dialog = *CKoordSichtWiDlg::GetInstance();
    for (UINT id :
         {IDC_KS_WINKEL1, IDC_KS_GESCHW1, IDC_KS_WINKEL2, IDC_KS_GESCHW2, IDC_KS_DIFF_WINKEL, IDC_KS_DIFF_GESCHW})
    {
        EXPECT_EQ(std::string(Shown(dialog, id)), "------ ") << id;
    }
    EXPECT_EQ(std::string(Shown(dialog, IDC_KS_MARKE)), "------");
}

TEST_F(ViewAngles, WorkingRecordLivesInTheDocumentAndRowsTakeTheirColours)
{
    Data().SetColor(KES_COLOR_FZG_FIRST + 1, RGB(0, 0, 200));
    KesCfg.mSichtWiTextFarbe = RGB(10, 20, 30);
    KesCfg.mSichtWiHintergrundFarbe = RGB(250, 250, 240);
    mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
    DriveAroundTheEyePoint();
    GoTo(2.5);
    CKoordSichtWiDlg& dialog = *CKoordSichtWiDlg::GetInstance();
    EXPECT_EQ(&dialog.GetWork(), &Data().mSichtWiArbeit);
    EXPECT_NEAR(Data().mSichtWiArbeit.geschwPeripher, kDegPerS, 0.01);

    const struct
    {
        const char* what;
        UINT id;
        COLORREF text;
    } rows[] = {
        {"peripheral row in vehicle 2's colour", IDC_KS_WINKEL2, RGB(0, 0, 200)},
        {"its label too", IDC_KS_LABEL2, RGB(0, 0, 200)},
        {"fixed angle row: the colour before vehicle 1's", IDC_KS_GESCHW1, Data().GetColor(KES_COLOR_FZG_FIRST - 1)},
        {"a column head in the text colour", IDC_KS_KOPF_A, RGB(10, 20, 30)},
        {"a well perceivable change", IDC_KS_MARKE, KesCfg.mSichtWiMarkerFarbe[2]},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        COLORREF text = 0, background = 0;
        ASSERT_TRUE(dialog.CtlColors(row.id, text, background));
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(background, RGB(250, 250, 240));
    }
    COLORREF text = 0, background = 0;
    EXPECT_FALSE(dialog.CtlColors(IDC_KS_TITEL, text, background)) << "the title keeps the dialog's colours";

    // The perceptibility levels at their bounds (P x U and P x O in rad/s).
    const double perDeg = 180.0 / std::numbers::pi * KesCfg.mPraxisfaktor;
    EXPECT_EQ(CKoordSichtWiDlg::MarkerIndex(0.99 * KesCfg.mUntergrenze * perDeg), 0);
    EXPECT_EQ(CKoordSichtWiDlg::MarkerIndex(-1.01 * KesCfg.mUntergrenze * perDeg), 1);
    EXPECT_EQ(CKoordSichtWiDlg::MarkerIndex(1.01 * KesCfg.mObergrenze * perDeg), 2);

    // The evaluation step is the view-angle settings' one: a step of no time computes nothing.
    const int step = CSichtWiDat::SichtWiTms;
    CSichtWiDat::SichtWiTms = 0;
    CSichtWiArbeit work = Data().mSichtWiArbeit;
    EXPECT_FALSE(dialog.ComputeAngles(work, 2.5, Data().mListen[0]));
    CSichtWiDat::SichtWiTms = step;
    EXPECT_TRUE(dialog.ComputeAngles(work, 2.5, Data().mListen[0]));
}

TEST(ViewAngleWrap, AnglesAreBroughtIntoAHalfTurnEitherWay)
{
    struct Case
    {
        const char* what;
        double in;
        double out;
    };
    const Case cases[] = {
        {"inside", 179.0, 179.0},  {"one over", 181.0, -179.0},      {"below", -190.0, 170.0},
        {"two turns", 725.0, 5.0}, {"the edge stays", 180.0, 180.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(CKoordSichtWiDlg::WrapAngle180(c.in), c.out);
    }
}
} // namespace
