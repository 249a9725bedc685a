// The questions a person answers on screen (file, folder and colour pickers, message boxes), used with the keyboard
// and the mouse as a person uses them. A modal wait stands for the screen, so the pickers ask instead of taking a
// queued answer; the person's actions come as a dialog script that runs once each dialog is up.
#include "platform/mfc/afx.h"
#include "platform/mfc/list_box.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/screen_dialogs.h"
#include "test_program.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr UINT kPathEdit = 0x0480;
constexpr UINT kList = 0x0460;
constexpr UINT kTypeCombo = 0x0470;
constexpr const char* kFilter = "Cases (*.kes)|*.kes;*.kex|All files (*.*)|*.*||";

// The screen's wait: nothing more will come than what the scripts do, so a dialog they leave open ends.
bool NoMoreInput(void* /*context*/)
{
    return false;
}

std::vector<std::string> ListItems(CDialog& d)
{
    std::vector<std::string> items;
    CListBox list;
    list.Attach(::GetDlgItem(d.m_hWnd, static_cast<int>(kList)));
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text;
        list.GetText(i, text);
        items.emplace_back(text.GetString());
    }
    list.Detach();
    return items;
}

std::string TextOf(CDialog& d, UINT id)
{
    CString text;
    d.GetDlgItemText(static_cast<int>(id), text);
    return text.GetString();
}

class ScreenDialogs : public DocViewProgram
{
protected:
    void SetUp() override
    {
        DocViewProgram::SetUp();
        KesWin32::ResetKeyboard();
        AfxSetModalWait(&NoMoreInput, nullptr);
        ::mkdir(mFolder.Path("Akten").c_str(), 0700);
        for (const char* name : {"Kreuzung.kes", "notes.txt", "Alt.KEX"})
        {
            std::ofstream(mFolder.Path(name)) << "x";
        }
    }
    void TearDown() override
    {
        AfxSetModalWait(nullptr, nullptr);
        CAfxQuestions::Get().Clear();
        DocViewProgram::TearDown();
    }
    // The person's actions in the next dialogs that come up, in order.
    static void Person(std::function<void(CDialog&)> act) { CAfxQuestions::Get().PushDialogScript(0, std::move(act)); }
    // Asks for a case to open, as the program does, starting in the test's folder: the dialog's answer, and the path
    // picked in `path`.
    INT_PTR AskForCase(CString* path = nullptr)
    {
        CFileDialog dialog(TRUE, "kes", nullptr, OFN_FILEMUSTEXIST, kFilter, mMain);
        dialog.m_ofn.lpstrInitialDir = mFolder.Path().c_str();
        const INT_PTR answer = dialog.DoModal();
        if (path != nullptr)
        {
            *path = dialog.GetPathName();
        }
        return answer;
    }

    TestSupport::TemporaryFolder mFolder{"kes-screen-dialogs"};
};
} // namespace

TEST(FileFilter, EntriesAndPatternsMatchAsTheDesktopsDialogsDo)
{
    const std::vector<AfxFileFilter> filters = AfxParseFileFilter(kFilter);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].name, "Cases (*.kes)");
    struct Case
    {
        const char* what;
        size_t filter;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"the first pattern", 0, "Kreuzung.kes", true},
        {"the second pattern", 0, "Kreuzung.kex", true},
        {"without regard to case", 0, "ALT.KES", true},
        {"another extension", 0, "notes.txt", false},
        {"an extension only as part of the name", 0, "kes.txt", false},
        {"*.* takes a name without a dot", 1, "README", true},
    };
    TestSupport::ForEachCase(cases, [&](const Case& c)
                             { EXPECT_EQ(AfxFileMatchesFilter(c.name, filters[c.filter]), c.matches); });
    EXPECT_TRUE(AfxParseFileFilter("").empty());
}

TEST_F(ScreenDialogs, AFileIsOpenedByTypingItsNameOrPickingItFromTheList)
{
    // The list shows the folders and the files of the call's filter; a name typed without its extension gets the
    // default one.
    Person(
        [&](CDialog& d)
        {
            EXPECT_EQ(ListItems(d), (std::vector<std::string>{"../", "Akten/", "Alt.KEX", "Kreuzung.kes"}));
            EXPECT_EQ(TextOf(d, kPathEdit), mFolder.Path());
            AfxUserTypeText("Kreuzung");
            AfxUserPressKey(VK_RETURN);
        });
    CString typed;
    ASSERT_EQ(AskForCase(&typed), IDOK);
    EXPECT_EQ(typed, mFolder.Path("Kreuzung.kes").c_str());

    // With the keys: back from the name field into the list, down to the file (its name goes into the name field),
    // Enter.
    Person(
        [&](CDialog& d)
        {
            AfxUserPressKey(VK_TAB, AFX_KEY_SHIFT);
            AfxUserPressKey(VK_END);
            EXPECT_EQ(TextOf(d, 0x0481), "Kreuzung.kes");
            AfxUserPressKey(VK_RETURN);
        });
    CString picked;
    ASSERT_EQ(AskForCase(&picked), IDOK);
    EXPECT_EQ(picked, mFolder.Path("Kreuzung.kes").c_str());
}

TEST_F(ScreenDialogs, FoldersAreEnteredAndTheFilterOfTheCallCanBeChanged)
{
    Person(
        [&](CDialog& d)
        {
            // A double click on a folder goes into it; "../" back out.
            AfxUserClickAt(d.GetDlgItem(static_cast<int>(kList)), CPoint(20, 1 + kAfxListItemHeight + 5), TRUE);
            EXPECT_EQ(TextOf(d, kPathEdit), mFolder.Path("Akten"));
            EXPECT_EQ(ListItems(d), (std::vector<std::string>{"../"}));
            AfxUserClickAt(d.GetDlgItem(static_cast<int>(kList)), CPoint(20, 5), TRUE);
            EXPECT_EQ(TextOf(d, kPathEdit), mFolder.Path());
            // Another entry of the filter shows every file.
            d.GetDlgItem(static_cast<int>(kTypeCombo))->SetFocus();
            AfxUserPressKey(VK_DOWN);
            EXPECT_EQ(ListItems(d),
                      (std::vector<std::string>{"../", "Akten/", "Alt.KEX", "Kreuzung.kes", "notes.txt"}));
            // A whole path typed as the name.
            d.GetDlgItem(0x0481)->SetFocus();
            AfxUserTypeText((mFolder.Path("notes.txt")).c_str());
            AfxUserPressKey(VK_RETURN);
        });
    CString picked;
    ASSERT_EQ(AskForCase(&picked), IDOK);
    EXPECT_EQ(picked, mFolder.Path("notes.txt").c_str());
}

TEST_F(ScreenDialogs, ANameThatIsNotThereOrAlreadyThereAsksFirst)
{
    // Open: a missing file gives the message (answered with Enter) and the dialog stays; Escape then cancels.
    Person(
        [&](CDialog& d)
        {
            AfxUserTypeText("Fehlt.kes");
            AfxUserPressKey(VK_RETURN);
            EXPECT_TRUE(d.ContinueModal());
            AfxUserPressKey(VK_ESCAPE);
        });
    Person([](CDialog&) { AfxUserPressKey(VK_RETURN); });
    EXPECT_EQ(AskForCase(), IDCANCEL);
    const auto asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.front().text, "dialog " + std::to_string(0x7F03)) << "the message came first";

    // Save over an existing file: the question comes; No keeps the dialog, Yes takes the name.
    const std::string proposed = mFolder.Path("Kreuzung.kes");
    Person(
        [&](CDialog& d)
        {
            AfxUserPressKey(VK_RETURN); // the proposed name
            EXPECT_TRUE(d.ContinueModal());
            AfxUserPressKey(VK_RETURN);
        });
    Person([](CDialog&) { AfxUserPressKey('N'); });              // "already exists": No
    Person([](CDialog&) { AfxUserPressKey('Y', AFX_KEY_ALT); }); // and then Yes
    CFileDialog save(FALSE, "kes", proposed.c_str(), OFN_OVERWRITEPROMPT, kFilter, mMain);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), proposed.c_str());
}

TEST_F(ScreenDialogs, MessageBoxesAnswerTheirKeysAndButtons)
{
    struct Case
    {
        const char* what;
        UINT type;
        std::function<void(CDialog&)> person;
        int answer;
    };
    const Case cases[] = {
        {"Enter: the first button", MB_YESNO, [](CDialog&) { AfxUserPressKey(VK_RETURN); }, IDYES},
        {"Enter: the default button asked for", MB_YESNO | MB_DEFBUTTON2, [](CDialog&) { AfxUserPressKey(VK_RETURN); },
         IDNO},
        {"a button's letter", MB_YESNOCANCEL, [](CDialog&) { AfxUserPressKey('N'); }, IDNO},
        {"Escape: Cancel", MB_YESNOCANCEL, [](CDialog&) { AfxUserPressKey(VK_ESCAPE); }, IDCANCEL},
        {"Escape without Cancel: No", MB_YESNO, [](CDialog&) { AfxUserPressKey(VK_ESCAPE); }, IDNO},
        {"Escape with OK alone: OK", MB_OK, [](CDialog&) { AfxUserPressKey(VK_ESCAPE); }, IDOK},
        {"a click on a button", MB_RETRYCANCEL,
         [](CDialog& d) { AfxUserClickAt(d.GetDlgItem(IDCANCEL), CPoint(5, 5)); }, IDCANCEL},
        {"the close button", MB_YESNOCANCEL, [](CDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL},
        {"nobody answers", MB_OKCANCEL, [](CDialog&) {}, IDCANCEL},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Person(c.person);
            EXPECT_EQ(AfxAskMessageBoxOnScreen(mMain->m_hWnd, "Änderungen speichern?", "Kestrova", c.type), c.answer);
        });
}

TEST_F(ScreenDialogs, AFolderIsChosenFromItsList)
{
    // Enter takes the folder selected in the list.
    Person(
        [&](CDialog& d)
        {
            EXPECT_EQ(ListItems(d), (std::vector<std::string>{"../", "Akten/"}));
            AfxUserPressKey(VK_DOWN);
            AfxUserPressKey(VK_DOWN);
            AfxUserPressKey(VK_RETURN);
        });
    CFolderPickerDialog selected(mFolder.Path().c_str(), 0, mMain);
    ASSERT_EQ(selected.DoModal(), IDOK);
    EXPECT_EQ(selected.GetFolderPath(), mFolder.Path("Akten").c_str());

    // A double click goes into a folder; the button then takes the folder shown.
    Person(
        [&](CDialog& d)
        {
            AfxUserClickAt(d.GetDlgItem(static_cast<int>(kList)), CPoint(20, 1 + kAfxListItemHeight + 5), TRUE);
            EXPECT_EQ(TextOf(d, kPathEdit), mFolder.Path("Akten"));
            AfxUserPressKey('S', AFX_KEY_ALT);
        });
    CFolderPickerDialog entered(mFolder.Path().c_str(), 0, mMain);
    ASSERT_EQ(entered.DoModal(), IDOK);
    EXPECT_EQ(entered.GetFolderPath(), mFolder.Path("Akten").c_str());
}

TEST_F(ScreenDialogs, AColourIsTypedOrClicked)
{
    Person(
        [](CDialog&)
        {
            AfxUserTypeText("10"); // over the red part's text, which the focus selected
            AfxUserPressKey(VK_TAB);
            AfxUserTypeText("200");
            AfxUserPressKey(VK_TAB);
            AfxUserTypeText("30");
            AfxUserPressKey(VK_RETURN);
        });
    CColorDialog typed(RGB(1, 2, 3), 0, mMain);
    ASSERT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.GetColor(), RGB(10, 200, 30));

    // The third field of the second row is red; the picture shows it chosen.
    Person(
        [](CDialog& d)
        {
            AfxUserClickAt(&d, CPoint(12 + 2 * 30 + 5, 12 + 30 + 5));
            EXPECT_EQ(d.GetDlgItemInt(0x02C2), 255u);
            AfxUserPressKey(VK_RETURN);
        });
    CColorDialog clicked(RGB(1, 2, 3), 0, mMain);
    ASSERT_EQ(clicked.DoModal(), IDOK);
    EXPECT_EQ(clicked.GetColor(), RGB(255, 0, 0));
}
