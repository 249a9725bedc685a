// A small program around the photogrammetry import: a document whose import mode the test sets, a plain scene frame
// that holds it first (as the movie frame does in the application), the import template (the import frame with its
// view), and a main window that answers the document data. The program folder is the build's, so the import view's
// engine starts with the viewer package; engine and desktop run on virtual clocks. Without an EGL device the tests
// are skipped.
#pragma once

#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_import_document.h"
#include "app/photogrammetry/agi_steuer_paneel.h"
#include "app/photogrammetry/agi_view.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/case_document.h"
#include "testing/desktop/questions.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ObjViewer
{
class VeskLogic;
}

namespace AgiTest
{
class CAgiTestDoc : public TestSupport::CCaseDoc, public IAgiImportDocument
{
    DECLARE_DYNCREATE(CAgiTestDoc)
public:
    int GetAgiImportMode() const override { return mImportMode; }
    int mImportMode = 1;
};

// The scene view of the plain frame that holds the document before the import opens.
class CPlainView : public CMvView
{
    DECLARE_DYNCREATE(CPlainView)
};

class CAgiTestApp : public CWinApp
{
public:
    CAgiTestApp() : CWinApp("KesAgiTest") {}
    BOOL InitInstance() override;
    CDocTemplate* mPlain = nullptr;
    CDocTemplate* mImport = nullptr;
};

class AgiProgram : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens a document in the plain frame, then the import in the given mode (1 vehicle, 0 sketch).
    void Open(int importMode);
    // Runs `count` frames of the import view, 1/60 s apart on the engine's clock.
    void Frames(int count);
    ObjViewer::VeskLogic* Logic() const;
    void Pump();

    Vesk::Testing::VirtualClock mEngineClock;
    TestSupport::ScopedDesktopClock mClock{1000};
    std::unique_ptr<CAgiTestApp> mApp;
    CAgiTestDoc* mDoc = nullptr;
    CAgiFrame* mFrame = nullptr;
    CAgiView* mView = nullptr;
    CAgiImportDlg* mDialog = nullptr;
    CAgiSteuerPaneel* mPanel = nullptr;
};

// A small textured box ("<name>.obj" with "<name>.png" beside it) in `folder`; returns the OBJ's path.
std::string WriteBoxObj(const std::string& folder, const std::string& name);
} // namespace AgiTest
