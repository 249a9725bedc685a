// Small helpers that the shell's application, documents and frames share.
#pragma once

#include "platform/mfc/afx.h"

#include <vector>

// The calling thread's last system error number as text, for log lines.
CString LastErrorText();

// Whether the Shift key is held down (held while the program starts or closes: settings and toolbar positions are
// neither read nor written).
bool ShiftHeld();

// The views of a document in its view order; empty without a document.
std::vector<CView*> ViewsOf(const CDocument* doc);

// A module of the calculation libraries, or a view of theirs, that this build does not have: the text that tells the
// person so, naming the module by its menu text (without its '&' marks and key), e.g. "V=konst. ist in dieser Version
// nicht verfügbar.".
CString ModuleNotAvailableText(const char* menuText);
// Shows that text in a message box (the module's window would have opened here).
void TellModuleNotAvailable(const char* menuText);

// The shell's "open" of a file or address, and whether its result says that it started (a result above 30).
UINT_PTR ShellOpen(const CString& target);
bool Started(UINT_PTR result);
