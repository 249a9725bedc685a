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
