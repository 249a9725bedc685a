// The questions a person answers on screen, as dialogs of this layer drawn with its own controls: the file open and
// save dialog (folder path, file list with the filter of the call, file name, type), the folder picker (folder path,
// list of its folders), the colour picker (basic colour fields, red, green and blue) and the message box (its text,
// its buttons with their letters, Enter for the default button and Escape for the cancelling one). They run their
// modal loop like every dialog; headless the pickers take their answers from the question queue instead.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <vector>

// One entry of a file dialog's filter: its name ("Cases (*.kes)") and patterns ("*.kes", "*.kex").
struct AfxFileFilter
{
    CString name;
    std::vector<CString> patterns;
};
// The entries of a filter written "Name|pattern;pattern|Name|pattern||".
std::vector<AfxFileFilter> AfxParseFileFilter(const CString& filter);
// True when the file name matches one of the patterns (no pattern: every name), without regard to case.
bool AfxFileMatchesFilter(const CString& name, const AfxFileFilter& filter);

struct AfxFileQuestion
{
    bool open = true;
    CString title;
    CString folder; // where the dialog starts
    CString name;   // the name it proposes
    CString defaultExt;
    DWORD flags = 0; // OFN_FILEMUSTEXIST, OFN_OVERWRITEPROMPT
    std::vector<AfxFileFilter> filters;
    int filterIndex = 0; // zero-based
};
// Asks for a file on screen; true with the chosen path, false when the person cancelled.
bool AfxAskFileOnScreen(HWND hOwner, const AfxFileQuestion& question, CString& path);
// Asks for a folder on screen, starting in `start`; true with the chosen folder.
bool AfxAskFolderOnScreen(HWND hOwner, const CString& start, CString& path);
// Asks for a colour on screen, starting with `color`; true with the chosen one.
bool AfxAskColorOnScreen(HWND hOwner, COLORREF& color);
// A message box on screen; returns the id of the button chosen (Escape and the close button give the cancelling
// one: Cancel, else No, else the only button).
int AfxAskMessageBoxOnScreen(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType);
