// The library's file dialog: the framework's file dialog with the library's defaults (a filter may be given as
// the id of a string of the language library). Answers come from the desktop's question queue without a screen.
#pragma once

#include "platform/mfc/file_dialog.h"

class CKesFileDialog : public CFileDialog
{
public:
    CKesFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                   DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                   CWnd* pParentWnd = nullptr, BOOL bNewStyle = TRUE);
    // The filter is the string `nFilterId` of the language library.
    CKesFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, UINT nFilterId,
                   CWnd* pParentWnd = nullptr, BOOL bNewStyle = TRUE);
};
