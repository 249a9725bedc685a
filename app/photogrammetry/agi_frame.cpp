#include "app/photogrammetry/agi_frame.h"

#include "app/ids/kes_ids.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_import_document.h"
#include "app/photogrammetry/agi_steuer_paneel.h"
#include "app/photogrammetry/agi_view.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/exception.h"

IMPLEMENT_DYNCREATE(CAgiFrame, CMvFrame)

BEGIN_MESSAGE_MAP(CAgiFrame, CMvFrame)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The import mode of the document of the active MDI child: the command that opens the import has just set it.
int ActiveDocumentImportMode()
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main != nullptr ? main->MDIGetActive() : nullptr;
    CDocument* document = child != nullptr ? child->GetActiveDocument() : nullptr;
    const auto* import = dynamic_cast<const IAgiImportDocument*>(document);
    return import != nullptr ? import->GetAgiImportMode() : CAgiImportDlg::kSketchMode;
}
} // namespace

UINT CAgiFrame::GetFrameResourceId()
{
    return IDR_PHOTOGRAMMETRIE;
}

void CAgiFrame::RegisterResources()
{
    static bool registered = false;
    if (!registered)
    {
        registered = true;
        AfxSetAcceleratorResource(IDR_PHOTOGRAMMETRIE, {{FVIRTKEY, VK_PRIOR, ID_AGI_ZOOM_IN},
                                                        {FVIRTKEY, VK_NEXT, ID_AGI_ZOOM_OUT},
                                                        {FVIRTKEY, VK_UP, ID_AGI_TURN_UP},
                                                        {FVIRTKEY, VK_DOWN, ID_AGI_TURN_DOWN},
                                                        {FVIRTKEY, VK_LEFT, ID_AGI_TURN_LEFT},
                                                        {FVIRTKEY, VK_RIGHT, ID_AGI_TURN_RIGHT},
                                                        {FVIRTKEY, VK_ADD, ID_AGI_ZOOM_IN},
                                                        {FVIRTKEY, VK_SUBTRACT, ID_AGI_ZOOM_OUT}});
    }
    RegisterAgiImportResources();
    RegisterAgiPanelResources();
}

CAgiFrame::CAgiFrame()
{
    RegisterResources();
    mImportMode = ActiveDocumentImportMode();
    mImportDlg = new CAgiImportDlg(this, mImportMode);
}

CAgiFrame::~CAgiFrame()
{
    // A dialog whose window was made deletes itself when the window goes; one never shown goes with the frame.
    if (mImportDlg != nullptr && mImportDlg->GetSafeHwnd() == nullptr && !mImportDlg->IsModeless())
    {
        delete mImportDlg;
    }
}

CAgiView* CAgiFrame::GetAgiView() const
{
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
    {
        if (auto* view = dynamic_cast<CAgiView*>(child))
        {
            return view;
        }
    }
    return nullptr;
}

int CAgiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMvFrame::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    CAgiView* view = nullptr;
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr && view == nullptr; child = child->GetWindow(GW_HWNDNEXT))
    {
        if (dynamic_cast<CMvView*>(child) != nullptr)
        {
            view = dynamic_cast<CAgiView*>(child);
            SetActiveView(static_cast<CView*>(child), FALSE);
        }
    }
    if (view == nullptr)
    {
        return 0;
    }
    view->StartEngine();
    PlaceDialogAndPanel();
    view->SetViewMode(mImportMode == CAgiImportDlg::kVehicleMode ? CAgiView::kViewVehicle : CAgiView::kViewSketch);
    view->UpdateZoomFactor();
    view->SetImportDialog(mImportDlg);
    mImportDlg->PushToLogic();

    EnableDocking(CBRS_ALIGN_ANY);
    LoadToolbarPosition();
    EnableToolTips(TRUE);
    return 0;
}

void CAgiFrame::PlaceDialogAndPanel()
{
    CWnd* view = GetAgiView();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    view->GetWindowPlacement(&placement);
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(GetParentFrame()))
    {
        main->MDIMaximize(this);
        main->MDIActivate(this);
        main->MDIRestore(this);
    }
    mImportDlg->DoModeless();
    CRect client;
    if (CWnd* mdiClient = GetParent())
    {
        mdiClient->GetClientRect(&client);
    }
    CRect dialogRect;
    mImportDlg->GetWindowRect(&dialogRect);
    placement.rcNormalPosition = client;
    placement.rcNormalPosition.right -= dialogRect.Width();
    placement.showCmd = SW_SHOWNORMAL;
    SetWindowPlacement(&placement);

    CRect frameRect;
    GetWindowRect(&frameRect);
    mImportDlg->SetWindowPos(nullptr, frameRect.right, frameRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    mImportDlg->GetWindowRect(&dialogRect);

    CAgiSteuerPaneel* panel = mImportDlg->GetPanel();
    if (panel == nullptr || !panel->DoModeless())
    {
        return;
    }
    CRect panelRect;
    panel->GetWindowRect(&panelRect);
    if (frameRect.Height() - dialogRect.Height() > panelRect.Height())
    {
        panel->SetWindowPos(nullptr, dialogRect.left, dialogRect.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    else
    {
        panel->SetWindowPos(nullptr, dialogRect.left - panelRect.Width(), dialogRect.bottom - panelRect.Height(), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CAgiFrame::OnDestroy()
{
    mDestroying = true;
    if (CAgiView* view = GetAgiView(); view != nullptr && view->GetSafeHwnd() != nullptr)
    {
        view->ShutDownEngine();
        if (CWnd* main = AfxGetMainWnd())
        {
            main->SetFocus();
        }
    }
    if (mClosing == 0 && mImportDlg != nullptr)
    {
        if (CAgiSteuerPaneel* panel = mImportDlg->GetPanel(); panel != nullptr && panel->GetSafeHwnd() != nullptr)
        {
            panel->DestroyWindow();
            mImportDlg->ClearPanel();
        }
        if (mImportDlg->GetSafeHwnd() != nullptr)
        {
            // Its shut-down sees the frame going and leaves it alone; the dialog deletes itself.
            mImportDlg->DestroyWindow();
            mImportDlg = nullptr;
        }
    }
    // The base's handling runs once, whichever side started the close.
    CMvFrame::OnDestroy();
}
