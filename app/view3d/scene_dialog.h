// Base of the 3D view's data dialogs (camera, light, graphics adapter, options): a bound edit's UM_VALUE_CHANGED
// reaches OnValueChanged with the control's id, and UM_UPDATE_DIALOG reaches OnUpdateDialog, which each dialog fills
// from the scene object.
//
// The dialogs apply their values to the scene while they are open. The base marks the case changed when what the
// file holds (the document data, its object lists and the 3D scene) differs after a value or a command from what it
// held before; a dialog that leaves with everything as it was when it opened (Cancel puts values back, OK without a
// change) gives the case back the mark it had then.
#pragma once

#include "platform/basilo/mdi_dialog.h"

#include <vector>

class C3DSceneDialog : public CMDIDialog
{
public:
    // A scene view as the parent gives the dialog its document data.
    C3DSceneDialog(UINT nIDTemplate, CWnd* pParent);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    virtual void OnUpdateDialog() = 0;
    virtual void OnValueChanged(UINT id) = 0;
    // Cancel of a dialog that has one: puts back the values found at set-up and ends the dialog.
    virtual void OnCancelButton() {}

protected:
    // The end of OnCommand in the dialogs with OK (control kOkId) and Cancel: OK ends the dialog and what was applied
    // stays (through OnOK, or through OnCancel where okEndsByCancel: OK only ends the run), Cancel calls
    // OnCancelButton; either answers TRUE. Any other command goes to the base.
    static constexpr UINT kOkId = 100;
    BOOL EndCommand(WPARAM wParam, LPARAM lParam, bool okEndsByCancel = false);

private:
    // The bytes that a save would write for the dialog's case now; empty without document data.
    std::vector<BYTE> StoredImage() const;
    void StartTracking();
    // closing: the dialog goes, and a case back where it was when the dialog opened keeps its earlier mark.
    void NoteStoredChanges(bool closing);

    bool mTracking = false;
    bool mMarked = false;
    BOOL mModifiedAtOpen = FALSE;
    std::vector<BYTE> mImageAtOpen;
    std::vector<BYTE> mLastImage;
};
