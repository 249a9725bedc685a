#include "platform/mfc/afx.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// A parent that records the notifications of its controls.
class CParent : public CWnd
{
public:
    std::vector<std::pair<UINT, UINT>> notes; // (id, code)
    std::vector<UINT> scrolls;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // What the control handles itself (reflection) does not reach the parent's handlers.
        CWnd* control = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (control && control->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
        {
            return TRUE;
        }
        notes.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_HSCROLL || message == WM_VSCROLL)
        {
            scrolls.push_back(HIWORD(wParam));
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

class Controls : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mParent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    }
    void TearDown() override { mParent.DestroyWindow(); }
    CParent mParent;
    CRect mRect{0, 0, 50, 20};
};
} // namespace

TEST_F(Controls, ComboBoxSelectsByPrefixAndKeepsSortOrder)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT, mRect, &mParent, 10));
    EXPECT_EQ(combo.AddString("Pkw"), 0);
    EXPECT_EQ(combo.AddString("Lkw"), 0);
    EXPECT_EQ(combo.AddString("pedestrian"), 1); // case is ignored when sorting: Lkw, pedestrian, Pkw
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "p"), 1);
    EXPECT_EQ(combo.SelectString(1, "P"), 2); // the search starts after the given item
    EXPECT_EQ(combo.SelectString(2, "p"), 1); // and wraps round
    EXPECT_EQ(combo.SelectString(-1, "x"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 1);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "pedestrian");
    combo.GetLBText(5, text);
    EXPECT_TRUE(text.IsEmpty());
    combo.SetItemData(0, 77);
    EXPECT_EQ(combo.GetItemData(0), 77u);
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 0); // the selection moves with its item
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(Controls, SpinButtonUses16BitRangeAndClamps)
{
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(UDS_SETBUDDYINT, mRect, &mParent, 11));
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(0, mRect, &mParent, 12));
    spin.SetBuddy(&buddy);
    spin.SetRange(-5, 30);
    int lo = 0;
    int hi = 0;
    spin.GetRange(lo, hi);
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 30);
    struct Case
    {
        int set;
        int got;
    };
    const Case cases[] = {{10, 10}, {31, 30}, {-6, -5}, {0, 0}};
    for (const Case& c : cases)
    {
        spin.SetPos(c.set);
        EXPECT_EQ(static_cast<short>(LOWORD(spin.GetPos())), c.got) << c.set;
    }
    spin.SetPos(7);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, "7");
    spin.SetRange(10, 0); // counting down is allowed
    EXPECT_EQ(LOWORD(spin.GetPos()), 7);
}

TEST_F(Controls, SliderAndScrollBarClampAndNotifyTheirParent)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(TBS_HORZ, mRect, &mParent, 13));
    slider.SetRange(0, 1000);
    slider.SetPos(2000);
    EXPECT_EQ(slider.GetPos(), 1000);
    slider.SetRangeMax(500);
    EXPECT_EQ(slider.GetPos(), 500);
    slider.SetPageSize(100);
    AfxUserScroll(&slider, SB_PAGEUP, 0);
    EXPECT_EQ(slider.GetPos(), 400);
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(SBS_HORZ, mRect, &mParent, 14));
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, 0};
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollPos(), 90); // the last page start
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    AfxUserScroll(&bar, SB_THUMBPOSITION, 12);
    EXPECT_EQ(bar.GetScrollPos(), 90); // a scroll bar waits for its parent to move it
    EXPECT_EQ(mParent.scrolls, (std::vector<UINT>{400, 12}));
}

// A window's scroll handler gets the control that scrolled, a slider as much as a scroll bar, and null for a scroll
// message of its own scroll bar.
class CScrollTaker : public CWnd
{
public:
    void OnHScroll(UINT, UINT, CScrollBar* pScrollBar) { from.push_back(reinterpret_cast<CWnd*>(pScrollBar)); }
    std::vector<CWnd*> from;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollTaker, CWnd)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

TEST(ControlsScroll, TheScrollHandlerGetsTheControlThatScrolled)
{
    CScrollTaker parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(TBS_HORZ, CRect(0, 0, 50, 20), &parent, 13));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(SBS_HORZ, CRect(0, 30, 50, 40), &parent, 14));
    AfxUserScroll(&slider, SB_LINEDOWN, 0);
    AfxUserScroll(&bar, SB_LINEDOWN, 0);
    parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(parent.from, (std::vector<CWnd*>{&slider, &bar, nullptr}));
    parent.DestroyWindow();
}

TEST_F(Controls, ButtonsCheckAndRadioGroupsExcludeEachOther)
{
    CButton check;
    CButton r1;
    CButton r2;
    CButton r3;
    ASSERT_TRUE(check.Create("c", BS_AUTOCHECKBOX, mRect, &mParent, 20));
    ASSERT_TRUE(r1.Create("1", BS_AUTORADIOBUTTON | WS_GROUP, mRect, &mParent, 21));
    ASSERT_TRUE(r2.Create("2", BS_AUTORADIOBUTTON, mRect, &mParent, 22));
    ASSERT_TRUE(r3.Create("3", BS_AUTORADIOBUTTON | WS_GROUP, mRect, &mParent, 23)); // a new group
    AfxUserClick(&check);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    AfxUserClick(&r1);
    AfxUserClick(&r3);
    AfxUserClick(&r2);
    EXPECT_EQ(r1.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(r2.GetCheck(), BST_CHECKED);
    EXPECT_EQ(r3.GetCheck(), BST_CHECKED);
    mParent.CheckRadioButton(21, 22, 21);
    EXPECT_EQ(mParent.GetCheckedRadioButton(21, 22), 21);
    check.EnableWindow(FALSE);
    AfxUserClick(&check); // disabled: nothing happens
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    std::vector<std::pair<UINT, UINT>> clicks = {
        {20, BN_CLICKED}, {21, BN_CLICKED}, {23, BN_CLICKED}, {22, BN_CLICKED}};
    EXPECT_EQ(mParent.notes, clicks);
}

TEST_F(Controls, EditLimitsTypingAndReplacesSelection)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(0, mRect, &mParent, 30));
    edit.SetLimitText(4);
    AfxUserType(&edit, "123456");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "1234");
    EXPECT_TRUE(edit.GetModify());
    edit.SetSel(1, 3);
    edit.ReplaceSel("x");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "1x4");
    EXPECT_EQ(mParent.GetDlgItemInt(30), 0u); // not a number
    edit.SetWindowText("-12");
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(mParent.GetDlgItemInt(30, &ok)), -12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(mParent.notes.back(), (std::pair<UINT, UINT>(30, EN_CHANGE)));
}

TEST(CMenu, ItemsStateAndPopupAnswers)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, 100, "&Open");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING | MF_GRAYED, 101, "Close");
    CMenu bar;
    bar.CreateMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "&File");
    EXPECT_EQ(popup.m_hMenu, nullptr); // the bar owns the sub-menu now
    CMenu* sub = bar.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetMenuItemCount(), 3u);
    EXPECT_EQ(sub->GetMenuItemID(1), 0u);
    EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1));
    EXPECT_EQ(bar.CheckMenuItem(100, MF_CHECKED), MF_UNCHECKED); // found through the sub-menu
    EXPECT_TRUE(sub->GetMenuState(100, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(bar.CheckMenuItem(999, MF_CHECKED), static_cast<UINT>(-1));
    CAfxQuestions::Get().Clear();
    CAfxQuestions::Get().PushMenuAnswer(101);
    CAfxQuestions::Get().PushMenuAnswer(100);
    EXPECT_EQ(sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0); // grayed: no choice
    EXPECT_EQ(sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 100);
    EXPECT_EQ(sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0); // empty queue
    EXPECT_EQ(CAfxQuestions::Get().TakeRecords().size(), 3u);
}

TEST(CWinApp, CommandLineFlagsAndFileName)
{
    struct Case
    {
        std::vector<const char*> args;
        int command;
        const char* file;
        BOOL embedded;
    };
    const Case cases[] = {
        {{"prog"}, CCommandLineInfo::FileNew, "", FALSE},
        {{"prog", "a.kes"}, CCommandLineInfo::FileOpen, "a.kes", FALSE},
        {{"prog", "/Embedding"}, CCommandLineInfo::FileNew, "", TRUE},
        {{"prog", "-p", "b.kes"}, CCommandLineInfo::FilePrint, "b.kes", FALSE},
    };
    for (const Case& c : cases)
    {
        AfxSetCommandLine(static_cast<int>(c.args.size()), c.args.data());
        CWinApp app("t");
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(static_cast<int>(info.m_nShellCommand), c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
    }
    // A record preset to do nothing keeps doing nothing when a file is named.
    const char* args[] = {"prog", "c.kes"};
    AfxSetCommandLine(2, args);
    CWinApp app("t");
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNothing);
    EXPECT_TRUE(app.ProcessShellCommand(info));
    AfxSetCommandLine(0, nullptr);
}

TEST(CRecentFileList, NewestFirstWithoutDuplicates)
{
    CRecentFileList list(0, "Recent", "File%d", 3);
    for (const char* path : {"a", "b", "c", "A", "d"})
    {
        list.Add(path);
    }
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[0], "d");
    EXPECT_EQ(list[1], "A");
    EXPECT_EQ(list[2], "c");
}

namespace
{
const UINT kRegistered = ::RegisterWindowMessageA("KestrovaMfcTestMessage");

// An edit that handles its own change notification; with bPassOn the parent sees it as well.
class CSelfEdit : public CEdit
{
public:
    bool mPassOn = false;
    int mSeen = 0;
    BOOL OnChanged()
    {
        ++mSeen;
        return mPassOn ? FALSE : TRUE;
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfEdit, CEdit)
ON_CONTROL_REFLECT_EX(EN_CHANGE, &CSelfEdit::OnChanged)
ON_REGISTERED_MESSAGE(kRegistered, &CSelfEdit::OnRegistered)
END_MESSAGE_MAP()
} // namespace

TEST_F(Controls, ReflectedNotificationsReachTheControlFirst)
{
    CSelfEdit edit;
    ASSERT_TRUE(edit.Create(0, mRect, &mParent, 40));
    edit.SetWindowText("a");
    EXPECT_EQ(edit.mSeen, 1);
    auto changes = std::count(mParent.notes.begin(), mParent.notes.end(), std::pair<UINT, UINT>(40, EN_CHANGE));
    EXPECT_EQ(changes, 0); // handled by the control
    edit.mPassOn = true;
    edit.SetWindowText("b");
    EXPECT_EQ(edit.mSeen, 2);
    changes = std::count(mParent.notes.begin(), mParent.notes.end(), std::pair<UINT, UINT>(40, EN_CHANGE));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.SendMessage(kRegistered, 41), 42);
}
