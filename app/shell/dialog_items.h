// Filling the lists of a dialog's combo boxes by control id (the dialog's controls are plain windows until a page
// attaches a class to them).
#pragma once

#include "platform/mfc/afx.h"

#include <vector>

// Empties the list of control `id`, adds `items` in order and selects `selected` (-1: none).
inline void FillComboBox(CWnd* dialog, UINT id, const std::vector<CString>& items, int selected)
{
    const HWND box = ::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id));
    if (!box)
    {
        return;
    }
    ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
    for (const CString& item : items)
    {
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()));
    }
    ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}
