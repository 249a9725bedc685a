// CAgiView: the view of the photogrammetry import. It does not draw itself: its import frame starts an engine host
// (C3D_Vesk) as the view's child with the OBJ viewer's application object, whose logic shows the mesh being
// imported. The view turns and zooms that logic's camera on its commands, keys and wheel, redraws after every
// visible change and copies the points picked in the viewer into the import dialog.
//
// Ownership: the view owns the application object and the host from StartEngine to ShutDownEngine (the frame calls
// both); the import dialog and the document data are borrowed. The view's own object list stays empty.
#pragma once

#include "app/view3d/i_view.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/cstring.h"

class C3D_Vesk;
class CAgiImportDlg;
class CKesData;

namespace ObjViewer
{
class VeskLogic;
class VeskMain;
} // namespace ObjViewer

class CAgiView : public CMvView, public IView
{
    DECLARE_DYNCREATE(CAgiView)
public:
    // View modes: from the frame's import mode (1 vehicle gives 1, 0 sketch gives 2).
    static constexpr int kViewNone = 0;
    static constexpr int kViewVehicle = 1;
    static constexpr int kViewSketch = 2;
    // The kind numbers of the scene views: movie 1, collision 2, path-time diagram 3, this view 4, the 3D view 5.
    static constexpr int kViewKind = 4;

    CAgiView();
    ~CAgiView() override;
    CAgiView(const CAgiView&) = delete;
    CAgiView& operator=(const CAgiView&) = delete;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CAgiView); }

    virtual int GetViewKind() const { return kViewKind; }
    virtual CString GetTitle() const { return mCaption; }
    virtual ObjViewer::VeskMain* GetApp() const { return mApp; }
    virtual void OnZoomIn();
    virtual void OnZoomOut();
    virtual void OnTurnUp();
    virtual void OnTurnDown();
    virtual void OnTurnRight();
    virtual void OnTurnLeft();
    virtual void OnViewFront();
    virtual void OnViewSide();
    virtual void OnViewTop();
    virtual void OnToggleProjection();

    // The engine draws the window; the view has no objects of its own.
    void OnDraw(CDC*) override {}
    void InitObjects(int) override {}
    CMvList* GetMvList() const override { return &mObjects; }
    CMvList* GetObjectList() const { return &mObjects; }
    CKesData* GetKesData() const override { return mData; }

    // Wheel: zooms by the logic's zoom step; keypad 1, 3, 5, 7: the standard views and the projection. Both are
    // still dispatched as usual afterwards.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The host's input callback: the mouse buttons and moves with a button held redraw; never handled here.
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    void StartEngine();
    void ShutDownEngine();
    // Makes the host's render context current on this thread, so that render targets can be read outside a frame;
    // false without a host.
    bool ActivateRenderContext();
    // Renders one frame now and hands points picked since to the import dialog.
    void Refresh();
    // The desktop script's picture: a frame rendered now, as a PNG file at the path given; FALSE without a host or
    // when the capture or the file failed.
    BOOL SavePictureToPng(const char* lpszPath) override;
    // The control ID of the import dialog's control that has the keyboard focus; -1 when none has it.
    int GetFocusedControlId() const;
    // 1 for a vehicle, 10 for a sketch, 0 otherwise.
    void UpdateZoomFactor();

    void SetImportDialog(CAgiImportDlg* dialog) { mImportDlg = dialog; }
    CAgiImportDlg* GetImportDialog() const { return mImportDlg; }
    void SetDocumentData(CKesData* data) { mData = data; }
    void SetViewMode(int mode) { mViewMode = mode; }
    int GetViewMode() const { return mViewMode; }
    int GetZoomFactor() const { return mZoomFactor; }
    C3D_Vesk* GetHost() const { return mHost; }
    bool IsLeftButtonDown() const { return mLeftButton; }
    bool IsRightButtonDown() const { return mRightButton; }

    void OnSize(UINT nType, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()

private:
    ObjViewer::VeskLogic* Logic() const;
    // Sends the key or character to the focused dialog control; false when no dialog control has the focus.
    bool ForwardToFocusedControl(UINT message, WPARAM key) const;
    // Elevation and azimuth at once, then a redraw.
    void SetView(float elevation, float azimuth);

    CAgiImportDlg* mImportDlg = nullptr;
    CKesData* mData = nullptr;
    int mViewMode = kViewNone;
    CString mCaption;
    ObjViewer::VeskMain* mApp = nullptr;
    C3D_Vesk* mHost = nullptr;
    int mZoomFactor = 0;
    bool mLeftButton = false;
    bool mRightButton = false;
    mutable CMvList mObjects{1};
};
