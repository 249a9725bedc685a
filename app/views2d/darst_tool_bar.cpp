#include "app/views2d/darst_tool_bar.h"

#include "app/dialogs/docking_tool_bar.h"
#include "app/views2d/movie_strings.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/afx.h"

IMPLEMENT_DYNAMIC(CDarstToolBar, CXTrueColorToolBar)
IMPLEMENT_DYNAMIC(CDarstToolBar2, CDarstToolBar)

BEGIN_MESSAGE_MAP(CDarstToolBar, CXTrueColorToolBar)
ON_WM_DESTROY()
ON_MESSAGE(UM_WZDAT_CHANGED, &CDarstToolBar::OnDataMessage)
ON_MESSAGE(UM_UPA_CHANGED, &CDarstToolBar::OnDataMessage)
ON_MESSAGE(UM_TIME_CHANGED, &CDarstToolBar::OnDataMessage)
END_MESSAGE_MAP()

namespace
{
constexpr int kBarFzg = 8;
}

BOOL CDarstToolBar::Create(CFrameWnd* pFrame, CKesData* pData)
{
    m_pData = pData;
    m_pFrame = pFrame;
    if (!CreateDockingToolBar(*this, pFrame, BarId(), ResourceId(), MovieString(TitleId())))
    {
        return FALSE;
    }
    // Every button of both bars has the same prompt and tool tip, with two blanks after "Fzg".
    for (UINT id = ID_FZG_EIN_AUS_FIRST; id < ID_FZG_EIN_AUS_FIRST + 2 * kBarFzg; ++id)
    {
        AfxSetStringResource(id, "Fzg  EIN-AUS\nFzg  EIN-AUS");
    }
    if (m_pData)
    {
        m_pData->RegisterBroadcastWnd(this);
    }
    UpdateButtons(-1);
    return TRUE;
}

void CDarstToolBar::UpdateButtons(int n)
{
    if (!m_pData)
    {
        return;
    }
    if (n == -1)
    {
        for (int i = FirstFzg(); i < FirstFzg() + kBarFzg; ++i)
        {
            UpdateButtons(i);
        }
        return;
    }
    if (n < FirstFzg() || n >= FirstFzg() + kBarFzg)
    {
        return;
    }
    const bool hasData = m_pData->WZDat(n).DatenVorhanden(-1) != 0;
    const UINT id = ID_FZG_EIN_AUS_FIRST + static_cast<UINT>(n);
    const bool enabled = SendMessage(TB_ISBUTTONENABLED, id) != 0;
    if (hasData != enabled)
    {
        SendMessage(TB_ENABLEBUTTON, id, hasData ? TRUE : FALSE);
    }
}

void CDarstToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    if (!m_pData)
    {
        return;
    }
    for (int n = FirstFzg(); n < FirstFzg() + kBarFzg; ++n)
    {
        const UINT id = ID_FZG_EIN_AUS_FIRST + static_cast<UINT>(n);
        const CUBEParameter& upa = m_pData->UPa(n);
        const bool hasData = m_pData->WZDat(n).DatenVorhanden(-1) != 0;
        const bool shown = hasData && (upa.mEin || upa.mSichtbar);
        SendMessage(TB_CHECKBUTTON, id, shown ? TRUE : FALSE);
        SendMessage(TB_ENABLEBUTTON, id, hasData ? TRUE : FALSE);
    }
}

void CDarstToolBar::OnDestroy()
{
    CToolBar::OnDestroy();
    if (m_pData)
    {
        m_pData->UnregisterBroadcastWnd(this);
    }
}

LRESULT CDarstToolBar::OnDataMessage(WPARAM wParam, LPARAM)
{
    UpdateButtons(static_cast<int>(static_cast<LONG_PTR>(wParam)));
    return 0;
}
