// The fix location of a path line ("Fixpunkt der Fahrlinie"): three choices, 0, 1 and 2, as the path line keeps them
// (CFahrlinie::SetFixOrt). OK gives the chosen one to the path line and to its vehicle's display parameters and
// rebuilds the line; Cancel changes nothing.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CFahrlinie;

inline constexpr UINT IDD_FIX_PT_SELECT = 596;
inline constexpr UINT IDC_FPS_ORT0 = 16530;
inline constexpr UINT IDC_FPS_ORT1 = 16531;
inline constexpr UINT IDC_FPS_ORT2 = 16532;

class CFixPtSelectDlg : public CMDIDialog
{
public:
    // The dialog for `line`, shown over `pParent`; run with DoModal.
    CFixPtSelectDlg(CFahrlinie& line, CWnd* pParent);

    void SetupWindow() override;
    void OnOK() override;

private:
    CFahrlinie& mLine;
};

// Asks for the fix location of `line` over `pParent`; true when the user chose one with OK.
bool ExecuteFixPtSelectDlg(CFahrlinie& line, CWnd* pParent);

void RegisterFixPtSelectTemplate();
