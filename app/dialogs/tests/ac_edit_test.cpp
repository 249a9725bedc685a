#include "app/dialogs/ac_edit.h"

#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kIdDialog = 9100;
constexpr UINT kIdPlace = 1001;

// A dialog with the place field that notes the field's messages.
class CPlaceDlg : public CDialog
{
public:
    CPlaceDlg() : CDialog(kIdDialog) {}
    LRESULT OnAcUpdate(WPARAM wParam, LPARAM lParam)
    {
        mUpdates.push_back({wParam, lParam});
        return 0;
    }
    std::vector<std::pair<WPARAM, LPARAM>> mUpdates;

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPlaceDlg, CDialog)
ON_MESSAGE(UM_AC_UPDATE, &CPlaceDlg::OnAcUpdate)
END_MESSAGE_MAP()

std::vector<std::string> Shown(const CACListWnd& list)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.DisplayList().GetSize(); ++i)
    {
        texts.push_back(list.DisplayList()[i].GetString());
    }
    return texts;
}

class AcEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AfxDlgTemplate layout;
        layout.strCaption = "Ort";
        layout.rect = CRect(0, 0, 300, 200);
        layout.items = {{kIdPlace, "Edit", ES_AUTOHSCROLL, "", CRect(10, 10, 210, 32)}};
        AfxSetDialogTemplate(kIdDialog, layout);
        ASSERT_TRUE(mDialog.Create(kIdDialog));
        mDialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(mField.SubclassDlgItem(kIdPlace, &mDialog));
        mField.Init();
        mField.SetMode(AC_MODE_WHOLE_TEXT);
    }
    void TearDown() override
    {
        mField.GetList().Hide();
        mField.UnsubclassWindow();
        mDialog.DestroyWindow();
    }
    void Add(std::initializer_list<const char*> places)
    {
        for (const char* place : places)
        {
            mField.AddString(place);
        }
    }
    void Type(const char* text) { AfxUserType(&mField, text); }
    bool ListShown() { return mField.GetList().IsWindowVisible() != FALSE; }

    TestSupport::ScopedDesktopClock mClock{1000};
    CPlaceDlg mDialog;
    CACEdit mField;
};

TEST_F(AcEditTest, TypingFiltersByBeginningAndSortsWithoutCase)
{
    Add({"bonn", "Berlin", "Aachen", "bamberg", "Bremen", "Oberhausen"});
    Type("b");
    EXPECT_TRUE(ListShown());
    EXPECT_EQ(Shown(mField.GetList()), (std::vector<std::string>{"bamberg", "Berlin", "bonn", "Bremen"}));
    Type("BR");
    EXPECT_EQ(Shown(mField.GetList()), std::vector<std::string>{"Bremen"});
    Type("x");
    EXPECT_FALSE(ListShown()) << "nothing begins with x";
    Type("b");
    Type("");
    EXPECT_FALSE(ListShown()) << "an empty text hides the list";
    // Every change was told to the dialog.
    ASSERT_FALSE(mDialog.mUpdates.empty());
    EXPECT_EQ(mDialog.mUpdates.back(), (std::pair<WPARAM, LPARAM>{kAcTextChanged, kIdPlace}));
}

TEST_F(AcEditTest, SubstringModeMatchesAnywhere)
{
    Add({"Oberhausen", "Berlin"});
    mField.SetMode(AC_MODE_WHOLE_TEXT | AC_MODE_SUBSTRING);
    Type("ber");
    EXPECT_EQ(Shown(mField.GetList()), (std::vector<std::string>{"Berlin", "Oberhausen"}));
}

// The owner refills the suggestions while the person types (the light dialog does on every change of region).
TEST_F(AcEditTest, RemovingAllSuggestionsEmptiesTheShownListAndNeverShowsIt)
{
    Add({"Berlin", "Bonn"});
    Type("b");
    ASSERT_TRUE(ListShown());
    mField.RemoveAll();
    EXPECT_EQ(mField.GetList().DisplayList().GetSize(), 0);
    EXPECT_FALSE(ListShown()) << "nothing is left to suggest";

    Add({"Berlin", "Bonn"});
    Type("bo");
    ASSERT_TRUE(mField.HandleKey(VK_ESCAPE, false));
    ASSERT_FALSE(ListShown());
    mField.RemoveAll();
    EXPECT_FALSE(ListShown()) << "a closed list stays closed";
    Add({"Bremen"});
    Type("br");
    EXPECT_EQ(Shown(mField.GetList()), std::vector<std::string>{"Bremen"}) << "only the new suggestions";
}

TEST_F(AcEditTest, EightRowsAtMostAndAScrollBarBeyond)
{
    struct Case
    {
        const char* what;
        int count;
        int rows;
        bool scrollBar;
    };
    const Case cases[] = {{"eight fit", 8, 8, false}, {"nine need the bar", 9, 8, true}, {"two", 2, 2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mField.RemoveAll();
        for (int i = 0; i < c.count; ++i)
        {
            mField.AddString(("Ort " + std::to_string(i)).c_str());
        }
        Type("o");
        EXPECT_EQ(mField.GetList().GetVisibleRows(), c.rows);
        EXPECT_EQ(mField.GetList().IsScrollBarShown(), c.scrollBar);
        EXPECT_EQ(mField.GetList().GetScrollBar().IsWindowVisible() != FALSE, c.scrollBar);
    }
}

TEST_F(AcEditTest, TheScrollBarMovesTheRowsAndFollowsThem)
{
    for (int i = 0; i < 12; ++i)
    {
        mField.AddString(("Ort " + std::to_string(i)).c_str());
    }
    Type("o");
    CACListWnd& list = mField.GetList();
    CScrollBar& bar = list.GetScrollBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    CRect barRect;
    bar.GetWindowRect(&barRect);
    CRect listRect;
    list.GetWindowRect(&listRect);
    EXPECT_LT(barRect.bottom, listRect.bottom - ::GetSystemMetrics(SM_CYHSCROLL) + 2) << "the grip stays free below";
    struct Step
    {
        const char* what;
        UINT code;
        int top;
    };
    const Step steps[] = {
        {"a line down", SB_LINEDOWN, 1},
        {"a page down stops at the last full page", SB_PAGEDOWN, 4},
        {"a line down at the end stays", SB_LINEDOWN, 4},
        {"a page up", SB_PAGEUP, 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        AfxUserScroll(&bar, step.code, 0);
        EXPECT_EQ(list.GetTopIndex(), step.top);
        EXPECT_EQ(bar.GetScrollPos(), step.top);
    }
    // Moving the selection to the last row scrolls the list, and the bar shows it.
    EXPECT_TRUE(mField.HandleKey(VK_END, false));
    EXPECT_EQ(list.GetTopIndex(), 4);
    EXPECT_EQ(bar.GetScrollPos(), 4);
}

TEST_F(AcEditTest, NavigationWrapsAndWritesTheSuggestion)
{
    Add({"Bonn", "Berlin", "Bremen"});
    Type("b");
    mDialog.mUpdates.clear();
    struct Case
    {
        const char* what;
        UINT key;
        const char* text;
    };
    const Case cases[] = {
        {"down from no selection takes the first", VK_DOWN, "Berlin"},
        {"down", VK_DOWN, "Bonn"},
        {"down", VK_DOWN, "Bremen"},
        {"down on the last wraps to the first", VK_DOWN, "Berlin"},
        {"up on the first wraps to the last", VK_UP, "Bremen"},
        {"home", VK_HOME, "Berlin"},
        {"end", VK_END, "Bremen"},
        {"page up stops at the first", VK_PRIOR, "Berlin"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(mField.HandleKey(c.key, false));
        CString text;
        mField.GetWindowText(text);
        EXPECT_EQ(text, c.text);
        // Writing the suggestion does not filter the list again.
        EXPECT_EQ(mField.GetList().DisplayList().GetSize(), 3);
    }
    EXPECT_EQ(mDialog.mUpdates.back(), (std::pair<WPARAM, LPARAM>{kAcSuggestionTaken, kIdPlace}));
    EXPECT_FALSE(mField.HandleKey('A', false)) << "other keys go on to the field";
}

TEST_F(AcEditTest, ReturnFirstClosesTheListThenReachesTheDialog)
{
    Add({"Berlin"});
    Type("b");
    MSG msg{mField.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(mField.PreTranslateMessage(&msg));
    EXPECT_FALSE(ListShown());
    EXPECT_FALSE(mField.PreTranslateMessage(&msg));
}

TEST_F(AcEditTest, ClickedSuggestionIsTaken)
{
    Add({"Bonn", "Berlin"});
    Type("b");
    mField.GetList().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 3));
    CString text;
    mField.GetWindowText(text);
    EXPECT_EQ(text, "Berlin");
    EXPECT_FALSE(ListShown());
}

TEST_F(AcEditTest, MovingTheDialogHidesTheList)
{
    Add({"Berlin"});
    Type("b");
    ASSERT_TRUE(ListShown());
    mDialog.SetWindowPos(nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    mClock.Advance(CACListWnd::kWatchMs);
    ProcessEvents();
    EXPECT_FALSE(ListShown());
}
TEST_F(AcEditTest, AListResizedByItsGripKeepsItsSizeAndShowsTheGrip)
{
    for (int i = 0; i < 12; ++i)
    {
        mField.AddString(("Ort " + std::to_string(i)).c_str());
    }
    Type("o");
    CACListWnd& list = mField.GetList();
    ASSERT_TRUE(list.IsScrollBarShown());
    CRect window;
    list.GetWindowRect(&window);
    const CRect fieldRect = [&]
    {
        CRect r;
        mField.GetWindowRect(&r);
        return r;
    }();
    EXPECT_EQ(window.Width(), fieldRect.Width()) << "as wide as its field until resized";

    // A click beside the grip changes nothing; one on it starts the user's size.
    list.SendMessage(WM_NCLBUTTONDOWN, 0, MAKELPARAM(window.left + 2, window.top + 2));
    EXPECT_TRUE(list.GetUserRect().IsRectEmpty());
    list.SendMessage(WM_NCLBUTTONDOWN, 0, MAKELPARAM(window.right - 2, window.bottom - 2));
    EXPECT_FALSE(list.GetUserRect().IsRectEmpty());
    list.SetWindowPos(nullptr, 0, 0, 320, 90, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(list.GetUserRect().Width(), 320);

    MINMAXINFO limits{};
    list.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, fieldRect.Width()) << "never narrower than its field";

    list.Hide();
    Type("or");
    ASSERT_TRUE(ListShown());
    list.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 320);
    EXPECT_EQ(window.Height(), 90);

    // The grip: the bottom-right square in the button face, with diagonal lines.
    list.UpdateWindow();
    CClientDC dc(&list);
    CRect client;
    list.GetClientRect(&client);
    int face = 0;
    int shadow = 0;
    for (int y = client.bottom - ::GetSystemMetrics(SM_CYHSCROLL); y < client.bottom; ++y)
    {
        for (int x = client.right - ::GetSystemMetrics(SM_CYVSCROLL); x < client.right; ++x)
        {
            face += dc.GetPixel(x, y) == ::GetSysColor(COLOR_BTNFACE);
            shadow += dc.GetPixel(x, y) == ::GetSysColor(COLOR_BTNSHADOW);
        }
    }
    EXPECT_GT(face, 0);
    EXPECT_GT(shadow, face / 4) << "diagonal shadow lines over the face";
}
} // namespace
