#include "platform/mfc/doc_manager.h"

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/file_dialog.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::~CDocManager()
{
    while (!m_templateList.IsEmpty())
    {
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate && !m_templateList.Find(pTemplate))
    {
        pTemplate->LoadTemplate();
        m_templateList.AddTail(pTemplate);
    }
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetDocumentCount()
{
    int count = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        CDocTemplate* t = GetNextDocTemplate(pos);
        for (POSITION d = t->GetFirstDocPosition(); d; t->GetNextDoc(d))
        {
            ++count;
        }
    }
    return count;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* open = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        CDocTemplate* t = GetNextDocTemplate(pos);
        CDocument* match = nullptr;
        CDocTemplate::Confidence c = t->MatchDocType(lpszFileName, match);
        if (c > bestMatch)
        {
            bestMatch = c;
            best = t;
            open = match;
        }
        if (c == CDocTemplate::yesAlreadyOpen)
        {
            break;
        }
    }
    if (open)
    {
        // Already open: bring its first frame forward.
        POSITION pos = open->GetFirstViewPosition();
        if (pos)
        {
            CView* view = open->GetNextView(pos);
            if (CFrameWnd* frame = view->GetParentFrame())
            {
                frame->ActivateFrame();
            }
        }
        return open;
    }
    return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CDocManager::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        if (!GetNextDocTemplate(pos)->SaveAllModified())
        {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
    }
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString filter;
    CString defExt;
    auto append = [&](CDocTemplate* t)
    {
        CString name;
        CString ext;
        if (t->GetDocString(name, CDocTemplate::filterName) && !name.IsEmpty() &&
            t->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
        {
            if (defExt.IsEmpty())
            {
                defExt = ext.Mid(1);
            }
            filter += name + "|*" + ext + "|";
        }
    };
    if (pTemplate)
    {
        append(pTemplate);
    }
    else
    {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        {
            append(GetNextDocTemplate(pos));
        }
    }
    CString all;
    if (!all.LoadString(AFX_IDS_ALLFILTER))
    {
        all = "All Files (*.*)";
    }
    filter += all + "|*.*||";
    CFileDialog dialog(bOpenFileDialog, defExt, fileName, lFlags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    dialog.m_ofn.lpstrTitle.LoadString(nIDSTitle);
    if (dialog.DoModal() != IDOK)
    {
        return FALSE;
    }
    fileName = dialog.GetPathName();
    return TRUE;
}

void CDocManager::OnFileNew()
{
    // The first template with a name for new files; a list of several is not asked about.
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        CDocTemplate* t = GetNextDocTemplate(pos);
        CString name;
        if (t->GetDocString(name, CDocTemplate::fileNewName) && !name.IsEmpty())
        {
            t->OpenDocumentFile(nullptr);
            return;
        }
    }
    if (POSITION pos = GetFirstDocTemplatePosition())
    {
        GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
    }
}

void CDocManager::OnFileOpen()
{
    CString fileName;
    if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
    {
        return;
    }
    AfxGetApp()->OpenDocumentFile(fileName);
}
