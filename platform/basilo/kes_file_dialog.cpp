#include "platform/basilo/kes_file_dialog.h"

#include "platform/basilo/ui_helpers.h"

CKesFileDialog::CKesFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                               LPCTSTR lpszFilter, CWnd* pParentWnd, BOOL bNewStyle)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd, 0, bNewStyle)
{
}

CKesFileDialog::CKesFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                               UINT nFilterId, CWnd* pParentWnd, BOOL bNewStyle)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, LoadStringA(nFilterId).GetString(), pParentWnd, 0,
                  bNewStyle)
{
}
