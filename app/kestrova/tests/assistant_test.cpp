// The assistant as the person uses it: opened by its document command, walked through its pages with answers, the
// vehicle choice, forward and back, moved on from outside, the video and its link, and closed.
#include "app/dialogs/logic_dlg.h"
#include "app/kestrova/tests/kes_app_fixture.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/win32/win_clipboard.h"

namespace
{
using namespace KesAppTesting;
using namespace KesAssist;

class AssistantTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        mDoc = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(kSample.c_str()));
        ASSERT_NE(mDoc, nullptr);
        mData = mDoc->GetKesData();
        KesWin32::SetProcessLauncher(&mLauncher);
    }
    CLogicDlg* Open()
    {
        mFrame->SendMessage(WM_COMMAND, ID_ASSISTENT, 0);
        return dynamic_cast<CLogicDlg*>(CMDIDialog::FindMDIDialogByDlgId(mData, CLogicDlg::kIdTemplate));
    }
    static bool Shown(CLogicDlg* dlg, UINT id) { return dlg->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static int Page(CLogicDlg* dlg) { return dlg->GetCurrentStep() ? dlg->GetCurrentStep()->mPageId : -1; }

    CKesDoc* mDoc = nullptr;
    CKesData* mData = nullptr;
    RecordingLauncher mLauncher;
};

TEST_F(AssistantTest, WalksThroughThePagesWithAnswersAndTheVehicleChoice)
{
    CLogicDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(mData->mAssistentDlgOffen, 1);
    EXPECT_EQ(Open(), dlg) << "a second command only brings the open assistant forward";

    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdAnswers[0]));
    ASSERT_EQ(Page(dlg), StepVehicle) << "an answer of the first page moves on at once";
    EXPECT_TRUE(Shown(dlg, CLogicDlg::kIdVehicle));
    EXPECT_TRUE(Shown(dlg, CLogicDlg::kIdBackward));
    EXPECT_FALSE(Shown(dlg, CLogicDlg::kIdVideo)) << "no video for this page";
    EXPECT_FALSE(Shown(dlg, CLogicDlg::kIdCopyLink));

    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    EXPECT_EQ(Page(dlg), StepVehicle) << "no vehicle chosen yet";
    AfxUserSelect(dlg->GetDlgItem(CLogicDlg::kIdVehicle), 2);
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    ASSERT_EQ(Page(dlg), StepVehicleKind);
    EXPECT_EQ(CXTrueColorToolBar::GlobalTBHighlightedID, ID_FZG_DATEN_1) << "the page points at its button";

    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdBackward));
    ASSERT_EQ(Page(dlg), StepVehicle);
    EXPECT_EQ(dlg->mFzgChoice, 2) << "the choice made there comes back";
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    EXPECT_EQ(Page(dlg), StepVehicleKind) << "forward again after going back";

    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    EXPECT_EQ(Page(dlg), StepVehicleData);
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    EXPECT_EQ(Page(dlg), StepManufacturer);
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    EXPECT_EQ(Page(dlg), StepCollision) << "the collision branch of the first answer";
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    ASSERT_EQ(Page(dlg), StepChecklist);
    EXPECT_TRUE(Shown(dlg, CLogicDlg::kIdFirstCheckBox));
    EXPECT_TRUE(Shown(dlg, CLogicDlg::kIdFirstCheckBox + 3));
    EXPECT_FALSE(Shown(dlg, CLogicDlg::kIdFirstCheckBox + 4));
    EXPECT_FALSE(Shown(dlg, CLogicDlg::kIdForward));
    dlg->DestroyWindow();
}

// Going back to the first page and answering otherwise takes the other way, not the pages reached before.
TEST_F(AssistantTest, AnotherAnswerOnTheFirstPageTakesTheOtherWayForward)
{
    CLogicDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    auto click = [dlg](UINT id) { AfxUserClick(dlg->GetDlgItem(id)); };
    click(CLogicDlg::kIdAnswers[0]);
    AfxUserSelect(dlg->GetDlgItem(CLogicDlg::kIdVehicle), 2);
    for (int i = 0; i < 5; ++i)
    {
        click(CLogicDlg::kIdForward);
    }
    ASSERT_EQ(Page(dlg), StepCollision) << "the first answer's way";
    while (Page(dlg) != StepStart)
    {
        click(CLogicDlg::kIdBackward);
    }
    click(CLogicDlg::kIdAnswers[1]);
    ASSERT_EQ(Page(dlg), StepVehicle);
    for (int i = 0; i < 5; ++i)
    {
        click(CLogicDlg::kIdForward);
    }
    EXPECT_EQ(Page(dlg), StepPathTime) << "the second answer's way";

    while (Page(dlg) != StepStart)
    {
        click(CLogicDlg::kIdBackward);
    }
    click(CLogicDlg::kIdAnswers[1]);
    for (int i = 0; i < 5; ++i)
    {
        click(CLogicDlg::kIdForward);
    }
    EXPECT_EQ(Page(dlg), StepPathTime) << "the same answer again follows the pages reached";
    dlg->DestroyWindow();
}

TEST_F(AssistantTest, AnOutsideStepMovesTheOpenAssistantOnForTheChosenVehicleOnly)
{
    CLogicDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdAnswers[1]));
    AfxUserSelect(dlg->GetDlgItem(CLogicDlg::kIdVehicle), 1);
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdForward));
    ASSERT_EQ(Page(dlg), StepVehicleKind);

    EXPECT_FALSE(mData->mAssistent.ContinueExternIfCurrPageIs(StepVehicleKind, 5, -1)) << "another vehicle";
    EXPECT_FALSE(mData->mAssistent.ContinueExternIfCurrPageIs(StepCollision, -1, -1)) << "another page";
    // The vehicle dialog tells the kind chosen, the data taken from the database, and leaving the vehicle.
    for (const StepID page : {StepVehicleKind, StepVehicleData, StepManufacturer})
    {
        EXPECT_TRUE(mData->mAssistent.ContinueExternIfCurrPageIs(page, 1, -1)) << page;
    }
    mApp->PumpMessages();
    EXPECT_EQ(Page(dlg), StepTimes);
    EXPECT_EQ(CXTrueColorToolBar::GlobalTBHighlightedID, ID_ZEITANPASSUNG);
    mDoc->OnCmdMsg(ID_ZEITANPASSUNG, CN_COMMAND, nullptr, nullptr);
    mApp->PumpMessages();
    EXPECT_EQ(Page(dlg), StepPathTime) << "the time adjustment continues the tutorial; the second answer's branch";

    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(mData, CLogicDlg::kIdTemplate), nullptr);
    EXPECT_EQ(CXTrueColorToolBar::GlobalTBHighlightedID, 0u) << "closing removes the highlighting";
    EXPECT_EQ(mData->mAssistentDlgOffen, 0);
    CLogicDlg* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Page(again), StepPathTime) << "a running tutorial goes on where it was";
    again->DestroyWindow();
}

TEST_F(AssistantTest, VideoOpensInTheBrowserAndItsLinkGoesToTheClipboard)
{
    CLogicDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    const CString link = CAssistantStatus::GetYoutubeLinkForStep(StepStart);
    ASSERT_NE(link.Find('&'), -1) << "the link carries an ampersand that a command line would split at";
    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdVideo));
    ASSERT_EQ(mLauncher.mStarted.size(), 1u);
    EXPECT_EQ(mLauncher.mStarted[0].back(), link.GetString()) << "the address is one argument";

    AfxUserClick(dlg->GetDlgItem(CLogicDlg::kIdCopyLink));
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE text = ::GetClipboardData(CF_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(text)), link.GetString());
    ::GlobalUnlock(text);
    ::CloseClipboard();
    dlg->DestroyWindow();
}
} // namespace
