#include "app/photogrammetry/tests/agi_program.h"

#include "app/ids/kes_ids.h"
#include "app/photogrammetry/vesk_main.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/egl/egl_context.h"

#include "testing/temporary_folder.h"
#include <cstdlib>
#include <fstream>

namespace AgiTest
{
using TestSupport::CCaseDoc;
IMPLEMENT_DYNCREATE(CAgiTestDoc, CCaseDoc)
IMPLEMENT_DYNCREATE(CPlainView, CMvView)

BOOL CAgiTestApp::InitInstance()
{
    mPlain = new CMultiDocTemplate(IDR_MOVIE, RUNTIME_CLASS(CAgiTestDoc), RUNTIME_CLASS(CMvFrame),
                                   RUNTIME_CLASS(CPlainView));
    mImport = new CMultiDocTemplate(IDR_PHOTOGRAMMETRIE, RUNTIME_CLASS(CAgiTestDoc), CAgiFrame::GetThisClass(),
                                    CAgiView::GetThisClass());
    AddDocTemplate(mPlain);
    AddDocTemplate(mImport);
    auto* main = new TestSupport::CCaseMain;
    if (!main->LoadFrame(IDR_MAINFRAME))
    {
        return FALSE;
    }
    m_pMainWnd = main;
    main->MoveWindow(0, 0, 1600, 1000);
    main->ShowWindow(SW_SHOW);
    return TRUE;
}

void AgiProgram::SetUp()
{
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    TestSupport::ResetQuestions();
    AfxSetStringLoader(
        [](UINT id, CString& text) -> BOOL
        {
            if (id != IDR_MOVIE && id != IDR_PHOTOGRAMMETRIE && id != IDR_MAINFRAME)
            {
                return FALSE;
            }
            text = "Import\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten";
            return TRUE;
        });
    const std::string standard3d = KES_STANDARD3D_DIR;
    SetProgramFolder(CString(standard3d.substr(0, standard3d.rfind('/')).c_str()));
    // The top view renders small: the tests look at the export's files, not at their resolution.
    CAgiImportDlg::Sizes() = CAgiImportDlg::RenderSizes{64, 64, 64};
    mApp = std::make_unique<CAgiTestApp>();
    ASSERT_TRUE(mApp->InitInstance());
}

void AgiProgram::Pump()
{
    mApp->PumpMessages();
}

void AgiProgram::Open(int importMode)
{
    mDoc = static_cast<CAgiTestDoc*>(mApp->mPlain->OpenDocumentFile(nullptr));
    ASSERT_NE(mDoc, nullptr);
    Pump();
    mDoc->mImportMode = importMode;
    auto* main = static_cast<CMDIFrameWnd*>(mApp->m_pMainWnd);
    CreateOrActivateFrame(main, mApp->mImport, CAgiView::GetThisClass());
    Pump();
    mFrame = DYNAMIC_DOWNCAST(CAgiFrame, main->MDIGetActive());
    ASSERT_NE(mFrame, nullptr);
    mView = mFrame->GetAgiView();
    ASSERT_NE(mView, nullptr);
    mDialog = mFrame->GetImportDialog();
    ASSERT_NE(mDialog, nullptr);
    mPanel = mDialog->GetPanel();
    ASSERT_NE(mPanel, nullptr);
    Frames(2);
}

void AgiProgram::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        mEngineClock.AdvanceSeconds(1.0 / 60.0);
        mView->Refresh();
    }
}

ObjViewer::VeskLogic* AgiProgram::Logic() const
{
    return mView != nullptr && mView->GetApp() != nullptr ? mView->GetApp()->GetLogic() : nullptr;
}

void AgiProgram::TearDown()
{
    if (mDoc != nullptr)
    {
        mDoc->SetModifiedFlag(FALSE);
    }
    if (mApp && mApp->m_pMainWnd)
    {
        mApp->m_pMainWnd->SendMessage(WM_CLOSE);
        mApp->PumpMessages();
    }
    mApp.reset();
    SetProgramFolder(CString());
    AfxSetStringLoader(nullptr);
    CAgiImportDlg::Sizes() = CAgiImportDlg::RenderSizes{};
}

std::string WriteBoxObj(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name + ".obj";
    std::ofstream obj(path);
    // A box 200 x 100 x 80 (x, y, z up) with one texture corner per vertex.
    obj << "v 0 0 0\nv 200 0 0\nv 200 100 0\nv 0 100 0\nv 0 0 80\nv 200 0 80\nv 200 100 80\nv 0 100 80\n"
           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
           "f 1/1 3/3 2/2\nf 1/1 4/4 3/3\nf 5/5 6/6 7/7\nf 5/5 7/7 8/8\nf 1/1 2/2 6/6\nf 1/1 6/6 5/5\n"
           "f 2/2 3/3 7/7\nf 2/2 7/7 6/6\nf 3/3 4/4 8/8\nf 3/3 8/8 7/7\nf 4/4 1/1 5/5\nf 4/4 5/5 8/8\n";
    obj.close();
    Vesk::Util::VideoSurface picture(Vesk::IEnums::PixelFormat::R8_G8_B8, 16, 16);
    Vesk::UInt8* pixels = picture.GetMutablePixels().GetData();
    for (Vesk::UInt32 i = 0; i < 16 * 16; ++i)
    {
        // Red and blue checks of 4 pixels.
        const bool red = ((i % 16) / 4 + (i / 16) / 4) % 2 == 0;
        pixels[i * 3] = red ? 220 : 40;
        pixels[i * 3 + 1] = 60;
        pixels[i * 3 + 2] = red ? 40 : 220;
    }
    EXPECT_TRUE(Vesk::Util::WritePngImageToFile(Vesk::String((folder + "/" + name + ".png").c_str()), &picture,
                                                Vesk::IEnums::CompressionType::DEFAULT));
    return path;
}
} // namespace AgiTest
