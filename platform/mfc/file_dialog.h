// The file, folder and colour pickers. Headless each takes its answer from the question queue: OK with the queued
// path or colour, cancel when the queue has none. On screen a picker whose queue holds no answer is a dialog the
// person answers (screen_dialogs.h).
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/mfc/doc_manager.h"

struct AfxFileQuestion;

#include <vector>

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter is "Name|pattern|Name|pattern||" as the caller writes it.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    INT_PTR DoModal() override;
    CString GetPathName() const { return mPath; }
    // The name after the last separator, with and without its extension, and the extension alone.
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFileExt() const;
    CString GetFolderPath() const;

    struct OPENFILENAME
    {
        DWORD Flags = 0;
        CString lpstrInitialDir;
        CString lpstrTitle;
        DWORD nFilterIndex = 1;
        CString lpstrDefExt;
        CString lpstrFile;
        // Filter as "name\0pattern\0...\0", for dialogs that build it by hand.
        std::vector<char> lpstrFilter;
        int nMaxFile = 260;
    } m_ofn;
    BOOL m_bOpenFileDialog;

protected:
    // What the on-screen dialog asks: the title, the start folder and name, the filter and the flags of the call.
    AfxFileQuestion MakeQuestion() const;

    CString mFilter;
    CString mPath;
};

class CFolderPickerDialog : public CDialog
{
    DECLARE_DYNAMIC(CFolderPickerDialog)
public:
    explicit CFolderPickerDialog(LPCTSTR lpszFolder = nullptr, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    CString GetFolderPath() const { return mPath; }
    CString GetPathName() const { return mPath; }

protected:
    CString mStart;
    CString mPath;
};

class CColorDialog : public CDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return mColor; }
    void SetCurrentColor(COLORREF clr) { mColor = clr; }

protected:
    COLORREF mColor;
};
