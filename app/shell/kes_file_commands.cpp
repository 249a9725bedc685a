#include "app/shell/kes_file_commands.h"

#include "app/ids/kes_ids.h"
#include "app/shell/kes_doc.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/kesmv/mv_preview_view.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/mdi_frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/plog/log.h"

#include <cmath>
#include <vector>

namespace KesFileCommands
{
void OnFileNew(CWinApp& app)
{
    KesCfg.mPfadAusgabe = KesCfg.mPfadDirAusgabe;
    app.OnFileNew();
}

void OnFileOpen(CWinApp& app)
{
    if (KesCfg.mPfadAusgabe.IsEmpty() || KesCfg.mVoreingestellteVerzeichnisse)
    {
        KesCfg.mPfadAusgabe = KesCfg.mPfadDirAusgabe;
    }
    app.OnFileOpen();
}

CDocument* GetActiveDocument(CWinApp& app, bool& hasChild)
{
    hasChild = false;
    auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    if (!frame)
    {
        return nullptr;
    }
    if (CDocument* doc = frame->GetActiveDocument())
    {
        hasChild = true;
        return doc;
    }
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
    CFrameWnd* child = mdi ? mdi->MDIGetActive() : nullptr;
    if (!child)
    {
        return nullptr;
    }
    hasChild = true;
    return child->GetActiveDocument();
}

void OnFileSaveAs(CWinApp& app)
{
    bool hasChild = false;
    CDocument* doc = GetActiveDocument(app, hasChild);
    if (!hasChild)
    {
        PLOG_VERBOSE_("CKesApp::OnFileSaveAs") << "User attempted saving -> no active window found. Returning.";
        return;
    }
    if (!doc)
    {
        PLOG_VERBOSE_("CKesApp::OnFileSaveAs") << "User attempted saving -> no active document found. Returning.";
        return;
    }
    if (auto* kesDoc = dynamic_cast<CKesDoc*>(doc))
    {
        kesDoc->OnFileSaveAs();
        return;
    }
    doc->OnFileSaveAs();
}

void OnOpenWindrose(CWinApp& app)
{
    const CString kept = KesCfg.mPfadAusgabe;
    const CString path = GetWindrosePath();
    PLOG_VERBOSE_("CKesApp::OnOpenWindrose") << "User is opening windrose file: " << path.GetString();
    if (FileExists(path))
    {
        app.OpenDocumentFile(path);
        KesCfg.mPfadAusgabe = kept;
        return;
    }
    std::vector<CString> candidates;
    // A path with a drive is tried on the other drives of the original installations too.
    if (path.GetLength() > 2 && path[1] == ':')
    {
        for (const char* drive : {"C", "D", "E"})
        {
            candidates.push_back(drive + path.Mid(1));
        }
    }
    candidates.push_back(GetRootDirectory() + "/Examples/Windrose.kes");
    for (const CString* folder : {&KesCfg.mPfadDirAusgabe, &KesCfg.mPfadDXF, &KesCfg.mPfadBitmap, &KesCfg.mPfadEMF})
    {
        // An unset folder is no folder, not the root.
        if (!folder->IsEmpty())
        {
            candidates.push_back(*folder + "/Windrose.kes");
        }
    }
    for (const CString& candidate : candidates)
    {
        if (FileExists(candidate))
        {
            app.OpenDocumentFile(candidate);
            return;
        }
    }
    const int answer = FehlerMeldung(app.m_pMainWnd, IDP_FILE_NOT_FOUND, candidates.back());
    if (answer != IDCANCEL && answer != IDNO)
    {
        OnFileOpen(app);
    }
}

void OnOpenNewTemplate(CWinApp& app)
{
    const CString root = GetRootDirectory();
    struct Candidate
    {
        CString folder;
        const char* name;
        bool outputFolder;
    };
    const Candidate candidates[] = {
        {root, "New.kes", false},
        {KesCfg.mPfadDirAusgabe, "New.kes", true},
        {root, "Neu.kes", false},
        {KesCfg.mPfadDirAusgabe, "Neu.kes", true},
    };
    CString found;
    for (const Candidate& candidate : candidates)
    {
        if (candidate.outputFolder)
        {
            KesCfg.mPfadAusgabe = KesCfg.mPfadDirAusgabe;
        }
        if (candidate.folder.IsEmpty())
        {
            continue;
        }
        CString path = candidate.folder + "/" + candidate.name;
        if (FileExists(path))
        {
            found = path;
            break;
        }
    }
    POSITION pos = app.GetFirstDocTemplatePosition();
    CDocTemplate* movie = pos ? app.GetNextDocTemplate(pos) : nullptr;
    if (found.IsEmpty() || !movie)
    {
        app.OnFileOpen();
        return;
    }
    CDocument* doc = movie->OpenDocumentFile(found, TRUE);
    if (!doc)
    {
        return;
    }
    OnFileSaveAs(app);
    // Without a new name the document must not stay bound to the template, or a later save would overwrite it.
    if (doc->GetPathName() == found || AfxPosixPath(doc->GetPathName()) == AfxPosixPath(found))
    {
        if (auto* kesDoc = dynamic_cast<CKesDoc*>(doc))
        {
            kesDoc->MakeUntitled();
        }
        else
        {
            doc->ClearPathName();
        }
    }
}
void OnFilePrintSetup(CWinApp& app)
{
    if (KesCfg.mDruckerModus && KesCfg.mDruckerNamen)
    {
        PLOG_VERBOSE_("CKesApp::OnFilePrintSetup")
            << "Default Printer selected: Modes: " << KesCfg.mDruckerModus << "Names: " << KesCfg.mDruckerNamen;
        app.SelectPrinter(KesCfg.mDruckerNamen, KesCfg.mDruckerModus, FALSE);
    }
    app.OnFilePrintSetup();
    KesCfg.FillPrinterPageSize(1);

    // A print preview shows the sheet at the printer's scale: when the printer set-up changed it, the preview
    // shows its options' scale no more and is opened again.
    auto* main = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
    auto* preview = dynamic_cast<CMvPreviewView*>(frame ? frame->GetActiveView() : nullptr);
    CMvPrtOptDlg* options = preview ? preview->GetPrtOptDlg() : nullptr;
    CMvView* view = preview ? preview->GetPreviewedView() : nullptr;
    if (!options || !view)
    {
        return;
    }
    view->ResetDruckVorschauBlattMassfaktor();
    const double scale = view->GetPrinterScale();
    const int nenner = scale > 0.0 ? static_cast<int>(std::lround(1.0 / scale)) : 0;
    if (nenner != options->GetMassstabNenner())
    {
        CWaitCursor wait;
        options->UpdateDialog();
        preview->ExternShutDown();
        view->OnFilePrintPreview();
    }
}

} // namespace KesFileCommands
