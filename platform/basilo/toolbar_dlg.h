// The tool bar configuration: one check box per tool bar of a frame, ticked while the bar is shown. OK shows and
// hides the bars as ticked. The frame lists the bars it offers in m_ToolbarIds (control ids of its bars).
#pragma once

#include "platform/mfc/dialog.h"

#include <vector>

class CFrameWnd;

class CToolbarDlg : public CDialog
{
public:
    static constexpr UINT kIdTemplate = 6830;
    static constexpr UINT kIdFirstBox = 6831;
    static constexpr int kMaxBars = 16;

    explicit CToolbarDlg(CFrameWnd* pFrame);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The control ids of the bars the dialog offers, in the order shown.
    std::vector<UINT> m_ToolbarIds;

private:
    CFrameWnd* mFrame;
    // The bars shown, in box order (the ids of bars the frame does not have are left out).
    std::vector<UINT> mShown;
};
