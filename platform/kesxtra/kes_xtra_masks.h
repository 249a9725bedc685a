// The calculation masks of the collision library, opened by number on a document's data. Masks 515, 516 and 524
// open the collision calculation dialog (CKolliDlg) modeless under the main window, or show the one already open
// for that data; the library's other masks are not part of this build and are only logged.
//
// An observer (one for the program, set by the application) learns of every mask opened, built or not.
#pragma once

#include <functional>

class CKesData;
class CMDIRechDialog;

// The dialog opened or shown, null for a mask that is not built.
CMDIRechDialog* ExecuteKesXtraRechnungsMaske(int number, CKesData* data);
void SetKesXtraMaskObserver(std::function<void(int number, CKesData* data)> observer);
