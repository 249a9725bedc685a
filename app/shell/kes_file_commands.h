// The application's file commands that work also when no document is open: File New and File Open starting in
// the configured folders, the template document of a new case, and saving the active document under a new name.
// The application's message map routes its commands here.
#pragma once

#include "platform/mfc/cstring.h"

class CDocument;
class CWinApp;

namespace KesFileCommands
{
// File New: the output folder goes back to the default one.
void OnFileNew(CWinApp& app);
// File Open: starts in the default output folder when no folder is current or the settings say so.
void OnFileOpen(CWinApp& app);
// Opens the template of a new case ("New.kes" or "Neu.kes" in the program folder or the default output folder)
// and asks for the new case's name at once. The template itself is never written: when the user does not give a
// name, the opened document has no file.
void OnOpenNewTemplate(CWinApp& app);
// Opens the graphic utility document from where the library put it, else from the example and picture folders;
// when it is nowhere, offers File Open.
void OnOpenWindrose(CWinApp& app);
// Saves the active document under a new name.
void OnFileSaveAs(CWinApp& app);
// Printer set-up: the configured printer becomes the application's, the set-up dialog runs and the sheet size is
// taken again; an open print preview whose scale no longer matches its options is opened anew.
void OnFilePrintSetup(CWinApp& app);
// The active document of the main frame, else of its active MDI child.
CDocument* GetActiveDocument(CWinApp& app, bool& hasChild);
} // namespace KesFileCommands
