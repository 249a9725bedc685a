// Dialogs used with the keyboard and the mouse as a person uses them: the focus, the Tab order, Enter and Escape,
// mnemonics, and modal dialogs that end with what was typed.
#include "platform/mfc/afx.h"
#include "platform/mfc/dialog_keys.h"
#include "platform/mfc/menu_track.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/mouse_input.h"
#include "test_program.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
enum : UINT
{
    IDD_VEHICLE = 9400,
    IDC_LABEL_NAME = 9401,
    IDC_VNAME = 9402,
    IDC_LABEL_MASS = 9403,
    IDC_MASS = 9404,
    IDC_TRAILER = 9405,
    IDC_CAR = 9406,
    IDC_TRUCK = 9407,
    IDC_BUS = 9408,
    IDC_ROAD = 9409,
    IDC_LOCKED = 9410,
    IDD_BAR = 9420,
    IDC_BAR_SPEED = 9421,
    IDC_BAR_LOOP = 9422,
};

void RegisterVehicleDialog()
{
    AfxDlgTemplate t;
    t.strCaption = "Vehicle";
    t.rect = CRect(0, 0, 320, 220);
    t.items = {
        {IDC_LABEL_NAME, WC_STATIC, 0, "&Name:", CRect(10, 10, 60, 30)},
        {IDC_VNAME, WC_EDIT, WS_TABSTOP | WS_GROUP, "", CRect(70, 10, 200, 30)},
        {IDC_LABEL_MASS, WC_STATIC, WS_GROUP, "&Mass:", CRect(10, 40, 60, 60)},
        {IDC_MASS, WC_EDIT, WS_TABSTOP | WS_GROUP, "", CRect(70, 40, 200, 60)},
        {IDC_TRAILER, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, "&Trailer", CRect(10, 70, 120, 90)},
        {IDC_CAR, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, "Car", CRect(10, 100, 80, 120)},
        {IDC_TRUCK, WC_BUTTON, BS_AUTORADIOBUTTON, "Truck", CRect(90, 100, 160, 120)},
        {IDC_BUS, WC_BUTTON, BS_AUTORADIOBUTTON, "Bus", CRect(170, 100, 240, 120)},
        {IDC_ROAD, WC_COMBOBOX, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, "", CRect(10, 130, 150, 250)},
        {IDC_LOCKED, WC_EDIT, WS_TABSTOP | WS_GROUP | WS_DISABLED, "", CRect(160, 130, 300, 150)},
        {IDOK, WC_BUTTON, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "&OK", CRect(150, 180, 220, 205)},
        {IDCANCEL, WC_BUTTON, WS_TABSTOP | BS_PUSHBUTTON, "Cancel", CRect(230, 180, 300, 205)},
    };
    AfxSetDialogTemplate(IDD_VEHICLE, t);
    // A bar of controls inside the main frame.
    AfxDlgTemplate bar;
    bar.dwStyle = WS_CHILD;
    bar.rect = CRect(0, 0, 300, 30);
    bar.items = {
        {IDC_BAR_SPEED, WC_EDIT, WS_TABSTOP, "1.0", CRect(5, 5, 80, 25)},
        {IDC_BAR_LOOP, WC_BUTTON, WS_TABSTOP | BS_AUTOCHECKBOX, "&Loop", CRect(90, 5, 160, 25)},
    };
    AfxSetDialogTemplate(IDD_BAR, bar);
}

// The data of a vehicle, exchanged with the dialog's controls.
class CVehicleDialog : public CDialog
{
public:
    explicit CVehicleDialog(CWnd* pParent) : CDialog(IDD_VEHICLE, pParent) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VNAME, mName);
        DDX_Text(pDX, IDC_MASS, mMass);
        DDV_MinMaxInt(pDX, mMass, 1, 60000);
        DDX_Check(pDX, IDC_TRAILER, mTrailer);
        DDX_Radio(pDX, IDC_CAR, mKind);
        DDX_CBIndex(pDX, IDC_ROAD, mRoad);
    }
    BOOL OnInitDialog() override
    {
        for (const char* item : {"dry", "wet", "snow"})
        {
            GetDlgItem(IDC_ROAD)->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        CDialog::OnInitDialog();
        if (mFocusId)
        {
            GotoDlgCtrl(GetDlgItem(static_cast<int>(mFocusId)));
            return FALSE;
        }
        return TRUE;
    }
    CString mName = "Golf";
    int mMass = 1200;
    int mTrailer = 0;
    int mKind = 0;
    int mRoad = 0;
    UINT mFocusId = 0; // the control OnInitDialog gives the focus (0: it leaves the choice to the dialog)
};

int FocusId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

class DialogKeys : public DocViewProgram
{
protected:
    void SetUp() override
    {
        DocViewProgram::SetUp();
        RegisterVehicleDialog();
        KesWin32::ResetKeyboard();
    }
    // Runs the dialog modally; `person` acts inside it (as a person at the screen would) once it is shown.
    INT_PTR RunModal(CVehicleDialog& dlg, std::function<void(CDialog&)> person)
    {
        CAfxQuestions::Get().PushDialogScript(IDD_VEHICLE, std::move(person));
        return dlg.DoModal();
    }
};
} // namespace

TEST_F(DialogKeys, ModalDialogTypedByAPersonEndsWithOkAndTheValues)
{
    CVehicleDialog dlg(mMain);
    const INT_PTR result = RunModal(dlg,
                                    [](CDialog&)
                                    {
                                        EXPECT_EQ(FocusId(), IDC_VNAME); // its text selected: typing replaces it
                                        AfxUserTypeText("Müller-Straße");
                                        AfxUserPressKey(VK_TAB);
                                        AfxUserTypeText("1500");
                                        AfxUserPressKey('T', AFX_KEY_ALT); // the mnemonic checks the box
                                        EXPECT_EQ(FocusId(), IDC_TRAILER);
                                        AfxUserPressKey(VK_TAB); // onto the checked radio button
                                        EXPECT_EQ(FocusId(), IDC_CAR);
                                        AfxUserPressKey(VK_RIGHT);
                                        AfxUserPressKey(VK_RIGHT);
                                        AfxUserPressKey(VK_TAB);
                                        AfxUserPressKey(VK_DOWN); // the road: wet
                                        AfxUserPressKey(VK_RETURN);
                                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.mName, "Müller-Straße");
    EXPECT_EQ(dlg.mMass, 1500);
    EXPECT_EQ(dlg.mTrailer, 1);
    EXPECT_EQ(dlg.mKind, 2);
    EXPECT_EQ(dlg.mRoad, 1);
}

TEST_F(DialogKeys, EnterEscapeAndTheButtonsEndTheDialogAsAPersonMeansIt)
{
    struct Case
    {
        const char* what;
        std::function<void(CDialog&)> person;
        INT_PTR result;
        const char* name; // the name afterwards: the typed one only when OK took the values
    };
    const Case cases[] = {
        {"Escape cancels what was typed",
         [](CDialog&)
         {
             AfxUserTypeText("Polo");
             AfxUserPressKey(VK_ESCAPE);
         },
         IDCANCEL, "Golf"},
        {"Enter on the focused Cancel button cancels",
         [](CDialog&)
         {
             AfxUserTypeText("Polo");
             AfxUserPressKey(VK_TAB, AFX_KEY_SHIFT); // from the first tab stop back round to the last
             EXPECT_EQ(FocusId(), IDCANCEL);
             AfxUserPressKey(VK_RETURN);
         },
         IDCANCEL, "Golf"},
        {"the space bar on the focused OK button takes the values",
         [](CDialog& d)
         {
             AfxUserTypeText("Polo");
             d.GetDlgItem(IDOK)->SetFocus();
             AfxUserPressKey(VK_SPACE);
         },
         IDOK, "Polo"},
        {"Enter presses the default button the dialog set",
         [](CDialog& d)
         {
             AfxUserTypeText("Polo");
             d.SendMessage(DM_SETDEFID, IDCANCEL);
             AfxUserPressKey(VK_RETURN);
         },
         IDCANCEL, "Golf"},
        {"the OK button's mnemonic takes the values",
         [](CDialog&)
         {
             AfxUserTypeText("Polo");
             AfxUserPressKey('O', AFX_KEY_ALT);
         },
         IDOK, "Polo"},
        {"a click on OK takes the values",
         [](CDialog& d)
         {
             AfxUserTypeText("Polo");
             AfxUserClickAt(d.GetDlgItem(IDOK), CPoint(10, 10));
         },
         IDOK, "Polo"},
        {"the window's close button cancels",
         [](CDialog& d)
         {
             AfxUserTypeText("Polo");
             d.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
         },
         IDCANCEL, "Golf"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CVehicleDialog dlg(mMain);
                                 EXPECT_EQ(RunModal(dlg, c.person), c.result);
                                 EXPECT_EQ(dlg.mName, c.name);
                             });
}

TEST_F(DialogKeys, RefusedValueKeepsTheDialogOpenWithItsMessage)
{
    CVehicleDialog dlg(mMain);
    const INT_PTR result = RunModal(dlg,
                                    [](CDialog& d)
                                    {
                                        AfxUserPressKey(VK_TAB);
                                        AfxUserTypeText("99999");
                                        AfxUserPressKey(VK_RETURN);
                                        EXPECT_NE(d.m_hWnd, nullptr);   // still open
                                        EXPECT_EQ(FocusId(), IDC_MASS); // on the refused field
                                        AfxUserTypeText("900");         // its text was selected: replaced
                                        AfxUserPressKey(VK_RETURN);
                                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.mMass, 900);
    const auto records = CAfxQuestions::Get().TakeRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].kind, CAfxQuestions::MessageBox);
    EXPECT_EQ(records[0].text, "Enter an integer between 1 and 60000.");
}

TEST_F(DialogKeys, TabAndArrowsFollowTheDialogsOrder)
{
    CVehicleDialog dlg(mMain);
    dlg.mKind = 1; // the truck is checked
    ASSERT_TRUE(dlg.Create(IDD_VEHICLE, mMain));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(FocusId(), IDC_VNAME); // a modeless dialog, too, starts on its first tab stop
    struct Case
    {
        const char* what;
        UINT key;
        UINT modifiers;
        int focus;
    };
    const Case cases[] = {
        {"Tab goes to the next tab stop", VK_TAB, 0, IDC_MASS},
        {"and on", VK_TAB, 0, IDC_TRAILER},
        {"into a radio group onto its checked button", VK_TAB, 0, IDC_TRUCK},
        {"an arrow moves inside the group", VK_RIGHT, 0, IDC_BUS},
        {"and wraps round inside it", VK_DOWN, 0, IDC_CAR},
        {"Tab leaves the group; the disabled field is passed over", VK_TAB, 0, IDC_ROAD},
        {"on to the buttons", VK_TAB, 0, IDOK},
        {"the arrows move between the buttons of a group", VK_RIGHT, 0, IDCANCEL},
        {"Tab from the last wraps to the first", VK_TAB, 0, IDC_VNAME},
        {"Shift+Tab goes back", VK_TAB, AFX_KEY_SHIFT, IDCANCEL},
        {"a label's mnemonic goes to the field after it", 'M', AFX_KEY_ALT, IDC_MASS},
        {"an arrow in a field stays in the field", VK_LEFT, 0, IDC_MASS},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 AfxUserPressKey(c.key, c.modifiers);
                                 EXPECT_EQ(FocusId(), c.focus);
                             });
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CAR), BST_CHECKED); // the arrows checked the radio buttons they reached
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TRUCK), BST_UNCHECKED);
    // The field reached by the mnemonic had its text selected; the arrow took it to the caret at the start.
    AfxUserTypeText("42");
    CString mass;
    dlg.GetDlgItemText(IDC_MASS, mass);
    EXPECT_EQ(mass, "421200");
    dlg.DestroyWindow();
}

// An edit field the dialog gives the focus (its start, Tab, Shift+Tab, a label's mnemonic, GotoDlgCtrl) has its whole
// text selected, so that typing replaces it; a click puts the caret where the person clicked, nothing selected.
TEST_F(DialogKeys, AFieldReachedByTheDialogHasItsTextSelectedAndAClickPutsTheCaret)
{
    CVehicleDialog dlg(mMain);
    ASSERT_TRUE(dlg.Create(IDD_VEHICLE, mMain));
    dlg.ShowWindow(SW_SHOW);
    auto selection = [&](int id)
    {
        DWORD from = 0;
        DWORD to = 0;
        dlg.GetDlgItem(id)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return std::make_pair(static_cast<int>(from), static_cast<int>(to));
    };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        int focus;
        std::pair<int, int> selected;
    };
    CRect mass;
    dlg.GetDlgItem(IDC_MASS)->GetClientRect(&mass);
    const Case cases[] = {
        {"the dialog's start", [] {}, IDC_VNAME, {0, 4}},
        {"Tab", [] { AfxUserPressKey(VK_TAB); }, IDC_MASS, {0, 4}},
        {"Shift+Tab", [] { AfxUserPressKey(VK_TAB, AFX_KEY_SHIFT); }, IDC_VNAME, {0, 4}},
        {"a label's mnemonic", [] { AfxUserPressKey('M', AFX_KEY_ALT); }, IDC_MASS, {0, 4}},
        {"GotoDlgCtrl", [&] { dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_VNAME)); }, IDC_VNAME, {0, 4}},
        {"a click behind the text",
         [&] { AfxUserClickAt(dlg.GetDlgItem(IDC_MASS), CPoint(mass.right - 2, 5)); },
         IDC_MASS,
         {4, 4}},
        {"a click before it", [&] { AfxUserClickAt(dlg.GetDlgItem(IDC_MASS), CPoint(0, 5)); }, IDC_MASS, {0, 0}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 c.act();
                                 EXPECT_EQ(FocusId(), c.focus);
                                 EXPECT_EQ(selection(c.focus), c.selected);
                             });
    AfxUserTypeText("5"); // at the caret the click left
    CString text;
    dlg.GetDlgItemText(IDC_MASS, text);
    EXPECT_EQ(text, "51200");
    dlg.DestroyWindow();
}

// A click on a field that a group box frames reaches the field: the group box, above it, lets the mouse through.
TEST_F(DialogKeys, AClickThroughAGroupBoxReachesTheFieldInIt)
{
    AfxDlgTemplate t;
    t.strCaption = "Framed";
    t.rect = CRect(0, 0, 300, 200);
    t.items = {
        {IDC_LABEL_NAME, WC_BUTTON, BS_GROUPBOX, "Vehicle", CRect(5, 5, 290, 150)},
        {IDC_VNAME, WC_EDIT, WS_TABSTOP, "Golf", CRect(20, 30, 200, 50)},
        {IDC_MASS, WC_EDIT, WS_TABSTOP, "1200", CRect(20, 70, 200, 90)},
    };
    AfxSetDialogTemplate(IDD_VEHICLE + 50, t);
    CDialog dlg(IDD_VEHICLE + 50, mMain);
    ASSERT_TRUE(dlg.Create(IDD_VEHICLE + 50, mMain));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_EQ(FocusId(), IDC_VNAME);
    AfxUserClickAt(&dlg, CPoint(150, 80));
    EXPECT_EQ(FocusId(), IDC_MASS);
    AfxUserClickAt(&dlg, CPoint(250, 120)); // on the group box's inside, beside the fields: nothing takes it
    EXPECT_EQ(FocusId(), IDC_MASS);
    dlg.DestroyWindow();
}

TEST_F(DialogKeys, FocusStartsWhereTheDialogSaysAndReturnsAfterwards)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CWnd* before = CWnd::GetFocus();
    ASSERT_NE(before, nullptr);
    struct Case
    {
        const char* what;
        UINT chosen; // what OnInitDialog gives the focus
        int focus;
    };
    const Case cases[] = {
        {"OnInitDialog leaves it to the dialog: the first tab stop", 0, IDC_VNAME},
        {"OnInitDialog chose the road", IDC_ROAD, IDC_ROAD},
        {"OnInitDialog chose the check box", IDC_TRAILER, IDC_TRAILER},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CVehicleDialog dlg(mMain);
                                 dlg.mFocusId = c.chosen;
                                 int seen = 0;
                                 RunModal(dlg, [&](CDialog&) { seen = FocusId(); });
                                 EXPECT_EQ(seen, c.focus);
                                 EXPECT_EQ(CWnd::GetFocus(), before);
                             });
}

TEST_F(DialogKeys, ModalDialogKeepsItsKeysFromTheWindowsBehind)
{
    // The frame behind would take Ctrl+T as a command; while the dialog is open the key is the dialog's.
    AfxSetAcceleratorResource(IDR_TEST + 2, {{FVIRTKEY | FCONTROL, 'T', ID_TO_MAIN}});
    mMain->m_hAccelTable = AfxFindAcceleratorResource(IDR_TEST + 2);
    Trace().clear();
    CVehicleDialog dlg(mMain);
    RunModal(dlg,
             [](CDialog&)
             {
                 AfxUserPressKey('T', AFX_KEY_CONTROL);
                 AfxUserPressKey(VK_ESCAPE);
             });
    EXPECT_TRUE(Trace().empty());
    AfxUserPressKey('T', AFX_KEY_CONTROL); // with the dialog gone, the frame has it again
    EXPECT_EQ(Trace(), (std::vector<std::string>{"main"}));
}

TEST_F(DialogKeys, PropertySheetTakesEnterAndEscape)
{
    for (const auto& [key, expected] : {std::pair<UINT, INT_PTR>{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}})
    {
        CTestPage page(IDD_PAGE1);
        CPropertySheet sheet("Settings", mMain);
        sheet.AddPage(&page);
        CAfxQuestions::Get().PushDialogScript(0, [key = key](CDialog&) { AfxUserPressKey(key); });
        EXPECT_EQ(sheet.DoModal(), expected) << key;
    }
}

TEST_F(DialogKeys, OnScreenModalDialogWaitsForThePerson)
{
    // On screen the empty queue means the person has not acted yet: the dialog waits (here the "person" types a
    // name and presses Enter on the second wait) instead of ending as cancelled.
    struct Person
    {
        int waits = 0;
    } person;
    AfxSetModalWait(
        [](void* context)
        {
            auto* p = static_cast<Person*>(context);
            if (++p->waits == 2)
            {
                ::PostMessageA(::GetFocus(), WM_CHAR, 'X', 1);
                ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
            }
            return p->waits < 5;
        },
        &person);
    CVehicleDialog dlg(mMain);
    const INT_PTR result = dlg.DoModal();
    AfxSetModalWait(nullptr, nullptr);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.mName, "X");
    EXPECT_EQ(person.waits, 2);
}

TEST_F(DialogKeys, MnemonicsNoControlOfABarHasGoOnToTheFramesMenuBar)
{
    // The frame's menu bar: "&File" with "&Main".
    CMenu menuBar;
    ASSERT_TRUE(menuBar.CreateMenu());
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, ID_TO_MAIN, "&Main");
    menuBar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
    mMain->SetMenu(&menuBar);
    CDialog bar(IDD_BAR, mMain);
    ASSERT_TRUE(bar.Create(IDD_BAR, mMain));
    bar.ShowWindow(SW_SHOW);
    bar.GetDlgItem(IDC_BAR_SPEED)->SetFocus();
    const unsigned beeps = KesWin32::GetBeepCount();
    struct Case
    {
        const char* what;
        std::vector<std::pair<UINT, WPARAM>> keys; // posted to the focus, then pumped
        std::vector<std::string> trace;
        UINT loop; // the check box's state afterwards
    };
    const Case cases[] = {
        {"the bar's own mnemonic clicks its check box", {{WM_SYSKEYDOWN, 'L'}}, {}, BST_CHECKED},
        {"a letter of the menu bar opens its menu; the item's letter chooses",
         {{WM_SYSKEYDOWN, 'F'}, {WM_KEYDOWN, 'M'}},
         {"main"},
         BST_CHECKED},
        {"a letter nobody has does nothing", {{WM_SYSKEYDOWN, 'Q'}}, {}, BST_CHECKED},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Trace().clear();
                                 for (const auto& [message, key] : c.keys)
                                 {
                                     ::PostMessageA(::GetFocus(), message, key, 1);
                                 }
                                 mApp->PumpMessages();
                                 EXPECT_EQ(Trace(), c.trace);
                                 EXPECT_EQ(bar.IsDlgButtonChecked(IDC_BAR_LOOP), c.loop);
                                 EXPECT_EQ(::FindWindowA(AFX_MENU_WINDOW_CLASS, nullptr), nullptr);
                             });
    EXPECT_EQ(KesWin32::GetBeepCount(), beeps); // the bar beeps for no letter of the frame
    // A dialog of its own has no menu to hand the letter to: it beeps.
    CVehicleDialog dlg(mMain);
    ASSERT_TRUE(dlg.Create(IDD_VEHICLE, mMain));
    dlg.ShowWindow(SW_SHOW);
    AfxUserPressKey('F', AFX_KEY_ALT);
    EXPECT_EQ(KesWin32::GetBeepCount(), beeps + 1);
    EXPECT_EQ(FocusId(), IDC_VNAME);
    dlg.DestroyWindow();
    bar.DestroyWindow();
    mMain->SetMenu(nullptr);
}
