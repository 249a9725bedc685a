#include "app/shell/main_frame.h"

#include "app/shell/kes_app.h"
#include "app/shell/kes_doc.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/plog/log.h"

#include <string>

int g_nRequestedDiaType = 0;
UINT g_nTBHighlightedID = 0;
UINT g_nTBHighlightedID_BAK = 0;

namespace
{
constexpr UINT UM_GET_ACCEL_TABLE = 0x56E;
constexpr UINT UM_GET_TOOLBAR_IDS = 0x56F;
constexpr UINT UM_MASK_COLORS = 0x576;
constexpr UINT UM_SHOW_KOLLI_VIEW = 0x592;
constexpr UINT UM_OPTI_KOLLI_EXPORT = 0x59E;
constexpr UINT UM_SAVE_BAR_STATE = 0x8001;
constexpr UINT UM_TOOLBAR_HIGHLIGHT = 0x4F9D;

// Creation order of the bars: member index, control id, template.
struct BarCreation
{
    CMainFrame::Bar bar;
    UINT id;
    UINT templateId;
};
constexpr BarCreation kCreation[] = {
    {CMainFrame::BarStandard, 2403, 655},  {CMainFrame::BarTools, 2400, 619},
    {CMainFrame::BarWZ1bis8, 2401, 605},   {CMainFrame::BarWZ9bis16, 2416, 618},
    {CMainFrame::BarModule, 2404, 606},    {CMainFrame::BarFussgaenger, 2417, 620},
    {CMainFrame::BarKollision, 2406, 609}, {CMainFrame::BarBearbeiten, 2412, 611},
};

const char* const kBarTexts[CMainFrame::kToolbars] = {
    "Standard", "Bearbeiten", "Weg-Zeit Daten Tools", "Weg-Zeit Daten 1 - 8", "Weg-Zeit Daten 9 - 16", "Module",
    "Module",   "Kollision",
};

// Button command ids of each bar, in member order.
const std::vector<UINT>& BarButtons(int bar)
{
    static const std::vector<UINT> buttons[CMainFrame::kToolbars] = {
        {57600, 57601, 57602, 57603, 57607, 2461, 2462, 2222},
        {57635, 57634, 57637},
        {2100, 2566, 2569, 2202, 2215, 2350, 2220, 2213, 2228},
        {2120, 2121, 2122, 2123, 2124, 2125, 2126, 2127},
        {2128, 2129, 2130, 2131, 2132, 2133, 2134, 2135},
        {2144, 2152, 2154, 2153, 2148, 2149, 2145, 2143, 2142, 2146, 2147, 2225},
        {2160, 2157, 2158, 2159},
        {2166, 2156, 2161, 2207, 2193},
    };
    return buttons[bar];
}

bool IsOfClass(const CObject* object, const char* className)
{
    if (!object)
    {
        return false;
    }
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls; cls = cls->m_pBaseClass)
    {
        if (std::string(cls->m_lpszClassName) == className)
        {
            return true;
        }
    }
    return false;
}

CDocument* ActiveChildDocument(const CMainFrame* pFrame)
{
    CMDIChildWnd* child = pFrame ? pFrame->MDIGetActive() : nullptr;
    return child ? child->GetActiveDocument() : nullptr;
}

constexpr UINT kIdMaskFields = 16881;
constexpr UINT kIdInputField = 16882;
constexpr UINT kIdResultField = 16883;
constexpr UINT kIdMaskSheetTitle = 16884;

} // namespace

void CMainFrame::ConvertHelpTextUnits(CString& text)
{
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    if (units.GetUnitsSystem() == UnitsSystemConfiguration::Metric)
    {
        return;
    }
    units.ConvertStringWithUnitSubstring_Speed(text);
    if (units.GetUnitsSystem() == UnitsSystemConfiguration::American)
    {
        units.ConvertStringWithUnitSubstring_SpeedMS(text);
        units.ConvertStringWithUnitSubstring(UnitStiffness, text);
        units.ConvertStringWithUnitSubstring_Acceleration(text);
        units.ConvertStringWithUnitSubstring_DistanceCM(text);
        units.ConvertStringWithUnitSubstring_Mass(text);
        text.Replace("(m)", "(ft)");
    }
}

namespace
{
CString LastSystemErrorText()
{
    CString text;
    text.Format("%lu", static_cast<unsigned long>(::GetLastError()));
    return text;
}
} // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_UPDATE_COMMAND_UI(CMainFrame::kStatusPane, &CMainFrame::OnUpdateStatusHelp)
ON_MESSAGE(UM_RESET_STATUSBAR, &CMainFrame::OnResetStatusBar)
ON_MESSAGE(UM_GET_KESDATA, &CMainFrame::OnGetKesData)
ON_MESSAGE(UM_GET_ACCEL_TABLE, &CMainFrame::OnGetAccelTable)
ON_MESSAGE(UM_GET_TOOLBAR_IDS, &CMainFrame::OnGetToolbarIds)
ON_MESSAGE(UM_MASK_COLORS, &CMainFrame::OnMaskColors)
ON_MESSAGE(UM_OPEN_FILE_CHAR, &CMainFrame::OnOpenFileChar)
ON_MESSAGE(UM_SHOW_KOLLI_VIEW, &CMainFrame::OnShowKolliView)
ON_MESSAGE(UM_OPTI_KOLLI_EXPORT, &CMainFrame::OnOptiKolliExportMessage)
ON_MESSAGE(UM_SAVE_BAR_STATE, &CMainFrame::OnSaveBarState)
ON_MESSAGE(UM_TOOLBAR_HIGHLIGHT, &CMainFrame::OnToolbarHighlight)
ON_COMMAND(2094, &CMainFrame::OnCopyBitmap)
ON_UPDATE_COMMAND_UI(2094, &CMainFrame::OnUpdateCopyBitmap)
ON_COMMAND(2223, &CMainFrame::OnEinstellungen)
ON_COMMAND(2136, &CMainFrame::OnUpdate)
ON_COMMAND(20387, &CMainFrame::OnUpgrade)
ON_COMMAND(2137, &CMainFrame::OnMANUAL)
ON_COMMAND(2138, &CMainFrame::OnDWG)
ON_COMMAND(2139, &CMainFrame::OnPartnerPage)
ON_COMMAND(2178, &CMainFrame::OnPSR)
ON_COMMAND(2460, &CMainFrame::OnAbout)
ON_COMMAND(57651, &CMainFrame::OnTileSideBySide)
ON_COMMAND(2462, &CMainFrame::OnTileSideBySide)
ON_COMMAND(2461, &CMainFrame::OnTileOneBelowOther)
ON_COMMAND(57649, &CMainFrame::OnArrangeIcons)
ON_COMMAND(12053, &CMainFrame::OnToolbarConfig)
ON_COMMAND(2375, &CMainFrame::OnSaveToolbarPositions)
ON_COMMAND(57670, &CMainFrame::OnHelp)
ON_COMMAND_EX(2403, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2412, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2400, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2401, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2416, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2404, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2417, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(2406, &CMainFrame::OnBarCheck)
ON_UPDATE_COMMAND_UI_RANGE(2400, 2417, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::ShiftHeld()
{
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
    {
        cs.lpszClass = "KestrovaMain";
    }
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_RBUTTONDOWN)
    {
        CWnd* target = CWnd::FromHandlePermanent(pMsg->hwnd);
        if (target && target->IsKindOf(RUNTIME_CLASS(CControlBar)))
        {
            CMenu menu;
            if (menu.LoadMenu(kToolbarMenu))
            {
                if (CMenu* popup = menu.GetSubMenu(0))
                {
                    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
                    ::ClientToScreen(pMsg->hwnd, &point);
                    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
                }
            }
        }
    }
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (ReadWindowPlacement(kPlacementName, placement))
    {
        SetWindowPlacement(&placement);
    }
    SetTimer(kBackupTimer, kBackupTimerMs, nullptr);
    for (const BarCreation& c : kCreation)
    {
        CToolBar& bar = m_wndToolBars[c.bar];
        if (!bar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_WRAPABLE,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                              CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                          CRect(0, 0, 0, 0), c.id) ||
            !bar.LoadToolBar(c.templateId))
        {
            return -1;
        }
        bar.SetSizes(CSize(23, 22), CSize(16, 15));
    }
    if (!m_wndStatusBar.Create(this))
    {
        return -1;
    }
    ApplyStatusPanes();
    KesCfg.mStatusBar = &m_wndStatusBar;
    for (int i = 0; i < kToolbars; ++i)
    {
        m_wndToolBars[i].SetWindowText(kBarTexts[i]);
        m_wndToolBars[i].EnableDocking(CBRS_ALIGN_ANY);
    }
    ShowControlBar(&m_wndToolBars[BarBearbeiten], FALSE, FALSE);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBars[BarStandard], AFX_IDW_DOCKBAR_TOP);
    const Bar row[] = {BarStandard, BarBearbeiten, BarTools,       BarWZ1bis8,
                       BarWZ9bis16, BarModule,     BarFussgaenger, BarKollision};
    for (size_t i = 1; i < sizeof(row) / sizeof(row[0]); ++i)
    {
        DockControlBarLeftOf(this, &m_wndToolBars[row[i]], &m_wndToolBars[row[i - 1]]);
    }
    SetToolbarIcons();
    if (!ShiftHeld())
    {
        try
        {
            RestoreToolbarPosition();
        }
        catch (...)
        {
            PLOG_ERROR_("CMainFrame::OnCreate")
                << "Restoring toolbar position caught an exception. Last system error: " << LastSystemErrorText();
        }
    }
    return 0;
}

void CMainFrame::ApplyStatusPanes()
{
    static const UINT indicators[] = {ID_SEPARATOR, kStatusPane, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};
    m_wndStatusBar.SetIndicators(indicators, 5);
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 0);
    m_wndStatusBar.SetPaneInfo(1, kStatusPane, SBPS_NOBORDERS, 0);
}

void CMainFrame::SetToolbarIcons()
{
    struct IconSet
    {
        CSize size;
        UINT bitmaps[kToolbars]; // member order
    };
    static const IconSet mittel{CSize(30, 27), {682, 679, 689, 681, 680, 688, 690, 684}};
    static const IconSet klein{CSize(20, 18), {638, 644, 624, 640, 642, 626, 622, 634}};
    static const IconSet gross{CSize(40, 36), {637, 643, 623, 639, 641, 625, 621, 633}};
    static const IconSet none{CSize(16, 15), {0, 0, 0, 0, 0, 0, 0, 0}};
    const IconSet& icons = KesCfg.mIcongroesseMittel  ? mittel
                           : KesCfg.mIcongroesseKlein ? klein
                           : KesCfg.mIcongroesseGross ? gross
                                                      : none;
    // Templates in member order for "IcongroesseGross", "IcongroesseKlein" and otherwise. The 30 x 27 set names
    // no template for the hidden Bearbeiten bar (0): it keeps the template it has.
    static const UINT templGross[kToolbars] = {612, 611, 655, 612, 612, 607, 620, 714};
    static const UINT templKlein[kToolbars] = {610, 645, 619, 610, 610, 606, 609, 713};
    static const UINT templOther[kToolbars] = {698, 0, 700, 698, 698, 701, 697, 712};
    const UINT* templates = KesCfg.mIcongroesseGross ? templGross : KesCfg.mIcongroesseKlein ? templKlein : templOther;

    for (int i = 0; i < kToolbars; ++i)
    {
        CToolBar& bar = m_wndToolBars[i];
        if (!bar.GetSafeHwnd())
        {
            continue;
        }
        if (templates[i] != 0)
        {
            bar.LoadToolBar(templates[i]);
        }
        bar.SetSizes(CSize(icons.size.cx + 7, icons.size.cy + 7), icons.size);
        // The bar takes exactly the buttons of the table, whatever its template held.
        const std::vector<UINT>& ids = BarButtons(i);
        bar.SetButtons(ids.data(), static_cast<int>(ids.size()));
        for (int b = 0; b < static_cast<int>(ids.size()); ++b)
        {
            bar.SetButtonInfo(b, ids[b], 0, b);
        }
    }
    RecalcLayout();
}

void CMainFrame::RestoreToolbarPosition()
{
    try
    {
        LoadBarState(kBarStateSection);
        m_bBarStateRestored = TRUE;
    }
    catch (CException* e)
    {
        e->Delete();
        PLOG_ERROR_("CMainFrame::RestoreToolbarPosition")
            << "Restoring toolbar position caught an exception. Last system error: " << LastSystemErrorText();
    }
    catch (...)
    {
        PLOG_ERROR_("CMainFrame::RestoreToolbarPosition")
            << "Restoring toolbar position caught an exception. Last system error: " << LastSystemErrorText();
    }
}

void CMainFrame::SaveToolbarPosition()
{
    SaveBarState(kBarStateSection);
}

void DockControlBarLeftOf(CFrameWnd* pFrame, CControlBar* pBar, CControlBar* pNeighbour)
{
    pFrame->RecalcLayout(TRUE);
    CRect rect;
    pNeighbour->GetWindowRect(&rect);
    rect.OffsetRect(1, 0);
    const DWORD style = pNeighbour->GetBarStyle();
    const UINT dock = (style & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                      : (style & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                      : (style & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                      : (style & CBRS_ALIGN_RIGHT)  ? AFX_IDW_DOCKBAR_RIGHT
                                                    : AFX_IDW_DOCKBAR_TOP;
    pFrame->DockControlBar(pBar, dock, &rect);
}

CView* CMainFrame::GetActiveViewOfClass(const char* className) const
{
    CDocument* doc = ActiveChildDocument(this);
    if (!doc)
    {
        return nullptr;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        CView* view = doc->GetNextView(pos);
        if (IsOfClass(view, className))
        {
            return view;
        }
    }
    return nullptr;
}

CView* CMainFrame::GetActive3DView(const CMainFrame* pFrame)
{
    return pFrame ? pFrame->GetActiveViewOfClass("C3D_View") : nullptr;
}

CView* CMainFrame::GetActiveKolliView(const CMainFrame* pFrame)
{
    return pFrame ? pFrame->GetActiveViewOfClass("CKolliView") : nullptr;
}

CView* CMainFrame::GetActiveMovieView(const CMainFrame* pFrame)
{
    return pFrame ? pFrame->GetActiveViewOfClass("CMovieView") : nullptr;
}

CView* CMainFrame::GetActiveWZDiaView(const CMainFrame* pFrame, int type)
{
    CDocument* doc = ActiveChildDocument(pFrame);
    if (!doc)
    {
        return nullptr;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        CView* view = doc->GetNextView(pos);
        // The path-time diagram view answers its diagram type to this registered question.
        if (IsOfClass(view, "CWZDiaView") &&
            view->SendMessage(::RegisterWindowMessageA("KesGetDiaType")) == static_cast<LRESULT>(type))
        {
            return view;
        }
    }
    return nullptr;
}

void CMainFrame::OnClose()
{
    PLOG_VERBOSE_("CMainFrame::OnClose") << "Closing the main window.";
    KesCfg.mLetztesGutachtenName.Empty();
    if (CMDIChildWnd* child = MDIGetActive())
    {
        if (CDocument* doc = child->GetActiveDocument())
        {
            KesCfg.mLetztesGutachtenName = doc->GetPathName();
        }
        KesCfg.ChangeVariablen("WeitereSpeicherwerte", "LetztesGutachtenName", KesCfg.mLetztesGutachtenName);
    }
    if (!ShiftHeld() && !IsIconic())
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        if (GetWindowPlacement(&placement))
        {
            WriteWindowPlacement(kPlacementName, placement);
        }
    }
    KillTimer(kBackupTimer);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (!KesCfg.mBak)
    {
        return;
    }
    if (!m_bCountdownStarted)
    {
        m_nBackupCountdown = KesCfg.mSicherungszeit;
        m_bCountdownStarted = TRUE;
    }
    if (nIDEvent == kBackupTimer)
    {
        --m_nBackupCountdown;
        if (m_nBackupCountdown > 0 || KesCfg.mSicherungszeit <= 0)
        {
            return;
        }
        if (CDocument* doc = ActiveChildDocument(this))
        {
            POSITION pos = doc->GetFirstViewPosition();
            while (pos)
            {
                CView* view = doc->GetNextView(pos);
                if (IsOfClass(view, "CPreviewView") || IsOfClass(view, "CMvPreviewView"))
                {
                    m_nBackupCountdown = 1;
                    return;
                }
            }
        }
        if (auto* app = dynamic_cast<CKesApp*>(AfxGetApp()))
        {
            app->BackupDocuments2();
        }
        m_nBackupCountdown = KesCfg.mSicherungszeit;
        return;
    }
    CMDIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    if (m_bBarStateRestored && m_wndToolBars[BarStandard].GetSafeHwnd() && cx > m_nLastClientWidth)
    {
        RestoreToolbarPosition();
    }
    m_nLastClientWidth = cx;
    m_nLastClientHeight = cy;
    CMDIFrameWnd::OnSize(nType, cx, cy);
}

void CMainFrame::OnUpdateStatusHelp(CCmdUI* pCmdUI)
{
    CWnd* focus = CWnd::GetFocus();
    if (focus && ::IsWindow(focus->GetSafeHwnd()) && ::IsChild(GetSafeHwnd(), focus->GetSafeHwnd()) &&
        focus->IsKindOf(RUNTIME_CLASS(CView)))
    {
        return;
    }
    CWnd* active = CWnd::GetActiveWindow();
    CString text;
    if (focus && active && ::IsChild(active->GetSafeHwnd(), focus->GetSafeHwnd()))
    {
        if (!text.LoadString(static_cast<UINT>(focus->GetDlgCtrlID())))
        {
            text.LoadString(AFX_IDS_IDLEMESSAGE);
        }
        else
        {
            ConvertHelpTextUnits(text);
        }
    }
    else
    {
        text.LoadString(m_nIDTracking);
    }
    m_wndStatusBar.SetPaneText(0, text);
}

LRESULT CMainFrame::OnResetStatusBar(WPARAM, LPARAM)
{
    ApplyStatusPanes();
    m_wndStatusBar.Invalidate();
    return 0;
}

LRESULT CMainFrame::OnGetKesData(WPARAM, LPARAM lParam)
{
    CDocument* doc = lParam ? reinterpret_cast<CDocument*>(lParam) : ActiveChildDocument(this);
    auto* kesDoc = dynamic_cast<CKesDoc*>(doc);
    return kesDoc ? reinterpret_cast<LRESULT>(kesDoc->GetKesData()) : 0;
}

LRESULT CMainFrame::OnGetAccelTable(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hAccelTable);
}

LRESULT CMainFrame::OnGetToolbarIds(WPARAM, LPARAM lParam)
{
    if (auto* list = reinterpret_cast<std::vector<UINT>*>(lParam))
    {
        list->insert(list->end(), std::begin(kToolbarIds), std::end(kToolbarIds));
    }
    return 0;
}

LRESULT CMainFrame::OnMaskColors(WPARAM, LPARAM lParam)
{
    // The caller names itself by its window handle, which is looked up rather than trusted as an object.
    CWnd* caller = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    if (!dynamic_cast<CMDIDialog*>(caller))
    {
        return 0;
    }
    auto* doc = dynamic_cast<CKesDoc*>(ActiveChildDocument(this));
    CKesData* data = doc ? doc->GetKesData() : nullptr;
    CString text;
    text.LoadString(kIdMaskFields);
    CMvDummy parent(data, text);
    parent.ClearWorkMode(CMvObject::WorkModeNotInLists);
    text.LoadString(kIdInputField);
    CMvDummy input(data, text);
    text.LoadString(kIdResultField);
    CMvDummy result(data, text);
    input.SetParent(&parent);
    result.SetParent(&parent);
    input.GetPaintAttr().SetBgRGBColor(KesCfg.mFeldfarben[0]);
    input.GetPaintAttr().SetFgRGBColor(KesCfg.mFeldfarben[1]);
    result.GetPaintAttr().SetBgRGBColor(KesCfg.mFeldfarben[2]);
    result.GetPaintAttr().SetFgRGBColor(KesCfg.mFeldfarben[3]);
    CMvList list(0);
    list.Add(&parent);
    list.Add(&input);
    list.Add(&result);
    text.LoadString(kIdMaskSheetTitle);
    CMvPropertySheet sheet(text, this, nullptr, &list, &input);
    const INT_PTR answer = sheet.DoModal();
    if (answer != IDCANCEL)
    {
        const COLORREF colors[CKesCfg::kFeldfarben] = {
            input.GetPaintAttr().GetBgRGBColor(), input.GetPaintAttr().GetFgRGBColor(),
            result.GetPaintAttr().GetBgRGBColor(), result.GetPaintAttr().GetFgRGBColor()};
        for (int i = 0; i < CKesCfg::kFeldfarben; ++i)
        {
            CString key;
            key.Format("Feldfarben_%i", i);
            KesCfg.ChangeVariablen("Zusatz_Farben", key, colors[i]);
        }
    }
    return static_cast<LRESULT>(answer);
}

LRESULT CMainFrame::OnOpenFileChar(WPARAM wParam, LPARAM)
{
    const char c = static_cast<char>(wParam);
    if (c != 0)
    {
        m_strOpenFileBuffer += c;
        return 0;
    }
    const CString name = m_strOpenFileBuffer;
    m_strOpenFileBuffer.Empty();
    if (!name.IsEmpty())
    {
        AfxGetApp()->OpenDocumentFile(name);
    }
    return 0;
}

LRESULT CMainFrame::OnShowKolliView(WPARAM, LPARAM)
{
    CView* kolli = GetActiveKolliView(this);
    if (!kolli)
    {
        return 0;
    }
    if (CFrameWnd* frame = kolli->GetParentFrame())
    {
        frame->SetForegroundWindow();
        frame->ActivateFrame();
        frame->SetFocus();
    }
    if (CView* view3d = GetActive3DView(this))
    {
        if (CFrameWnd* frame = view3d->GetParentFrame())
        {
            frame->PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        }
    }
    return 0;
}

LRESULT CMainFrame::OnOptiKolliExportMessage(WPARAM wParam, LPARAM)
{
    // The collision view and its export are the collision view's; until it exists there is nothing to export.
    if (!GetActiveKolliView(this))
    {
        PLOG_ERROR_("CMainFrame::OnOptiKolliExport")
            << "Automatic collision analysis: Export failed, no collsion view found.";
    }
    return 0;
}

LRESULT CMainFrame::OnSaveBarState(WPARAM, LPARAM)
{
    SaveToolbarPosition();
    return 0;
}
