// The commands of the document's message map: calculation modules of the loaded libraries, the other views of the
// case, the per-vehicle data dialogs, tools, export and saving. They work from every view and frame of the document.
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/pending_services.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/shell/kes_app.h"
#include "app/shell/kes_doc.h"
#include "app/shell/main_frame.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_timer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
constexpr int kMsgProgramFailed = 1053;
constexpr int kMsgCreateTextFile = 1005;
constexpr const char* kLayerListFile = "LayerList.txt";

struct ModuleCommand
{
    UINT command;
    KesLibrary library;
    int module;
    const char* tag;
    const char* log;
};

// Commands that only open a module mask.
constexpr ModuleCommand kModuleCommands[] = {
    {2142, KesLibrary::KesMod, 461, "CKesDoc::OnUeberholVorgang", "User is opening module Ueberhol."},
    {2143, KesLibrary::KesMod, 462, "CKesDoc::OnVermeid", "User is opening module Avoidance."},
    {2144, KesLibrary::KesMod, 463, "CKesDoc::OnWegZeitRechnen", "User is opening module Distance-Time-Calculation."},
    {2145, KesLibrary::KesMod, 451, "CKesDoc::OnLosAbbremsen", "User is opening module LosAbbremsen."},
    {2146, KesLibrary::KesMod, 455, "CKesDoc::OnEinAuffahren", "User is opening module Einbiegen-Auffahren."},
    {2147, KesLibrary::KesMod, 452, "CKesDoc::OnAuffahren", "User is opening module Auffahrunfall."},
    {2148, KesLibrary::KesMod, 458, "CKesDoc::OnSpurVorgang", "User is opening module SpurVor."},
    {2149, KesLibrary::KesMod, 450, "CKesDoc::OnAbbiegeVorgang", "User is opening module Abbiegevorgang."},
    {2150, KesLibrary::KesMod, 401, "CKesDoc::OnGrenzV", "User is opening module Kurvengrenzgesch."},
    {2151, KesLibrary::KesMod, 400, "CKesDoc::OnBeschl", "User is opening module Beschleunigung."},
    {2152, KesLibrary::KesMod, 464, "CKesDoc::OnCalculator", "User is opening module calculator."},
    {2153, KesLibrary::KesMod, 459, "CKesDoc::OnTeilanh", "User is opening module Teilanh."},
    {2154, KesLibrary::KesMod, 468, "CKesDoc::OnVkonst", "User is opening module v = const."},
    {2157, KesLibrary::KesXtra, 505, "CKesDoc::OnFg_vl", "Opening pedestrian accident from left module."},
    {2158, KesLibrary::KesXtra, 506, "CKesDoc::OnFg_vr", "Opening pedestrian accident from right module."},
    {2160, KesLibrary::KesXtra, 507, "CKesDoc::OnFg_unfall", "Opening pedestrian accident module."},
    {2171, KesLibrary::KesMod, 469, "CKesDoc::OnMRBrems", "User is opening module MRBrems."},
    {2172, KesLibrary::KesMod, 470, "CKesDoc::OnKurvenBrems", "User is opening module KurvBrems."},
    {2173, KesLibrary::KesMod, 471, "CKesDoc::OnWurfweite", "User is opening module throwing distance."},
    {2174, KesLibrary::KesMod, 472, "CKesDoc::OnHalbeSicht", "User is opening module Halbe Sicht."},
    {2175, KesLibrary::KesMod, 473, "CKesDoc::OnVorrang", "User is opening module Vorrang."},
    {2176, KesLibrary::KesMod, 417, "CKesDoc::OnRadKontakt", "User is opening wheel contact module."},
    {2177, KesLibrary::KesMod, 419, "CKesDoc::OnLadungsSicherung", "User is opening load safety module."},
    {2179, KesLibrary::KesMod, 474, "CKesDoc::OnFahrlinienimport", "User is opening module driving data import."},
    {2190, KesLibrary::KesMod, 492, "CKesDoc::OnGPX", "User is opening module GPX import."},
    {2191, KesLibrary::KesMod, 456, "CKesDoc::OnMRAusweich", "User is opening module MRAusweich."},
    {2192, KesLibrary::KesMod, 493, "CKesDoc::OnFahrrad", "User is opening module Fahrrad."},
    {2194, KesLibrary::KesMod, 484, "CKesDoc::OnDDD", "User is opening module DDD import."},
    {2195, KesLibrary::KesMod, 488, "CKesDoc::OnCDR", "User is opening module CDR import."},
    {2196, KesLibrary::KesMod, 494, "CKesDoc::OnVideoanalyse", "User is opening module video analysis."},
    {2225, KesLibrary::KesMod, 466, "CKesDoc::OnUpn", "User is opening module UPN."},
    {2376, KesLibrary::KesMod, 486, "CKesDoc::OnESOImport", "User is opening ESO Import."},
    {2394, KesLibrary::KesMod, 491, "CKesDoc::OnGoProImport", "User is opening GoPro import."},
};

// Commands that open a data dialog or tool; ranges of sixteen serve the vehicles (vehicle = command minus the range's
// first command). A record without text logs nothing. A record without an opener names a dialog of a later part.
struct DialogCommand
{
    UINT first;
    UINT last;
    const char* tag;
    const char* log;
    const char* service;
    void (*open)(int vehicle, CKesData* data) = nullptr;
};

constexpr DialogCommand kDialogCommands[] = {
    {2100, 2115, "CKesDoc::FzgDatenDlg", "User is activating vehicle geometry dialog for vehicle number ",
     "CFzgGeometrie::Open", &CFzgGeometrie::Open},
    {2120, 2135, "CKesDoc::Weg_Zeit_Daten_Fzg", "User is activating main kinematics data dialog for vehicle number ",
     "ExecuteWegZeitDatenDlg"},
    {2550, 2565, "CKesDoc::SimuDatenDlg", "User is opening 'S' dialog for veh. ", "CSimuDatDlg::Open"},
    {2566, 2566, "CKesDoc::OnUmgDaten", "User is opening UMG dialog.", "CUmgNeigDlg::Open",
     [](int, CKesData* data) { CUmgNeigDlg::Open(data); }},
    {12367, 12367, "CKesDoc::OnUhr", "User is opening clock dialog.", "CUhrGross::Open"},
    {2236, 2236, "CKesDoc::OnNumPad", "User is activating NumPadDlg.", "ExecuteNumPadDlg"},
    {2201, 2201, nullptr, nullptr, "CDiagrammeDlg"},
    {2197, 2197, nullptr, nullptr, "CReportCreatorDlg"},
    {12050, 12050, nullptr, nullptr, "CDatenBlockDlg"},
    {2210, 2210, nullptr, nullptr, "CKurvenDarstDlg"},
    {2198, 2198, nullptr, nullptr, "CLogicDlg"},
};

void OpenModule(KesLibrary library, int module, CKesData* data)
{
    if (library == KesLibrary::KesMod)
    {
        ExecuteKesModRechnungsMaske(module, data);
    }
    else
    {
        ExecuteKesXtraRechnungsMaske(module, data);
    }
}

CMainFrame* MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CDocTemplate* Template(CKesApp::TemplateIndex index)
{
    auto* app = dynamic_cast<CKesApp*>(AfxGetApp());
    return app ? app->GetTemplate(index) : nullptr;
}

// Opens or activates the frame of a template's view for the active document.
void OpenView(CKesApp::TemplateIndex index)
{
    CMainFrame* frame = MainFrame();
    CDocTemplate* tmpl = Template(index);
    if (frame && tmpl)
    {
        CreateOrActivateFrame(frame, tmpl, tmpl->m_pViewClass);
    }
}

// The folder of a document path: everything before its last backslash (or slash), the whole path when there is none.
CString DocumentFolder(const CString& path)
{
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return cut >= 0 ? path.Left(cut) : path;
}

bool Started(UINT_PTR result)
{
    return result > 30;
}

// Runs `program` with one file argument; the file is quoted so that blanks in it do not split it.
UINT RunWithFile(const CString& program, const CString& file)
{
    return ::WinExec("\"" + program + "\" \"" + AfxPosixPath(file) + "\"", SW_SHOWNORMAL);
}

UINT_PTR ShellOpen(const CString& file)
{
    return reinterpret_cast<UINT_PTR>(::ShellExecuteA(nullptr, "open", file, nullptr, nullptr, SW_SHOWNORMAL));
}

// The shell's "open" of a file after the program failed; logs and tells the user when that fails as well.
void OpenWithShellOrReport(const char* tag, const CString& file)
{
    const UINT_PTR result = ShellOpen(file);
    if (Started(result))
    {
        return;
    }
    PLOG_ERROR_(tag) << "Could not open " << file.GetString() << ". ShellExecute Result: " << result
                     << ". System error code: " << std::strerror(errno);
    FehlerMeldung(AfxGetMainWnd(), kMsgProgramFailed, file);
}
} // namespace

BEGIN_MESSAGE_MAP(CKesDoc, COleServerDoc)
ON_COMMAND_RANGE(2142, 2142, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2143, 2143, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2144, 2144, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2145, 2145, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2146, 2146, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2147, 2147, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2148, 2148, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2149, 2149, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2150, 2150, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2151, 2151, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2152, 2152, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2153, 2153, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2154, 2154, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2157, 2157, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2158, 2158, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2160, 2160, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2171, 2171, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2172, 2172, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2173, 2173, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2174, 2174, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2175, 2175, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2176, 2176, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2177, 2177, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2179, 2179, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2190, 2190, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2191, 2191, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2192, 2192, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2194, 2194, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2195, 2195, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2196, 2196, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2225, 2225, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2376, 2376, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2394, 2394, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(2100, 2115, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2120, 2135, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2550, 2565, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2566, 2566, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(12367, 12367, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2236, 2236, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2201, 2201, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2197, 2197, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(12050, 12050, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2210, 2210, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(2198, 2198, &CKesDoc::OnDialogCommand)
ON_COMMAND(2159, &CKesDoc::OnSchrankenverfahren)
ON_COMMAND(2161, &CKesDoc::OnDeltaV)
ON_COMMAND(2166, &CKesDoc::OnAuslauf)
ON_COMMAND(2193, &CKesDoc::OnOptimierer)
ON_COMMAND(2156, &CKesDoc::OnKolli)
ON_COMMAND(2592, &CKesDoc::OnKolli)
ON_COMMAND(2202, &CKesDoc::OnWZDiagramm)
ON_COMMAND(2205, &CKesDoc::OnInsBelDia)
ON_COMMAND(2206, &CKesDoc::OnKolliDia)
ON_COMMAND(2207, &CKesDoc::OnFDyn)
ON_COMMAND(2572, &CKesDoc::OnFDyn)
ON_COMMAND(2215, &CKesDoc::OnMovie)
ON_COMMAND(2228, &CKesDoc::OnBMPSequenzDlg)
ON_COMMAND(2350, &CKesDoc::On3DVIEW)
ON_COMMAND(2372, &CKesDoc::On3DCAMERA)
ON_COMMAND(2463, &CKesDoc::OnAgiFahrzeug)
ON_COMMAND(2464, &CKesDoc::OnAgiLandschaft)
ON_COMMAND(2571, &CKesDoc::OnSimuDia)
ON_COMMAND(2569, &CKesDoc::SimuDatenDlgButton)
ON_COMMAND(2567, &CKesDoc::OnSimuBasisDaten)
ON_COMMAND(2209, &CKesDoc::OnArbeitszeitReset)
ON_COMMAND(2220, &CKesDoc::OnAnpasseZeit)
ON_COMMAND(2222, &CKesDoc::OnEditor)
ON_COMMAND(2227, &CKesDoc::OnLayerList)
ON_COMMAND(57603, &CKesDoc::OnFileSave)
ON_COMMAND(57604, &CKesDoc::OnFileSaveAs)
ON_COMMAND(12054, &CKesDoc::OnGutachtenTransfer)
ON_UPDATE_COMMAND_UI(2156, &CKesDoc::OnUpdateKolli)
ON_UPDATE_COMMAND_UI(2207, &CKesDoc::OnUpdateFDyn)
ON_UPDATE_COMMAND_UI_RANGE(2120, 2135, &CKesDoc::OnUpdateWegZeitDaten)
ON_UPDATE_COMMAND_UI(2202, &CKesDoc::OnUpdateWZDiagramm)
ON_UPDATE_COMMAND_UI(2215, &CKesDoc::OnUpdateMovie)
ON_UPDATE_COMMAND_UI(2350, &CKesDoc::OnUpdate3DVIEW)
ON_UPDATE_COMMAND_UI(2372, &CKesDoc::OnUpdate3DCAMERA)
ON_UPDATE_COMMAND_UI(2166, &CKesDoc::OnUpdateAuslauf)
END_MESSAGE_MAP()

void CKesDoc::OnModuleCommand(UINT nID)
{
    for (const ModuleCommand& entry : kModuleCommands)
    {
        if (entry.command == nID)
        {
            PLOG_VERBOSE_(entry.tag) << entry.log;
            OpenModule(entry.library, entry.module, m_pKesData);
            return;
        }
    }
}

void CKesDoc::OnDialogCommand(UINT nID)
{
    for (const DialogCommand& entry : kDialogCommands)
    {
        if (nID < entry.first || nID > entry.last)
        {
            continue;
        }
        const bool perVehicle = entry.last > entry.first;
        const int vehicle = perVehicle ? static_cast<int>(nID - entry.first) : -1;
        if (entry.log && perVehicle)
        {
            PLOG_VERBOSE_(entry.tag) << entry.log << vehicle;
        }
        else if (entry.log)
        {
            PLOG_VERBOSE_(entry.tag) << entry.log;
        }
        if (entry.open != nullptr)
        {
            entry.open(vehicle, m_pKesData);
        }
        else
        {
            OpenPendingService(entry.service, 0, vehicle);
        }
        return;
    }
}

void CKesDoc::OnKolli()
{
    PLOG_VERBOSE_("CKesDoc::OnKolli") << "Opening collision Analysis";
    CMainFrame* frame = MainFrame();
    if (frame && CMainFrame::GetActiveKolliView(frame))
    {
        PLOG_VERBOSE_("CKesDoc::OnKolli") << "Collision Analysis already running";
        return;
    }
    if (OpenRunoutCollision())
    {
        PLOG_INFO_("CKesDoc::OnKolli")
            << "Collision analysis forward started, but instead backwards collision plus tracking was more suitable!";
        return;
    }
    const int size = KesCfg.mStandardMaskengroesse;
    ExecuteKesXtraRechnungsMaske(size == 0 ? 516 : (size == 1 ? 515 : 524), m_pKesData);
}

BOOL CKesDoc::OpenRunoutCollision()
{
    // The run-out collision lives in the collision view's data, which a later part of the program builds.
    return FALSE;
}

void CKesDoc::OnSchrankenverfahren()
{
    PLOG_VERBOSE_("CKesDoc::OnSchrankenverfahren") << "User is opening Schrankenverfahren module.";
    if (!CMainFrame::GetActiveMovieView(MainFrame()))
    {
        return;
    }
    ExecuteKesModRechnungsMaske(487, m_pKesData);
}

void CKesDoc::OnDeltaV()
{
    if (CMDIRechDialog* open = CMDIRechDialog::FindMDIRechDialogByDlgId(m_pKesData, 502))
    {
        open->SetFocus();
        open->ShowWindow(SW_RESTORE);
        return;
    }
    PLOG_VERBOSE_("CKesDoc::OnDeltaV") << "Opening serial collision module.";
    ExecuteKesXtraRechnungsMaske(502, m_pKesData);
}

void CKesDoc::OnAuslauf()
{
    PLOG_VERBOSE_("CKesDoc::OnAuslauf") << "Opening tracking analysis module.";
    ExecuteKesXtraRechnungsMaske(500, m_pKesData);
}

void CKesDoc::OnOptimierer()
{
    PLOG_VERBOSE_("CKesDoc::OnOptimierer") << "Opening automatic collision analysis module.";
    if (!CMainFrame::GetActiveMovieView(MainFrame()))
    {
        return;
    }
    ExecuteKesXtraRechnungsMaske(60505, m_pKesData);
}

void CKesDoc::OnWZDiagramm()
{
    if (CMainFrame* frame = MainFrame())
    {
        frame->OnSwitchDia(1);
    }
}

void CKesDoc::OnInsBelDia()
{
    PLOG_VERBOSE_("CKesDoc::OnInsBelDia") << "User is activating occupant acceleration diagram view.";
    OpenView(CKesApp::TemplateInsBel);
}

void CKesDoc::OnKolliDia()
{
    PLOG_VERBOSE_("CKesDoc::OnKolliDia") << "User is activating collision analysis forward.";
    OpenView(CKesApp::TemplateKolli);
    if (!CMainFrame::GetActiveKolliView(MainFrame()))
    {
        return;
    }
    PLOG_VERBOSE_("CKesDoc::OnKolliDia") << "Collision analysis view created and found.";
    // The mode transitions and the connection of the masks need the collision view, built by a later part.
    OpenPendingService("CKolliView::ForwardAnalysis");
}

void CKesDoc::OnFDyn()
{
    PLOG_VERBOSE_("CKesDoc::OnFDyn") << "User is opening driving dynamics; Fdyn status: "
                                     << m_pKesData->mKolliAnsichtModus;
    if (m_pKesData->mKolliAnsichtModus == 0 || m_pKesData->mKolliAnsichtModus == 1)
    {
        m_pKesData->mKolliAnsichtModus = 2;
    }
    OpenView(CKesApp::TemplateKolli);
}

void CKesDoc::OnMovie()
{
    if (CMainFrame* frame = MainFrame())
    {
        frame->OnSwitchMovie();
    }
}

void CKesDoc::OnBMPSequenzDlg()
{
    PLOG_VERBOSE_("CKesDoc::OnBMPSequenzDlg") << "User is opening serial image dialog.";
    CMainFrame* frame = MainFrame();
    CView* view = CMainFrame::GetActiveMovieView(frame);
    if (!view)
    {
        PLOG_VERBOSE_("CKesDoc::OnBMPSequenzDlg") << "MovieView was not found. Trying to find a kinetics view.";
        view = CMainFrame::GetActiveKolliView(frame);
    }
    if (!view)
    {
        PLOG_WARNING_("CKesDoc::OnBMPSequenzDlg")
            << "No MovieView or collision analysis view was found. Trying 3D view.";
        view = CMainFrame::GetActive3DView(frame);
    }
    if (!view)
    {
        PLOG_WARNING_("CKesDoc::OnBMPSequenzDlg") << "No 3D View was found. Returning.";
        return;
    }
    OpenPendingService("CBmpToAviDlg::Open");
}

void CKesDoc::On3DVIEW()
{
    PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "User is launching 3D view!";
    CMainFrame* frame = MainFrame();
    if (CView* view = CMainFrame::GetActive3DView(frame))
    {
        PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "3D view already active. Trying to set focus to it!";
        CFrameWnd* viewFrame = view->GetParentFrame();
        if (!viewFrame)
        {
            PLOG_ERROR_("CKesDoc::On3DVIEW") << "3D frame of running 3D view could not be found. Aborting 3D launch.";
            return;
        }
        if (viewFrame->IsIconic())
        {
            viewFrame->ShowWindow(SW_RESTORE);
        }
        viewFrame->ActivateFrame();
        PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "3D view found, restored, and set focus to.";
        return;
    }
    const int previousSource = m_pKesData->m3DQuelle;
    if (CMainFrame::GetActiveMovieView(frame))
    {
        m_pKesData->m3DQuelle = 0;
    }
    else if (CMainFrame::GetActiveKolliView(frame))
    {
        m_pKesData->m3DQuelle = 1;
    }
    else
    {
        m_pKesData->m3DQuelle = 1;
        PLOG_ERROR_("CKesDoc::On3DVIEW") << "No valid 2D view found for handling 3D. Aborting 3D.";
        return;
    }
    if (m_pKesData->m3DQuelle != previousSource)
    {
        std::fill(std::begin(m_pKesData->m3DNeuAufbau), std::end(m_pKesData->m3DNeuAufbau), 1);
    }
    OpenView(CKesApp::Template3D);
    m_pKesData->m3DAktiv = 1;
    PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "3D view has been started!";
}

void CKesDoc::On3DCAMERA()
{
    CMainFrame* frame = MainFrame();
    if (!CMainFrame::GetActiveMovieView(frame) && !CMainFrame::GetActiveKolliView(frame))
    {
        PLOG_ERROR_("CKesDoc::On3DCAMERA") << "No valid 2D view found for camera creation.";
        return;
    }
    // The camera object is a scene object of the 2D views, which a later part of the program builds.
    OpenPendingService("C3D_KameraBmp");
}

void CKesDoc::OnAgiFahrzeug()
{
    m_nAgiImportMode = 1;
    OpenView(CKesApp::TemplateAgi);
}

void CKesDoc::OnAgiLandschaft()
{
    m_nAgiImportMode = 0;
    OpenView(CKesApp::TemplateAgi);
}

void CKesDoc::OnSimuDia()
{
    PLOG_VERBOSE_("CKesDoc::OnSimuDia") << "User is activating kinetics diagram view.";
    OpenView(CKesApp::TemplateSimuDia);
}

int CKesDoc::ChosenSimulationVehicle() const
{
    const int selected = m_pKesData->mAusgewaehltesFzg;
    if (m_pKesData->UPa(selected).mSimulation)
    {
        return selected;
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (m_pKesData->UPa(n).mSimulation)
        {
            return n;
        }
    }
    return selected;
}

void CKesDoc::SimuDatenDlgButton()
{
    const int n = ChosenSimulationVehicle();
    PLOG_VERBOSE_("CKesDoc::SimuDatenDlgButton") << "Opening 'S' dialog for veh. " << n;
    OpenPendingService("CSimuDatDlg::Open", 0, n);
}

void CKesDoc::OnSimuBasisDaten()
{
    const int n = ChosenSimulationVehicle();
    PLOG_VERBOSE_("CKesDoc::OnSimuBasisDaten") << "Opening SimBas dialog for veh. " << n;
    CSimuBasDlg::Open(n, m_pKesData);
}

void CKesDoc::OnArbeitszeitReset()
{
    m_pKesData->mArbeitszeitStart = static_cast<double>(::GetTickCount());
    m_pKesData->mArbeitszeit = 0;
}

void CKesDoc::OnAnpasseZeit()
{
    PLOG_VERBOSE_("CKesDoc::OnAnpasseZeit") << "Le Mans flag activated!";
    CKesData& data = *m_pKesData;
    auto takesPart = [&data](int n) { return data.WZDat(n).DatenVorhanden(-1) && data.UPa(n).mSichtbar == 1; };
    double maximum = 0.0;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (!takesPart(n))
        {
            continue;
        }
        CWegZeitDat copy = data.WZDat(n);
        copy.CalcWZPos(data, n);
        if (n == 0)
        {
            maximum = copy.mZeitPunkt[0];
        }
        maximum = std::max(maximum, *std::max_element(copy.mZeitPunkt, copy.mZeitPunkt + CWegZeitDat::kPhasen));
        if (!(copy == data.WZDat(n)))
        {
            data.UPa(n).mKurveGeaendert = 1;
        }
        copy.Uebertragen(data, n, nullptr, 1);
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (takesPart(n))
        {
            CWegZeitDat copy = data.WZDat(n);
            copy.AbstimmeMaxZeit(data, maximum, n);
            copy.Uebertragen(data, n, nullptr, 1);
        }
    }
}

// The editor's text file of this document: the one next to the document under its name, else the remembered one
// copied there, else a new one when the user wants it. Empty when there is none.
CString CKesDoc::FindOrMakeTextFile()
{
    const char* tag = "CKesDoc::OnEditor";
    CKesData& data = *m_pKesData;
    const CString expected = DocumentFolder(GetPathName()) + "\\" + data.mDokName + ".txt";
    PLOG_VERBOSE_(tag) << "Checking if there is already a .txt document for this file, " << expected.GetString();
    if (FileExists(expected))
    {
        data.mTextDateiPfad = expected;
        return expected;
    }
    PLOG_VERBOSE_(tag) << "Last File Handle was " << 0 << ". Trying to open " << data.mTextDateiPfad.GetString();
    if (!data.mTextDateiPfad.IsEmpty() && FileExists(data.mTextDateiPfad))
    {
        PLOG_VERBOSE_(tag) << "Text file was found in second attempt. Copying it to file name " << expected.GetString();
        ::CopyFile(data.mTextDateiPfad, expected, TRUE);
        data.mTextDateiPfad = expected;
        return expected;
    }
    PLOG_VERBOSE_(tag) << "No text file was found. Asking user if he wants to create one.";
    if (FehlerMeldung(AfxGetMainWnd(), kMsgCreateTextFile) == IDYES)
    {
        SaveTxtFile(expected);
        data.mTextDateiPfad = expected;
        return expected;
    }
    data.mTextDateiPfad.Empty();
    return CString();
}

void CKesDoc::OnEditor()
{
    const char* tag = "CKesDoc::OnEditor";
    PLOG_VERBOSE_(tag) << "User is opening the Editor";
    if (KesCfg.mPfadEditor.IsEmpty())
    {
        PLOG_INFO_(tag) << "User opened editor, but no editor has been specified. Returning.";
        return;
    }
    const CString file = m_pKesData->mDokName.IsEmpty() ? CString() : FindOrMakeTextFile();
    PLOG_VERBOSE_(tag) << "Opening editor to display text file with WinExec command " << KesCfg.mPfadEditor.GetString()
                       << " " << file.GetString();
    const UINT result = RunWithFile(KesCfg.mPfadEditor, file);
    if (Started(result))
    {
        return;
    }
    PLOG_WARNING_(tag) << "WinExec opening failed. Handle was " << result << ".\nTrying again with ShellExecute open "
                       << file.GetString();
    OpenWithShellOrReport(tag, file);
}

void CKesDoc::OnLayerList()
{
    const char* tag = "CKesDoc::OnLayerList";
    LayerFile(kLayerListFile);
    const CString line = CString("notepad.exe ") + kLayerListFile;
    PLOG_VERBOSE_(tag) << "Opening LayerList file \"" << kLayerListFile << "\" with WinExec command line \""
                       << line.GetString() << "\".";
    const UINT result = ::WinExec(line, SW_SHOWNORMAL);
    if (Started(result))
    {
        return;
    }
    PLOG_WARNING_(tag) << "Opening LayerList with WinExec " << line.GetString()
                       << " failed. Retry with ShellExecute open " << kLayerListFile;
    OpenWithShellOrReport(tag, kLayerListFile);
}

void CKesDoc::CopyTextFileBeside(bool logIt)
{
    CKesData& data = *m_pKesData;
    if (data.mTextDateiPfad.IsEmpty())
    {
        return;
    }
    const CString target = DocumentFolder(GetPathName()) + "\\" + data.mDokName + ".txt";
    if (logIt)
    {
        PLOG_VERBOSE_("CKesDoc::OnFileSaveAs") << "Copying old txt file " << data.mTextDateiPfad.GetString()
                                               << "to new location as " << target.GetString();
    }
    ::CopyFile(data.mTextDateiPfad, target, TRUE);
}

void CKesDoc::SaveWithSideFiles(bool saveAs)
{
    m_nSideFileFlag = 1;
    if (!KesCfg.mPfadDirAusgabe.IsEmpty())
    {
        if (KesCfg.mPfadDirAusgabe[0] == '.')
        {
            SetRootDirectory();
        }
        ::SetCurrentDirectoryA(KesCfg.mPfadDirAusgabe);
    }
    if (saveAs)
    {
        COleServerDoc::OnFileSaveAs();
    }
    else
    {
        COleServerDoc::OnFileSave();
    }
    m_pKesData->mDokName = GetDocumentName();
    CopyTextFileBeside(saveAs);
    m_nSideFileFlag = 0;
}

void CKesDoc::OnFileSave()
{
    SaveWithSideFiles(false);
}

void CKesDoc::OnFileSaveAs()
{
    SaveWithSideFiles(true);
}

void CKesDoc::OnGutachtenTransfer()
{
    m_pKesData->mDxfSammeln = 1;
    OnFileSaveAs();
    CopyTextFileBeside(false);
    m_pKesData->mDxfSammeln = 0;
    OnFileSave();
}

// Update handlers.

void CKesDoc::OnUpdateKolli(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_pKesData->GetKolliVWRWUndefined() && !CMainFrame::GetActiveKolliView(MainFrame()) &&
                   m_pKesData->mKolliAnsichtModus != 2);
}

void CKesDoc::OnUpdateFDyn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!CMainFrame::GetActiveKolliView(MainFrame()) && m_pKesData->mKolliAnsichtModus != 1);
}

void CKesDoc::OnUpdateWegZeitDaten(CCmdUI* pCmdUI)
{
    const int number = static_cast<int>(pCmdUI->m_nID) - 2119;
    const int* first = KesCfg.mOffeneWZMasken;
    const int* last = first + CKesCfg::kOffenePfadZeitMasken;
    const bool open = std::find(first, last, number) != last;
    pCmdUI->SetCheck(open ? 1 : 0);
    pCmdUI->Enable(open || KesCfg.mAnzahlOffeneWZMasken != CKesCfg::kOffenePfadZeitMasken);
}

void CKesDoc::UpdateViewToggle(CCmdUI* pCmdUI, bool shown)
{
    // The toggle would close the document's only view.
    pCmdUI->SetCheck(shown ? 1 : 0);
    pCmdUI->Enable(!(shown && ViewCount() < 2));
}

void CKesDoc::OnUpdateWZDiagramm(CCmdUI* pCmdUI)
{
    UpdateViewToggle(pCmdUI, CMainFrame::GetActiveWZDiaView(MainFrame(), 1) != nullptr);
}

void CKesDoc::OnUpdateMovie(CCmdUI* pCmdUI)
{
    UpdateViewToggle(pCmdUI, CMainFrame::GetActiveMovieView(MainFrame()) != nullptr);
}

void CKesDoc::OnUpdate3DVIEW(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(CMainFrame::GetActive3DView(MainFrame()) ? 1 : 0);
}

void CKesDoc::OnUpdate3DCAMERA(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pKesData->mKameraGezeigt ? 1 : 0);
}

void CKesDoc::OnUpdateAuslauf(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CMainFrame::GetActiveMovieView(MainFrame()) != nullptr);
}
