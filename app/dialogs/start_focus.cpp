#include "app/dialogs/start_focus.h"

#include "platform/mfc/wnd.h"

void FocusStartField(CWnd& dialog, UINT ok, UINT field)
{
    for (const UINT id : {ok, field})
    {
        if (CWnd* control = dialog.GetDlgItem(static_cast<int>(id)))
        {
            control->SetFocus();
        }
    }
}
