// A small program around the 3D view: a document with its data and its movie list, the 3D template (the 3D frame
// with the 3D view), a main window that answers the document data as the application's main frame does, and the
// process-wide 3D scene object. The program folder is the one the build writes the standard 3D packages into, so
// the view's engine starts with the program's own scene; the engine and the desktop run on virtual clocks. Without
// an EGL device the tests are skipped.
#pragma once

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/afx.h"
#include "testing/desktop/case_document.h"
#include "testing/desktop/questions.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ViewTest
{
class CViewDoc : public TestSupport::CCaseDoc
{
    DECLARE_DYNCREATE(CViewDoc)
public:
    // Runs the test's set-up of the data before the frame and the view are made.
    CViewDoc();
};

class CViewApp : public CWinApp
{
public:
    CViewApp() : CWinApp("KesView3DTest") {}
    BOOL InitInstance() override;
};

// The program that opens a 3D view of a new document at its start, as the person would, in an 800 x 600 frame: what a
// desktop script drives.
class CScriptedViewApp : public CViewApp
{
public:
    BOOL InitInstance() override;
};

// The folder that holds the program's "Standard3D" folder.
std::string StandardProgramFolder();

class ViewProgram : public testing::Test
{
protected:
    void SetUp() final;
    void TearDown() override;
    // A test's own set-up, run at the end of this fixture's SetUp when the test is not skipped.
    virtual void PrepareTest() {}
    // Opens a new document whose data `setup` prepares, and its 3D view (an 800 x 600 frame below the tool bar).
    void Open(std::function<void(CKesData&)> setup = {});
    // Closes the 3D frame, which destroys the view.
    void CloseFrame();
    // Closes the document with its views, unsaved.
    void CloseDocument();
    // Where the scene's own camera stands and how it is turned.
    struct CameraPlace
    {
        double x = 0, y = 0, z = 0;          // metres
        double rotX = 0, rotY = 0, rotZ = 0; // degrees
    };
    // Puts the scene's own camera (no preset) at the place.
    void PlaceCamera(const CameraPlace& place);
    // Runs `count` frames of the view, 1/60 s apart on the engine's clock.
    void Frames(int count);
    CKesData& Data() { return mDoc->mData; }
    // The capture of the current frame; false without one.
    bool Capture();

    Vesk::Testing::VirtualClock mEngineClock;
    TestSupport::ScopedDesktopClock mClock{1000};
    C3D_Engine mScene;
    std::unique_ptr<CViewApp> mApp;
    CViewDoc* mDoc = nullptr;
    C3D_Frame* mFrame = nullptr;
    C3D_View* mView = nullptr;
};
} // namespace ViewTest
