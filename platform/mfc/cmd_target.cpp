#include "platform/mfc/cmd_target.h"

#include "platform/mfc/cmd_ui.h"
#include "platform/win32/win_cursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace
{
int gWaitCursorDepth = 0;
constexpr LRESULT kNotHandled = static_cast<LRESULT>(0x7FFFDEAD);
HCURSOR gCursorBeforeWait = nullptr;

// The pointer shows the wait cursor while the program works, and its shape before when the work is done.
void EnterWait()
{
    if (gWaitCursorDepth++ == 0)
    {
        gCursorBeforeWait = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    }
}

void LeaveWait()
{
    if (gWaitCursorDepth > 0 && --gWaitCursorDepth == 0)
    {
        ::SetCursor(gCursorBeforeWait != nullptr ? gCursorBeforeWait : ::LoadCursor(nullptr, IDC_ARROW));
    }
}
} // namespace

LRESULT AfxMessageNotHandled()
{
    return kNotHandled;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e)
        {
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
            {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchCmdMsg(const AFX_MSGMAP_ENTRY* pEntry, UINT nID, void* pExtra)
{
    AFX_DISPATCH d{WM_COMMAND, 0, 0, nID, pExtra};
    switch (pEntry->nSig)
    {
    case AfxSigCmd_EX:
        return pEntry->pfn(this, d) != 0;
    case AfxSigCmdUI:
    {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->m_bContinueRouting = FALSE;
        pEntry->pfn(this, d);
        return !pCmdUI->m_bContinueRouting;
    }
    default:
        pEntry->pfn(this, d);
        return TRUE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!e)
    {
        return FALSE;
    }
    if (pHandlerInfo)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
    }
    return DispatchCmdMsg(e, nID, pExtra);
}

void CCmdTarget::BeginWaitCursor()
{
    EnterWait();
}

void CCmdTarget::EndWaitCursor()
{
    LeaveWait();
}

int AfxGetWaitCursorDepth()
{
    return gWaitCursorDepth;
}

CWaitCursor::CWaitCursor()
{
    EnterWait();
}

CWaitCursor::~CWaitCursor()
{
    LeaveWait();
}
