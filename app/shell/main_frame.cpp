#include "app/shell/main_frame.h"

#include "app/dialogs/class_name.h"
#include "app/dialogs/kes_pictures.h"
#include "app/ids/kes_ids.h"
#include "app/shell/kes_app.h"
#include "app/shell/kes_doc.h"
#include "app/shell/shell_helpers.h"
#include "platform/basilo/dock_bar.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/plog/log.h"

namespace
{
// The colour of the toolbar bitmaps that lets the bar's face show through.
constexpr COLORREF kImageTransparent = RGB(140, 140, 140);

// One row per main toolbar, in creation order: member, control id (also its toggle command), creation template,
// window text, the templates and button bitmaps of the icon sizes, and the button commands. A template of 0 leaves
// the bar with the template it has (the 30 x 27 set names none for the hidden Bearbeiten bar).
struct ToolbarRow
{
    CMainFrame::Bar bar;
    UINT id;
    UINT creationTemplate;
    const char* text;
    UINT templateGross;  // "IcongroesseGross", 40 x 36
    UINT templateKlein;  // "IcongroesseKlein", 20 x 18
    UINT templateMittel; // otherwise
    UINT bitmapGross;
    UINT bitmapKlein;
    UINT bitmapMittel; // "IcongroesseMittel", 30 x 27
    std::vector<UINT> buttons;
};

const std::vector<ToolbarRow>& ToolbarRows()
{
    static const std::vector<ToolbarRow> rows = {
        {CMainFrame::BarStandard,
         ID_TOOLBAR_STANDARD,
         IDR_MAINFRAME,
         "Standard",
         IDR_TB_GROSS,
         IDR_TB_KLEIN,
         IDR_TB_MITTEL,
         IDB_TB_STANDARD_GROSS,
         IDB_TB_STANDARD_KLEIN,
         IDB_TB_STANDARD_MITTEL,
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_PRINT, ID_TILE_ONE_BELOW_OTHER,
          ID_TILE_SIDE_BY_SIDE, ID_EDITOR}},
        {CMainFrame::BarTools,
         ID_TOOLBAR_TOOLS,
         IDR_TB_TOOLS,
         "Weg-Zeit Daten Tools",
         IDR_MAINFRAME,
         IDR_TB_TOOLS,
         IDR_TB_TOOLS_MITTEL,
         IDB_TB_TOOLS_GROSS,
         IDB_TB_TOOLS_KLEIN,
         IDB_TB_TOOLS_MITTEL,
         {ID_FZG_DATEN_1, ID_UMGEBUNGSDATEN, ID_SIMULATIONSDATEN, ID_WEG_ZEIT_DIAGRAMM, ID_MOVIE, ID_3D_VIEW,
          ID_ZEITANPASSUNG, ID_KURVEN_NULLPUNKT, ID_SERIENBILDER}},
        {CMainFrame::BarWZ1bis8,
         ID_TOOLBAR_WZ_1_BIS_8,
         IDR_TB_WZ_1_BIS_8,
         "Weg-Zeit Daten 1 - 8",
         IDR_TB_GROSS,
         IDR_TB_KLEIN,
         IDR_TB_MITTEL,
         IDB_TB_WZ_1_BIS_8_GROSS,
         IDB_TB_WZ_1_BIS_8_KLEIN,
         IDB_TB_WZ_1_BIS_8_MITTEL,
         {ID_WZ_DATEN_1 + 0, ID_WZ_DATEN_1 + 1, ID_WZ_DATEN_1 + 2, ID_WZ_DATEN_1 + 3, ID_WZ_DATEN_1 + 4,
          ID_WZ_DATEN_1 + 5, ID_WZ_DATEN_1 + 6, ID_WZ_DATEN_1 + 7}},
        {CMainFrame::BarWZ9bis16,
         ID_TOOLBAR_WZ_9_BIS_16,
         IDR_TB_WZ_9_BIS_16,
         "Weg-Zeit Daten 9 - 16",
         IDR_TB_GROSS,
         IDR_TB_KLEIN,
         IDR_TB_MITTEL,
         IDB_TB_WZ_9_BIS_16_GROSS,
         IDB_TB_WZ_9_BIS_16_KLEIN,
         IDB_TB_WZ_9_BIS_16_MITTEL,
         {ID_WZ_DATEN_1 + 8, ID_WZ_DATEN_1 + 9, ID_WZ_DATEN_1 + 10, ID_WZ_DATEN_1 + 11, ID_WZ_DATEN_1 + 12,
          ID_WZ_DATEN_1 + 13, ID_WZ_DATEN_1 + 14, ID_WZ_DATEN_1 + 15}},
        {CMainFrame::BarModule,
         ID_TOOLBAR_MODULE,
         IDR_TB_MODULE,
         "Module",
         IDR_TB_MODULE_GROSS,
         IDR_TB_MODULE,
         IDR_TB_MODULE_MITTEL,
         IDB_TB_MODULE_GROSS,
         IDB_TB_MODULE_KLEIN,
         IDB_TB_MODULE_MITTEL,
         {ID_MOD_WEG_ZEIT_RECHNEN, ID_MOD_CALCULATOR, ID_MOD_V_KONST, ID_MOD_REAGIEREN_BREMSEN, ID_MOD_SPURWECHSEL,
          ID_MOD_ABBIEGEN, ID_MOD_LOS_ABBREMSEN, ID_MOD_VERMEIDBARKEIT, ID_MOD_UEBERHOLEN, ID_MOD_EINBIEGEUNFALL,
          ID_MOD_AUFFAHRUNFALL, ID_MOD_UPN}},
        {CMainFrame::BarFussgaenger,
         ID_TOOLBAR_FUSSGAENGER,
         IDR_TB_FUSSGAENGER,
         "Module",
         IDR_TB_FUSSGAENGER,
         IDR_TB_KOLLISION,
         IDR_TB_FUSSGAENGER_MITTEL,
         IDB_TB_FUSSGAENGER_GROSS,
         IDB_TB_FUSSGAENGER_KLEIN,
         IDB_TB_FUSSGAENGER_MITTEL,
         {ID_FG_UNFALL, ID_FG_GEGENVERKEHR, ID_FG_PARKENDES_FZG, ID_FG_SCHRANKENVERFAHREN}},
        {CMainFrame::BarKollision,
         ID_TOOLBAR_KOLLISION,
         IDR_TB_KOLLISION,
         "Kollision",
         IDR_TB_KOLLISION_GROSS,
         IDR_TB_KOLLISION_KLEIN,
         IDR_TB_KOLLISION_MITTEL,
         IDB_TB_KOLLISION_GROSS,
         IDB_TB_KOLLISION_KLEIN,
         IDB_TB_KOLLISION_MITTEL,
         {ID_KOLLI_SPURVERFOLGUNG, ID_KOLLI_VORWAERTS, ID_KOLLI_SERIE, ID_FAHRDYNAMIK, ID_KOLLI_OPTIMIERER}},
        {CMainFrame::BarBearbeiten,
         ID_TOOLBAR_BEARBEITEN,
         IDR_TB_BEARBEITEN,
         "Bearbeiten",
         IDR_TB_BEARBEITEN,
         IDR_TB_BEARBEITEN_KLEIN,
         0,
         IDB_TB_BEARBEITEN_GROSS,
         IDB_TB_BEARBEITEN_KLEIN,
         IDB_TB_BEARBEITEN_MITTEL,
         {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}},
    };
    return rows;
}

CDocument* ActiveChildDocument(const CMainFrame* pFrame)
{
    CMDIChildWnd* child = pFrame ? pFrame->MDIGetActive() : nullptr;
    return child ? child->GetActiveDocument() : nullptr;
}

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

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_UPDATE_COMMAND_UI(CMainFrame::kStatusPane, &CMainFrame::OnUpdateStatusHelp)
ON_MESSAGE(UM_RESET_STATUSBAR, &CMainFrame::OnResetStatusBar)
ON_MESSAGE(UM_GET_KESDATA, &CMainFrame::OnGetKesData)
ON_REGISTERED_MESSAGE(::RegisterWindowMessageA("KesSwitchDia"), &CMainFrame::OnSwitchDiaMessage)
ON_MESSAGE(UM_GET_ACCEL_TABLE, &CMainFrame::OnGetAccelTable)
ON_MESSAGE(UM_GET_TOOLBAR_IDS, &CMainFrame::OnGetToolbarIds)
ON_MESSAGE(UM_MASK_COLORS, &CMainFrame::OnMaskColors)
ON_MESSAGE(UM_OPEN_FILE_CHAR, &CMainFrame::OnOpenFileChar)
ON_MESSAGE(UM_SHOW_KOLLI_VIEW, &CMainFrame::OnShowKolliView)
ON_MESSAGE(UM_OPTI_KOLLI_EXPORT, &CMainFrame::OnOptiKolliExportMessage)
ON_MESSAGE(UM_SAVE_BAR_STATE, &CMainFrame::OnSaveBarState)
ON_MESSAGE(UM_TOOLBAR_HIGHLIGHT, &CMainFrame::OnToolbarHighlight)
ON_COMMAND(ID_COPY_BITMAP, &CMainFrame::OnCopyBitmap)
ON_UPDATE_COMMAND_UI(ID_COPY_BITMAP, &CMainFrame::OnUpdateCopyBitmap)
ON_COMMAND(ID_EINSTELLUNGEN, &CMainFrame::OnEinstellungen)
ON_COMMAND(ID_UPDATE, &CMainFrame::OnUpdate)
ON_COMMAND(ID_UPGRADE, &CMainFrame::OnUpgrade)
ON_COMMAND(ID_MANUAL, &CMainFrame::OnMANUAL)
ON_COMMAND(ID_HOME_PAGE, &CMainFrame::OnDWG)
ON_COMMAND(ID_PARTNER_PAGE, &CMainFrame::OnPartnerPage)
ON_COMMAND(ID_STEP_RECORDER, &CMainFrame::OnPSR)
ON_COMMAND(ID_ABOUT, &CMainFrame::OnAbout)
ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMainFrame::OnTileSideBySide)
ON_COMMAND(ID_TILE_SIDE_BY_SIDE, &CMainFrame::OnTileSideBySide)
ON_COMMAND(ID_TILE_ONE_BELOW_OTHER, &CMainFrame::OnTileOneBelowOther)
ON_COMMAND(ID_WINDOW_ARRANGE, &CMainFrame::OnArrangeIcons)
ON_COMMAND(ID_TOOLBAR_CONFIG, &CMainFrame::OnToolbarConfig)
ON_COMMAND(ID_SAVE_TOOLBAR_POSITIONS, &CMainFrame::OnSaveToolbarPositions)
ON_COMMAND(ID_HELP, &CMainFrame::OnHelp)
ON_COMMAND_EX(ID_TOOLBAR_STANDARD, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_BEARBEITEN, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_TOOLS, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_WZ_1_BIS_8, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_WZ_9_BIS_16, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_MODULE, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_FUSSGAENGER, &CMainFrame::OnBarCheck)
ON_COMMAND_EX(ID_TOOLBAR_KOLLISION, &CMainFrame::OnBarCheck)
ON_UPDATE_COMMAND_UI_RANGE(ID_TOOLBAR_FIRST, ID_TOOLBAR_LAST, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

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
    for (const ToolbarRow& row : ToolbarRows())
    {
        CXTrueColorToolBar& bar = m_wndToolBars[row.bar];
        if (!bar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_WRAPABLE,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                              CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                          CRect(0, 0, 0, 0), row.id) ||
            !bar.LoadToolBar(row.creationTemplate))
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
    for (const ToolbarRow& row : ToolbarRows())
    {
        m_wndToolBars[row.bar].SetWindowText(row.text);
        m_wndToolBars[row.bar].EnableDocking(CBRS_ALIGN_ANY);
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
                << "Restoring toolbar position caught an exception. Last system error: " << LastErrorText().GetString();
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
    RegisterKesPictures();
    const bool gross = KesCfg.mIcongroesseGross;
    const bool klein = !gross && KesCfg.mIcongroesseKlein;
    const CSize iconSize = KesCfg.mIcongroesseMittel  ? CSize(30, 27)
                           : KesCfg.mIcongroesseKlein ? CSize(20, 18)
                           : KesCfg.mIcongroesseGross ? CSize(40, 36)
                                                      : CSize(16, 15);
    // The full-colour images: "IcongroesseMittel" is tested first here, the templates below test "Gross" first.
    const UINT ToolbarRow::*bitmap = KesCfg.mIcongroesseMittel  ? &ToolbarRow::bitmapMittel
                                     : KesCfg.mIcongroesseKlein ? &ToolbarRow::bitmapKlein
                                     : KesCfg.mIcongroesseGross ? &ToolbarRow::bitmapGross
                                                                : nullptr;
    for (const ToolbarRow& row : ToolbarRows())
    {
        CXTrueColorToolBar& bar = m_wndToolBars[row.bar];
        if (!bar.GetSafeHwnd())
        {
            continue;
        }
        bar.SetFullColorImage(bitmap ? row.*bitmap : 0, kImageTransparent, iconSize.cx, iconSize.cy);
        bar.SetImageDimensions(iconSize.cx, iconSize.cy);
        bar.SetBorders(0, 0, 0, 0);
        bar.Brighten_Disabled_LayerBar(102);
        bar.Brighten_Hot_Images(240, 255);
        bar.AttachImages(static_cast<int>(row.buttons.size()));
    }
    for (const ToolbarRow& row : ToolbarRows())
    {
        CXTrueColorToolBar& bar = m_wndToolBars[row.bar];
        if (!bar.GetSafeHwnd())
        {
            continue;
        }
        const UINT templateId = gross ? row.templateGross : klein ? row.templateKlein : row.templateMittel;
        if (templateId != 0)
        {
            bar.LoadToolBar(templateId);
        }
        bar.SetSizes(CSize(iconSize.cx + 7, iconSize.cy + 7), iconSize);
        // The bar takes exactly the buttons of the table, whatever its template held.
        bar.SetButtons(row.buttons.data(), static_cast<int>(row.buttons.size()));
        for (int b = 0; b < static_cast<int>(row.buttons.size()); ++b)
        {
            bar.SetButtonInfo(b, row.buttons[b], 0, b);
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
            << "Restoring toolbar position caught an exception. Last system error: " << LastErrorText().GetString();
    }
    catch (...)
    {
        PLOG_ERROR_("CMainFrame::RestoreToolbarPosition")
            << "Restoring toolbar position caught an exception. Last system error: " << LastErrorText().GetString();
    }
}

void CMainFrame::SaveToolbarPosition()
{
    SaveBarState(kBarStateSection);
}

CView* CMainFrame::GetActiveViewOfClass(const char* className) const
{
    for (CView* view : ViewsOf(ActiveChildDocument(this)))
    {
        if (IsKindOfName(view, className))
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
    for (CView* view : ViewsOf(ActiveChildDocument(pFrame)))
    {
        // The path-time diagram view answers its diagram type to this registered question.
        if (IsKindOfName(view, "CWZDiaView") &&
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
    const HWND self = GetSafeHwnd();
    CMDIFrameWnd::OnClose();
    // A save question answered with Cancel keeps the program running: its documents are backed up on as before.
    // Only the handle is looked at, since a close that went through has destroyed the frame.
    if (::IsWindow(self))
    {
        SetTimer(kBackupTimer, kBackupTimerMs, nullptr);
    }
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
        for (CView* view : ViewsOf(ActiveChildDocument(this)))
        {
            if (IsKindOfName(view, "CPreviewView") || IsKindOfName(view, "CMvPreviewView"))
            {
                m_nBackupCountdown = 1;
                return;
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
        // The tracked prompt is the text before the line break; the tool tip after it is not status-line text.
        GetMessageString(m_nIDTracking, text);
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
    text.LoadString(IDS_MASK_FIELDS);
    CMvDummy parent(data, text);
    parent.ClearWorkMode(CMvObject::WorkModeNotInLists);
    text.LoadString(IDS_INPUT_FIELD);
    CMvDummy input(data, text);
    text.LoadString(IDS_RESULT_FIELD);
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
    text.LoadString(IDS_MASK_SHEET_TITLE);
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
