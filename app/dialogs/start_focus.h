// Where the focus stands when a data dialog starts.
#pragma once

#include "platform/win32/win_types.h"

class CWnd;

// The focus goes to the dialog's OK button first, then to `field`, where typing begins; a control the dialog lacks
// is passed over.
void FocusStartField(CWnd& dialog, UINT ok, UINT field);
