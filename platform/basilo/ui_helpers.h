// Helpers of the library around the framework: message pumping, texts of the language library, window placements,
// and opening or activating the frame of a view.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

class CDocTemplate;
class CFrameWnd;
class CMDIFrameWnd;
struct CRuntimeClass;

// Dispatches every waiting message of this thread; a quit message is left for the main loop.
void ProcessEvents();
// A text of the current language library (empty when it has none with this id).
CString LoadStringA(UINT nID);

// A window's placement kept under `name` in the application's profile. Reading fails for an unknown name or data
// that are no placement.
BOOL ReadWindowPlacement(const char* name, WINDOWPLACEMENT& placement);
BOOL WriteWindowPlacement(const char* name, const WINDOWPLACEMENT& placement);

// For the active document of the main frame: activates the frame of its first view of `pViewClass`, or creates a
// frame of `pTemplate` for it. Returns the frame, or null when there is no active document or no frame could be
// made.
CFrameWnd* CreateOrActivateFrame(CMDIFrameWnd* pMainFrame, CDocTemplate* pTemplate, const CRuntimeClass* pViewClass);
