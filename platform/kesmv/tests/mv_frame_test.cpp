#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"

#include "scene_fixture.h"

#include "testing/temporary_folder.h"
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
enum : UINT
{
    IDR_SCENE = 300,
    IDW_SCENE_TOOLS = 2500,
    ID_SCENE_ZOOM = 3100,
};

// A document with the data and one scene list, as the application's documents hold them.
class CSceneDoc : public CDocument
{
    DECLARE_DYNCREATE(CSceneDoc)
public:
    CSceneDoc() : mData(this), mList(1) {}
    CKesData mData;
    CMvList mList;
};
IMPLEMENT_DYNCREATE(CSceneDoc, CDocument)

// A scene view that builds the fixture scene on a new document, with the vehicle on the document data.
class CSceneView : public CMvView
{
    DECLARE_DYNCREATE(CSceneView)
public:
    CSceneDoc* Doc() const { return static_cast<CSceneDoc*>(GetDocument()); }
    CKesData* GetKesData() const override { return Doc() ? &Doc()->mData : nullptr; }
    CMvList* GetMvList() const override { return Doc() ? &Doc()->mList : nullptr; }
    void InitObjects(int bNew) override
    {
        ++mInits;
        if (bNew)
        {
            CMvList& list = *GetMvList();
            SceneFixture::Build(list);
            list.FindByObjId(1000)->SetKesData(GetKesData());
            list.FindByObjId(1000)->ReBuild();
        }
        SetViewScale(0.5);
    }
    int mInits = 0;
};
IMPLEMENT_DYNCREATE(CSceneView, CMvView)

class CSceneFrame : public CMvFrame
{
    DECLARE_DYNCREATE(CSceneFrame)
public:
    BOOL BuildControlBars() override
    {
        if (!mTools.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                             IDW_SCENE_TOOLS) ||
            !mTools.LoadToolBar(IDW_SCENE_TOOLS))
        {
            return FALSE;
        }
        AddToolbar(&mTools);
        return TRUE;
    }
    CToolBar mTools;
};
IMPLEMENT_DYNCREATE(CSceneFrame, CMvFrame)

class CSceneApp : public CWinApp
{
public:
    CSceneApp() : CWinApp("KesMvSceneTest") {}
    BOOL InitInstance() override
    {
        AddDocTemplate(new CMultiDocTemplate(IDR_SCENE, RUNTIME_CLASS(CSceneDoc), RUNTIME_CLASS(CSceneFrame),
                                             RUNTIME_CLASS(CSceneView)));
        auto* main = new CMDIFrameWnd;
        if (!main->LoadFrame(IDR_SCENE))
        {
            return FALSE;
        }
        m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

class SceneProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
        AfxSetStringLoader(
            [](UINT id, CString& text) -> BOOL
            {
                if (id != IDR_SCENE)
                {
                    return FALSE;
                }
                text = "Szene\nSzene\nSzene\n\n\nSzene.Document\nSzene";
                return TRUE;
            });
        CToolBar::SetResource(IDW_SCENE_TOOLS, CSize(16, 15), {ID_SCENE_ZOOM});
        mApp = std::make_unique<CSceneApp>();
        ASSERT_TRUE(mApp->InitInstance());
        mMain = static_cast<CMDIFrameWnd*>(mApp->m_pMainWnd);
        mApp->OnFileNew();
        mApp->PumpMessages();
        mFrame = DYNAMIC_DOWNCAST(CSceneFrame, mMain->MDIGetActive());
        ASSERT_NE(mFrame, nullptr);
        mFrame->MoveWindow(0, 0, 500, 400);
        mApp->PumpMessages();
        mView = static_cast<CSceneView*>(mFrame->GetView());
        ASSERT_NE(mView, nullptr);
    }

    void TearDown() override
    {
        if (CSceneDoc* doc = mView ? mView->Doc() : nullptr)
        {
            doc->SetModifiedFlag(FALSE);
        }
        if (mApp && mApp->m_pMainWnd)
        {
            mApp->m_pMainWnd->SendMessage(WM_CLOSE);
        }
        if (mApp)
        {
            mApp->PumpMessages();
        }
        mApp.reset();
    }

    // Colour of the view's rendered window at a scene point.
    COLORREF PixelAt(double x, double y)
    {
        const std::string file = testing::TempDir() + "kesmv_frame_" + std::to_string(::getpid()) + ".png";
        EXPECT_TRUE(mView->RenderToPng(file.c_str()));
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        CRect client;
        mView->GetClientRect(&client);
        const int px = static_cast<int>(client.Width() / 2 + x * mView->GetViewScale());
        const int py = static_cast<int>(client.Height() / 2 - y * mView->GetViewScale());
        const unsigned char* data = cairo_image_surface_get_data(png);
        const uint32_t v = *reinterpret_cast<const uint32_t*>(data + py * cairo_image_surface_get_stride(png) + px * 4);
        cairo_surface_destroy(png);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    std::unique_ptr<CSceneApp> mApp;
    CMDIFrameWnd* mMain = nullptr;
    CSceneFrame* mFrame = nullptr;
    CSceneView* mView = nullptr;
};

TEST_F(SceneProgram, NewDocumentBuildsTheSceneAndTheWindowShowsIt)
{
    EXPECT_EQ(mView->mInits, 1);
    EXPECT_EQ(mView->GetFrame(), mFrame);
    EXPECT_NE(mView->GetRootObj(), nullptr);
    EXPECT_EQ(mView->GetMvList()->GetView(), mView);
    CRect client;
    mView->GetClientRect(&client);
    ASSERT_GT(client.Width(), 300);
    ASSERT_GT(client.Height(), 200);
    const struct
    {
        double x;
        double y;
        COLORREF color;
    } cases[] = {
        {-200, -150, SceneFixture::kRed}, // vehicle body
        {100, -200, SceneFixture::kBlue}, // path line ahead of it
        {100, 50, SceneFixture::kGreen},  // the drawing's square
        {-300, 150, RGB(255, 255, 255)},  // background
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PixelAt(c.x, c.y), c.color) << c.x << ", " << c.y;
    }
}

TEST_F(SceneProgram, VehicleDataChangeReachesTheViewThroughTheData)
{
    // A point ahead of the 4.5 m body (front at x = 25) turns red once the vehicle is 8 m long.
    EXPECT_EQ(PixelAt(120, -200), SceneFixture::kBlue);
    CKesData& data = mView->Doc()->mData;
    data.KfzDat(0).mLaenge = 8.0;
    data.SendBroadcastMessage(UM_GEODAT_CHANGED, 0, 0, static_cast<CWnd*>(nullptr));
    auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, mView->GetMvList()->FindByObjId(1000));
    ASSERT_NE(fzg, nullptr);
    EXPECT_DOUBLE_EQ(fzg->GetLength(), 800.0);
    EXPECT_EQ(PixelAt(120, -200), SceneFixture::kRed);
    // A change of another vehicle leaves this one alone.
    data.KfzDat(0).mLaenge = 2.0;
    data.SendBroadcastMessage(UM_GEODAT_CHANGED, 3, 0, static_cast<CWnd*>(nullptr));
    EXPECT_DOUBLE_EQ(fzg->GetLength(), 800.0);
}

TEST_F(SceneProgram, ClosingTheViewLeavesTheBroadcastList)
{
    CKesData& data = mView->Doc()->mData;
    const HWND hView = mView->GetSafeHwnd();
    ASSERT_EQ(data.GetBroadcastList().size(), 1u);
    EXPECT_EQ(data.GetBroadcastList().front(), hView);
    // The document outlives the frame while a second frame shows it.
    CDocTemplate* tmpl = mView->Doc()->GetDocTemplate();
    CFrameWnd* second = tmpl->CreateNewFrame(mView->Doc(), nullptr);
    ASSERT_NE(second, nullptr);
    tmpl->InitialUpdateFrame(second, mView->Doc());
    mApp->PumpMessages();
    EXPECT_EQ(data.GetBroadcastList().size(), 2u);
    // The second view finds the stored objects and builds nothing new.
    auto* secondView = static_cast<CSceneView*>(static_cast<CMvFrame*>(second)->GetView());
    EXPECT_EQ(secondView->mInits, 1);
    EXPECT_EQ(secondView->GetMvList()->FindByObjId(1000), mView->GetMvList()->FindByObjId(1000));
    EXPECT_EQ(mView->GetMvList()->GetView(), secondView);
    second->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(mView->GetMvList()->GetView(), nullptr); // no pointer to the closed view is left
    EXPECT_EQ(data.GetBroadcastList().size(), 1u);
    EXPECT_EQ(data.GetBroadcastList().front(), hView);
}

TEST_F(SceneProgram, ToolbarPositionsAreSavedUnderTheFrameClass)
{
    ASSERT_EQ(mFrame->GetToolbarList().size(), 1u);
    EXPECT_EQ(mFrame->GetToolbarList().front(), &mFrame->mTools);
    EXPECT_STREQ(mFrame->GetToolbarProfileName(), "MvBars-CSceneFrame");
    EXPECT_STREQ(mFrame->GetBarStateSection().GetString(), "MvBars-CSceneFrame\\Toolbars");
    mFrame->SaveToolbarPosition();
    EXPECT_EQ(mApp->GetProfileInt("MvBars-CSceneFrame\\Toolbars-Summary", "Bars", -1), 1u);
    EXPECT_EQ(mApp->GetProfileInt("MvBars-CSceneFrame\\Toolbars-Bar0", "BarID", -1),
              static_cast<UINT>(IDW_SCENE_TOOLS));
}
} // namespace
