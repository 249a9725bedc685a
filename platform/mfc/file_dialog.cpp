#include "platform/mfc/file_dialog.h"

#include "platform/mfc/modal_pump.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/screen_dialogs.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)
IMPLEMENT_DYNAMIC(CFolderPickerDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog), mFilter(lpszFilter)
{
    m_pParentWnd = pParentWnd;
    m_ofn.Flags = dwFlags;
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.lpstrFile = lpszFileName;
}

INT_PTR CFileDialog::DoModal()
{
    CString question =
        (m_bOpenFileDialog ? "open " : "save ") + m_ofn.lpstrTitle + " [" + mFilter + "] in " + m_ofn.lpstrInitialDir;
    CString answer;
    if (AfxHasModalWait() && !CAfxQuestions::Get().HasFileAnswer())
    {
        // On screen the person answers.
        if (!AfxAskFileOnScreen(OwnerHandle(), MakeQuestion(), answer))
        {
            CAfxQuestions::Get().Log(CAfxQuestions::FileDialog, question.Str(), "cancel");
            return IDCANCEL;
        }
        mPath = answer;
        m_ofn.lpstrFile = answer;
        CAfxQuestions::Get().Log(CAfxQuestions::FileDialog, question.Str(), answer.Str());
        return IDOK;
    }
    if (!CAfxQuestions::Get().TakeFileAnswer(answer))
    {
        CAfxQuestions::Get().Log(CAfxQuestions::FileDialog, question.Str(), "cancel");
        return IDCANCEL;
    }
    // A name without extension gets the default one, as the real dialog adds it.
    CString name = AfxPosixPath(answer);
    name = name.Mid(name.ReverseFind('/') + 1);
    if (name.Find('.') < 0 && !m_ofn.lpstrDefExt.IsEmpty())
    {
        CString ext = m_ofn.lpstrDefExt;
        ext.TrimLeft("*.");
        answer += "." + ext;
    }
    mPath = answer;
    m_ofn.lpstrFile = answer;
    CAfxQuestions::Get().Log(CAfxQuestions::FileDialog, question.Str(), answer.Str());
    return IDOK;
}

AfxFileQuestion CFileDialog::MakeQuestion() const
{
    AfxFileQuestion q;
    q.open = m_bOpenFileDialog != FALSE;
    q.title = m_ofn.lpstrTitle;
    q.defaultExt = m_ofn.lpstrDefExt;
    q.flags = m_ofn.Flags;
    // The filter as the caller wrote it, or the "name\0pattern\0...\0" form built by hand.
    CString filter = mFilter;
    if (filter.IsEmpty() && !m_ofn.lpstrFilter.empty())
    {
        for (size_t i = 0; i < m_ofn.lpstrFilter.size() && m_ofn.lpstrFilter[i] != '\0';)
        {
            const char* part = &m_ofn.lpstrFilter[i];
            filter += CString(part) + "|";
            i += std::strlen(part) + 1;
        }
        filter += "|";
    }
    q.filters = AfxParseFileFilter(filter);
    q.filterIndex = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) - 1 : 0;
    const CString proposed = AfxPosixPath(m_ofn.lpstrFile);
    const int slash = proposed.ReverseFind('/');
    q.name = proposed.Mid(slash + 1);
    q.folder = AfxPosixPath(m_ofn.lpstrInitialDir);
    if (q.folder.IsEmpty() && slash >= 0)
    {
        q.folder = proposed.Left(slash == 0 ? 1 : slash);
    }
    return q;
}

CString CFileDialog::GetFileName() const
{
    CString p = AfxPosixPath(mPath);
    return mPath.Mid(p.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const
{
    CString p = AfxPosixPath(mPath);
    int slash = p.ReverseFind('/');
    return slash < 0 ? CString() : mPath.Left(slash);
}

CFolderPickerDialog::CFolderPickerDialog(LPCTSTR lpszFolder, DWORD, CWnd* pParentWnd) : mStart(lpszFolder)
{
    m_pParentWnd = pParentWnd;
}

INT_PTR CFolderPickerDialog::DoModal()
{
    CString answer;
    if (AfxHasModalWait() && !CAfxQuestions::Get().HasFolderAnswer())
    {
        if (!AfxAskFolderOnScreen(OwnerHandle(), AfxPosixPath(mStart), answer))
        {
            CAfxQuestions::Get().Log(CAfxQuestions::FolderDialog, mStart.Str(), "cancel");
            return IDCANCEL;
        }
        mPath = answer;
        CAfxQuestions::Get().Log(CAfxQuestions::FolderDialog, mStart.Str(), answer.Str());
        return IDOK;
    }
    if (!CAfxQuestions::Get().TakeFolderAnswer(answer))
    {
        CAfxQuestions::Get().Log(CAfxQuestions::FolderDialog, mStart.Str(), "cancel");
        return IDCANCEL;
    }
    mPath = answer;
    CAfxQuestions::Get().Log(CAfxQuestions::FolderDialog, mStart.Str(), answer.Str());
    return IDOK;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd) : mColor(clrInit)
{
    m_pParentWnd = pParentWnd;
}

INT_PTR CColorDialog::DoModal()
{
    CString start;
    start.Format("0x%06X", mColor);
    // On screen with no answer waiting, the person picks; otherwise the next answer of the queue (none: cancel).
    COLORREF chosen = mColor;
    const bool picked = AfxHasModalWait() && !CAfxQuestions::Get().HasColorAnswer()
                            ? AfxAskColorOnScreen(OwnerHandle(), chosen)
                            : CAfxQuestions::Get().TakeColorAnswer(chosen);
    if (!picked)
    {
        CAfxQuestions::Get().Log(CAfxQuestions::ColorDialog, start.Str(), "cancel");
        return IDCANCEL;
    }
    mColor = chosen;
    CString answer;
    answer.Format("0x%06X", chosen);
    CAfxQuestions::Get().Log(CAfxQuestions::ColorDialog, start.Str(), answer.Str());
    return IDOK;
}
