// A control bar made from a dialog resource: its controls live in the bar, their commands go to the
// frame, and at idle time each control is enabled or disabled by the command targets.
#pragma once

#include "platform/mfc/control_bar.h"

class CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    // The bar takes the size of the dialog resource.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CSize m_sizeDefault;
};
