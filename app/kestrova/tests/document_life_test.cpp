#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/questions.h"

namespace
{
using namespace KesAppTesting;

class DocumentLifeTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        mApp->CloseAllDocuments(FALSE);
        mDoc = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(kSample.c_str()));
        ASSERT_NE(mDoc, nullptr);
        KesWin32::TakeMessageBoxes();
    }
    std::vector<CFrameWnd*> Frames()
    {
        std::vector<CFrameWnd*> frames;
        for (POSITION pos = mDoc->GetFirstViewPosition(); pos;)
        {
            frames.push_back(mDoc->GetNextView(pos)->GetParentFrame());
        }
        return frames;
    }
    CKesDoc* mDoc = nullptr;
};

TEST_F(DocumentLifeTest, OnlyTheLastMovieFrameAsksAndACancelKeepsItClosable)
{
    CDocTemplate* movie = mApp->GetTemplate(CKesApp::TemplateMovie);
    CFrameWnd* second = movie->CreateNewFrame(mDoc, Frames()[0]);
    ASSERT_NE(second, nullptr);
    movie->InitialUpdateFrame(second, mDoc);
    ASSERT_EQ(Frames().size(), 2u);
    mDoc->GetKesData()->SetModifiedFlag(TRUE);

    second->SendMessage(WM_CLOSE); // one of two frames: no question
    mApp->PumpMessages();
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    ASSERT_EQ(Frames().size(), 1u);

    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL);
    Frames()[0]->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(CountDocuments(*mApp), 1);

    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Frames()[0]->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(CountDocuments(*mApp), 0);
}

TEST_F(DocumentLifeTest, TheLastFrameOfAChangedDocumentAsksAlsoWhenItIsAnImportFrame)
{
    CDocTemplate* import = mApp->GetTemplate(CKesApp::TemplateAgi);
    CFrameWnd* importFrame = import->CreateNewFrame(mDoc, Frames()[0]);
    ASSERT_NE(importFrame, nullptr);
    import->InitialUpdateFrame(importFrame, mDoc);
    mDoc->GetKesData()->SetModifiedFlag(TRUE);

    Frames()[0]->SendMessage(WM_CLOSE); // the movie frame: the import frame stays with the document
    mApp->PumpMessages();
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    ASSERT_EQ(Frames().size(), 1u);

    // The import frame alone: closing it closes the document, whose changes would go unasked.
    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL);
    importFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u);
    ASSERT_EQ(CountDocuments(*mApp), 1);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    importFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(CountDocuments(*mApp), 0);
}

TEST_F(DocumentLifeTest, TheDiagramSwitchAsksBeforeItClosesTheLastFrameOfAChangedDocument)
{
    auto* main = dynamic_cast<CMainFrame*>(mApp->m_pMainWnd);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->OnSwitchDia(1));
    ASSERT_EQ(Frames().size(), 2u);
    mDoc->GetKesData()->SetModifiedFlag(TRUE);
    Frames()[0]->SendMessage(WM_CLOSE); // the movie frame; the diagram keeps the document open
    mApp->PumpMessages();
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    ASSERT_EQ(Frames().size(), 1u);

    // Switching the diagram off now closes the document.
    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(main->OnSwitchDia(1));
    mApp->PumpMessages();
    EXPECT_EQ(KesWin32::TakeMessageBoxes().size(), 1u);
    ASSERT_EQ(CountDocuments(*mApp), 1);
    ASSERT_EQ(Frames().size(), 1u);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    main->OnSwitchDia(1);
    mApp->PumpMessages();
    EXPECT_EQ(CountDocuments(*mApp), 0);
}

TEST_F(DocumentLifeTest, ClosingADocumentDestroysItsDataDialogsFirst)
{
    std::vector<HWND> dialogs;
    for (int i = 0; i < 3; ++i)
    {
        auto* dialog = new CMDIDialog(IDD_ABOUTBOX); // modeless data dialogs delete themselves with their windows
        ASSERT_TRUE(dialog->DoModeless(mApp->m_pMainWnd));
        mDoc->GetKesData()->RegisterBroadcastWnd(dialog);
        dialogs.push_back(dialog->GetSafeHwnd());
    }
    // A registered window that is no data dialog stays.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, "Static", "", WS_CHILD, CRect(0, 0, 1, 1), mApp->m_pMainWnd, 1));
    mDoc->GetKesData()->RegisterBroadcastWnd(&other);
    mDoc->OnCloseDocument();
    for (HWND hwnd : dialogs)
    {
        EXPECT_FALSE(::IsWindow(hwnd));
    }
    EXPECT_TRUE(::IsWindow(other.GetSafeHwnd()));
    EXPECT_EQ(CountDocuments(*mApp), 0);
    other.DestroyWindow();
}
} // namespace
