// The commands of the document's message map: calculation modules of the loaded libraries, the other views of the
// case, the per-vehicle data dialogs, tools, export and saving. They work from every view and frame of the document.
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/logic_dlg.h"
#include "app/dialogs/pending_services.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/dialogs/simu_dat_dlg.h"
#include "app/dialogs/umg_neig_dlg.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_view.h"
#include "app/report/daten_block_dlg.h"
#include "app/report/report_creator_dlg.h"
#include "app/shell/kes_app.h"
#include "app/shell/kes_doc.h"
#include "app/shell/main_frame.h"
#include "app/shell/outline_gatherer.h"
#include "app/shell/shell_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/bmp_to_avi_dlg.h"
#include "app/views2d/diagramme_dlg.h"
#include "app/views2d/kurven_darst_dlg.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/uhr_gross.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/num_pad_dlg.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/weg_zeit_daten_dlg.h"
#include "platform/kesmv/kamera_bmp_3d.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/file.h"
#include "platform/plog/log.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_timer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace
{
constexpr const char* kLayerListFile = "LayerList.txt";

// Masks of the calculation libraries that commands open by more than a table row.
constexpr int kMaskKolliMittel = 516; // forward collision analysis in the standard mask sizes 0, 1 and others
constexpr int kMaskKolliGross = 515;
constexpr int kMaskKolliKlein = 524;
constexpr int kModSchrankenverfahren = 487;
constexpr int kModSerienkollision = 502;
constexpr int kModAuslauf = 500;
constexpr int kModOptimierer = 60505;

struct ModuleCommand
{
    UINT command;
    KesLibrary library;
    int module;
    const char* menu; // the command's menu text, which names the module
    const char* tag;
    const char* log;
};

// Commands that only open a module mask.
constexpr ModuleCommand kModuleCommands[] = {
    {ID_MOD_UEBERHOLEN, KesLibrary::KesMod, 461,
     "&\xC3\x9C"
     "berhol-Vorgang",
     "CKesDoc::OnUeberholVorgang", "User is opening module Ueberhol."},
    {ID_MOD_VERMEIDBARKEIT, KesLibrary::KesMod, 462, "&Vermeidbarkeit", "CKesDoc::OnVermeid",
     "User is opening module Avoidance."},
    {ID_MOD_WEG_ZEIT_RECHNEN, KesLibrary::KesMod, 463, "&Weg-Zeit-Rechnen\tF6", "CKesDoc::OnWegZeitRechnen",
     "User is opening module Distance-Time-Calculation."},
    {ID_MOD_LOS_ABBREMSEN, KesLibrary::KesMod, 451, "&Losfahren-Abbremsen", "CKesDoc::OnLosAbbremsen",
     "User is opening module LosAbbremsen."},
    {ID_MOD_EINBIEGEUNFALL, KesLibrary::KesMod, 455, "&Einbiegeunfall", "CKesDoc::OnEinAuffahren",
     "User is opening module Einbiegen-Auffahren."},
    {ID_MOD_AUFFAHRUNFALL, KesLibrary::KesMod, 452, "&Auffahrunfall", "CKesDoc::OnAuffahren",
     "User is opening module Auffahrunfall."},
    {ID_MOD_SPURWECHSEL, KesLibrary::KesMod, 458, "&Spurwechsel-Vorgang", "CKesDoc::OnSpurVorgang",
     "User is opening module SpurVor."},
    {ID_MOD_ABBIEGEN, KesLibrary::KesMod, 450, "A&bbiege-Vorgang", "CKesDoc::OnAbbiegeVorgang",
     "User is opening module Abbiegevorgang."},
    {ID_MOD_GRENZ_V, KesLibrary::KesMod, 401, "Kurvengrenzgeschw.", "CKesDoc::OnGrenzV",
     "User is opening module Kurvengrenzgesch."},
    {ID_MOD_BESCHLEUNIGUNG, KesLibrary::KesMod, 400,
     "Beschleunigung (&Gef\xC3\xA4"
     "lle)",
     "CKesDoc::OnBeschl", "User is opening module Beschleunigung."},
    {ID_MOD_CALCULATOR, KesLibrary::KesMod, 464, "&Calculator\tAlt+F6", "CKesDoc::OnCalculator",
     "User is opening module calculator."},
    {ID_MOD_REAGIEREN_BREMSEN, KesLibrary::KesMod, 459, "&Reagieren-Bremsen\tStrg+F5", "CKesDoc::OnTeilanh",
     "User is opening module Teilanh."},
    {ID_MOD_V_KONST, KesLibrary::KesMod, 468, "&V=konst.\tF5", "CKesDoc::OnVkonst",
     "User is opening module v = const."},
    {ID_FG_GEGENVERKEHR, KesLibrary::KesXtra, 505, "mit &Gegenverkehr", "CKesDoc::OnFg_vl",
     "Opening pedestrian accident from left module."},
    {ID_FG_PARKENDES_FZG, KesLibrary::KesXtra, 506, "mit &parkendem Fahrzeug", "CKesDoc::OnFg_vr",
     "Opening pedestrian accident from right module."},
    {ID_FG_UNFALL, KesLibrary::KesXtra, 507,
     "Fu\xC3\x9F"
     "g\xC3\xA4"
     "ngerunfall",
     "CKesDoc::OnFg_unfall", "Opening pedestrian accident module."},
    {ID_MOD_MR_BREMSUNG, KesLibrary::KesMod, 469, "Motorradbremsung", "CKesDoc::OnMRBrems",
     "User is opening module MRBrems."},
    {ID_MOD_KURVENBREMSUNG, KesLibrary::KesMod, 470, "Kurvenbremsung", "CKesDoc::OnKurvenBrems",
     "User is opening module KurvBrems."},
    {ID_MOD_WURFWEITE, KesLibrary::KesMod, 471, "&Wurfweite", "CKesDoc::OnWurfweite",
     "User is opening module throwing distance."},
    {ID_MOD_HALBE_SICHT, KesLibrary::KesMod, 472, "&Halbe Sicht", "CKesDoc::OnHalbeSicht",
     "User is opening module Halbe Sicht."},
    {ID_MOD_VORRANG, KesLibrary::KesMod, 473, "&Vorrang Problem", "CKesDoc::OnVorrang",
     "User is opening module Vorrang."},
    {ID_MOD_RADKONTAKT, KesLibrary::KesMod, 417, "Radkontaktspuren", "CKesDoc::OnRadKontakt",
     "User is opening wheel contact module."},
    {ID_MOD_LADUNGSSICHERUNG, KesLibrary::KesMod, 419, "Ladungssicherung", "CKesDoc::OnLadungsSicherung",
     "User is opening load safety module."},
    {ID_MOD_FAHRLINIENIMPORT, KesLibrary::KesMod, 474, "Allgemein / GPS", "CKesDoc::OnFahrlinienimport",
     "User is opening module driving data import."},
    {ID_MOD_GPX, KesLibrary::KesMod, 492, "GPX Daten (Sportuhr)", "CKesDoc::OnGPX",
     "User is opening module GPX import."},
    {ID_MOD_MR_AUSWEICHEN, KesLibrary::KesMod, 456, "Ausweichen Motorrad", "CKesDoc::OnMRAusweich",
     "User is opening module MRAusweich."},
    {ID_MOD_FAHRRAD, KesLibrary::KesMod, 493, "Fahrrad Kontaktspur", "CKesDoc::OnFahrrad",
     "User is opening module Fahrrad."},
    {ID_MOD_DDD, KesLibrary::KesMod, 484, "DDD Tachodaten", "CKesDoc::OnDDD", "User is opening module DDD import."},
    {ID_MOD_CDR, KesLibrary::KesMod, 488, "CDR Daten", "CKesDoc::OnCDR", "User is opening module CDR import."},
    {ID_MOD_VIDEOANALYSE, KesLibrary::KesMod, 494, "Videoanalyse", "CKesDoc::OnVideoanalyse",
     "User is opening module video analysis."},
    {ID_MOD_UPN, KesLibrary::KesMod, 466, "Taschenrechner\tF7", "CKesDoc::OnUpn", "User is opening module UPN."},
    {ID_MOD_ESO, KesLibrary::KesMod, 486, "ESO Daten", "CKesDoc::OnESOImport", "User is opening ESO Import."},
    {ID_MOD_GOPRO, KesLibrary::KesMod, 491, "GoPro Videos", "CKesDoc::OnGoProImport", "User is opening GoPro import."},
};

// Commands that open a data dialog or tool; ranges of sixteen serve the vehicles (vehicle = command minus the range's
// first command). A record without text logs nothing.
struct DialogCommand
{
    UINT first;
    UINT last;
    const char* tag;
    const char* log;
    void (*open)(int vehicle, CKesData* data);
};

// The command of the landscape import that a tutorial page may wait for.
constexpr UINT kAgiImportCommand = 548;

constexpr DialogCommand kDialogCommands[] = {
    {ID_FZG_DATEN_1, ID_FZG_DATEN_1 + 15, "CKesDoc::FzgDatenDlg",
     "User is activating vehicle geometry dialog for vehicle number ", &CFzgGeometrie::Open},
    {ID_WZ_DATEN_1, ID_WZ_DATEN_1 + 15, "CKesDoc::Weg_Zeit_Daten_Fzg",
     "User is activating main kinematics data dialog for vehicle number ", &ExecuteWegZeitDatenDlg},
    {ID_SIMU_DATEN_1, ID_SIMU_DATEN_1 + 15, "CKesDoc::SimuDatenDlg", "User is opening 'S' dialog for veh. ",
     [](int n, CKesData* data) { CSimuDatDlg::Open(n, data); }},
    {ID_UMGEBUNGSDATEN, ID_UMGEBUNGSDATEN, "CKesDoc::OnUmgDaten", "User is opening UMG dialog.",
     [](int, CKesData* data) { CUmgNeigDlg::Open(data); }},
    {ID_GROSSE_UHR, ID_GROSSE_UHR, "CKesDoc::OnUhr", "User is opening clock dialog.",
     [](int, CKesData*) { CUhrGross::Open(AfxGetMainWnd()); }},
    {ID_NUMPAD, ID_NUMPAD, "CKesDoc::OnNumPad", "User is activating NumPadDlg.",
     [](int, CKesData*) { ExecuteNumPadDlg(); }},
    {ID_DIAGRAMME, ID_DIAGRAMME, nullptr, nullptr,
     [](int, CKesData*)
     {
         CDiagrammeDlg dialog;
         dialog.DoModal();
     }},
    {ID_REPORT, ID_REPORT, nullptr, nullptr,
     [](int, CKesData* data)
     {
         CReportCreatorDlg dialog(AfxGetMainWnd(), data);
         dialog.DoModal();
     }},
    {ID_DATENEXPORT, ID_DATENEXPORT, nullptr, nullptr,
     [](int, CKesData* data)
     {
         CDatenBlockDlg dialog(AfxGetMainWnd(), data, CDatenBlockDlg::TextFile);
         dialog.DoModal();
     }},
    {ID_DARSTELLMODUS, ID_DARSTELLMODUS, nullptr, nullptr,
     [](int, CKesData* data)
     {
         CKurvenDarstDlg dialog(data, AfxGetMainWnd());
         dialog.DoModal();
     }},
};

// Opens the module's mask; a mask that this build does not have changes nothing and tells the person so, naming
// the module by its menu text. False when no mask opened.
bool OpenModule(KesLibrary library, int module, const char* menu, CKesData* data)
{
    const CMDIRechDialog* mask = library == KesLibrary::KesMod ? ExecuteKesModRechnungsMaske(module, data)
                                                               : ExecuteKesXtraRechnungsMaske(module, data);
    if (mask == nullptr)
    {
        TellModuleNotAvailable(menu);
        return false;
    }
    return true;
}

// Menu texts of the modules that commands open by more than a table row.
constexpr const char* kMenuSchrankenverfahren = "&Schrankenverfahren";
constexpr const char* kMenuSerienkollision = "Serienkollision";
constexpr const char* kMenuAuslauf = "Spurverfolgung + Kollisionsanalyse";
constexpr const char* kMenuOptimierer = "Automatische Kollisionsanalyse";
// The occupant-load diagram view of the collision library (template 659), sent by a calculation mask.
constexpr const char* kNameInsBel = "Insassenbelastung";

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

// Runs `program` with the file as its one argument, or with none when there is no file; each is quoted so that
// blanks in it do not split it.
UINT RunWithFile(const CString& program, const CString& file)
{
    const CString line = "\"" + program + "\"";
    return ::WinExec(file.IsEmpty() ? line : line + " \"" + AfxPosixPath(file) + "\"", SW_SHOWNORMAL);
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
    FehlerMeldung(AfxGetMainWnd(), IDP_PROGRAM_FAILED, file);
}
} // namespace

BEGIN_MESSAGE_MAP(CKesDoc, COleServerDoc)
ON_COMMAND_RANGE(ID_MOD_UEBERHOLEN, ID_MOD_UEBERHOLEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_VERMEIDBARKEIT, ID_MOD_VERMEIDBARKEIT, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_WEG_ZEIT_RECHNEN, ID_MOD_WEG_ZEIT_RECHNEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_LOS_ABBREMSEN, ID_MOD_LOS_ABBREMSEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_EINBIEGEUNFALL, ID_MOD_EINBIEGEUNFALL, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_AUFFAHRUNFALL, ID_MOD_AUFFAHRUNFALL, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_SPURWECHSEL, ID_MOD_SPURWECHSEL, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_ABBIEGEN, ID_MOD_ABBIEGEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_GRENZ_V, ID_MOD_GRENZ_V, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_BESCHLEUNIGUNG, ID_MOD_BESCHLEUNIGUNG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_CALCULATOR, ID_MOD_CALCULATOR, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_REAGIEREN_BREMSEN, ID_MOD_REAGIEREN_BREMSEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_V_KONST, ID_MOD_V_KONST, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_FG_GEGENVERKEHR, ID_FG_GEGENVERKEHR, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_FG_PARKENDES_FZG, ID_FG_PARKENDES_FZG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_FG_UNFALL, ID_FG_UNFALL, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_MR_BREMSUNG, ID_MOD_MR_BREMSUNG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_KURVENBREMSUNG, ID_MOD_KURVENBREMSUNG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_WURFWEITE, ID_MOD_WURFWEITE, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_HALBE_SICHT, ID_MOD_HALBE_SICHT, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_VORRANG, ID_MOD_VORRANG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_RADKONTAKT, ID_MOD_RADKONTAKT, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_LADUNGSSICHERUNG, ID_MOD_LADUNGSSICHERUNG, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_FAHRLINIENIMPORT, ID_MOD_FAHRLINIENIMPORT, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_GPX, ID_MOD_GPX, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_MR_AUSWEICHEN, ID_MOD_MR_AUSWEICHEN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_FAHRRAD, ID_MOD_FAHRRAD, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_DDD, ID_MOD_DDD, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_CDR, ID_MOD_CDR, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_VIDEOANALYSE, ID_MOD_VIDEOANALYSE, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_UPN, ID_MOD_UPN, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_ESO, ID_MOD_ESO, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_MOD_GOPRO, ID_MOD_GOPRO, &CKesDoc::OnModuleCommand)
ON_COMMAND_RANGE(ID_FZG_DATEN_1, ID_FZG_DATEN_1 + 15, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_WZ_DATEN_1, ID_WZ_DATEN_1 + 15, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_SIMU_DATEN_1, ID_SIMU_DATEN_1 + 15, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_UMGEBUNGSDATEN, ID_UMGEBUNGSDATEN, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_GROSSE_UHR, ID_GROSSE_UHR, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_NUMPAD, ID_NUMPAD, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_DIAGRAMME, ID_DIAGRAMME, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_REPORT, ID_REPORT, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_DATENEXPORT, ID_DATENEXPORT, &CKesDoc::OnDialogCommand)
ON_COMMAND_RANGE(ID_DARSTELLMODUS, ID_DARSTELLMODUS, &CKesDoc::OnDialogCommand)
ON_COMMAND(ID_ASSISTENT, &CKesDoc::OnAssistent)
ON_COMMAND(ID_FG_SCHRANKENVERFAHREN, &CKesDoc::OnSchrankenverfahren)
ON_COMMAND(ID_KOLLI_SERIE, &CKesDoc::OnDeltaV)
ON_COMMAND(ID_KOLLI_SPURVERFOLGUNG, &CKesDoc::OnAuslauf)
ON_COMMAND(ID_KOLLI_OPTIMIERER, &CKesDoc::OnOptimierer)
ON_COMMAND(ID_KOLLI_VORWAERTS, &CKesDoc::OnKolli)
ON_COMMAND(ID_KOLLI_VORWAERTS_MASKE, &CKesDoc::OnKolli)
ON_COMMAND(ID_WEG_ZEIT_DIAGRAMM, &CKesDoc::OnWZDiagramm)
ON_COMMAND(ID_INSBEL_DIA, &CKesDoc::OnInsBelDia)
ON_COMMAND(ID_KOLLI_DIA, &CKesDoc::OnKolliDia)
ON_COMMAND(ID_FAHRDYNAMIK, &CKesDoc::OnFDyn)
ON_COMMAND(ID_FAHRDYNAMIK_MASKE, &CKesDoc::OnFDyn)
ON_COMMAND(ID_MOVIE, &CKesDoc::OnMovie)
ON_COMMAND(ID_SERIENBILDER, &CKesDoc::OnBMPSequenzDlg)
ON_COMMAND(ID_3D_VIEW, &CKesDoc::On3DVIEW)
ON_COMMAND(ID_3D_KAMERA, &CKesDoc::On3DCAMERA)
ON_COMMAND(ID_AGI_FAHRZEUG, &CKesDoc::OnAgiFahrzeug)
ON_COMMAND(ID_AGI_LANDSCHAFT, &CKesDoc::OnAgiLandschaft)
ON_COMMAND(ID_SIMU_DIA, &CKesDoc::OnSimuDia)
ON_COMMAND(ID_SIMULATIONSDATEN, &CKesDoc::SimuDatenDlgButton)
ON_COMMAND(ID_SIMU_BASIS_DATEN, &CKesDoc::OnSimuBasisDaten)
ON_COMMAND(ID_ARBEITSZEIT_RESET, &CKesDoc::OnArbeitszeitReset)
ON_COMMAND(ID_ZEITANPASSUNG, &CKesDoc::OnAnpasseZeit)
ON_COMMAND(ID_EDITOR, &CKesDoc::OnEditor)
ON_COMMAND(ID_LAYERLISTE, &CKesDoc::OnLayerList)
ON_COMMAND(ID_FILE_CLOSE, &CKesDoc::OnFileCloseCase)
ON_COMMAND(ID_FILE_SAVE, &CKesDoc::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CKesDoc::OnFileSaveAs)
ON_COMMAND(ID_GUTACHTEN_TRANSFER, &CKesDoc::OnGutachtenTransfer)
ON_UPDATE_COMMAND_UI(ID_KOLLI_VORWAERTS, &CKesDoc::OnUpdateKolli)
ON_UPDATE_COMMAND_UI(ID_FAHRDYNAMIK, &CKesDoc::OnUpdateFDyn)
ON_UPDATE_COMMAND_UI_RANGE(ID_WZ_DATEN_1, ID_WZ_DATEN_1 + 15, &CKesDoc::OnUpdateWegZeitDaten)
ON_UPDATE_COMMAND_UI(ID_WEG_ZEIT_DIAGRAMM, &CKesDoc::OnUpdateWZDiagramm)
ON_UPDATE_COMMAND_UI(ID_MOVIE, &CKesDoc::OnUpdateMovie)
ON_UPDATE_COMMAND_UI(ID_3D_VIEW, &CKesDoc::OnUpdate3DVIEW)
ON_UPDATE_COMMAND_UI(ID_3D_KAMERA, &CKesDoc::OnUpdate3DCAMERA)
ON_UPDATE_COMMAND_UI(ID_KOLLI_SPURVERFOLGUNG, &CKesDoc::OnUpdateAuslauf)
END_MESSAGE_MAP()

void CKesDoc::OnModuleCommand(UINT nID)
{
    for (const ModuleCommand& entry : kModuleCommands)
    {
        if (entry.command == nID)
        {
            PLOG_VERBOSE_(entry.tag) << entry.log;
            OpenModule(entry.library, entry.module, entry.menu, m_pKesData);
            return;
        }
    }
}

void CKesDoc::OnAssistent()
{
    // The dialog deletes itself when it closes: only a live assistant of this document's data is used.
    if (m_pLogicDlg && CMDIDialog::FindMDIDialogByDlgId(m_pKesData, CLogicDlg::kIdTemplate) == m_pLogicDlg)
    {
        m_pLogicDlg->SetFocus();
        return;
    }
    m_pLogicDlg = new CLogicDlg(AfxGetMainWnd(), m_pKesData);
    if (!m_pLogicDlg->DoModeless(AfxGetMainWnd()))
    {
        delete m_pLogicDlg;
        m_pLogicDlg = nullptr;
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
        entry.open(vehicle, m_pKesData);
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
    ExecuteKesXtraRechnungsMaske(size == 0 ? kMaskKolliMittel : (size == 1 ? kMaskKolliGross : kMaskKolliKlein),
                                 m_pKesData);
}

BOOL CKesDoc::OpenRunoutCollision()
{
    if (m_pKesData == nullptr)
    {
        return FALSE;
    }
    const CKesData& data = *m_pKesData;
    constexpr int kVehicles = CKesData::kFahrzeuge;
    // A vehicle's tracking data mark another vehicle when its run-out chain of that vehicle holds data.
    const auto tracked = [&data](int n)
    {
        for (int chain = 0; chain < CSpV::kKetten; ++chain)
        {
            if (data.SpV(n).KetteVorhanden(chain))
            {
                return true;
            }
        }
        return false;
    };
    int first = 0;
    while (first < kVehicles && !tracked(first))
    {
        ++first;
    }
    if (first == kVehicles || data.mAuslaufKolliSchalter[1] != 0)
    {
        return FALSE;
    }
    const auto markedPartner = [&data](int k)
    {
        const int partner = data.mKolliPartner[k];
        return partner >= 0 && partner < kVehicles && data.mKolliPartnerMarke[partner] != 0;
    };
    if (data.mAuslaufKolliSchalter[0] != 0 && !markedPartner(0) && !markedPartner(1))
    {
        return FALSE;
    }
    int partner = -1;
    for (int j = first + 1; j < kVehicles; ++j)
    {
        if (tracked(j))
        {
            partner = j;
        }
    }
    if (partner < 0)
    {
        partner = first + 1 < kVehicles ? first + 1 : 0;
    }
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;)
    {
        if (auto* view = dynamic_cast<CMvView*>(GetNextView(pos)))
        {
            view->Open_Auslaufkolli(first, partner);
            break;
        }
    }
    return TRUE;
}

void CKesDoc::OnSchrankenverfahren()
{
    PLOG_VERBOSE_("CKesDoc::OnSchrankenverfahren") << "User is opening Schrankenverfahren module.";
    // The barrier method works in the movie view, one at a time.
    const auto* movie = dynamic_cast<const CMovieView*>(CMainFrame::GetActiveMovieView(MainFrame()));
    if (!movie || movie->IsSchrankenVerfahrenaktiv())
    {
        return;
    }
    OpenModule(KesLibrary::KesMod, kModSchrankenverfahren, kMenuSchrankenverfahren, m_pKesData);
}

void CKesDoc::OnDeltaV()
{
    if (CMDIRechDialog* open = CMDIRechDialog::FindMDIRechDialogByDlgId(m_pKesData, kModSerienkollision))
    {
        open->SetFocus();
        open->ShowWindow(SW_RESTORE);
        return;
    }
    PLOG_VERBOSE_("CKesDoc::OnDeltaV") << "Opening serial collision module.";
    OpenModule(KesLibrary::KesXtra, kModSerienkollision, kMenuSerienkollision, m_pKesData);
}

void CKesDoc::OnAuslauf()
{
    PLOG_VERBOSE_("CKesDoc::OnAuslauf") << "Opening tracking analysis module.";
    OpenModule(KesLibrary::KesXtra, kModAuslauf, kMenuAuslauf, m_pKesData);
    // The run-out masks place their positions in the case's movie view (none when the case has none).
    auto* movie = dynamic_cast<CMvView*>(CMainFrame::GetActiveMovieView(MainFrame()));
    const std::vector<HWND> windows = m_pKesData->GetBroadcastList();
    for (HWND window : windows)
    {
        if (auto* mask = dynamic_cast<CAuslaufDlg*>(CWnd::FromHandlePermanent(window)))
        {
            mask->SetMovieView(movie);
        }
    }
}

void CKesDoc::OnOptimierer()
{
    PLOG_VERBOSE_("CKesDoc::OnOptimierer") << "Opening automatic collision analysis module.";
    // The automatic analysis works in the movie view, one at a time.
    const auto* movie = dynamic_cast<const CMovieView*>(CMainFrame::GetActiveMovieView(MainFrame()));
    if (!movie || movie->IsOptimiererDlgaktiv())
    {
        return;
    }
    OpenModule(KesLibrary::KesXtra, kModOptimierer, kMenuOptimierer, m_pKesData);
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
    // The view is the collision library's own, which this build does not have: its template would show an empty
    // window.
    TellModuleNotAvailable(kNameInsBel);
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
    auto* view = dynamic_cast<CKolliView*>(CMainFrame::GetActiveKolliView(MainFrame()));
    if (view)
    {
        SetForwardAnalysisMode(*view);
        // The open collision masks work on the view's collision data; the view remembers the last one found.
        for (int mask : {kMaskKolliKlein, kMaskKolliGross, kMaskKolliMittel})
        {
            auto* dlg = dynamic_cast<CKolliDlg*>(CMDIRechDialog::FindMDIRechDialogByDlgId(m_pKesData, mask));
            if (!dlg)
            {
                continue;
            }
            dlg->SetKolliDat(view->GetRechenDat());
            view->m_pVerbundeneMaske = dlg;
            if (mask == kMaskKolliMittel)
            {
                PLOG_VERBOSE_("CKesDoc::OnKolliDia") << "Collision analysis dialog found and connected to view.";
            }
        }
    }
    m_pKesData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepCollision, -1, -1);
}

void CKesDoc::SetForwardAnalysisMode(CKolliView& view)
{
    int& mode = m_pKesData->mKolliAnsichtModus;
    bool forward = mode == 0 || mode == 2;
    if (view.m_bAlternativModus && mode == 3)
    {
        // A view in its alternate mode turns to the forward analysis only from a primary collision at time 0 that
        // is calculated.
        const CKolliDat* kolli = view.GetRechenDat();
        forward = kolli && !kolli->m_Kollisionen.empty() && kolli->m_Kollisionen.front().mBerechnet &&
                  kolli->m_Kollisionen.front().mZeit == 0.0;
    }
    if (!forward)
    {
        return;
    }
    mode = 1;
    view.m_bAlternativModus = 0;
    view.m_bVorwaertsAnalyse = 1;
    view.m_bFahrdynamik = 0;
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
    // The view the user works in decides: the document also keeps its movie view while another view is active.
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    CView* active = child ? child->GetActiveView() : nullptr;
    CView* view = CMainFrame::GetActiveMovieView(frame);
    if (!view || view != active)
    {
        PLOG_VERBOSE_("CKesDoc::OnBMPSequenzDlg") << "MovieView was not found. Trying to find a kinetics view.";
        view = CMainFrame::GetActiveKolliView(frame);
    }
    if (!view || view != active)
    {
        PLOG_WARNING_("CKesDoc::OnBMPSequenzDlg")
            << "No MovieView or collision analysis view was found. Trying 3D view.";
        view = CMainFrame::GetActive3DView(frame);
    }
    if (!view || view != active)
    {
        PLOG_WARNING_("CKesDoc::OnBMPSequenzDlg") << "No 3D View was found. Returning.";
        return;
    }
    const CString path = GetPathName();
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    CBmpToAviDlg::Open(m_pKesData, view, cut >= 0 ? path.Left(cut) : path);
}

void CKesDoc::TakeCompassesFor3D(CMvView* source)
{
    C2D_Kompass* north = nullptr;
    C2D_Kompass* sun = nullptr;
    if (CMvList* list = source ? source->GetMvList() : nullptr)
    {
        int pos = 0;
        while (CMvObject* object = list->GetNextKindOf(pos, RUNTIME_CLASS(C2D_Kompass)))
        {
            auto* kompass = static_cast<C2D_Kompass*>(object);
            if (kompass->IsNorth() && !kompass->IsSun())
            {
                north = kompass;
            }
            else if (!kompass->IsNorth() && kompass->IsSun())
            {
                sun = kompass;
            }
        }
    }
    C3D_Engine& scene = *m_p3DScene;
    if (sun)
    {
        const double rotation = sun->GetRotation();
        scene.SunObject2D = sun;
        scene.SunAzimuth = static_cast<int>(rotation * 57.29577951308232 - 90);
        scene.ShowSunIn2D = 1;
        m_pKesData->mSonnenRotation = rotation;
    }
    else
    {
        scene.SunObject2D = nullptr;
        scene.ShowSunIn2D = 0;
    }
    if (north)
    {
        scene.Compass = north;
        scene.ShowNorth = 1;
    }
    else
    {
        scene.Compass = nullptr;
        scene.NorthRotation = 0;
    }
}

void CKesDoc::On3DVIEW()
{
    PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "User is launching 3D view!";
    CMainFrame* frame = MainFrame();
    // One 3D view at a time: the open one, of this case or of another, comes forward.
    CView* open3D = CMainFrame::GetActive3DView(frame);
    if (open3D == nullptr)
    {
        if (C3D_Engine* live = Live3DScene())
        {
            open3D = live->View;
        }
    }
    if (CView* view = open3D)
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
        m_pKesData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepView3D, -1, -1);
        PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "3D view found, restored, and set focus to.";
        return;
    }
    CWaitCursor wait;
    const int previousSource = m_pKesData->m3DQuelle;
    // The view the user works in decides: the document also keeps its movie view while its collision view is active.
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    CView* active = child ? child->GetActiveView() : nullptr;
    CView* source = nullptr;
    if (active && active == CMainFrame::GetActiveMovieView(frame))
    {
        source = active;
        m_pKesData->m3DQuelle = 0;
    }
    else if (active && active == CMainFrame::GetActiveKolliView(frame))
    {
        source = active;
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
    TakeCompassesFor3D(DYNAMIC_DOWNCAST(CMvView, source));
    OpenView(CKesApp::Template3D);
    m_pKesData->m3DAktiv = 1;
    if (m_pKesData->m3DQuelle == 1)
    {
        if (auto* kolliFrame = DYNAMIC_DOWNCAST(CKolliFrame, source->GetParentFrame()))
        {
            kolliFrame->ResetToStart();
        }
    }
    m_pKesData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepView3D, -1, -1);
    PLOG_VERBOSE_("CKesDoc::On3DVIEW") << "3D view has been started!";
}

void CKesDoc::On3DCAMERA()
{
    CMainFrame* frame = MainFrame();
    CView* chosen = nullptr;
    if (CMainFrame::GetActive3DView(frame))
    {
        chosen = m_pKesData->m3DQuelle == 0   ? CMainFrame::GetActiveMovieView(frame)
                 : m_pKesData->m3DQuelle == 1 ? CMainFrame::GetActiveKolliView(frame)
                                              : nullptr;
        if (!chosen)
        {
            PLOG_ERROR_("CKesDoc::On3DCAMERA") << "2D View not found for 3D. Camera could not be created.";
            return;
        }
    }
    else if ((chosen = CMainFrame::GetActiveMovieView(frame)) != nullptr)
    {
        m_pKesData->m3DQuelle = 0;
    }
    else if ((chosen = CMainFrame::GetActiveKolliView(frame)) != nullptr)
    {
        m_pKesData->m3DQuelle = 1;
    }
    else
    {
        PLOG_ERROR_("CKesDoc::On3DCAMERA") << "No valid 2D view found for camera creation.";
        return;
    }
    auto* view = DYNAMIC_DOWNCAST(CMvView, chosen);
    if (!view)
    {
        return;
    }
    if (m_pKesData->mKameraGezeigt)
    {
        if (CMvList* list = view->GetMvList())
        {
            std::vector<CMvObject*> cameras;
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CMvObject* object = list->GetAt(i);
                view->InvalObj(object);
                if (object->IsKindOf(RUNTIME_CLASS(C3D_KameraBmp)))
                {
                    cameras.push_back(object);
                }
            }
            for (CMvObject* camera : cameras)
            {
                view->Remove(camera);
            }
        }
        m_pKesData->mKameraGezeigt = 0;
        m_pKesData->SetModifiedFlag(TRUE);
        return;
    }
    PLOG_VERBOSE_("CKesDoc::On3DCAMERA") << "2D 3D-Camera object is being created!";
    const CString picture = GetRootDirectory() + "\\Res/2DResources/Camera.jpg";
    auto* camera = new C3D_KameraBmp(view->GetKesData(), AfxPosixPath(picture));
    if (!camera->IsValid())
    {
        delete camera;
        return;
    }
    camera->SetName("Camera 3D");
    camera->SetBackground(FALSE);
    camera->SetParent(view->GetBackgroundObj());
    camera->ClearWorkMode(0x7003);
    camera->SetWorkMode(0x3C);
    m_pKesData->mKameraOffsetX = -camera->GetPixelWidth() / 2.0;
    m_pKesData->mKameraOffsetY = -camera->GetPixelHeight() / 2.0;
    view->Add(camera);
    m_pKesData->mKameraGezeigt = 1;
    // The camera object and its place are stored with the case.
    m_pKesData->SetModifiedFlag(TRUE);
    view->SendMessage(UM_GRAPHIC_OPENED, 0, 0);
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
    // The sketch's import works on the document data: its view and dialog are wired to it.
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
    {
        auto* view = dynamic_cast<CAgiView*>(GetNextView(pos));
        if (view == nullptr)
        {
            continue;
        }
        view->SetDocumentData(m_pKesData);
        if (CAgiImportDlg* dialog = view->GetImportDialog())
        {
            dialog->SetDocumentData(m_pKesData);
        }
        break;
    }
    // A tutorial page that waits for the landscape import moves on.
    const SAssistantStep* step = m_pKesData->mAssistent.GetCurrentStep();
    if (m_pKesData->mAssistentDlgOffen && step && step->mHighlightCommand == kAgiImportCommand && step->mKind == 1)
    {
        m_pKesData->mAssistent.CreateAndActivateNextStep(true);
    }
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
    CSimuDatDlg::Open(n, m_pKesData);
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
    if (m_pKesData->mArbeitszeit != 0)
    {
        // The working time is stored with the case.
        m_pKesData->mArbeitszeit = 0;
        m_pKesData->SetModifiedFlag(TRUE);
    }
}

void CKesDoc::OnAnpasseZeit()
{
    PLOG_VERBOSE_("CKesDoc::OnAnpasseZeit") << "Le Mans flag activated!";
    CKesData& data = *m_pKesData;
    auto takesPart = [&data](int n) { return data.WZDat(n).DatenVorhanden(-1) && data.UPa(n).mSichtbar == 1; };
    // The largest phase time is sought on the document's time axis, where the movie starts (each vehicle's phase times
    // shifted by its time offset), and every vehicle is extended back to it on its own axis.
    std::vector<CWegZeitDat> before;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        before.push_back(data.WZDat(n));
    }
    double maximum = 0.0;
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (!takesPart(n))
        {
            continue;
        }
        CWegZeitDat copy = data.WZDat(n);
        copy.CalcWZPos(data, n);
        const double offset = data.UPa(n).mZeitOffset;
        if (n == 0)
        {
            maximum = copy.mZeitPunkt[0] + offset;
        }
        // Slot kPhasen holds the end of the last phase, which for data using every slot is its largest time.
        maximum =
            std::max(maximum, *std::max_element(copy.mZeitPunkt, copy.mZeitPunkt + CWegZeitDat::kPhasen + 1) + offset);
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
            copy.AbstimmeMaxZeit(data, maximum - data.UPa(n).mZeitOffset, n);
            copy.Uebertragen(data, n, nullptr, 1);
        }
    }
    // The path-time data are stored with the case: an adjustment that moved any vehicle is a change of it.
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (!(before[static_cast<size_t>(n)] == data.WZDat(n)))
        {
            data.SetModifiedFlag(TRUE);
            break;
        }
    }
    data.mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepTimes, -1, -1);
}

// The text-file path is stored in the document, which may come from anyone: the file is copied beside the document
// only from the document's folder or the one it was opened or saved from before, never from elsewhere.
bool CKesDoc::IsCaseTextFile(const CString& path) const
{
    if (!FileExists(path))
    {
        return false;
    }
    if (IsFileInFolders(path,
                        {GetFileDirectory(m_pKesData->mDokPfad), GetFileDirectory(m_pKesData->mVorherigerDokPfad)}))
    {
        return true;
    }
    PLOG_WARNING_("CKesDoc::OnEditor") << "Text file " << path.GetString()
                                       << " lies outside the case's folders; it is not copied.";
    return false;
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
    if (!data.mTextDateiPfad.IsEmpty() && FileExists(data.mTextDateiPfad) && IsCaseTextFile(data.mTextDateiPfad))
    {
        PLOG_VERBOSE_(tag) << "Text file was found in second attempt. Copying it to file name " << expected.GetString();
        ::CopyFile(data.mTextDateiPfad, expected, TRUE);
        data.mTextDateiPfad = expected;
        return expected;
    }
    PLOG_VERBOSE_(tag) << "No text file was found. Asking user if he wants to create one.";
    if (FehlerMeldung(AfxGetMainWnd(), IDP_CREATE_TEXT_FILE) == IDYES)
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
    // A case not saved yet has no folder for its text file: the editor opens without one.
    const CString file = m_pKesData->mDokName.IsEmpty() || GetPathName().IsEmpty() ? CString() : FindOrMakeTextFile();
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
    if (IsCaseTextFile(data.mTextDateiPfad))
    {
        ::CopyFile(data.mTextDateiPfad, target, TRUE);
    }
}

bool CKesDoc::SaveWithSideFiles(bool saveAs)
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
    // The framework's save and save-as, with their result.
    const BOOL saved = saveAs ? DoSave(nullptr) : DoFileSave();
    m_pKesData->mDokName = GetDocumentName();
    CopyTextFileBeside(saveAs);
    m_nSideFileFlag = 0;
    return saved != FALSE;
}

void CKesDoc::OnFileCloseCase()
{
    if (!SaveModified())
    {
        return;
    }
    // The collision run lets the person go on inside its loop; closing the case there would free the view under the
    // loop. The question is answered, so the close that follows the run asks nothing.
    for (CView* view : ViewsOf(this))
    {
        if (auto* kolli = dynamic_cast<CKolliView*>(view); kolli != nullptr && kolli->m_bInPump)
        {
            SetModifiedFlag(FALSE);
            m_pKesData->SetModifiedFlag(FALSE);
            kolli->m_bDocCloseRequested = true;
            return;
        }
    }
    OnCloseDocument();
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
    const bool moved = SaveWithSideFiles(true);
    if (moved)
    {
        CopyTextFileBeside(false);
    }
    m_pKesData->mDxfSammeln = 0;
    // A transfer the person cancelled at the new name stops there: saving again would write the case over the file
    // it came from (or ask for a name once more).
    if (moved)
    {
        OnFileSave();
    }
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
    const int number = static_cast<int>(pCmdUI->m_nID - ID_WZ_DATEN_1) + 1;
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
