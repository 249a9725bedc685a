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
    // The dialog's font: face name and size in points. Without a face the controls keep the system font.
    CString strFontName;
    int nPointSize = 0;
};

void AfxSetDialogTemplate(UINT nIDTemplate, AfxDlgTemplate dlgTemplate);
const AfxDlgTemplate* AfxFindDialogTemplate(UINT nIDTemplate);
// Registers the template that `make` builds under `nIDTemplate` unless one is registered there already, as the
// layouts built on first use do; answers the id.
template <class Make> UINT AfxRegisterDialogTemplateOnce(UINT nIDTemplate, Make make)
{
    if (AfxFindDialogTemplate(nIDTemplate) == nullptr)
    {
        AfxSetDialogTemplate(nIDTemplate, make());
    }
    return nIDTemplate;
}
class CWnd;
class CFont;
// Creates the template's controls as children of pParent; FALSE when one could not be created. With a template font
// every control gets it (WM_SETFONT) and pParent takes it as its font.
BOOL AfxCreateDlgItems(CWnd* pParent, const AfxDlgTemplate& dlgTemplate);
// The font of dialog templates with that face and point size, made once and kept while the process runs (as the
// stock fonts are), so that the controls of every dialog made from a template can share it.
CFont* AfxGetDlgTemplateFont(LPCTSTR lpszFaceName, int nPointSize);
// The template font of a font handle; null for any other font.
CFont* AfxFindDlgTemplateFont(HFONT hFont);
