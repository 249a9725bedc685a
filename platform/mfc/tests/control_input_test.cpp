// The standard controls used as a person uses them: keys, typed characters and the mouse, through the message pump.
#include "platform/mfc/afx.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/png_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A shown top-level window that records its controls' notifications as (id, code).
class CRecordingParent : public CWnd
{
public:
    std::vector<std::pair<UINT, UINT>> notes;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        notes.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> CodesOf(UINT id) const
    {
        std::vector<UINT> codes;
        for (const auto& [from, code] : notes)
        {
            if (from == id)
            {
                codes.push_back(code);
            }
        }
        return codes;
    }
};

class ControlInput : public testing::Test
{
protected:
    void SetUp() override
    {
        KesWin32::ResetKeyboard();
        ASSERT_TRUE(mParent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP | WS_VISIBLE,
                                     CRect(100, 100, 400, 300), nullptr, 0));
        mParent.SetActiveWindow();
    }
    void TearDown() override
    {
        mParent.DestroyWindow();
        KesWin32::ResetKeyboard();
    }
    CRecordingParent mParent;
};

// One thing a person does: a key with modifiers, or (key 0) text typed.
struct Step
{
    Step(UINT k, UINT m) : key(k), modifiers(m) {}
    explicit Step(const char* typed) : text(typed) {}
    UINT key = 0;
    UINT modifiers = 0;
    const char* text = nullptr;
};

void Perform(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
    {
        if (step.key == 0)
        {
            AfxUserTypeText(step.text);
        }
        else
        {
            AfxUserPressKey(step.key, step.modifiers);
        }
    }
}

struct EditState
{
    std::string text;
    int from;
    int to;
    int caret;
    bool operator==(const EditState&) const = default;
};

void PrintTo(const EditState& s, std::ostream* os)
{
    *os << '"' << s.text << "\" sel " << s.from << ".." << s.to << " caret " << s.caret;
}

EditState StateOf(CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    int from = 0;
    int to = 0;
    edit.GetSel(from, to);
    return {text.Str(), from, to, static_cast<int>(edit.SendMessage(EM_GETCARETINDEX))};
}

int Bytes(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

constexpr UINT kShift = AFX_KEY_SHIFT;
constexpr UINT kCtrl = AFX_KEY_CONTROL;
} // namespace

TEST_F(ControlInput, EditFieldTakesKeysAndCharactersAsAPersonTypes)
{
    struct Case
    {
        const char* what;
        DWORD style;
        UINT limit;
        const char* start; // the caret starts at its end
        std::vector<Step> steps;
        EditState expected;
    };
    const int grue = Bytes("Grü");
    const Case cases[] = {
        {"umlauts and sharp s arrive as UTF-8", 0, 0, "", {Step("Müßig")}, {"Müßig", 7, 7, 7}},
        {"arrows move the caret, typing inserts there",
         0,
         0,
         "abc",
         {{VK_LEFT, 0}, {VK_LEFT, 0}, Step("X")},
         {"aXbc", 2, 2, 2}},
        {"backspace takes whole characters", 0, 0, "Straße", {{VK_BACK, 0}, {VK_BACK, 0}}, {"Stra", 4, 4, 4}},
        {"shift+arrows select over an umlaut",
         0,
         0,
         "Grüße",
         {{VK_HOME, 0}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}},
         {"Grüße", 0, grue, grue}},
        {"typing replaces the selection",
         0,
         0,
         "Grüße",
         {{VK_HOME, 0}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}, Step("x")},
         {"xße", 1, 1, 1}},
        {"shift+home selects back to the start, the caret at the start",
         0,
         0,
         "abc",
         {{VK_HOME, kShift}},
         {"abc", 0, 3, 0}},
        {"shift+end then delete clears the rest",
         0,
         0,
         "abcdef",
         {{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_END, kShift}, {VK_DELETE, 0}},
         {"a", 1, 1, 1}},
        {"delete at the end and backspace at the start change nothing",
         0,
         0,
         "ab",
         {{VK_DELETE, 0}, {VK_HOME, 0}, {VK_BACK, 0}},
         {"ab", 0, 0, 0}},
        {"delete takes the character after the caret", 0, 0, "äbc", {{VK_HOME, 0}, {VK_DELETE, 0}}, {"bc", 0, 0, 0}},
        {"left on a selection collapses it to its start",
         0,
         0,
         "abcd",
         {{VK_LEFT, kShift}, {VK_LEFT, kShift}, {VK_LEFT, 0}},
         {"abcd", 2, 2, 2}},
        {"ctrl+A selects all and typing replaces it", 0, 0, "old", {{'A', kCtrl}, Step("neu")}, {"neu", 3, 3, 3}},
        {"ctrl+arrows jump by words",
         0,
         0,
         "eins zwei drei",
         {{VK_LEFT, kCtrl}, {VK_LEFT, kCtrl}, Step(">"), {VK_RIGHT, kCtrl}, Step("<")},
         {"eins >zwei <drei", 12, 12, 12}},
        {"ctrl+C then ctrl+V copies the selection",
         0,
         0,
         "ab",
         {{'A', kCtrl}, {'C', kCtrl}, {VK_END, 0}, {'V', kCtrl}},
         {"abab", 4, 4, 4}},
        {"ctrl+X cuts and ctrl+V puts it back elsewhere",
         0,
         0,
         "xyz",
         {{VK_LEFT, kShift}, {'X', kCtrl}, {VK_HOME, 0}, {'V', kCtrl}},
         {"zxy", 1, 1, 1}},
        {"a field for numbers takes only digits", ES_NUMBER, 0, "", {Step("12a3-")}, {"123", 3, 3, 3}},
        {"a read-only field changes by nothing",
         ES_READONLY,
         0,
         "fix",
         {Step("x"), {VK_BACK, 0}, {VK_HOME, 0}, {VK_DELETE, 0}, {'X', kCtrl}},
         {"fix", 0, 0, 0}},
        {"the limit (bytes) leaves off a character that does not fit whole",
         0,
         5,
         "",
         {Step("abcdü")},
         {"abcd", 4, 4, 4}},
        {"Enter, Escape and Tab are no text", 0, 0, "a", {{VK_RETURN, 0}, {VK_ESCAPE, 0}, {VK_TAB, 0}}, {"a", 1, 1, 1}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            CEdit edit;
            ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP | c.style, CRect(10, 10, 210, 34), &mParent, 100));
            edit.SetWindowText(c.start);
            if (c.limit)
            {
                edit.SetLimitText(c.limit);
            }
            edit.SetSel(Bytes(c.start), Bytes(c.start));
            edit.SetFocus();
            Perform(c.steps);
            EXPECT_EQ(StateOf(edit), c.expected);
            edit.DestroyWindow();
        });
}

TEST_F(ControlInput, TypingTellsTheParentAndMarksTheFieldModified)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 10, 210, 34), &mParent, 100));
    edit.SetFocus();
    mParent.notes.clear();
    AfxUserTypeText("ab");
    AfxUserPressKey(VK_LEFT); // moving the caret changes nothing
    AfxUserPressKey(VK_BACK);
    EXPECT_EQ(mParent.CodesOf(100),
              (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_TRUE(edit.GetModify());
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "b");
}

TEST_F(ControlInput, TextSetAsAWholeStopsAtTheLimitBetweenCharacters)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 10, 210, 34), &mParent, 100));
    edit.SetLimitText(4);
    AfxUserType(&edit, "abcü"); // ü takes bytes 4 and 5: it does not fit
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "abc");
}

TEST_F(ControlInput, EditFieldSelectsWithTheMouse)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 10, 290, 34), &mParent, 100));
    edit.SetWindowText("Hallo Welt");
    const int end = Bytes("Hallo Welt");
    struct Case
    {
        const char* what;
        std::function<void()> act;
        EditState expected;
    };
    const Case cases[] = {
        {"a click past the text puts the caret at the end",
         [&] { AfxUserClickAt(&edit, CPoint(270, 12)); },
         {"Hallo Welt", end, end, end}},
        {"a click at the left edge puts it at the start",
         [&] { AfxUserClickAt(&edit, CPoint(2, 12)); },
         {"Hallo Welt", 0, 0, 0}},
        {"shift+click selects from the caret",
         [&] { AfxUserClickAt(&edit, CPoint(270, 12), FALSE, AFX_KEY_SHIFT); },
         {"Hallo Welt", 0, end, end}},
        {"a drag selects what it passes",
         [&] { AfxUserDrag(&edit, CPoint(270, 12), CPoint(1, 12)); },
         {"Hallo Welt", 0, end, 0}},
        {"a double click selects the word",
         [&] { AfxUserClickAt(&edit, CPoint(270, 12), TRUE); },
         {"Hallo Welt", 6, end, end}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 c.act();
                                 EXPECT_EQ(StateOf(edit), c.expected);
                                 EXPECT_EQ(CWnd::GetFocus(), &edit);
                                 EXPECT_EQ(::GetCapture(), nullptr);
                             });
}

TEST_F(ControlInput, EditFieldPictureShowsCaretAndSelection)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 10, 210, 34), &mParent, 100));
    auto pixel = [&](int x, int y)
    {
        cairo_surface_t* picture = AfxRenderWindow(&mParent, false);
        const COLORREF c = TestSupport::SurfacePixel(picture, x, y);
        cairo_surface_destroy(picture);
        return c;
    };
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    constexpr COLORREF kHighlight = RGB(0, 120, 215);
    // Empty and without the focus: no caret. With the focus: the caret at the text's left edge (x 4 in the field).
    EXPECT_EQ(pixel(14, 22), kWhite);
    edit.SetFocus();
    EXPECT_EQ(pixel(14, 22), kBlack);
    // All of a text selected: the highlight behind it, above the letters; without the focus the selection is not
    // shown.
    edit.SetWindowText("WWWWWW");
    edit.SetSel(0, -1);
    EXPECT_EQ(pixel(20, 14), kHighlight);
    EXPECT_EQ(pixel(150, 14), kWhite); // past the text
    edit.SetSel(2, 4);
    EXPECT_EQ(pixel(20, 14), kWhite);
    AfxRenderWindowToPng(&mParent, (testing::TempDir() + "edit_selection.png").c_str());
    mParent.SetFocus();
    EXPECT_EQ(pixel(20, 14), kWhite);
}

TEST_F(ControlInput, ButtonsClickByMouseAndSpaceBar)
{
    struct Case
    {
        const char* what;
        DWORD style;
        std::function<void(CButton&)> act;
        int clicks; // BN_CLICKED heard by the parent
        int check;  // the check afterwards
    };
    auto click = [](CButton& b) { AfxUserClickAt(&b, CPoint(5, 5)); };
    auto space = [](CButton& b)
    {
        b.SetFocus();
        AfxUserPressKey(VK_SPACE);
    };
    const Case cases[] = {
        {"a push button clicks on release", BS_PUSHBUTTON, click, 1, BST_UNCHECKED},
        {"the space bar clicks a push button", BS_PUSHBUTTON, space, 1, BST_UNCHECKED},
        {"a press released outside is no click", BS_PUSHBUTTON,
         [](CButton& b) { AfxUserDrag(&b, CPoint(5, 5), CPoint(300, 300)); }, 0, BST_UNCHECKED},
        {"a check box checks", BS_AUTOCHECKBOX, click, 1, BST_CHECKED},
        {"a check box clicked twice unchecks", BS_AUTOCHECKBOX,
         [&](CButton& b)
         {
             click(b);
             space(b);
         },
         2, BST_UNCHECKED},
        {"a three-state box goes checked, indeterminate, unchecked", BS_AUTO3STATE,
         [&](CButton& b)
         {
             click(b);
             click(b);
         },
         2, BST_INDETERMINATE},
        {"a plain check box leaves its check to the program", BS_CHECKBOX, click, 1, BST_UNCHECKED},
        {"a disabled button takes no click", BS_AUTOCHECKBOX,
         [&](CButton& b)
         {
             b.EnableWindow(FALSE);
             click(b);
             AfxUserPressKey(VK_SPACE);
         },
         0, BST_UNCHECKED},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            CButton button;
            ASSERT_TRUE(button.Create("&Go", WS_VISIBLE | WS_TABSTOP | c.style, CRect(10, 10, 110, 34), &mParent, 200));
            mParent.notes.clear();
            c.act(button);
            EXPECT_EQ(mParent.CodesOf(200), std::vector<UINT>(c.clicks, BN_CLICKED));
            EXPECT_EQ(button.GetCheck(), c.check);
            EXPECT_EQ(button.GetState() & BST_PUSHED, 0u);
            EXPECT_EQ(::GetCapture(), nullptr);
            button.DestroyWindow();
        });
}

TEST_F(ControlInput, RadioButtonsOfAGroupCheckOneAtATime)
{
    CButton a, b, c, other;
    ASSERT_TRUE(a.Create("A", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(10, 10, 90, 30), &mParent, 301));
    ASSERT_TRUE(b.Create("B", WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 40, 90, 60), &mParent, 302));
    ASSERT_TRUE(c.Create("C", WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 90, 90), &mParent, 303));
    ASSERT_TRUE(other.Create("X", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(10, 100, 90, 120), &mParent, 304));
    other.SetCheck(BST_CHECKED);
    AfxUserClickAt(&a, CPoint(3, 3));
    AfxUserClickAt(&c, CPoint(3, 3));
    EXPECT_EQ((std::vector<int>{a.GetCheck(), b.GetCheck(), c.GetCheck(), other.GetCheck()}),
              (std::vector<int>{BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED, BST_CHECKED}));
    EXPECT_EQ(mParent.CodesOf(303), std::vector<UINT>{BN_CLICKED});
    EXPECT_EQ(CWnd::GetFocus(), &c);
}

TEST_F(ControlInput, ClosedComboBoxSelectsByKeys)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 160, 200), &mParent, 400));
    for (const char* item : {"Auto", "Bus", "Fahrrad", "Fußgänger", "Lkw", "Motorrad", "Pkw", "Quad", "Roller",
                             "Straßenbahn", "Traktor", "Zug"})
    {
        combo.AddString(item);
    }
    struct Case
    {
        const char* what;
        Step step;
        int selected;
        bool changed; // CBN_SELCHANGE heard
    };
    const Case cases[] = {
        {"down from nothing takes the first item", {VK_DOWN, 0}, 0, true},
        {"down moves on", {VK_DOWN, 0}, 1, true},
        {"up moves back", {VK_UP, 0}, 0, true},
        {"up at the first item stays", {VK_UP, 0}, 0, false},
        {"end takes the last item", {VK_END, 0}, 11, true},
        {"page up moves by the list's page", {VK_PRIOR, 0}, 4, true},
        {"home takes the first", {VK_HOME, 0}, 0, true},
        {"page down moves by a page", {VK_NEXT, 0}, 7, true},
        {"a letter takes the next item starting with it", Step("f"), 2, true},
        {"the same letter again the one after", Step("F"), 3, true},
        {"and wraps round", Step("f"), 2, true},
        {"a letter no item starts with changes nothing", Step("x"), 2, false},
    };
    combo.SetFocus();
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mParent.notes.clear();
                                 Perform({c.step});
                                 EXPECT_EQ(combo.GetCurSel(), c.selected);
                                 EXPECT_EQ(mParent.CodesOf(400),
                                           c.changed ? std::vector<UINT>{CBN_SELCHANGE} : std::vector<UINT>{});
                             });
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "Fahrrad");
}

TEST_F(ControlInput, DropDownListOpensAsPopupAndClosesOnChoiceOrEscape)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 160, 200), &mParent, 400));
    for (const char* item : {"Pkw", "Lkw", "Bus"})
    {
        combo.AddString(item);
    }
    combo.SetCurSel(0);
    auto openList = [&]
    {
        RECT r{};
        combo.GetWindowRect(&r);
        POINT below{r.left + 5, r.top + kAfxClosedComboHeight + 5};
        HWND list = ::WindowFromPoint(below);
        return list != combo.m_hWnd && list != mParent.m_hWnd ? list : nullptr;
    };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        int selected;
        std::vector<UINT> notes;
    };
    const Case cases[] = {
        {"a click opens the list", [&] { AfxUserClickAt(&combo, CPoint(20, 10)); }, 0, {CBN_SETFOCUS, CBN_DROPDOWN}},
        {"a click on its third item chooses it and closes the list",
         [&]
         {
             CWnd* list = CWnd::FromHandle(openList());
             ASSERT_NE(list, nullptr);
             AfxUserClickAt(list, CPoint(20, 1 + 2 * kAfxComboItemHeight + 5));
         },
         2,
         {CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}},
        {"alt+down opens it again, up moves the highlight, escape closes it and keeps the choice",
         [&]
         {
             AfxUserPressKey(VK_DOWN, AFX_KEY_ALT);
             AfxUserPressKey(VK_UP);
             AfxUserPressKey(VK_ESCAPE);
         },
         2,
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
        {"F4 opens, down and Enter choose",
         [&]
         {
             AfxUserPressKey(VK_F4);
             AfxUserPressKey(VK_HOME);
             AfxUserPressKey(VK_RETURN);
         },
         0,
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}},
        {"a click outside the open list closes it without a choice",
         [&]
         {
             AfxUserPressKey(VK_F4);
             AfxUserPressKey(VK_END);
             AfxUserClickAt(&mParent, CPoint(280, 180));
         },
         0,
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mParent.notes.clear();
                                 c.act();
                                 EXPECT_EQ(combo.GetCurSel(), c.selected);
                                 EXPECT_EQ(mParent.CodesOf(400), c.notes);
                             });
    EXPECT_EQ(openList(), nullptr);
    // The open list is a popup of its own whose picture shows the items, the highlighted one in the highlight colour.
    AfxUserPressKey(VK_F4);
    HWND list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(combo.SendMessage(CB_GETDROPPEDSTATE));
    cairo_surface_t* picture = AfxRenderWindow(CWnd::FromHandle(list), false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 3 * kAfxComboItemHeight + 2);
    EXPECT_EQ(TestSupport::SurfacePixel(picture, 2, 3), RGB(0, 120, 215));                         // Pkw, chosen
    EXPECT_EQ(TestSupport::SurfacePixel(picture, 2, 3 + kAfxComboItemHeight), RGB(255, 255, 255)); // Lkw
    cairo_surface_destroy(picture);
    AfxRenderWindowToPng(CWnd::FromHandle(list), (testing::TempDir() + "combo_list.png").c_str());
    combo.DestroyWindow();
    EXPECT_FALSE(::IsWindow(list));
}
