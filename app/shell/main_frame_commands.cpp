// The commands that the main frame handles itself, independent of any document.
#include "app/dialogs/update_check.h"
#include "app/ids/kes_ids.h"
#include "app/shell/cfg_property_sheet.h"
#include "app/shell/kes_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_helpers.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/toolbar_dlg.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesmv/mv_view.h"
#include "platform/plog/log.h"

namespace
{
// A start result of ShellExecute or WinExec: above 30 is success.
class UeberKesvolDlg : public CDialog
{
public:
    explicit UeberKesvolDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_BUILD_DATE, "Nov  3 2023");
        return TRUE;
    }
};

// Opens a web page through the shell, then through the two browser command lines of the original installation.
void OpenWebPage(const char* address, const char* tag, bool verboseStart)
{
    if (verboseStart)
    {
        PLOG_VERBOSE_(tag) << "Accessing partner homepage " << address;
    }
    else
    {
        PLOG_INFO_(tag) << "Accessing Kestro homepage " << address;
    }
    if (Started(ShellOpen(address)))
    {
        return;
    }
    CString command = CString("C:\\Programme\\Internet Explorer\\iexplore.exe  ") + address;
    PLOG_INFO_(tag) << "ShellExecute failed, retrying accessing homepage with WinExec " << command.GetString();
    UINT result = ::WinExec(command, SW_SHOW);
    if (Started(result))
    {
        return;
    }
    command = CString("C:\\Program Files\\Internet Explorer\\iexplore.exe  ") + address;
    PLOG_INFO_(tag) << "WinExec failed, retrying accessing homepage with WinExec " << command.GetString();
    result = ::WinExec(command, SW_SHOW);
    if (Started(result))
    {
        return;
    }
    FehlerMeldung(AfxGetMainWnd(), IDP_PROGRAM_FAILED, command);
    PLOG_ERROR_(tag) << "WinExec failed, cannot access homepage. WinExecHandle: " << result;
}
} // namespace

void CMainFrame::OnCopyBitmap()
{
    CWnd* target = KesCfg.mBitmapCopyWnd;
    if (target && ::IsWindow(target->GetSafeHwnd()))
    {
        target->SendMessage(WM_COMMAND, ID_COPY_BITMAP, 0);
    }
}

void CMainFrame::OnUpdateCopyBitmap(CCmdUI* pCmdUI)
{
    CWnd* target = KesCfg.mBitmapCopyWnd;
    if (target && ::IsWindow(target->GetSafeHwnd()))
    {
        if (target == KesCfg.mBitmapCopyWndAlt)
        {
            return;
        }
        CString title;
        target->GetWindowText(title);
        const int colon = title.Find(':');
        if (colon >= 0)
        {
            title = title.Left(colon);
        }
        CString format;
        format.LoadString(IDS_COPY_BITMAP_OF);
        CString text;
        text.Format(format, title.GetString());
        pCmdUI->Enable(TRUE);
        pCmdUI->SetText(text);
        return;
    }
    CString text;
    text.LoadString(IDS_COPY_BITMAP);
    pCmdUI->Enable(FALSE);
    pCmdUI->SetText(text);
}

void CMainFrame::OnEinstellungen()
{
    PLOG_INFO_("CMainFrame::OnEinstellungen") << "Opening global Kestro settings.";
    CCfgPropertySheet sheet;
    sheet.RefreshToolbars(0);
    if (sheet.DoModal() == IDOK)
    {
        sheet.RefreshToolbars(IDOK);
    }
}

void CMainFrame::OnUpdate()
{
    KesUpdate::UpdateVersion(true);
}

void CMainFrame::OnUpgrade()
{
    PLOG_INFO_("CMainFrame::OnUpgrade") << "Starting upgrade process.";
    KesUpdate::SwitchKestroVersion(false);
}

void CMainFrame::OnMANUAL()
{
    CString language = KesCfg.GetLanguage();
    language.Trim();
    language.MakeUpper();
    const CString manual = GetRootDirectory() + (language.IsEmpty() || language == "DE" ? "/Manual/DE_Handbuch_23.pdf"
                                                                                        : "/Manual/EN_Manual_22.pdf");
    static const char* const folders[] = {"Programme", "Program Files", "Programmi", "Archivos de programa",
                                          "Programf\xC3\xA1jlok"};
    static const char* const readers[] = {
        "\\Adobe\\Reader DC\\Reader\\AcroRd32.exe ", "\\Adobe\\Reader 11.0\\Reader\\AcroRd32.exe ",
        "\\Adobe\\Reader 10.0\\Reader\\AcroRd32.exe ", "\\Adobe\\Reader 9.0\\Reader\\AcroRd32.exe "};
    for (int pass = 1; pass <= 10; ++pass)
    {
        CString folder = folders[(pass - 1) / 2];
        if (pass % 2 == 0)
        {
            folder += " (x86)";
        }
        PLOG_INFO_("CMainFrame::OnMANUAL") << "Opening user manual, Shell Excecute open " << manual.GetString();
        if (Started(ShellOpen(manual)))
        {
            return;
        }
        for (const char* reader : readers)
        {
            // The reader gets the manual as one argument, so that blanks in the path do not split it.
            const CString command = "\"C:\\" + folder + reader + "\" \"" + manual + "\"";
            PLOG_INFO_("CMainFrame::OnMANUAL") << "ShellExecute failed. Trying WinExec  " << command.GetString();
            if (Started(::WinExec(command, SW_SHOW)))
            {
                return;
            }
        }
        if (pass < 10)
        {
            PLOG_INFO_("CMainFrame::OnMANUAL")
                << "WinExec with many plausible readers failed. Trying different language";
        }
    }
    const int answer = FehlerMeldung(this, IDP_FILE_NOT_FOUND, "AcrobatReader");
    if (answer == IDCANCEL || answer == IDNO)
    {
        return;
    }
    CFolderPickerDialog picker("AcroRd32.exe", 0, this);
    if (picker.DoModal() != IDOK)
    {
        return;
    }
    const CString command = "\"" + picker.GetFolderPath() + "/AcroRd32.exe\" \"" + manual + "\"";
    if (!Started(::WinExec(command, SW_SHOW)))
    {
        FehlerMeldung(this, IDP_PROGRAM_FAILED, command);
    }
}

void CMainFrame::OnDWG()
{
    OpenWebPage(kHomePage, "CMainFrame::OnDWG", false);
}

void CMainFrame::OnPartnerPage()
{
    OpenWebPage(kPartnerPage, "CMainFrame::OnPartnerPage", true);
}

void CMainFrame::OnPSR()
{
    PLOG_INFO_("CMainFrame::OnPSR") << "Step recorder starting. WinExec: psr.exe";
    if (Started(::WinExec("psr.exe", SW_SHOW)))
    {
        return;
    }
    const char* second = "explorer.exe C:\\WINDOWS\\SYSTEM32\\psr.exe";
    PLOG_INFO_("CMainFrame::OnPSR") << "WinExec failed. Retrying with " << second;
    if (Started(::WinExec(second, SW_SHOW)))
    {
        return;
    }
    PLOG_ERROR_("CMainFrame::OnPSR") << "Opening step recording failed. Displaying error.";
    FehlerMeldung(this, IDP_PROGRAM_FAILED, "psr.exe");
}

void CMainFrame::OnAbout()
{
    UeberKesvolDlg dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnTileSideBySide()
{
    MDITile(MDITILE_VERTICAL);
    KesCfg.mKachelModus = 1;
}

void CMainFrame::OnTileOneBelowOther()
{
    MDITile(MDITILE_HORIZONTAL);
    KesCfg.mKachelModus = 0;
}

void CMainFrame::OnArrangeIcons()
{
    MDIIconArrange();
}

void CMainFrame::OnToolbarConfig()
{
    CToolbarDlg dialog(this);
    dialog.m_ToolbarIds.insert(dialog.m_ToolbarIds.end(), std::begin(kToolbarIds), std::end(kToolbarIds));
    dialog.DoModal();
}

void CMainFrame::OnSaveToolbarPositions()
{
    SaveToolbarPosition();
    CMDIChildWnd* child = MDIGetActive();
    for (CView* each : ViewsOf(child ? child->GetActiveDocument() : nullptr))
    {
        if (auto* view = dynamic_cast<CMvView*>(each))
        {
            if (CMvFrame* frame = view->GetFrame())
            {
                frame->SaveToolbarPosition();
            }
        }
    }
}

void CMainFrame::OnHelp()
{
    KesCfg.ShowHtmlMainHelp(3, 1);
}

BOOL CMainFrame::OnBarCheck(UINT nID)
{
    CFrameWnd::OnBarCheck(nID);
    SaveToolbarPosition();
    return TRUE;
}

BOOL CMainFrame::OnSwitchDia(int type)
{
    PLOG_INFO_("CMainFrame::OnSwitchDia") << "User wants to display diagram of type " << type;
    if (CView* view = GetActiveWZDiaView(this, type))
    {
        CFrameWnd* frame = view->GetParentFrame();
        // The diagram may be the document's last frame, whose going closes the document: the document is asked
        // first, as for any frame that closes, so a changed case is not closed without its save question.
        CDocument* doc = view->GetDocument();
        if (!frame || (doc && !doc->CanCloseFrame(frame)))
        {
            return FALSE;
        }
        return frame->DestroyWindow();
    }
    CMDIChildWnd* child = MDIGetActive();
    auto* app = dynamic_cast<CKesApp*>(AfxGetApp());
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    if (!doc || !app || !app->GetTemplate(CKesApp::TemplateWZDia))
    {
        return FALSE;
    }
    CDocTemplate* pathTime = app->GetTemplate(CKesApp::TemplateWZDia);
    g_nNewDiaTyp = type;
    CFrameWnd* frame = pathTime->CreateNewFrame(doc, nullptr);
    if (frame)
    {
        pathTime->InitialUpdateFrame(frame, doc, TRUE);
    }
    g_nNewDiaTyp = 0;
    return frame != nullptr;
}

LRESULT CMainFrame::OnSwitchDiaMessage(WPARAM wParam, LPARAM)
{
    return OnSwitchDia(static_cast<int>(wParam));
}

void CMainFrame::OnSwitchMovie()
{
    if (GetActiveMovieView(this))
    {
        return;
    }
    auto* app = dynamic_cast<CKesApp*>(AfxGetApp());
    CDocTemplate* movie = app ? app->GetTemplate(CKesApp::TemplateMovie) : nullptr;
    if (!movie)
    {
        return;
    }
    PLOG_INFO_("CMainFrame::OnSwitchMovie") << "User clicked 'M' to recreate a closed MovieView.";
    CreateOrActivateFrame(this, movie, movie->m_pViewClass);
}

LRESULT CMainFrame::OnToolbarHighlight(WPARAM, LPARAM)
{
    if (CXTrueColorToolBar::GlobalTBHighlightedID == CXTrueColorToolBar::GlobalTBHighlightedID_BAK)
    {
        return 0;
    }
    for (UINT id : kToolbarIds)
    {
        auto* bar = dynamic_cast<CToolBar*>(GetControlBar(id));
        if (!bar)
        {
            continue;
        }
        for (int i = 0; i < bar->GetCount(); ++i)
        {
            const UINT command = bar->GetItemID(i);
            if (command == CXTrueColorToolBar::GlobalTBHighlightedID ||
                command == CXTrueColorToolBar::GlobalTBHighlightedID_BAK)
            {
                bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                break;
            }
        }
    }
    return 0;
}
