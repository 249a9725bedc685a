#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr UINT kDialogId = 4711;
constexpr UINT kLength = 1001; // cm, 0 to 100, 2 decimals, centimetre length unit
constexpr UINT kWheel = 1002;  // 0 to 2, step 1
constexpr UINT kFactor = 1003; // no unit, -5 to 5, 1 decimal, step 0.5

int gShutDowns = 0;
int gDestroyed = 0;

class TestDialog : public CMDIDialog
{
public:
    TestDialog() : CMDIDialog(kDialogId) {}
    ~TestDialog() override { ++gDestroyed; }

    void BuildObjects() override
    {
        new CEditDouble(this, kLength, &mLength, 0.0, 100.0, 2, 0.0, &KesCfg.mEditFarben, &mMap, UnitType(7));
        new CEditInt(this, kWheel, &mWheel, 0, 2, 1, &KesCfg.mEditFarben, &mMap);
        new CEditDouble(this, kFactor, &mFactor, 5.0, -5.0, 1, 0.5, &KesCfg.mEditFarben, &mMap);
    }
    void ShutDownWindow() override { ++gShutDowns; }
    void IncValue(int id) override { mSteps.push_back(id); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == UM_VALUE_CHANGED)
        {
            mChanged.push_back(static_cast<int>(wParam));
        }
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    }

    double mLength = 12.0;
    LONGLONG mWheel = 0;
    double mFactor = 0.0;
    CEditMapColors mMap;
    std::vector<int> mChanged;
    std::vector<int> mSteps;
};

class MDIDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxDlgTemplate dlg;
        dlg.strCaption = "Test";
        for (UINT id : {kLength, kWheel, kFactor})
        {
            dlg.items.push_back({id, "Edit", WS_CHILD | WS_TABSTOP, "", CRect(0, 0, 50, 12)});
        }
        AfxSetDialogTemplate(kDialogId, dlg);
        KesCfg.mDezimalTrennzeichen = ',';
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        gShutDowns = 0;
        gDestroyed = 0;
        mDialog = new TestDialog;
        ASSERT_TRUE(mDialog->DoModeless(nullptr));
    }
    void TearDown() override
    {
        if (CMDIDialog::FindMDIDialogByDlgId(nullptr, kDialogId) == mDialog)
        {
            mDialog->DestroyWindow();
        }
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
    }
    // Types a text into a control and leaves it.
    void Type(UINT id, const char* text)
    {
        HWND edit = ::GetDlgItem(mDialog->GetSafeHwnd(), static_cast<int>(id));
        ::SetWindowTextA(edit, text);
        ::SendMessageA(edit, WM_KILLFOCUS, 0, 0);
    }
    CString Shown(UINT id)
    {
        CString text;
        mDialog->GetText(static_cast<int>(id), text);
        return text;
    }
    void Key(UINT id, WPARAM key)
    {
        ::SendMessageA(::GetDlgItem(mDialog->GetSafeHwnd(), static_cast<int>(id)), WM_KEYDOWN, key, 0);
    }

    TestDialog* mDialog = nullptr;
};

TEST_F(MDIDialogTest, TypedValuesAreParsedClampedAndAnnounced)
{
    EXPECT_EQ(Shown(kLength), "12,00") << "set-up shows the bound value";
    struct Case
    {
        const char* typed;
        double stored;
        const char* shown;
        bool announced;
    };
    const Case cases[] = {
        {"12,5", 12.5, "12,50", true},
        {"12.50", 12.5, "12,50", false}, // same value in the other notation
        {" +99.999 ", 100.0, "100,00", true},
        {"150", 100.0, "100,00", false}, // clamped to the limit it already has
        {"-3", 0.0, "0,00", true},
        {"abc", 0.0, "0,00", false},
        {"", 0.0, "0,00", false},
        {"1e400", 0.0, "0,00", false},
        {"7,126", 7.13, "7,13", true}, // taken at the shown precision
    };
    for (const Case& c : cases)
    {
        mDialog->mChanged.clear();
        Type(kLength, c.typed);
        EXPECT_DOUBLE_EQ(mDialog->mLength, c.stored) << c.typed;
        EXPECT_EQ(Shown(kLength), c.shown) << c.typed;
        EXPECT_EQ(mDialog->mChanged == std::vector<int>{int(kLength)}, c.announced) << c.typed;
    }
}

// A document may hold any value: the text is the whole number at the edit's precision, as printf gives it.
TEST_F(MDIDialogTest, AnyBoundValueIsShownInFull)
{
    for (double value : {1e70, -std::numeric_limits<double>::max(), 1e-300, 123.455})
    {
        mDialog->mLength = value;
        mDialog->Update(kLength);
        std::vector<char> expected(400);
        std::snprintf(expected.data(), expected.size(), "%.2f", value);
        std::string text(expected.data());
        std::replace(text.begin(), text.end(), '.', ',');
        EXPECT_EQ(std::string(Shown(kLength).GetString()), text) << value;
    }
}

TEST_F(MDIDialogTest, UnitsSystemChangesOnlyTheShownText)
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2); // inches for centimetre lengths
    mDialog->mLength = 25.4;
    mDialog->UpdateDialog();
    EXPECT_EQ(Shown(kLength), "10,00");
    Type(kLength, "20");
    EXPECT_DOUBLE_EQ(mDialog->mLength, 50.8);
    Type(kLength, "100"); // 254 cm is above the metric limit of 100 cm
    EXPECT_DOUBLE_EQ(mDialog->mLength, 100.0);
    EXPECT_EQ(Shown(kLength), "39,37");
}

TEST_F(MDIDialogTest, AnUntouchedControlKeepsTheExactValue)
{
    mDialog->mLength = 1.23456;
    mDialog->Update(kLength);
    mDialog->mChanged.clear();
    ::SendMessageA(::GetDlgItem(mDialog->GetSafeHwnd(), kLength), WM_KILLFOCUS, 0, 0);
    mDialog->ReadData();
    EXPECT_DOUBLE_EQ(mDialog->mLength, 1.23456);
    EXPECT_TRUE(mDialog->mChanged.empty());
}

TEST_F(MDIDialogTest, StepsStayWithinTheLimitsAndCallIncValue)
{
    Key(kWheel, VK_UP);
    Key(kWheel, VK_UP);
    Key(kWheel, VK_UP); // at the limit: nothing
    EXPECT_EQ(mDialog->mWheel, 2);
    EXPECT_EQ(Shown(kWheel), "2");
    EXPECT_EQ(mDialog->mSteps, (std::vector<int>{int(kWheel), int(kWheel)}));
    Type(kWheel, "-9223372036854775809"); // beyond the type: clamped like any other value
    EXPECT_EQ(mDialog->mWheel, 0);
    Type(kWheel, "1.5");
    EXPECT_EQ(mDialog->mWheel, 0) << "no integer";

    mDialog->mSteps.clear();
    Key(kFactor, VK_DOWN);
    EXPECT_DOUBLE_EQ(mDialog->mFactor, -0.5) << "limits given in either order";
    Key(kLength, VK_UP); // no step
    EXPECT_EQ(mDialog->mSteps, std::vector<int>{int(kFactor)});
}

TEST_F(MDIDialogTest, ProtectedControlsIgnoreTyping)
{
    mDialog->ChangeProtection(kLength, TRUE);
    Type(kLength, "50");
    EXPECT_DOUBLE_EQ(mDialog->mLength, 12.0);
    EXPECT_NE(mDialog->FindControl(kLength)->GetBackgroundColor(), KesCfg.mEditFarben.mHintergrund);
    mDialog->ChangeProtection(kLength, FALSE);
    Type(kLength, "50");
    EXPECT_DOUBLE_EQ(mDialog->mLength, 50.0);
}

TEST_F(MDIDialogTest, DialogMessagesRefreshAndReadTheControls)
{
    mDialog->mLength = 3.0;
    ::PostMessageA(mDialog->GetSafeHwnd(), UM_UPDATE_DIALOG, 0, 0);
    EXPECT_EQ(Shown(kLength), "12,00");
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::DispatchMessageA(&msg);
    }
    EXPECT_EQ(Shown(kLength), "3,00");
    ::SetWindowTextA(::GetDlgItem(mDialog->GetSafeHwnd(), kLength), "4");
    ::SendMessageA(mDialog->GetSafeHwnd(), UM_READ_DIALOG, 0, 0);
    EXPECT_DOUBLE_EQ(mDialog->mLength, 4.0);
}

TEST_F(MDIDialogTest, AModelessDialogIsFoundByNumberAndGoesAwayOnce)
{
    CKesData data;
    mDialog->SetKesData(&data);
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(&data, kDialogId), mDialog);
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(nullptr, kDialogId), mDialog);
    CKesData other;
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(&other, kDialogId), nullptr);
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(&data, kDialogId + 1), nullptr);
    EXPECT_EQ(CMDIRechDialog::FindMDIRechDialogByDlgId(&data, int(kDialogId)), nullptr) << "not a mask";

    mDialog->OnCancel();
    EXPECT_EQ(gShutDowns, 1);
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(CMDIDialog::FindMDIDialogByDlgId(nullptr, kDialogId), nullptr);
}
} // namespace

namespace
{
TEST(MDIDialogModal, ShownTwiceKeepsOneSetOfEdits)
{
    AfxDlgTemplate dlg;
    for (UINT id : {kLength, kWheel, kFactor})
    {
        dlg.items.push_back({id, "Edit", WS_CHILD | WS_TABSTOP, "", CRect(0, 0, 50, 12)});
    }
    AfxSetDialogTemplate(kDialogId, dlg);
    KesCfg.mDezimalTrennzeichen = ',';
    CAfxQuestions::Get().Clear();
    auto typeAndConfirm = [](CDialog& d)
    {
        ::SetWindowTextA(::GetDlgItem(d.GetSafeHwnd(), kLength), "33");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    CAfxQuestions::Get().PushDialogScript(kDialogId, typeAndConfirm);
    CAfxQuestions::Get().PushDialogScript(kDialogId, typeAndConfirm);
    gShutDowns = 0;
    {
        TestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dialog.mLength, 33.0) << "OK reads the typed value";
        dialog.mLength = 1.0;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dialog.mLength, 33.0);
        EXPECT_EQ(dialog.mChanged, (std::vector<int>{int(kLength), int(kLength)}));
        EXPECT_FALSE(dialog.IsModeless());
    }
    EXPECT_EQ(gShutDowns, 2);
}
} // namespace
