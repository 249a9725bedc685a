// What the tests share that run one view in a small program of their own on the headless desktop: the program's
// settings and the texts of its document template, its start, the desktop clock turning while the program is busy, the
// frame of a new document, and closing the program at the end.
#pragma once

#include "platform/mfc/afx.h"
#include "testing/desktop/questions.h"

#include <memory>

namespace TestSupport
{
// Points the program's settings at this process's own folder and answers the string resource `templateId` (the
// document template's texts) with `text`; the loader answers no other id.
void UseProgramSettings(UINT templateId, const char* text);

// Starts the program around one view: its document template (the document, frame and view classes, with the
// resources `resourceId`) and `main`, loaded from the same resources, as its shown main window. False when `main`
// cannot be loaded.
bool StartViewProgram(CWinApp& app, UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass, CFrameWnd* main);

// Every turn the busy program takes lets `ms` pass on the clock; a null clock ends that.
void TurnClockWhileBusy(ScopedDesktopClock* clock, UINT ms);

// Makes a new document through the program's template and, once the messages that brings have run, gives the MDI
// child frame that became active; null when there is none.
CMDIChildWnd* OpenNewDocument(CWinApp& app);

// Closes one document of the program: marked unchanged so that nothing asks to save it, then its frame, whose
// messages run.
void CloseDocument(CWinApp& app, CDocument* doc, CWnd* frame);

// Closes the program: the document (when there is one) marked unchanged so that nothing asks to save it, then the
// main window (when there is one), whose messages run. The caller destroys the program.
void CloseProgram(CWinApp* app, CDocument* doc);

// Closes the program as CloseProgram does, destroys it and ends the clock's turning while it is busy.
template <class App> void EndProgram(std::unique_ptr<App>& app, CDocument* doc)
{
    CloseProgram(app.get(), doc);
    app.reset();
    TurnClockWhileBusy(nullptr, 0);
}
} // namespace TestSupport
