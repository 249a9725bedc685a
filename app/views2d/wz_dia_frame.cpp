#include "app/views2d/wz_dia_frame.h"

#include "app/dialogs/kes_pictures.h"

#include "app/views2d/wz_dia_strings.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/dock_bar.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"

IMPLEMENT_DYNCREATE(CWZDiaFrame, CMvFrame)

BEGIN_MESSAGE_MAP(CWZDiaFrame, CMvFrame)
ON_WM_DESTROY()
ON_COMMAND_EX(IDW_DARST_TOOLBAR, &CWZDiaFrame::OnBarCheck)
ON_COMMAND_EX(IDW_DARST_TOOLBAR2, &CWZDiaFrame::OnBarCheck)
ON_COMMAND_EX(IDW_DIA_TOOLBAR, &CWZDiaFrame::OnBarCheck)
ON_UPDATE_COMMAND_UI(IDW_DARST_TOOLBAR, &CWZDiaFrame::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(IDW_DARST_TOOLBAR2, &CWZDiaFrame::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(IDW_DIA_TOOLBAR, &CWZDiaFrame::OnUpdateControlBarMenu)
ON_COMMAND(ID_DIA_SCHLIESSEN, &CWZDiaFrame::OnCloseDiagram)
END_MESSAGE_MAP()

namespace
{
// Window style of the bars: child, visible, docked at the top, tool tips, resizable.
constexpr DWORD kBarStyle = 0x50402834;
constexpr DWORD kBarExStyle = 0x0A00;
// Transparent colour of the bars' full-colour pictures.
constexpr COLORREF kTransparent = kPictureTransparent;

void RegisterResources()
{
    const std::vector<UINT> buttons(std::begin(CWZDiaFrame::kDiaButtons), std::end(CWZDiaFrame::kDiaButtons));
    CToolBar::SetResource(IDR_DIA_TB_GROSS, CSize(40, 36), buttons);
    CToolBar::SetResource(IDR_DIA_TB_MITTEL, CSize(30, 27), buttons);
    CToolBar::SetResource(IDR_DIA_TB_KLEIN, CSize(20, 18), buttons);
}
} // namespace

CWZDiaFrame::CWZDiaFrame()
{
    RegisterResources();
    RegisterKesPictures();
}

CWZDiaFrame::~CWZDiaFrame() = default;

CWZDiaView* CWZDiaFrame::GetDiaView() const
{
    if (auto* view = dynamic_cast<CWZDiaView*>(GetActiveView()))
    {
        return view;
    }
    // While the frame builds its bars its view exists but is not active yet.
    return dynamic_cast<CWZDiaView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

CKesData* CWZDiaFrame::GetKesData() const
{
    CWZDiaView* view = GetDiaView();
    return view ? view->GetKesData() : nullptr;
}

UINT CWZDiaFrame::GetFrameTitleId() const
{
    const CWZDiaView* view = GetDiaView();
    if (view && view->GetSafeHwnd())
    {
        return CWZDiaView::GetDiaTitleId(view->GetDiaType());
    }
    return CWZDiaView::GetDiaTitleId(g_nNewDiaTyp);
}

CWZDiaFrame::IconSize CWZDiaFrame::ConfiguredIconSize()
{
    if (KesCfg.mIcongroesseGross)
    {
        return IconSize{40,
                        36,
                        IDR_DARST_GROSS,
                        IDR_DIA_TB_GROSS,
                        {IDB_DIA_FZG_1_8_GROSS, IDB_DIA_FZG_9_16_GROSS, IDB_DIA_TB_GROSS}};
    }
    if (KesCfg.mIcongroesseMittel)
    {
        return IconSize{30,
                        27,
                        IDR_DARST_MITTEL,
                        IDR_DIA_TB_MITTEL,
                        {IDB_DIA_FZG_1_8_MITTEL, IDB_DIA_FZG_9_16_MITTEL, IDB_DIA_TB_MITTEL}};
    }
    if (KesCfg.mIcongroesseKlein)
    {
        return IconSize{20,
                        18,
                        IDR_DARST_KLEIN,
                        IDR_DIA_TB_KLEIN,
                        {IDB_DIA_FZG_1_8_KLEIN, IDB_DIA_FZG_9_16_KLEIN, IDB_DIA_TB_KLEIN}};
    }
    // No size chosen: the loaded bars stay, with the default image size and no pictures.
    return IconSize{16, 15, 0, 0, {0, 0, 0}};
}

void CWZDiaFrame::SetToolbarImages()
{
    const IconSize size = ConfiguredIconSize();
    CToolBar* bars[3] = {&m_wndDarstToolBar, &m_wndDarstToolBar2, &m_wndDiaToolBar};
    const UINT resources[3] = {size.darstResource, size.darstResource, size.diaResource};
    const int images[3] = {8, 8, 7};
    for (int b = 0; b < 3; ++b)
    {
        CToolBar* bar = bars[b];
        if (!bar->GetSafeHwnd())
        {
            continue;
        }
        if (resources[b] != 0)
        {
            bar->LoadToolBar(resources[b]);
        }
        bar->SetBorders(0, 0, 0, 0);
        bar->SetSizes(CSize(size.width + 7, size.height + 6), CSize(size.width, size.height));
        if (auto* trueColour = dynamic_cast<CXTrueColorToolBar*>(bar); trueColour && size.bitmaps[b] != 0)
        {
            trueColour->SetFullColorImage(size.bitmaps[b], kTransparent, size.width, size.height);
            trueColour->SetImageDimensions(size.width, size.height);
            trueColour->Brighten_Disabled_LayerBar(102);
            trueColour->Brighten_Hot_Images(240, 255);
            trueColour->AttachImages(images[b]);
        }
        // The buttons' commands are set here: a bar resource only gives the count and the image size.
        for (int i = 0; i < images[b]; ++i)
        {
            const UINT id = b == 2 ? kDiaButtons[i] : ID_FZG_EIN_AUS_FIRST + static_cast<UINT>(8 * b + i);
            bar->SetButtonInfo(i, id, TBBS_BUTTON, i);
        }
    }
    m_wndDarstToolBar.UpdateButtons(-1);
    m_wndDarstToolBar2.UpdateButtons(-1);
    if (GetSafeHwnd())
    {
        RecalcLayout(TRUE);
    }
    OnUpdateMvToolBars();
}

int CWZDiaFrame::BuildDiagramBars()
{
    if (!m_wndDiaToolBar.CreateEx(this, kBarExStyle, kBarStyle, CRect(0, 0, 0, 0), IDW_DIA_TOOLBAR) ||
        !m_wndDiaToolBar.LoadToolBar(IDR_DIA_TB_MITTEL))
    {
        return -1;
    }
    m_wndDiaToolBar.SetWindowText(DiaString(IDS_DARSTELLUNG));
    m_wndDiaToolBar.EnableDocking(CBRS_ALIGN_ANY);
    if (CKesData* data = GetKesData())
    {
        if (m_wndDarstToolBar.Create(this, data))
        {
            DockControlBar(&m_wndDarstToolBar, AFX_IDW_DOCKBAR_LEFT);
        }
        if (m_wndDarstToolBar2.Create(this, data))
        {
            DockControlBar(&m_wndDarstToolBar2, AFX_IDW_DOCKBAR_LEFT);
        }
    }
    // The vehicle bars in one row at the top after the base frame's bars, each beside the one before; a bar that
    // was not made has no window and is passed over.
    CControlBar* previous = nullptr;
    for (CControlBar* bar : CMvFrame::GetToolbarList())
    {
        if (bar->GetSafeHwnd())
        {
            previous ? DockControlBarLeftOf(this, bar, previous) : DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
            previous = bar;
        }
    }
    for (CControlBar* bar :
         {static_cast<CControlBar*>(&m_wndDarstToolBar), static_cast<CControlBar*>(&m_wndDarstToolBar2)})
    {
        if (bar->GetSafeHwnd())
        {
            previous ? DockControlBarLeftOf(this, bar, previous) : DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
            previous = bar;
        }
    }
    SetToolbarImages();
    DockControlBar(&m_wndDiaToolBar, AFX_IDW_DOCKBAR_RIGHT);
    return 0;
}

void CWZDiaFrame::GetToolbarList(std::vector<UINT>& list) const
{
    for (CControlBar* bar : CMvFrame::GetToolbarList())
    {
        list.push_back(static_cast<UINT>(bar->GetDlgCtrlID()));
    }
    list.push_back(IDW_DARST_TOOLBAR);
    list.push_back(IDW_DARST_TOOLBAR2);
    list.push_back(IDW_DIA_TOOLBAR);
}

BOOL CWZDiaFrame::OnBarCheck(UINT nID)
{
    return CFrameWnd::OnBarCheck(nID);
}

void CWZDiaFrame::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CFrameWnd::OnUpdateControlBarMenu(pCmdUI);
}

void CWZDiaFrame::OnCloseDiagram()
{
    PostMessage(WM_CLOSE);
}

void CWZDiaFrame::OnDestroy()
{
    // The movie (or, without one, the collision view) of the document is drawn again where the diagram was.
    if (CDocument* doc = GetActiveDocument())
    {
        POSITION pos = doc->GetFirstViewPosition();
        CView* fallback = nullptr;
        CView* movie = nullptr;
        while (pos)
        {
            CView* v = doc->GetNextView(pos);
            const CString name = v->GetRuntimeClass()->m_lpszClassName;
            if (name == "CMovieView")
            {
                movie = v;
            }
            else if (name == "CKolliView")
            {
                fallback = v;
            }
        }
        if (CView* view = movie ? movie : fallback; view && view->GetSafeHwnd())
        {
            view->Invalidate(FALSE);
        }
    }
    CMvFrame::OnDestroy();
}
