#include "app/view3d/scene_dialog.h"

#include "platform/basilo/kes_messages.h"

BOOL C3DSceneDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_UPDATE_DIALOG)
        OnUpdateDialog();
    else if (message == UM_VALUE_CHANGED)
        OnValueChanged(static_cast<UINT>(wParam));
    else
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}
