// Pictures on the clipboard. The process's clipboard holds memory blocks only, so a bitmap goes there as a
// device-independent bitmap (CF_DIB: the information header, then 32-bit rows bottom-up), as other programs read it.
#pragma once

#include "platform/win32/windows.h"

// Puts the bitmap on the clipboard in place of what it held and takes the bitmap over: the caller detaches the
// handle and must not use or delete it afterwards, whether the call succeeds or not. FALSE when the handle is no
// bitmap or the clipboard could not take it (the clipboard is then left as it was, or empty after a failed set).
BOOL CopyBmpInClipboard(HBITMAP hBitmap);
