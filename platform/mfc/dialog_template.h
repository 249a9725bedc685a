// Dialog resources: the controls of a dialog by id, class, style, text and rectangle. The dialog
// framework creates them when a dialog, property page or dialog bar of that resource id is created.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/rect.h"

#include <vector>

struct AfxDlgItem
{
    UINT nID;
    CString strClass; // "Button", "Edit", "ComboBox", "Static", "ScrollBar", "msctls_trackbar32", ...
    DWORD dwStyle;    // WS_VISIBLE is added when the dialog creates the control
    CString strText;
    CRect rect;
};

struct AfxDlgTemplate
{
    CString strCaption;
    DWORD dwStyle = 0;
    CRect rect{0, 0, 300, 200};
    std::vector<AfxDlgItem> items;
};

void AfxSetDialogTemplate(UINT nIDTemplate, AfxDlgTemplate dlgTemplate);
const AfxDlgTemplate* AfxFindDialogTemplate(UINT nIDTemplate);
class CWnd;
// Creates the template's controls as children of pParent; FALSE when one could not be created.
BOOL AfxCreateDlgItems(CWnd* pParent, const AfxDlgTemplate& dlgTemplate);
