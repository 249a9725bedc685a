#include "platform/mfc/scroll_view.h"

#include "platform/mfc/dc.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
// Logical size to device pixels through a throw-away DC with the mapping mode.
CSize ToDeviceSize(int nMapMode, SIZE size)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetMapMode(nMapMode);
    CPoint p(size.cx, size.cy);
    dc.LPtoDP(&p);
    return CSize(std::abs(p.x), std::abs(p.y));
}
} // namespace

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = ToDeviceSize(nMapMode, sizeTotal);
    m_pageDev = ToDeviceSize(nMapMode, sizePage);
    m_lineDev = ToDeviceSize(nMapMode, sizeLine);
    if (m_pageDev.cx == 0)
    {
        m_pageDev.cx = m_totalDev.cx / 10;
    }
    if (m_pageDev.cy == 0)
    {
        m_pageDev.cy = m_totalDev.cy / 10;
    }
    if (m_lineDev.cx == 0)
    {
        m_lineDev.cx = std::max(1, static_cast<int>(m_pageDev.cx / 10));
    }
    if (m_lineDev.cy == 0)
    {
        m_lineDev.cy = std::max(1, static_cast<int>(m_pageDev.cy / 10));
    }
    if (m_hWnd)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::UpdateBars()
{
    CRect client;
    GetClientRect(&client);
    SCROLLINFO info{};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, static_cast<int>(m_totalDev.cx) - 1);
    info.nPage = static_cast<UINT>(client.Width());
    info.nPos = GetScrollPos(SB_HORZ);
    SetScrollInfo(SB_HORZ, &info);
    info.nMax = std::max(0, static_cast<int>(m_totalDev.cy) - 1);
    info.nPage = static_cast<UINT>(client.Height());
    info.nPos = GetScrollPos(SB_VERT);
    SetScrollInfo(SB_VERT, &info);
    ShowScrollBar(SB_HORZ, m_totalDev.cx > client.Width());
    ShowScrollBar(SB_VERT, m_totalDev.cy > client.Height());
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint pos = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT && m_nMapMode != 0)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.DPtoLP(&pos);
    }
    return pos;
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    CPoint old = GetDeviceScrollPosition();
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
    CPoint now = GetDeviceScrollPosition();
    if (now != old)
    {
        ScrollWindow(old.x - now.x, old.y - now.y);
        Invalidate(TRUE);
    }
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint dev(pt);
    if (m_nMapMode != MM_TEXT && m_nMapMode != 0)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&dev);
        dev.y = std::abs(dev.y);
    }
    ScrollToDevicePosition(dev);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nMapMode != 0)
    {
        pDC->SetMapMode(m_nMapMode);
    }
    if (!pDC->IsPrinting())
    {
        CPoint pos = GetDeviceScrollPosition();
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::OnScroll(int nBar, UINT nSBCode, UINT nPos)
{
    int pos = GetScrollPos(nBar);
    int line = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int page = nBar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    switch (nSBCode)
    {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = GetScrollLimit(nBar);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        pos = static_cast<int>(nPos);
        break;
    default:
        return;
    }
    CPoint dev = GetDeviceScrollPosition();
    (nBar == SB_HORZ ? dev.x : dev.y) = pos;
    ScrollToDevicePosition(dev);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScroll(SB_HORZ, nSBCode, nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScroll(SB_VERT, nSBCode, nPos);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    Default();
    if (m_nMapMode != 0)
    {
        UpdateBars();
    }
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    int lines = zDelta / WHEEL_DELTA * 3;
    CPoint dev = GetDeviceScrollPosition();
    dev.y -= lines * m_lineDev.cy;
    ScrollToDevicePosition(dev);
    return TRUE;
}
