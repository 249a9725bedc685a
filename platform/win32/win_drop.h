// Files dropped on a window: the drop handle that WM_DROPFILES carries, and the calls that read it. The desktop
// (or a test) makes a drop with MakeDrop and sends it; the receiver ends it with DragFinish.
#pragma once

#include "platform/win32/win_types.h"

#include <string>
#include <vector>

// With index 0xFFFFFFFF: the number of files. Otherwise copies file `index` into the buffer (when given) and
// returns its length without the terminating 0.
UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT bufferSize);
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
inline constexpr auto& DragQueryFile = DragQueryFileA;

namespace KesWin32
{
// A drop of these files at a point in the target's client area; freed by DragFinish.
HDROP MakeDrop(const std::vector<std::string>& files, POINT point);
} // namespace KesWin32
