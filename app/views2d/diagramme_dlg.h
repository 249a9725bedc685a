// The diagram choice ("Diagramme"): opens or closes the three path-time diagram kinds of the active document and
// opens its simulation diagrams. Each click acts at once; OK only closes the dialog.
#pragma once

#include "platform/mfc/dialog.h"

class CDiagrammeDlg : public CDialog
{
public:
    explicit CDiagrammeDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnDia(UINT nID);
    void OnSimulation();

protected:
    DECLARE_MESSAGE_MAP()
};

void RegisterDiagrammeTemplate();
