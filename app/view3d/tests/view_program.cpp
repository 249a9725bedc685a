#include "app/view3d/tests/view_program.h"

#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/directories.h"
#include "platform/egl/egl_context.h"

#include "testing/desktop/view_program.h"

namespace ViewTest
{
namespace
{
std::function<void(CKesData&)>* gSetup = nullptr;
} // namespace

using TestSupport::CCaseDoc;
IMPLEMENT_DYNCREATE(CViewDoc, CCaseDoc)

CViewDoc::CViewDoc()
{
    // The program opens the 3D view for a document whose data exists: the frame reads it at its creation.
    if (gSetup && *gSetup)
    {
        (*gSetup)(mData);
    }
}

BOOL CViewApp::InitInstance()
{
    return TestSupport::StartViewProgram(*this, IDR_3D, RUNTIME_CLASS(CViewDoc), C3D_Frame::GetThisClass(),
                                         C3D_View::GetThisClass(), new TestSupport::CCaseMain);
}

BOOL CScriptedViewApp::InitInstance()
{
    if (!CViewApp::InitInstance())
    {
        return FALSE;
    }
    CMDIChildWnd* frame = TestSupport::OpenNewDocument(*this);
    if (frame == nullptr)
    {
        return FALSE;
    }
    frame->MoveWindow(0, 0, 800, 600);
    PumpMessages();
    return TRUE;
}

std::string StandardProgramFolder()
{
    const std::string standard3d = KES_STANDARD3D_DIR;
    return standard3d.substr(0, standard3d.rfind('/'));
}

void ViewProgram::SetUp()
{
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    TestSupport::UseProgramSettings(IDR_3D, "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten");
    SetProgramFolder(CString(StandardProgramFolder().c_str()));
    Set3DScene(&mScene);
    mApp = std::make_unique<CViewApp>();
    ASSERT_TRUE(mApp->InitInstance());
    PrepareTest();
}

void ViewProgram::Open(std::function<void(CKesData&)> setup)
{
    gSetup = &setup;
    mFrame = DYNAMIC_DOWNCAST(C3D_Frame, TestSupport::OpenNewDocument(*mApp));
    gSetup = nullptr;
    ASSERT_NE(mFrame, nullptr);
    // The frame is taller by its tool bar, so that the view keeps the size the tests' pictures are taken at.
    CRect tools;
    mFrame->GetToolBar().GetWindowRect(&tools);
    mFrame->MoveWindow(0, 0, 800, 600 + tools.Height());
    mApp->PumpMessages();
    mView = DYNAMIC_DOWNCAST(C3D_View, mFrame->GetActiveView());
    ASSERT_NE(mView, nullptr);
    mDoc = static_cast<CViewDoc*>(mView->GetDocument());
}

void ViewProgram::CloseFrame()
{
    mFrame->DestroyWindow();
    mApp->PumpMessages();
    mFrame = nullptr;
    mView = nullptr;
}

void ViewProgram::CloseDocument()
{
    mDoc->SetModifiedFlag(FALSE);
    mDoc->OnCloseDocument();
    mApp->PumpMessages();
    mDoc = nullptr;
    mFrame = nullptr;
    mView = nullptr;
}

void ViewProgram::PlaceCamera(const CameraPlace& place)
{
    mScene.CameraPreset = {};
    mScene.CameraX = place.x;
    mScene.CameraY = place.y;
    mScene.CameraZ = place.z;
    mScene.CameraRotX = place.rotX;
    mScene.CameraRotY = place.rotY;
    mScene.CameraRotZ = place.rotZ;
}

void ViewProgram::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        mEngineClock.AdvanceSeconds(1.0 / 60.0);
        Update3DView();
    }
}

bool ViewProgram::Capture()
{
    return mScene.Host != nullptr && mScene.Host->CaptureFrame();
}

void ViewProgram::TearDown()
{
    TestSupport::CloseProgram(mApp.get(), mDoc);
    mApp.reset();
    Set3DScene(nullptr);
    SetProgramFolder(CString());
    AfxSetStringLoader(nullptr);
}
} // namespace ViewTest
