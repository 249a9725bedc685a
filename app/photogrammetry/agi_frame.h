// CAgiFrame: the MDI child frame of the photogrammetry import. It holds the import view, and beside it stand two
// modeless windows that belong to it: the import dialog (constructed with the frame) right of the frame and the
// control panel below or beside the dialog. Frame, view, dialog and panel live and die together: closing the frame
// closes dialog and panel, and the dialog's OK or Cancel closes the frame.
//
// Ownership: the frame constructs the import dialog, which deletes itself once its window is gone (a dialog whose
// window was never made is deleted with the frame). The engine inside the view lives from OnCreate to OnDestroy.
#pragma once

#include "platform/kesmv/mv_frame.h"

class CAgiImportDlg;
class CAgiView;

class CAgiFrame : public CMvFrame
{
    DECLARE_DYNCREATE(CAgiFrame)
public:
    CAgiFrame();
    ~CAgiFrame() override;
    CAgiFrame(const CAgiFrame&) = delete;
    CAgiFrame& operator=(const CAgiFrame&) = delete;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CAgiFrame); }
    static UINT GetFrameResourceId();

    CAgiImportDlg* GetImportDialog() const { return mImportDlg; }
    int GetImportMode() const { return mImportMode; }
    // The dialog closes the frame: the frame's destruction leaves dialog and panel alone.
    void SetClosing() { mClosing = 1; }
    int IsClosing() const { return mClosing; }
    // True from the start of the frame's destruction: nobody asks to destroy it again.
    bool IsBeingDestroyed() const { return mDestroying; }
    // The import view of the frame, when it has one.
    CAgiView* GetAgiView() const;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void RegisterResources();
    // Dialog right of the frame, panel below the dialog (or left of its bottom when the frame is too low).
    void PlaceDialogAndPanel();

    CAgiImportDlg* mImportDlg = nullptr;
    int mImportMode = 0;
    int mClosing = 0;
    bool mDestroying = false;
};
