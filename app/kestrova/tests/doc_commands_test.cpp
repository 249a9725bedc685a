#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/pending_services.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/simu_dat_dlg.h"
#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_view.h"
#include "app/shell/shell_helpers.h"
#include "app/views2d/bmp_to_avi_dlg.h"
#include "app/views2d/kurven_darst_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/uhr_gross.h"

#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/weg_zeit_daten_dlg.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/kamera_bmp_3d.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_preview_view.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/picture_files.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/kesxtra/simu_dia_frame.h"
#include "platform/kesxtra/simul_view.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_process.h"
#include "testing/temporary_folder.h"

#include <cairo.h>
#include <filesystem>

namespace
{
using namespace KesAppTesting;

class RecordingServices : public IPendingServiceObserver
{
public:
    void Called(const PendingServiceCall& call) override { mCalls.push_back(call); }
    std::vector<PendingServiceCall> Take() { return std::exchange(mCalls, {}); }
    std::vector<PendingServiceCall> mCalls;
};

class DocCommandsTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
        mDoc = dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument());
        ASSERT_NE(mDoc, nullptr);
        Log::SetSeverity(plog::verbose);
        SetPendingServiceObserver(&mServices);
        KesWin32::SetProcessLauncher(&mLauncher);
        CAfxQuestions::Get().TakeRecords(); // the welcome dialog of the start
    }
    void TearDown() override
    {
        SetPendingServiceObserver(nullptr);
        // The collision masks open the collision dialog, a window of its own.
        for (const int mask : {515, 516, 524})
        {
            while (CMDIRechDialog* dialog = CMDIRechDialog::FindMDIRechDialogByDlgId(nullptr, mask))
            {
                dialog->DestroyWindow();
            }
        }
        KesCfg.mAnzahlOffeneWZMasken = 0;
        RunningAppTest::TearDown();
    }
    void Command(UINT id) { mFrame->SendMessage(WM_COMMAND, id, 0); }
    // The vehicle of the simulation data dialog that the last command opened (which it closes again), or -1.
    static int SimulationDialogVehicle()
    {
        if (CSimuDatDlg::OpenDialogs().empty())
        {
            return -1;
        }
        CSimuDatDlg* dialog = CSimuDatDlg::OpenDialogs().back();
        const int n = dialog->GetFzgIndex();
        dialog->DestroyWindow();
        return n;
    }
    CCmdUIState State(UINT id)
    {
        CCmdUIState state;
        state.m_nID = id;
        state.DoUpdate(mFrame, FALSE);
        return state;
    }
    bool Logged(const std::string& record)
    {
        const std::vector<std::string> records = LogRecords();
        return std::find(records.begin(), records.end(), record) != records.end();
    }

    CKesDoc* mDoc = nullptr;
    RecordingServices mServices;
    RecordingLauncher mLauncher;
};

// Every module command asks its library for the mask; the masks this build does not have tell the person so, naming
// the module by its menu text, and change nothing.
TEST_F(DocCommandsTest, EveryModuleCommandOpensItsLibrarysMaskOrSaysItIsNotAvailable)
{
    struct Case
    {
        UINT command;
        const char* library;
        int module;
        const char* name; // of a module this build does not have, null for a built one
        const char* record;
    };
    const Case cases[] = {
        {ID_MOD_UEBERHOLEN, "KesMod", 461,
         "\xC3\x9C"
         "berhol-Vorgang",
         "CKesDoc::OnUeberholVorgang: User is opening module Ueberhol."},
        {ID_MOD_VERMEIDBARKEIT, "KesMod", 462, "Vermeidbarkeit",
         "CKesDoc::OnVermeid: User is opening module Avoidance."},
        {ID_MOD_WEG_ZEIT_RECHNEN, "KesMod", 463, "Weg-Zeit-Rechnen",
         "CKesDoc::OnWegZeitRechnen: User is opening module Distance-Time-Calculation."},
        {ID_MOD_LOS_ABBREMSEN, "KesMod", 451, "Losfahren-Abbremsen",
         "CKesDoc::OnLosAbbremsen: User is opening module LosAbbremsen."},
        {ID_MOD_EINBIEGEUNFALL, "KesMod", 455, "Einbiegeunfall",
         "CKesDoc::OnEinAuffahren: User is opening module Einbiegen-Auffahren."},
        {ID_MOD_AUFFAHRUNFALL, "KesMod", 452, "Auffahrunfall",
         "CKesDoc::OnAuffahren: User is opening module Auffahrunfall."},
        {ID_MOD_SPURWECHSEL, "KesMod", 458, "Spurwechsel-Vorgang",
         "CKesDoc::OnSpurVorgang: User is opening module SpurVor."},
        {ID_MOD_ABBIEGEN, "KesMod", 450, "Abbiege-Vorgang",
         "CKesDoc::OnAbbiegeVorgang: User is opening module Abbiegevorgang."},
        {ID_MOD_GRENZ_V, "KesMod", 401, "Kurvengrenzgeschw.",
         "CKesDoc::OnGrenzV: User is opening module Kurvengrenzgesch."},
        {ID_MOD_BESCHLEUNIGUNG, "KesMod", 400,
         "Beschleunigung (Gef\xC3\xA4"
         "lle)",
         "CKesDoc::OnBeschl: User is opening module Beschleunigung."},
        {ID_MOD_CALCULATOR, "KesMod", 464, "Calculator", "CKesDoc::OnCalculator: User is opening module calculator."},
        {ID_MOD_REAGIEREN_BREMSEN, "KesMod", 459, "Reagieren-Bremsen",
         "CKesDoc::OnTeilanh: User is opening module Teilanh."},
        {ID_MOD_V_KONST, "KesMod", 468, "V=konst.", "CKesDoc::OnVkonst: User is opening module v = const."},
        {ID_FG_GEGENVERKEHR, "KesXtra", 505, "mit Gegenverkehr",
         "CKesDoc::OnFg_vl: Opening pedestrian accident from left module."},
        {ID_FG_PARKENDES_FZG, "KesXtra", 506, "mit parkendem Fahrzeug",
         "CKesDoc::OnFg_vr: Opening pedestrian accident from right module."},
        {ID_FG_UNFALL, "KesXtra", 507,
         "Fu\xC3\x9F"
         "g\xC3\xA4"
         "ngerunfall",
         "CKesDoc::OnFg_unfall: Opening pedestrian accident module."},
        {ID_KOLLI_SERIE, "KesXtra", 502, "Serienkollision", "CKesDoc::OnDeltaV: Opening serial collision module."},
        {ID_KOLLI_SPURVERFOLGUNG, "KesXtra", 500, "Spurverfolgung + Kollisionsanalyse",
         "CKesDoc::OnAuslauf: Opening tracking analysis module."},
        {ID_MOD_MR_BREMSUNG, "KesMod", 469, "Motorradbremsung", "CKesDoc::OnMRBrems: User is opening module MRBrems."},
        {ID_MOD_KURVENBREMSUNG, "KesMod", 470, "Kurvenbremsung",
         "CKesDoc::OnKurvenBrems: User is opening module KurvBrems."},
        {ID_MOD_WURFWEITE, "KesMod", 471, "Wurfweite",
         "CKesDoc::OnWurfweite: User is opening module throwing distance."},
        {ID_MOD_HALBE_SICHT, "KesMod", 472, "Halbe Sicht",
         "CKesDoc::OnHalbeSicht: User is opening module Halbe Sicht."},
        {ID_MOD_VORRANG, "KesMod", 473, "Vorrang Problem", "CKesDoc::OnVorrang: User is opening module Vorrang."},
        {ID_MOD_RADKONTAKT, "KesMod", 417, "Radkontaktspuren",
         "CKesDoc::OnRadKontakt: User is opening wheel contact module."},
        {ID_MOD_LADUNGSSICHERUNG, "KesMod", 419, "Ladungssicherung",
         "CKesDoc::OnLadungsSicherung: User is opening load safety module."},
        {ID_MOD_FAHRLINIENIMPORT, "KesMod", 474, "Allgemein / GPS",
         "CKesDoc::OnFahrlinienimport: User is opening module driving data import."},
        {ID_MOD_GPX, "KesMod", 492, "GPX Daten (Sportuhr)", "CKesDoc::OnGPX: User is opening module GPX import."},
        {ID_MOD_MR_AUSWEICHEN, "KesMod", 456, "Ausweichen Motorrad",
         "CKesDoc::OnMRAusweich: User is opening module MRAusweich."},
        {ID_MOD_FAHRRAD, "KesMod", 493, "Fahrrad Kontaktspur", "CKesDoc::OnFahrrad: User is opening module Fahrrad."},
        {ID_MOD_DDD, "KesMod", 484, "DDD Tachodaten", "CKesDoc::OnDDD: User is opening module DDD import."},
        {ID_MOD_CDR, "KesMod", 488, "CDR Daten", "CKesDoc::OnCDR: User is opening module CDR import."},
        {ID_MOD_VIDEOANALYSE, "KesMod", 494, "Videoanalyse",
         "CKesDoc::OnVideoanalyse: User is opening module video analysis."},
        {ID_MOD_UPN, "KesMod", 466, "Taschenrechner", "CKesDoc::OnUpn: User is opening module UPN."},
        {ID_MOD_ESO, "KesMod", 486, "ESO Daten", "CKesDoc::OnESOImport: User is opening ESO Import."},
        {ID_MOD_GOPRO, "KesMod", 491, "GoPro Videos", "CKesDoc::OnGoProImport: User is opening GoPro import."},
        {ID_KOLLI_VORWAERTS, "KesXtra", 516, nullptr, "CKesDoc::OnKolli: Opening collision Analysis"},
        {ID_KOLLI_VORWAERTS_MASKE, "KesXtra", 516, nullptr, "CKesDoc::OnKolli: Opening collision Analysis"},
    };
    KesCfg.mStandardMaskengroesse = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Command(c.command);
        const bool modified = mDoc->IsModified() != FALSE;
        EXPECT_EQ(mServices.Take(), (std::vector<PendingServiceCall>{{c.library, c.module, -1}}));
        EXPECT_TRUE(Logged(c.record));
        const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
        if (c.name == nullptr)
        {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, CAfxQuestions::MessageBox);
        EXPECT_EQ(asked[0].text, std::string(c.name) + " ist in dieser Version nicht verf\xC3\xBC"
                                                       "gbar.");
        EXPECT_EQ(mDoc->IsModified() != FALSE, modified);
    }
}

TEST_F(DocCommandsTest, CollisionMaskFollowsTheDefaultMaskSize)
{
    const std::pair<int, int> cases[] = {{0, 516}, {1, 515}, {2, 524}, {7, 524}};
    for (auto [size, mask] : cases)
    {
        SCOPED_TRACE(size);
        KesCfg.mStandardMaskengroesse = size;
        Command(ID_KOLLI_VORWAERTS);
        EXPECT_EQ(mServices.Take(), (std::vector<PendingServiceCall>{{"KesXtra", mask, -1}}));
    }
    KesCfg.mStandardMaskengroesse = 0;
}

TEST_F(DocCommandsTest, ACollisionCommandOpensTheRunOutCollisionOfATrackedVehicle)
{
    KesCfg.mStandardMaskengroesse = 0;
    CKesData& data = *mDoc->GetKesData();
    data.SpV(2).At(0, 0).mDaten = 1;
    struct Case
    {
        const char* what;
        int firstSwitch, secondSwitch, partnerMark;
        bool runOut;
    };
    const Case cases[] = {
        {"switches off: the run-out collision", 0, 0, 0, true},
        {"the second switch rules it out", 0, 1, 1, false},
        {"the first switch without a marked partner", 1, 0, 0, false},
        {"the first switch with a marked partner", 1, 0, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        data.mAuslaufKolliSchalter[0] = c.firstSwitch;
        data.mAuslaufKolliSchalter[1] = c.secondSwitch;
        data.mKolliPartner[1] = 4;
        data.mKolliPartnerMarke[4] = c.partnerMark;
        Command(ID_KOLLI_VORWAERTS);
        const std::vector<PendingServiceCall> forward{{"KesXtra", 516, -1}};
        EXPECT_EQ(mServices.Take(), c.runOut ? std::vector<PendingServiceCall>{} : forward);
        EXPECT_EQ(data.m_pAuslaufDlg[2] != nullptr, c.runOut) << "the movie view opens vehicle 3's run-out";
        if (CAuslaufDlg* dialog = data.m_pAuslaufDlg[2])
        {
            dialog->DestroyWindow();
        }
    }
    data.mAuslaufKolliSchalter[0] = 0;
    data.SpV(2).ResetData();
}

TEST_F(DocCommandsTest, ModulesThatNeedTheMovieViewOpenFromIt)
{
    // The document's first view is its movie view.
    Command(ID_FG_SCHRANKENVERFAHREN);
    EXPECT_EQ(mServices.Take(), (std::vector<PendingServiceCall>{{"KesMod", 487, -1}}));
    Command(ID_KOLLI_OPTIMIERER);
    EXPECT_EQ(mServices.Take(), (std::vector<PendingServiceCall>{{"KesXtra", 60505, -1}}));
    EXPECT_TRUE(State(ID_KOLLI_SPURVERFOLGUNG).m_bEnabled);
    // Neither module is part of this build: each says so once.
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Schrankenverfahren ist in dieser Version nicht verf\xC3\xBC"
                             "gbar.");
    EXPECT_EQ(asked[1].text, "Automatische Kollisionsanalyse ist in dieser Version nicht verf\xC3\xBC"
                             "gbar.");

    // While the view's barrier method or automatic analysis runs, its command opens no second one.
    auto* movie = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame));
    ASSERT_NE(movie, nullptr);
    movie->SetSchrankenVerfahrenaktiv(1);
    movie->SetOptimiererDlgaktiv(1);
    Command(ID_FG_SCHRANKENVERFAHREN);
    Command(ID_KOLLI_OPTIMIERER);
    EXPECT_TRUE(mServices.Take().empty());
    EXPECT_TRUE(CAfxQuestions::Get().TakeRecords().empty());
    movie->SetSchrankenVerfahrenaktiv(0);
    movie->SetOptimiererDlgaktiv(0);
}

// The occupant-load view is the collision library's own: its command opens no empty window, says so and logs.
TEST_F(DocCommandsTest, TheOccupantLoadViewSaysItIsNotAvailable)
{
    CDocTemplate* occupantLoad = mApp->GetTemplate(CKesApp::TemplateInsBel);
    Command(ID_INSBEL_DIA);
    EXPECT_TRUE(Logged("CKesDoc::OnInsBelDia: User is activating occupant acceleration diagram view."));
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Insassenbelastung ist in dieser Version nicht verf\xC3\xBC"
                             "gbar.");
    for (CView* view : ViewsOf(mDoc))
    {
        EXPECT_NE(view->GetRuntimeClass(), occupantLoad->m_pViewClass);
    }
}

TEST_F(DocCommandsTest, TrackingHandsTheMovieViewToTheOpenRunOutMasks)
{
    CKesData* data = mDoc->GetKesData();
    auto* mask = new CAuslaufDlg(data, nullptr);
    ASSERT_TRUE(mask->DoModeless(AfxGetMainWnd()));
    Command(ID_KOLLI_SPURVERFOLGUNG);
    EXPECT_EQ(mServices.Take(), (std::vector<PendingServiceCall>{{"KesXtra", 500, -1}}));
    EXPECT_EQ(mask->GetMovieView(), CMainFrame::GetActiveMovieView(mFrame));
    EXPECT_NE(mask->GetMovieView(), nullptr);
    mask->DestroyWindow();
}

TEST_F(DocCommandsTest, PathTimeCommandsWithEightMasksOpen)
{
    const int open[] = {1, 3, 5, 7, 9, 11, 13, 15};
    std::copy(std::begin(open), std::end(open), KesCfg.mOffeneWZMasken);
    for (int count : {8, 7})
    {
        KesCfg.mAnzahlOffeneWZMasken = count;
        for (UINT id = ID_WZ_DATEN_1; id <= ID_WZ_DATEN_1 + 15; ++id)
        {
            SCOPED_TRACE(testing::Message() << count << " masks, command " << id);
            const int vehicle = static_cast<int>(id - ID_WZ_DATEN_1) + 1;
            const bool isOpen = std::find(std::begin(open), std::end(open), vehicle) != std::end(open);
            const CCmdUIState state = State(id);
            EXPECT_EQ(state.m_nCheck, isOpen ? 1 : 0);
            EXPECT_EQ(state.m_bEnabled != FALSE, isOpen || count != 8);
        }
    }
}

TEST_F(DocCommandsTest, ViewTogglesAreDisabledOnTheOnlyView)
{
    // The movie view is the document's only view: its toggle is checked and disabled; the path-time diagram's
    // stays enabled and unchecked.
    const CCmdUIState movie = State(ID_MOVIE);
    EXPECT_FALSE(movie.m_bEnabled);
    EXPECT_EQ(movie.m_nCheck, 1);
    const CCmdUIState diagram = State(ID_WEG_ZEIT_DIAGRAMM);
    EXPECT_TRUE(diagram.m_bEnabled);
    EXPECT_EQ(diagram.m_nCheck, 0);
    mDoc->GetKesData()->mKameraGezeigt = 1;
    EXPECT_EQ(State(ID_3D_KAMERA).m_nCheck, 1);
    mDoc->GetKesData()->m_nRechenweise = -1;
    EXPECT_FALSE(State(ID_KOLLI_VORWAERTS).m_bEnabled) << "no direction of the collision calculation chosen";
    mDoc->GetKesData()->m_nRechenweise = 0;
    mDoc->GetKesData()->mKolliAnsichtModus = 2;
    EXPECT_FALSE(State(ID_KOLLI_VORWAERTS).m_bEnabled);
    mDoc->GetKesData()->mKolliAnsichtModus = 1;
    EXPECT_TRUE(State(ID_KOLLI_VORWAERTS).m_bEnabled);
    EXPECT_FALSE(State(ID_FAHRDYNAMIK).m_bEnabled);
}

TEST_F(DocCommandsTest, CollisionViewOpensInItsOwnFrameAndOnlyOnce)
{
    Command(ID_KOLLI_DIA);
    CView* view = CMainFrame::GetActiveKolliView(mFrame);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CKolliFrame*>(view->GetParentFrame()), nullptr);
    Command(ID_KOLLI_DIA);
    EXPECT_EQ(CMainFrame::GetActiveKolliView(mFrame), view) << "the open collision view is brought forward";
}

// The collision run lets the person go on inside its loop; closing the case from there must wait until the run has
// left the view, and then close it without asking a second time.
TEST_F(DocCommandsTest, ACaseClosedDuringTheCollisionRunClosesOnceTheRunHasLeft)
{
    Command(ID_KOLLI_DIA);
    auto* kolli = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    ASSERT_NE(kolli, nullptr);
    const HWND frame = kolli->GetParentFrame()->GetSafeHwnd();
    kolli->ResetSimulation();
    mDoc->SetModifiedFlag(TRUE);
    KesWin32::TakeMessageBoxes();
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    mFrame->PostMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    kolli->StartPlay();
    EXPECT_FALSE(kolli->m_bRunning) << "the run left at once";
    EXPECT_TRUE(::IsWindow(frame)) << "the view outlived its run";
    mApp->PumpMessages();
    EXPECT_FALSE(::IsWindow(frame));
    CDocTemplate* movie = mApp->GetTemplate(CKesApp::TemplateMovie);
    for (POSITION pos = movie->GetFirstDocPosition(); pos != nullptr;)
    {
        EXPECT_NE(movie->GetNextDoc(pos), mDoc) << "the case is closed";
    }
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u) << "one question to save";
    mDoc = nullptr;
}

TEST_F(DocCommandsTest, TheCollisionViewsSimulationDiagramsOpenBesideIt)
{
    Command(ID_KOLLI_DIA);
    auto* kolli = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    ASSERT_NE(kolli, nullptr);
    kolli->SendMessage(WM_COMMAND, ID_KOLLI_SIMULDIA, 0);
    std::vector<CSimulView*> diagrams;
    for (CView* view : ViewsOf(mDoc))
    {
        if (auto* diagram = dynamic_cast<CSimulView*>(view))
        {
            diagrams.push_back(diagram);
        }
    }
    ASSERT_EQ(diagrams.size(), 1u);
    EXPECT_NE(dynamic_cast<CSimuDiaFrame*>(diagrams[0]->GetParentFrame()), nullptr);
    EXPECT_TRUE(diagrams[0]->ZeigtKurven()) << "the sample case's collision, recorded for the diagrams";
    EXPECT_EQ(mFrame->MDIGetActive(), diagrams[0]->GetParentFrame());
    // Closing the case at the end saves nothing and takes its windows along.
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
}

TEST_F(DocCommandsTest, ThePhotogrammetryImportOpensInTheModeOfItsCommand)
{
    const struct
    {
        const char* what;
        UINT command;
        int mode;
    } rows[] = {{"a vehicle", ID_AGI_FAHRZEUG, 1}, {"a sketch, wired to the document data", ID_AGI_LANDSCHAFT, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Command(row.command);
        auto* frame = dynamic_cast<CAgiFrame*>(mFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetImportMode(), row.mode);
        CAgiImportDlg* dialog = frame->GetImportDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetImportMode(), row.mode);
        const bool wired = row.mode == 0;
        EXPECT_EQ(frame->GetAgiView()->GetKesData() == mDoc->m_pKesData, wired);
        EXPECT_EQ(dialog->GetDocumentData() == mDoc->m_pKesData, wired);
        frame->DestroyWindow();
    }
}

TEST_F(DocCommandsTest, ForwardAnalysisSwitchesTheCollisionViewByItsMode)
{
    CKesData& data = *mDoc->GetKesData();
    Command(ID_KOLLI_DIA);
    auto* view = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    ASSERT_NE(view, nullptr);
    Kollisionsdaten& primaer = view->GetRechenDat()->m_Kollisionen.front();
    struct Case
    {
        const char* what;
        BYTE alternate;
        int before;
        bool calculatedAtZero;
        int after;
    };
    const Case cases[] = {
        {"mode 0 turns forward", 0, 0, false, 1},
        {"mode 2 turns forward", 0, 2, false, 1},
        {"mode 3 stays without the alternate mode", 0, 3, true, 3},
        {"mode 3 in the alternate mode needs a calculated collision", 1, 3, false, 3},
        {"mode 3 in the alternate mode with a calculated collision at 0", 1, 3, true, 1},
        {"mode 2 in the alternate mode", 1, 2, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        data.mKolliAnsichtModus = c.before;
        view->m_bAlternativModus = c.alternate;
        view->m_bVorwaertsAnalyse = 0;
        view->m_bFahrdynamik = 1;
        primaer.mBerechnet = c.calculatedAtZero;
        primaer.mZeit = 0.0;
        Command(ID_KOLLI_DIA);
        EXPECT_EQ(data.mKolliAnsichtModus, c.after);
        const bool switched = c.after == 1;
        EXPECT_EQ(view->m_bAlternativModus, switched ? 0 : c.alternate);
        EXPECT_EQ(view->m_bVorwaertsAnalyse, switched ? 1 : 0);
        EXPECT_EQ(view->m_bFahrdynamik, switched ? 0 : 1);
    }
    // Mode 1 stays as it is and leaves the switches alone.
    view->m_bFahrdynamik = 1;
    Command(ID_KOLLI_DIA);
    EXPECT_EQ(data.mKolliAnsichtModus, 1);
    EXPECT_EQ(view->m_bFahrdynamik, 1);
}

TEST_F(DocCommandsTest, ForwardAnalysisConnectsTheOpenCollisionMaskToTheView)
{
    KesCfg.mStandardMaskengroesse = 0;
    Command(ID_KOLLI_VORWAERTS);
    auto* mask = dynamic_cast<CKolliDlg*>(CMDIRechDialog::FindMDIRechDialogByDlgId(mDoc->GetKesData(), 516));
    ASSERT_NE(mask, nullptr);
    Command(ID_KOLLI_DIA);
    auto* view = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(mask->GetKolliDat(), view->GetRechenDat());
    EXPECT_EQ(view->m_pVerbundeneMaske, mask);
    EXPECT_TRUE(Logged("CKesDoc::OnKolliDia: Collision analysis dialog found and connected to view."));
}

TEST_F(DocCommandsTest, SerialPicturesExportTheViewTheUserWorksIn)
{
    Command(ID_SERIENBILDER);
    CBmpToAviDlg* dialog = CBmpToAviDlg::GetInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Logged("CKesDoc::OnBMPSequenzDlg: MovieView was not found. Trying to find a kinetics view."))
        << "the movie view is the active view";

    // The collision view in front: the dialog turns to it, and the program's collision side steps its run.
    Command(ID_KOLLI_DIA);
    auto* kolli = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(mFrame));
    ASSERT_NE(kolli, nullptr);
    ASSERT_EQ(mFrame->MDIGetActive()->GetActiveView(), kolli);
    Command(ID_SERIENBILDER);
    EXPECT_TRUE(Logged("CKesDoc::OnBMPSequenzDlg: MovieView was not found. Trying to find a kinetics view."));
    EXPECT_EQ(CBmpToAviDlg::GetInstance(), dialog) << "one dialog, shown again";
    TestSupport::TemporaryFolder folder;
    dialog->mOrdner = folder.Path().c_str();
    DialogTesting::Type(dialog, IDC_BA_START_ZEIT, "0");
    DialogTesting::Type(dialog, IDC_BA_END_ZEIT, "0.08");
    AfxUserClick(dialog->GetDlgItem(IDC_BA_BILDER_BEHALTEN));
    AfxUserClick(dialog->GetDlgItem(IDC_BA_START));
    const CString base = CString(folder.Path().c_str()) + "/" + mDoc->GetKesData()->mDokName + "_K";
    EXPECT_EQ(dialog->mBasisName, base);
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::filesystem::exists(std::string(CBmpToAviDlg::PictureName(base, i))));
    }
    EXPECT_NEAR(kolli->m_tErreicht, 0.08, 1e-9);
    dialog->DestroyWindow();
}

// The vehicle dialog of vehicle 1 opens on the vehicle selected in the scene: a vehicle, or the vehicle of a selected
// path line; without such a selection on vehicle 1.
TEST_F(DocCommandsTest, TheVehicleDialogOfVehicleOneTakesTheVehicleSelectedInTheScene)
{
    auto* view = dynamic_cast<CMovieView*>(mFrame->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetFzg(1), nullptr);
    const struct
    {
        const char* what;
        CMvObject* selected;
        int vehicle;
    } rows[] = {
        {"vehicle 2 selected", view->GetFzg(1), 1},
        {"the path line of vehicle 2 selected", view->GetFahrlinie(1), 1},
        {"nothing selected", nullptr, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        view->DeselectAll();
        if (row.selected)
        {
            view->Select(row.selected);
        }
        Command(ID_FZG_DATEN_1);
        ASSERT_NE(CFzgGeometrie::GetInstance(), nullptr);
        EXPECT_EQ(CFzgGeometrie::GetInstance()->GetFzgIndex(), row.vehicle);
        CFzgGeometrie::GetInstance()->DestroyWindow();
    }
    view->DeselectAll();
}

TEST_F(DocCommandsTest, DataDialogsOpenForTheirVehicle)
{
    CKesData& data = *mDoc->GetKesData();
    Command(ID_FZG_DATEN_1 + 3);
    ASSERT_NE(CFzgGeometrie::GetInstance(), nullptr);
    EXPECT_EQ(CFzgGeometrie::GetInstance()->GetFzgIndex(), 3);
    EXPECT_EQ(CFzgGeometrie::GetInstance()->GetData(), &data);
    CFzgGeometrie::GetInstance()->DestroyWindow();
    Command(ID_UMGEBUNGSDATEN);
    ASSERT_NE(CUmgNeigDlg::GetInstance(), nullptr);
    CUmgNeigDlg::GetInstance()->DestroyWindow();
    Command(ID_WZ_DATEN_1 + 15);
    CWegZeitDatenDlg* mask = CWegZeitDatenDlg::Find(&data, 15);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(KesCfg.mAnzahlOffeneWZMasken, 1);
    EXPECT_TRUE(State(ID_WZ_DATEN_1 + 15).m_nCheck != 0) << "the open path-time mask is checked";
    mask->DestroyWindow();
    Command(ID_SIMU_DATEN_1 + 7);
    EXPECT_EQ(SimulationDialogVehicle(), 7);
    EXPECT_TRUE(mServices.Take().empty());
    EXPECT_TRUE(Logged("CKesDoc::FzgDatenDlg: User is activating vehicle geometry dialog for vehicle number 3"));
    // The simulation dialogs start with the selected vehicle, else the first that takes part in the simulation. (In
    // the movie view the view's own command opens the dialog of the vehicle selected there: the document's command
    // is met from the other views.)
    Command(ID_WEG_ZEIT_DIAGRAMM);
    ASSERT_EQ(dynamic_cast<CMovieView*>(mFrame->MDIGetActive()->GetActiveView()), nullptr);
    data.mAusgewaehltesFzg = 4;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mSimulation = n == 6 || n == 9;
    }
    Command(ID_SIMULATIONSDATEN);
    EXPECT_EQ(SimulationDialogVehicle(), 6);
    data.UPa(4).mSimulation = 1;
    Command(ID_SIMU_BASIS_DATEN);
    ASSERT_NE(CSimuBasDlg::GetInstance(), nullptr);
    EXPECT_EQ(CSimuBasDlg::GetInstance()->GetFzgIndex(), 4);
    CSimuBasDlg::GetInstance()->DestroyWindow();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mSimulation = 0;
    }
    Command(ID_SIMULATIONSDATEN);
    EXPECT_EQ(SimulationDialogVehicle(), 4);
    EXPECT_TRUE(mServices.Take().empty());
}

// In the movie view the simulation data command opens the dialog of the vehicle selected in the view, of vehicle 1
// when none is.
TEST_F(DocCommandsTest, TheMovieViewsSimulationDataCommandTakesItsSelectedVehicle)
{
    auto* movie = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame));
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(mFrame->MDIGetActive()->GetActiveView(), movie);
    mDoc->GetKesData()->mAusgewaehltesFzg = 4;
    movie->Select(movie->GetFzg(1), 0);
    Command(ID_SIMULATIONSDATEN);
    EXPECT_EQ(SimulationDialogVehicle(), 1);
    movie->DeselectAll();
    Command(ID_SIMULATIONSDATEN);
    EXPECT_EQ(SimulationDialogVehicle(), 0);
}

TEST_F(DocCommandsTest, ClockDiagramChoiceAndDisplayModeOpenFromTheDocument)
{
    Command(ID_GROSSE_UHR);
    ASSERT_NE(CUhrGross::GetInstance(), nullptr);
    CUhrGross::GetInstance()->DestroyWindow();
    ASSERT_EQ(CMainFrame::GetActiveWZDiaView(mFrame, 1), nullptr);
    int shown = 0;
    CAfxQuestions::Get().PushDialogScript(IDD_DIAGRAMME,
                                          [&](CDialog& d)
                                          {
                                              ++shown;
                                              EXPECT_FALSE(d.IsDlgButtonChecked(ID_DIA_WEG_ZEIT));
                                              AfxUserClick(d.GetDlgItem(ID_DIA_WEG_ZEIT));
                                              d.EndDialog(IDOK);
                                          });
    Command(ID_DIAGRAMME);
    mApp->PumpMessages();
    EXPECT_NE(CMainFrame::GetActiveWZDiaView(mFrame, 1), nullptr) << "the box opened the path-time diagram";
    CAfxQuestions::Get().PushDialogScript(IDD_KURVEN_DARST,
                                          [&](CDialog& d)
                                          {
                                              ++shown;
                                              EXPECT_EQ(d.IsDlgButtonChecked(CKurvenDarstDlg::FzgId(0)) != 0,
                                                        mDoc->GetKesData()->UPa(0).mEin != 0);
                                              d.EndDialog(IDOK);
                                          });
    Command(ID_DARSTELLMODUS);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(mServices.Take().empty());
}

TEST_F(DocCommandsTest, DrivingDynamicsAndWorkingTime)
{
    CKesData& data = *mDoc->GetKesData();
    const std::pair<int, int> modes[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}};
    for (auto [before, after] : modes)
    {
        data.mKolliAnsichtModus = before;
        Command(ID_FAHRDYNAMIK);
        EXPECT_EQ(data.mKolliAnsichtModus, after) << before;
    }
    data.mArbeitszeit = 12345;
    mClock.Advance(2500);
    Command(ID_ARBEITSZEIT_RESET);
    EXPECT_EQ(data.mArbeitszeit, 0);
    EXPECT_EQ(data.mArbeitszeitStart, static_cast<double>(::GetTickCount()));
}

TEST_F(DocCommandsTest, EditorOpensTheTextFileBesideTheDocument)
{
    const std::string folder = mRoot + "/case";
    ::mkdir(folder.c_str(), 0700);
    Copy(kSample, folder + "/Fall.kes");
    std::ofstream(folder + "/Fall.txt") << "Notizen";
    mApp->CloseAllDocuments(FALSE);
    ASSERT_NE(mApp->OpenDocumentFile((folder + "/Fall.kes").c_str()), nullptr);
    auto* doc = dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument());
    KesCfg.mPfadEditor = "/usr/bin/editor";
    KesWin32::TakeMessageBoxes();
    Command(ID_EDITOR);
    ASSERT_EQ(mLauncher.mStarted.size(), 1u);
    EXPECT_EQ(mLauncher.mStarted[0], (std::vector<std::string>{"/usr/bin/editor", folder + "/Fall.txt"}));
    EXPECT_EQ(CString(AfxPosixPath(doc->GetKesData()->mTextDateiPfad)), CString((folder + "/Fall.txt").c_str()));
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty()) << "nothing was asked";
    KesCfg.mPfadEditor.Empty();
    Command(ID_EDITOR);
    EXPECT_TRUE(Logged("CKesDoc::OnEditor: User opened editor, but no editor has been specified. Returning."));
    EXPECT_EQ(mLauncher.mStarted.size(), 1u);
}

TEST_F(DocCommandsTest, AnUnsavedCaseOpensTheEditorWithoutATextFile)
{
    mApp->CloseAllDocuments(FALSE);
    mApp->OnFileNew();
    mApp->PumpMessages();
    auto* doc = dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->GetPathName().IsEmpty());
    KesCfg.mPfadEditor = "/usr/bin/editor";
    KesWin32::TakeMessageBoxes();
    Command(ID_EDITOR);
    ASSERT_EQ(mLauncher.mStarted.size(), 1u);
    EXPECT_EQ(mLauncher.mStarted[0], std::vector<std::string>{"/usr/bin/editor"}) << "no file, not an empty one";
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty()) << "a case without a folder is offered no text file";
    EXPECT_TRUE(doc->GetKesData()->mTextDateiPfad.IsEmpty());
    KesCfg.mPfadEditor.Empty();
}

// The text-file path comes with the document: a case from elsewhere must not pull a file of this machine into its
// folder when it is saved or its text file is looked for.
TEST_F(DocCommandsTest, TheTextFileIsCopiedBesideTheDocumentOnlyFromTheCasesFolders)
{
    const std::string folder = mRoot + "/case";
    const std::string elsewhere = mRoot + "/elsewhere";
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(elsewhere.c_str(), 0700);
    Copy(kSample, folder + "/Fall.kes");
    std::ofstream(elsewhere + "/geheim.txt") << "nicht für den Fall";
    std::ofstream(folder + "/Alt.txt") << "Notizen";
    mApp->CloseAllDocuments(FALSE);
    ASSERT_NE(mApp->OpenDocumentFile((folder + "/Fall.kes").c_str()), nullptr);
    CKesData& data = *dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument())->GetKesData();
    const std::string copy = folder + "/Fall.txt";
    struct Row
    {
        const char* what;
        UINT command;
        std::string stored;
        bool copied;
    };
    const Row rows[] = {
        {"saving, a file outside the case", ID_FILE_SAVE, elsewhere + "/geheim.txt", false},
        {"the editor, a file outside the case", ID_EDITOR, elsewhere + "/geheim.txt", false},
        {"the editor, a file outside the case named through the case folder", ID_EDITOR,
         folder + "/../elsewhere/geheim.txt", false},
        {"saving, a file in the case folder", ID_FILE_SAVE, folder + "/Alt.txt", true},
    };
    KesCfg.mPfadEditor = "/usr/bin/editor";
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::filesystem::remove(copy);
        data.mTextDateiPfad = row.stored.c_str();
        Command(row.command);
        EXPECT_EQ(std::filesystem::exists(copy), row.copied);
    }
    EXPECT_EQ(ReadWholeFile(copy), "Notizen");
    KesCfg.mPfadEditor.Empty();
}

TEST_F(DocCommandsTest, AReportTransferCancelledAtTheNewNameWritesNothing)
{
    const std::string folder = mRoot + "/case";
    ::mkdir(folder.c_str(), 0700);
    Copy(kSample, folder + "/Fall.kes");
    mApp->CloseAllDocuments(FALSE);
    ASSERT_NE(mApp->OpenDocumentFile((folder + "/Fall.kes").c_str()), nullptr);
    auto* doc = dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument());
    doc->GetKesData()->KfzDat(0).mName = "geändert";
    doc->SetModifiedFlag(TRUE);
    const std::string before = ReadWholeFile(folder + "/Fall.kes");
    CAfxQuestions::Get().TakeRecords();
    CAfxQuestions::Get().PushFileAnswer("");
    Command(ID_GUTACHTEN_TRANSFER);
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const CAfxQuestions::Record& r) { return r.kind == CAfxQuestions::FileDialog; }),
              1)
        << "the new name is asked for once";
    EXPECT_TRUE(ReadWholeFile(folder + "/Fall.kes") == before) << "the case is not written over the file it came from";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetKesData()->mDxfSammeln, 0);
    DiscardChanges();
}

TEST_F(DocCommandsTest, TimeAdjustmentLeavesHiddenCurvesAlone)
{
    CKesData& data = *mDoc->GetKesData();
    for (int n = 0; n < 3; ++n)
    {
        data.WZDat(n).Loeschen();
        data.WZDat(n).SetPhase(0, 1, 50.0, 0.0, 2.0 + n);
        data.WZDat(n).mStartZeit = 1.0 + n;
        data.UPa(n).mSichtbar = n != 2;
    }
    const CWegZeitDat hidden = data.WZDat(2);
    Command(ID_ZEITANPASSUNG);
    EXPECT_TRUE(Logged("CKesDoc::OnAnpasseZeit: Le Mans flag activated!"));
    EXPECT_DOUBLE_EQ(data.WZDat(0).ZeitMaxPos(), data.WZDat(1).ZeitMaxPos()) << "both start together";
    EXPECT_TRUE(data.WZDat(2) == hidden);
}

// The vehicles start together where the movie starts, on the document's time axis: vehicle 2's 2 s of data shifted by
// -1 s reach back to 2 s there, like vehicle 1's unshifted data.
TEST_F(DocCommandsTest, TimeAdjustmentAlignsTheStartsWithTheTimeOffsets)
{
    CKesData& data = *mDoc->GetKesData();
    for (int n = 0; n < 2; ++n)
    {
        data.WZDat(n).Loeschen();
        data.WZDat(n).SetPhase(0, 1, 50.0, 0.0, 2.0);
        data.UPa(n).mSichtbar = 1;
        data.UPa(n).mZeitOffset = -1.0 * n;
    }
    Command(ID_ZEITANPASSUNG);
    EXPECT_DOUBLE_EQ(data.WZDat(0).ZeitMaxPos() + data.UPa(0).mZeitOffset, 2.0);
    EXPECT_DOUBLE_EQ(data.WZDat(1).ZeitMaxPos() + data.UPa(1).mZeitOffset, 2.0) << "the shifted data reach back to 2 s";
}

// A vehicle whose data use every phase slot reaches back to the end of its last phase (48 phases of 0.1 s: 4.8 s),
// and the other vehicle is extended back to there too.
TEST_F(DocCommandsTest, TimeAdjustmentCountsEveryPhaseSlot)
{
    CKesData& data = *mDoc->GetKesData();
    for (int n = 0; n < 2; ++n)
    {
        data.WZDat(n).Loeschen();
        data.UPa(n).mSichtbar = 1;
        data.UPa(n).mZeitOffset = 0.0;
    }
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        data.WZDat(0).SetPhase(k, 1, 50.0, 0.0, 0.1);
    }
    data.WZDat(1).SetPhase(0, 1, 50.0, 0.0, 1.0);
    Command(ID_ZEITANPASSUNG);
    EXPECT_NEAR(data.WZDat(0).ZeitMaxPos(), 4.8, 1e-9);
    EXPECT_NEAR(data.WZDat(1).ZeitMaxPos(), 4.8, 1e-9) << "both start together";
}

TEST_F(DocCommandsTest, PrinterSetUpOpensAPreviewAgainWhoseScaleChanged)
{
    CMDIChildWnd* child = mFrame->MDIGetActive();
    auto* view = dynamic_cast<CMvView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr) << "the document's movie view";
    CMvPrtOptDlg options;
    view->SetPrtOptDlg(&options);
    view->SetPrinterScale(1.0 / 250.0);
    options.UpdateDialog();
    EXPECT_EQ(options.GetMassstabNenner(), 250);
    ASSERT_TRUE(view->OnFilePrintPreview());
    auto* preview = dynamic_cast<CMvPreviewView*>(child->GetActiveView());
    ASSERT_NE(preview, nullptr) << "the preview takes the view's place";
    EXPECT_FALSE(view->IsWindowVisible());
    const std::string page = testing::TempDir() + "movie_preview_page.png";
    ASSERT_TRUE(preview->SavePageAsPng(page.c_str()));
    EXPECT_GT(view->GetDruckVorschauBlattMassfaktor(), 0.0) << "the sheet fitted into the preview";

    // The configured printer becomes the application's; the set-up asks; the sheet size is taken again.
    int mode = 0;
    int names = 0;
    KesCfg.mDruckerModus = &mode;
    KesCfg.mDruckerNamen = &names;
    KesCfg.mDruckSeiteBreite = KesCfg.mDruckSeiteHoehe = 0.0;
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(mApp->m_hDevMode, &mode);
    EXPECT_EQ(mApp->m_hDevNames, &names);
    const std::vector<std::string> records = LogRecords();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const std::string& r)
                            { return r.find("Default Printer selected: Modes: ") != std::string::npos; }));
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().text, "printer set-up");
    EXPECT_EQ(KesCfg.mDruckSeiteBreite, 297.0);
    EXPECT_EQ(KesCfg.mDruckSeiteHoehe, 210.0);
    EXPECT_EQ(child->GetActiveView(), preview) << "the same scale keeps the preview";
    EXPECT_EQ(view->GetDruckVorschauBlattMassfaktor(), 0.0) << "the sheet is fitted again";

    // A new scale: the options show it and the preview is opened anew on the same view.
    view->SetPrinterScale(1.0 / 200.0);
    KesCfg.mDruckerModus = KesCfg.mDruckerNamen = nullptr;
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(options.GetMassstabNenner(), 200);
    auto* reopened = dynamic_cast<CMvPreviewView*>(child->GetActiveView());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPreviewedView(), view);

    reopened->ExternShutDown();
    EXPECT_EQ(child->GetActiveView(), view) << "closing the preview gives the frame its view back";
    EXPECT_TRUE(view->IsWindowVisible());
    view->SetPrtOptDlg(nullptr);
}
} // namespace

namespace
{
int CountCameras(const CMvView& view)
{
    int count = 0;
    for (int i = 0; i < view.GetMvList()->GetCount(); ++i)
    {
        count += view.GetMvList()->GetAt(i)->IsKindOf(RUNTIME_CLASS(C3D_KameraBmp)) ? 1 : 0;
    }
    return count;
}

C3D_KameraBmp* FindCamera(const CMvView& view)
{
    int pos = 0;
    return static_cast<C3D_KameraBmp*>(view.GetMvList()->GetNextKindOf(pos, RUNTIME_CLASS(C3D_KameraBmp)));
}

// The 3D camera command puts the camera's picture from the program folder into the movie view, and takes it out
// again; without the picture it adds nothing.
TEST_F(DocCommandsTest, ThreeDCameraPictureIsShownInTheMovieViewAndTakenOutAgain)
{
    auto* movie = dynamic_cast<CMvView*>(CMainFrame::GetActiveMovieView(mFrame));
    ASSERT_NE(movie, nullptr);
    CKesData& data = *movie->GetKesData();
    ASSERT_EQ(data.mKameraGezeigt, 0);
    Command(ID_3D_KAMERA);
    EXPECT_EQ(CountCameras(*movie), 0) << "no picture in the program folder";
    EXPECT_EQ(data.mKameraGezeigt, 0);

    const std::string folder = mRoot + "/program/Res/2DResources";
    std::filesystem::create_directories(folder);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    ASSERT_TRUE(MvWritePictureFile(picture, (folder + "/Camera.jpg").c_str()));
    cairo_surface_destroy(picture);
    data.m3DQuelle = 1;
    Command(ID_3D_KAMERA);
    EXPECT_TRUE(Logged("CKesDoc::On3DCAMERA: 2D 3D-Camera object is being created!"));
    ASSERT_EQ(CountCameras(*movie), 1);
    const C3D_KameraBmp* camera = FindCamera(*movie);
    EXPECT_STREQ(camera->GetName(), "Camera 3D");
    EXPECT_TRUE(camera->IsValid());
    EXPECT_FALSE(camera->IsBackground());
    EXPECT_EQ(camera->GetParent(), movie->GetBackgroundObj());
    EXPECT_EQ(camera->GetWorkMode() & 0x7003u, 0u);
    EXPECT_EQ(camera->GetWorkMode() & 0x3Cu, 0x3Cu);
    EXPECT_EQ(data.mKameraOffsetX, -20.0);
    EXPECT_EQ(data.mKameraOffsetY, -15.0);
    EXPECT_EQ(data.mKameraGezeigt, 1);
    EXPECT_EQ(data.m3DQuelle, 0) << "without a 3D view the movie view is the source";

    Command(ID_3D_KAMERA);
    EXPECT_EQ(CountCameras(*movie), 0);
    EXPECT_EQ(data.mKameraGezeigt, 0);
    DiscardChanges();
}
} // namespace
