#include "app/views2d/diagramme_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "app/views2d/active_views.h"
#include "app/views2d/movie_dialog_ids.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/win_app.h"

void RegisterDiagrammeTemplate()
{
    CDlgLayout d("Diagramme", 330, 210);
    d.Group(12, 8, 306, 140, " Diagramme");
    d.Check(ID_DIA_WEG_ZEIT, 28, 30, 280, "&Weg-Zeit-Diagramm");
    d.Check(ID_DIA_WEG_GESCHW, 28, 58, 280, "Weg-&Geschwindigkeit-Diagramm");
    d.Check(ID_DIA_ZEIT_GESCHW, 28, 86, 280, "&Zeit-Geschwindigkeit-Diagramm");
    d.Check(IDC_DIA_SIMULATION, 28, 114, 280, "&Simulation-Diagramme");
    d.Button(IDOK, 12, 166, 140, "&OK");
    d.Button(IDC_DLG_HILFE, 178, 166, 140, "&Hilfe");
    d.Register(IDD_DIAGRAMME);
}

BEGIN_MESSAGE_MAP(CDiagrammeDlg, CDialog)
ON_COMMAND_RANGE(ID_DIA_WEG_ZEIT, ID_DIA_ZEIT_GESCHW, &CDiagrammeDlg::OnDia)
ON_BN_CLICKED(IDC_DIA_SIMULATION, &CDiagrammeDlg::OnSimulation)
END_MESSAGE_MAP()

CDiagrammeDlg::CDiagrammeDlg(CWnd* pParent) : CDialog(IDD_DIAGRAMME, pParent)
{
    CDlgLayout::RegisterOnce(IDD_DIAGRAMME, RegisterDiagrammeTemplate);
}

BOOL CDiagrammeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Box 16151 + k stands for the diagram of type k.
    for (int k = 1; k <= 3; ++k)
    {
        CheckDlgButton(static_cast<int>(ID_DIA_WEG_ZEIT) + k - 1, ActiveWZDiaView(k) ? BST_CHECKED : BST_UNCHECKED);
    }
    CheckDlgButton(static_cast<int>(IDC_DIA_SIMULATION), BST_UNCHECKED);
    return TRUE;
}

void CDiagrammeDlg::OnDia(UINT nID)
{
    SwitchActiveDia(static_cast<int>(nID - ID_DIA_WEG_ZEIT) + 1);
}

void CDiagrammeDlg::OnSimulation()
{
    // The document's command of the simulation diagrams opens or activates their view.
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
    {
        main->SendMessage(WM_COMMAND, ID_SIMU_DIA, 0);
    }
}
