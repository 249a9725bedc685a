// Pictures on the clipboard. The process's clipboard holds memory blocks only, so a bitmap goes there as a
// device-independent bitmap (CF_DIB: the information header, then 32-bit rows bottom-up), as other programs read it.
#pragma once

#include "platform/win32/windows.h"

using cairo_surface_t = struct _cairo_surface;

// Puts the bitmap on the clipboard in place of what it held and takes the bitmap over: the caller detaches the
// handle and must not use or delete it afterwards, whether the call succeeds or not. FALSE when the handle is no
// bitmap or the clipboard could not take it (the clipboard is then left as it was, or empty after a failed set).
BOOL CopyBmpInClipboard(HBITMAP hBitmap);
// The picture the clipboard holds as a device-independent bitmap (CF_DIB: an information header, then uncompressed
// rows of 24 or 32 bits, bottom-up for a positive height, top-down for a negative one), as a new Cairo RGB24 image
// that the caller destroys. Null when the clipboard holds none or the block is not such a bitmap: its sizes are
// checked against the block before a row is read, and pictures beyond kMaxClipboardPixels a side are refused.
inline constexpr int kMaxClipboardPixels = 32768;
cairo_surface_t* ReadBmpFromClipboard();
