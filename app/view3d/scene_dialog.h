// Base of the 3D view's data dialogs (camera, light, graphics adapter, options): a bound edit's UM_VALUE_CHANGED
// reaches OnValueChanged with the control's id, and UM_UPDATE_DIALOG reaches OnUpdateDialog, which each dialog fills
// from the scene object.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class C3DSceneDialog : public CMDIDialog
{
public:
    using CMDIDialog::CMDIDialog;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    virtual void OnUpdateDialog() = 0;
    virtual void OnValueChanged(UINT id) = 0;
};
