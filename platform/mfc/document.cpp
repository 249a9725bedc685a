#include "platform/mfc/document.h"

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/ole_document.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views still attached lose their document; the template forgets this one.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos;)
    {
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    }
    if (m_pDocTemplate)
    {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        CView* view = GetNextView(pos);
        if (CFrameWnd* frame = view->GetParentFrame())
        {
            frame->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    CString name = AfxPosixPath(lpszPathName);
    SetTitle(name.Mid(name.ReverseFind('/') + 1));
    if (bAddToMRU && AfxGetApp())
    {
        AfxGetApp()->AddToRecentFileList(lpszPathName);
    }
}

void CDocument::AddView(CView* pView)
{
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (!pos)
    {
        return;
    }
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        CView* view = GetNextView(pos);
        if (view != pSender)
        {
            view->OnUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete)
    {
        OnCloseDocument();
        return;
    }
    // Frame titles carry a window number when a document has more than one frame.
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        CFrameWnd* frame = GetNextView(pos)->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
        {
            frames.push_back(frame);
        }
    }
    for (size_t i = 0; i < frames.size(); ++i)
    {
        frames[i]->m_nWindow = frames.size() > 1 ? static_cast<int>(i) + 1 : -1;
        frames[i]->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    auto* file = new CFile;
    if (!file->Open(lpszFileName, nOpenFlags, pError))
    {
        delete file;
        return nullptr;
    }
    return file;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (bAbort)
    {
        pFile->Abort();
    }
    else
    {
        pFile->Close();
    }
    delete pFile;
}

namespace
{
// The framework's English text of a failure message, for a program whose language resources lack it.
const char* DefaultFailureText(UINT id)
{
    switch (id)
    {
    case AFX_IDP_FAILED_TO_SAVE_DOC:
        return "Failed to save document %1.";
    case AFX_IDP_FAILED_INVALID_FORMAT:
        return "%1 has an unexpected file format.";
    case AFX_IDP_FAILED_INVALID_PATH:
        return "%1\nThe file or its folder was not found. Check the path and the file name.";
    case AFX_IDP_FAILED_DISK_FULL:
        return "%1 could not be written: the disk is full.";
    case AFX_IDP_FAILED_ACCESS_READ:
        return "%1 could not be opened: access was denied.";
    case AFX_IDP_FAILED_ACCESS_WRITE:
        return "%1 could not be written: it is read-only, or access to it or its folder was denied.";
    case AFX_IDP_FAILED_IO_ERROR_READ:
        return "An unexpected error occurred while reading %1.";
    case AFX_IDP_FAILED_IO_ERROR_WRITE:
        return "An unexpected error occurred while writing %1.";
    default:
        return "Failed to open document %1.";
    }
}

// The message that says why the file could not be read or written, by the cause the exception gives.
UINT FailureMessage(const CException* e, BOOL bSaving, UINT nIDPDefault)
{
    const UINT accessDenied = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
    const UINT ioError = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
    if (const auto* archive = dynamic_cast<const CArchiveException*>(e))
    {
        switch (archive->m_cause)
        {
        case CArchiveException::badSchema:
        case CArchiveException::badClass:
        case CArchiveException::badIndex:
        case CArchiveException::endOfFile:
            return bSaving ? nIDPDefault : AFX_IDP_FAILED_INVALID_FORMAT;
        default:
            return nIDPDefault;
        }
    }
    if (const auto* file = dynamic_cast<const CFileException*>(e))
    {
        switch (file->m_cause)
        {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            return AFX_IDP_FAILED_INVALID_PATH;
        case CFileException::diskFull:
            return AFX_IDP_FAILED_DISK_FULL;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
        case CFileException::lockViolation:
            return accessDenied;
        case CFileException::hardIO:
            return ioError;
        default:
            return nIDPDefault;
        }
    }
    if (const auto* ole = dynamic_cast<const COleException*>(e))
    {
        switch (ole->m_sc)
        {
        case STG_E_FILENOTFOUND:
        case STG_E_PATHNOTFOUND:
            return AFX_IDP_FAILED_INVALID_PATH;
        case STG_E_MEDIUMFULL:
            return AFX_IDP_FAILED_DISK_FULL;
        case STG_E_ACCESSDENIED:
        case STG_E_SHAREVIOLATION:
            return accessDenied;
        case STG_E_WRITEFAULT:
            return ioError;
        default:
            return nIDPDefault;
        }
    }
    return nIDPDefault;
}
} // namespace

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // A user exception was thrown after the user had been told.
    if (dynamic_cast<CUserException*>(e) != nullptr)
    {
        return;
    }
    // One message in the program's language that names the file ("%1") and says why, where the cause is known.
    const UINT id = FailureMessage(e, bSaving, nIDPDefault);
    CString text;
    if (!text.LoadString(id))
    {
        text = DefaultFailureText(id);
    }
    const CString path = lpszPathName != nullptr ? CString(lpszPathName) : m_strPathName;
    if (text.Find("%1") < 0)
    {
        text = path + "\n" + text;
    }
    text.Replace("%1", path);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* file = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!file)
    {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    try
    {
        CArchive ar(file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        ReleaseFile(file, FALSE);
    }
    catch (CException* e)
    {
        ReleaseFile(file, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    // The archive goes to a file beside the target that replaces it only when complete, so a failed save
    // leaves the previous document as it was.
    CString target = AfxPosixPath(lpszPathName);
    CString temporary = target + ".~save";
    CFileException fe;
    CFile* file = GetFile(temporary, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!file)
    {
        fe.m_strFileName = lpszPathName;
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try
    {
        CArchive ar(file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = lpszPathName;
        Serialize(ar);
        ar.Close();
        ReleaseFile(file, FALSE);
        file = nullptr;
        // The document keeps who may read and write it; the new file would otherwise take the default mode.
        struct stat existing
        {
        };
        if (::stat(target, &existing) == 0 && S_ISREG(existing.st_mode))
        {
            ::chmod(temporary, existing.st_mode & 07777);
        }
        CFile::Rename(temporary, target);
    }
    catch (CException* e)
    {
        if (file)
        {
            ReleaseFile(file, TRUE);
        }
        ::unlink(temporary);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying the last view would close the document again; keep it alive until the end.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty())
    {
        auto* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetParentFrame();
        if (frame)
        {
            frame->DestroyWindow();
        }
        else
        {
            view->DestroyWindow();
        }
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view)
        {
            RemoveView(view);
        }
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
    {
        delete this;
    }
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
    {
        return TRUE;
    }
    // The question names the document by its title, as the frame's caption does.
    CString name = m_strTitle;
    if (name.IsEmpty() && !name.LoadString(AFX_IDS_UNTITLED))
    {
        name = "Untitled";
    }
    CString prompt;
    if (!prompt.LoadString(AFX_IDP_ASK_TO_SAVE))
    {
        prompt = "Save changes to %1?";
    }
    prompt.Replace("%1", name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        CFrameWnd* frame = GetNextView(pos)->GetParentFrame();
        if (frame && frame != pFrameArg)
        {
            return TRUE;
        }
    }
    return SaveModified();
}

BOOL CDocument::DoFileSave()
{
    CString path = AfxPosixPath(m_strPathName);
    bool readOnly = !path.IsEmpty() && ::access(path, F_OK) == 0 && ::access(path, W_OK) != 0;
    if (m_strPathName.IsEmpty() || readOnly)
    {
        return DoSave(nullptr);
    }
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path(lpszPathName);
    if (path.IsEmpty())
    {
        path = m_strPathName;
        if (bReplace && path.IsEmpty())
        {
            path = m_strTitle;
            CString ext;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
            {
                path += ext;
            }
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->m_pDocManager ||
            !app->m_pDocManager->DoPromptFileName(path, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE,
                                                  m_pDocTemplate))
        {
            return FALSE;
        }
    }
    if (!OnSaveDocument(path))
    {
        return FALSE;
    }
    if (bReplace)
    {
        SetPathName(path);
    }
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
    {
        return;
    }
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}
