// The list box: a column of texts in a white box, one of them selected, used with the mouse (a click selects, a
// double click notifies LBN_DBLCLK, the wheel scrolls) and the keys (arrows, Page Up/Down, Home/End, a letter goes to
// the next item starting with it). A change of the selection by the person notifies LBN_SELCHANGE. The list keeps the
// selected item in view; its picture is drawn from its state like the other controls.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/wnd.h"

#define WC_LISTBOX "ListBox"
#define LBS_NOTIFY 0x0001L

// The height of one item of a list box, in pixels.
constexpr int kAfxListItemHeight = 18;

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int AddString(LPCTSTR lpszItem)
    {
        return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
    }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
    void GetText(int nIndex, CString& rString) const;
};

// Registers the list box's window class (the dialog templates' "ListBox"); the control classes' registration does it.
void AfxRegisterListBoxClass();
