// The MDI main window: eight dockable main tool bars and the status bar, window placement and tool bar layout kept
// in the profile, the one-minute backup timer, the private messages that the libraries send to the main window,
// and the look-ups by which every part of the program finds a view of the active document.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/mfc/afx.h"

#include <vector>

class CView;

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    static constexpr UINT kIdResource = IDR_MAINFRAME;
    static constexpr UINT_PTR kBackupTimer = 22;
    static constexpr UINT kBackupTimerMs = 60000;
    static constexpr UINT kStatusPane = ID_INDICATOR_HELP;
    static constexpr UINT kToolbarMenu = IDR_TOOLBAR_MENU;
    static constexpr int kToolbars = 8;
    // The main tool bars' control ids walked by several operations (the pedestrian bar is not among them).
    static constexpr UINT kToolbarIds[7] = {ID_TOOLBAR_STANDARD,    ID_TOOLBAR_TOOLS,  ID_TOOLBAR_WZ_1_BIS_8,
                                            ID_TOOLBAR_WZ_9_BIS_16, ID_TOOLBAR_MODULE, ID_TOOLBAR_KOLLISION,
                                            ID_TOOLBAR_BEARBEITEN};
    static constexpr const char* kPlacementName = "MainFrame";
    static constexpr const char* kBarStateSection = "Hauptfenster\\Symbolleisten";

    // Tool bars in member order.
    enum Bar
    {
        BarStandard,
        BarBearbeiten,
        BarTools,
        BarWZ1bis8,
        BarWZ9bis16,
        BarModule,
        BarFussgaenger,
        BarKollision,
    };

    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetToolbarIcons();
    void RestoreToolbarPosition();
    void SaveToolbarPosition();
    CXTrueColorToolBar& GetToolBar(Bar bar) { return m_wndToolBars[bar]; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    BOOL IsBarStateRestored() const { return m_bBarStateRestored; }

    // The first view of the active MDI child's active document that is of the named class (or derived from it),
    // in the document's view order; null without an active child, document or matching view.
    CView* GetActiveViewOfClass(const char* className) const;
    static CView* GetActive3DView(const CMainFrame* pFrame);
    static CView* GetActiveKolliView(const CMainFrame* pFrame);
    static CView* GetActiveMovieView(const CMainFrame* pFrame);
    static CView* GetActiveWZDiaView(const CMainFrame* pFrame, int type);

    // Commands of the frame (main_frame_commands.cpp).
    void OnCopyBitmap();
    void OnUpdateCopyBitmap(CCmdUI* pCmdUI);
    void OnEinstellungen();
    void OnUpdate();
    void OnUpgrade();
    void OnMANUAL();
    void OnDWG();
    void OnPartnerPage();
    void OnPSR();
    void OnAbout();
    void OnTileSideBySide();
    void OnTileOneBelowOther();
    void OnArrangeIcons();
    void OnToolbarConfig();
    void OnSaveToolbarPositions();
    void OnHelp();
    BOOL OnBarCheck(UINT nID);
    BOOL OnSwitchDia(int type);
    // A diagram view's request to switch a diagram type on or off (wParam: the type).
    LRESULT OnSwitchDiaMessage(WPARAM wParam, LPARAM lParam);
    void OnSwitchMovie();
    LRESULT OnToolbarHighlight(WPARAM wParam, LPARAM lParam);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnUpdateStatusHelp(CCmdUI* pCmdUI);
    // A control's help text names metric units; the configured units system shows its own.
    static void ConvertHelpTextUnits(CString& text);
    LRESULT OnResetStatusBar(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetKesData(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAccelTable(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetToolbarIds(WPARAM wParam, LPARAM lParam);
    // The caller (lParam: its window handle) must be a data dialog; answers the sheet's result, else 0.
    LRESULT OnMaskColors(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenFileChar(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowKolliView(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptiKolliExportMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveBarState(WPARAM wParam, LPARAM lParam);

    // The addresses of the maker's and the partner's web pages.
    static constexpr const char* kHomePage = "https://www.kestrova.example/";
    static constexpr const char* kPartnerPage = "https://www.kestrova-partner.example/";

protected:
    DECLARE_MESSAGE_MAP()

    CStatusBar m_wndStatusBar;
    CXTrueColorToolBar m_wndToolBars[kToolbars];
    int m_nLastClientWidth = 0;
    int m_nLastClientHeight = 0;
    BOOL m_bBarStateRestored = FALSE;
    // The backup countdown in timer ticks, started at the first tick while backups are on (one main frame per
    // process, so it lives as long as the process).
    int m_nBackupCountdown = 0;
    BOOL m_bCountdownStarted = FALSE;
    // A file name sent character by character by a second instance.
    CString m_strOpenFileBuffer;

private:
    void ApplyStatusPanes();
};
