// The data-block export dialog and the data-list options, driven as a user clicks them.
#include "collision_case.h"

#include "app/report/daten_block_dlg.h"
#include "app/report/daten_liste_dlg.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_clipboard.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
void ClickItem(CWnd& dialog, UINT id)
{
    AfxUserClick(dialog.GetDlgItem(static_cast<int>(id)));
}

std::string ClipboardText()
{
    std::string text;
    if (::OpenClipboard(nullptr))
    {
        if (HANDLE data = ::GetClipboardData(CF_TEXT))
        {
            text = static_cast<const char*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
    }
    return text;
}

class DataBlockDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ResetQuestions();
        mSavedOptions = LastDatenListeOptionen;
        mData->KfzDat(0).mName = "Meier";
        mData->WZDat(1).SetPhase(0, 7, 36.0, 0.0, 1.0);
        SetProgramFolder(mFolder.Path().c_str());
    }
    void TearDown() override
    {
        TestSupport::ResetQuestions();
        LastDatenListeOptionen = mSavedOptions;
        SetProgramFolder("");
    }

    int RunOptions(const std::function<void(CDialog&)>& script)
    {
        CDatenListeDlg dialog(nullptr, mData.get());
        CAfxQuestions::Get().PushDialogScript(IDD_DATEN_LISTE, script);
        return static_cast<int>(dialog.DoModal());
    }
    void RunExport(int target, const std::function<void(CDialog&)>& script)
    {
        CDatenBlockDlg dialog(nullptr, mData.get(), target);
        CAfxQuestions::Get().PushDialogScript(IDD_DATEN_BLOCK, script);
        dialog.DoModal();
    }

    TestSupport::TemporaryFolder mFolder{"kes-datablock"};
    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
    DatenListeOptionen mSavedOptions;
};

TEST_F(DataBlockDialogsTest, OptionsPreselectTheVehiclesWithPathTimeData)
{
    RunOptions(
        [](CDialog& d)
        {
            auto& dialog = static_cast<CDatenListeDlg&>(d);
            EXPECT_EQ(dialog.GetOptions().mFzgA, 1);
            EXPECT_EQ(dialog.GetOptions().mFzgB, -1);
            EXPECT_TRUE(d.GetDlgItem(static_cast<int>(IDC_DL_SPALTEN_A))->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(static_cast<int>(IDC_DL_SPALTEN_B))->IsWindowEnabled());
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            ClickItem(d, IDCANCEL);
        });
    mData->WZDat(1).Loeschen();
    RunOptions(
        [](CDialog& d)
        {
            EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled()) << "no vehicle to list";
            ClickItem(d, IDCANCEL);
        });
}

TEST_F(DataBlockDialogsTest, AnIncrementOfZeroOrLessIsRefusedWithMessage1006)
{
    struct Case
    {
        const char* what;
        const char* typed;
        bool accepted;
        double stored;
    };
    const Case cases[] = {{"zero", "0", false, 0.2},
                          {"negative", "-0.1", false, 0.2},
                          {"no number", "abc", false, 0.2},
                          {"a decimal comma reads as its whole part", "0,5", false, 0.2},
                          {"a choice of the list", "0.05", true, 0.05}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LastDatenListeOptionen = DatenListeOptionen{};
        TestSupport::TakeMessageBoxTexts();
        const int result = RunOptions(
            [&](CDialog& d)
            {
                d.GetDlgItem(static_cast<int>(IDC_DL_INKREMENT))->SetWindowText(c.typed);
                ClickItem(d, IDOK);
                if (!c.accepted)
                {
                    ClickItem(d, IDCANCEL);
                }
            });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        const std::vector<std::string> messages = TestSupport::TakeMessageBoxTexts();
        ASSERT_EQ(messages.size(), c.accepted ? 0u : 1u);
        if (!c.accepted)
        {
            EXPECT_NE(messages[0].find("0.01"), std::string::npos) << messages[0] << ": the message names the range";
            EXPECT_NE(messages[0].find("1.00"), std::string::npos) << messages[0];
        }
        EXPECT_DOUBLE_EQ(LastDatenListeOptionen.mZeitInkrement, c.stored);
    }
}

TEST_F(DataBlockDialogsTest, TheFirstBlockOverwritesAndEveryFurtherBlockIsAppended)
{
    mFolder.WriteFile("bericht.txt", "old text");
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("bericht.txt");
                  ClickItem(d, IDC_DB_UEBERSCHREIBEN);
                  ClickItem(d, IDC_DB_FAHRZEUG_1);
                  EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(IDC_DB_ANHAENGEN)), static_cast<UINT>(BST_CHECKED));
                  ClickItem(d, IDC_DB_FAHRZEUG_1);
                  ClickItem(d, IDOK);
              });
    const std::string text = mFolder.ReadFile("bericht.txt");
    EXPECT_EQ(text.find("old text"), std::string::npos) << "the relative name lies in the program folder";
    const size_t first = text.find("Name:          Meier");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("Name:          Meier", first + 1), std::string::npos);
}

TEST_F(DataBlockDialogsTest, ABlockWithoutTextKeepsTheClipboardText)
{
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    std::memcpy(::GlobalLock(memory), "the user's text", 16);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_TEXT, memory);
    ::CloseClipboard();
    RunExport(CDatenBlockDlg::Clipboard,
              [&](CDialog& d)
              {
                  ClickItem(d, IDC_DB_UEBERSCHREIBEN);
                  CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kCollisionFirst + 5); // no such collision
                  ClickItem(d, IDC_DB_KOLLISION);
                  ClickItem(d, IDCANCEL);
              });
    EXPECT_EQ(ClipboardText(), "the user's text");
}

TEST_F(DataBlockDialogsTest, BrowsingAsksForTheOutputFileAmongTextFiles)
{
    CAfxQuestions::Get().TakeRecords();
    const std::string chosen = mFolder.Path("gutachten.txt");
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("");
                  CAfxQuestions::Get().PushFileAnswer(chosen.c_str());
                  ClickItem(d, IDC_DB_DURCHSUCHEN);
                  CString name;
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->GetWindowText(name);
                  EXPECT_EQ(std::string(name.GetString()), chosen);
                  ClickItem(d, IDCANCEL);
              });
    bool asked = false;
    for (const CAfxQuestions::Record& record : CAfxQuestions::Get().TakeRecords())
    {
        asked = asked || (record.kind == CAfxQuestions::FileDialog &&
                          record.text.find("save Outputdatei ausw\xC3\xA4hlen [Textdateien (*.txt)|*.txt|Alle Dateien "
                                           "(*.*)|*.*||]") == 0);
    }
    EXPECT_TRUE(asked) << "the file dialog has its title and offers text files";
}

TEST_F(DataBlockDialogsTest, AFileThatCannotTakeTheBlockIsReportedWithMessage1053)
{
    if (!std::filesystem::exists("/dev/full"))
    {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    // The name leads to a device that refuses every write, as a full disk does.
    std::filesystem::create_symlink("/dev/full", mFolder.Path("voll.txt"));
    TestSupport::TakeMessageBoxTexts();
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("voll.txt");
                  ClickItem(d, IDC_DB_FAHRZEUG_1);
                  ClickItem(d, IDOK);
              });
    const std::vector<std::string> messages = TestSupport::TakeMessageBoxTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("voll.txt"), std::string::npos) << messages[0];
}

TEST_F(DataBlockDialogsTest, TheClipboardGetsTheTabSeparatedBlock)
{
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    ::CloseClipboard();
    RunExport(CDatenBlockDlg::Clipboard,
              [&](CDialog& d)
              {
                  ClickItem(d, IDC_DB_ANHAENGEN);
                  ClickItem(d, IDC_DB_FAHRZEUG_1);
                  ClickItem(d, IDCANCEL);
              });
    const std::string text = ClipboardText();
    EXPECT_EQ(text.rfind("\r\nUnfallbeteiligter: 1", 0), 0u) << "appending to an empty clipboard: the block alone";
    EXPECT_NE(text.find("Name:\tMeier\r\n"), std::string::npos) << text;
}
} // namespace

namespace
{
TEST_F(DataBlockDialogsTest, AVehicleMenuClosedWithoutAChoiceWritesNothingAndKeepsTheMode)
{
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("dynamik.txt");
                  ClickItem(d, IDC_DB_UEBERSCHREIBEN);
                  ClickItem(d, IDC_DB_FAHRDYNAMIK); // the menu is closed: no answer queued
                  EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(IDC_DB_UEBERSCHREIBEN)),
                            static_cast<UINT>(BST_CHECKED));
                  CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kSimulationVehicleFirst + 1);
                  ClickItem(d, IDC_DB_SIMULATION);
                  ClickItem(d, IDOK);
              });
    const std::string text = mFolder.ReadFile("dynamik.txt");
    EXPECT_EQ(text.rfind("Simulationsdaten Fahrzeug 2\r\n", 0), 0u) << text;
    EXPECT_EQ(text.find("Fahrdynamikdaten"), std::string::npos);
}
} // namespace

namespace
{
TEST_F(DataBlockDialogsTest, TheCollisionMenuChoosesTheCollisionByItsNumber)
{
    ReportTest::TransferHeadOnCollision(*mData);
    mFolder.WriteFile("kollision.txt", "old text");
    RunExport(
        CDatenBlockDlg::TextFile,
        [&](CDialog& d)
        {
            EXPECT_TRUE(d.GetDlgItem(static_cast<int>(IDC_DB_KOLLISION))->IsWindowEnabled());
            d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("kollision.txt");
            ClickItem(d, IDC_DB_UEBERSCHREIBEN);
            ClickItem(d, IDC_DB_KOLLISION); // the menu is closed: no answer queued
            EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(IDC_DB_UEBERSCHREIBEN)), static_cast<UINT>(BST_CHECKED));
            CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kCollisionFirst + 1); // "Kollisionsnr. 2"
            ClickItem(d, IDC_DB_KOLLISION);
            EXPECT_EQ(mFolder.ReadFile("kollision.txt"), "old text") << "no collision 2: the file is kept";
            EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(IDC_DB_UEBERSCHREIBEN)), static_cast<UINT>(BST_CHECKED));
            CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kCollisionFirst); // "Kollisionsnr. 1"
            ClickItem(d, IDC_DB_KOLLISION);
            ClickItem(d, IDOK);
        });
    // Collision 1 is the first block written: it overwrote the file.
    const std::string text = mFolder.ReadFile("kollision.txt");
    EXPECT_EQ(text.rfind("Kollision Fahrzeug 1 - Fahrzeug 2\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Kollisionsgeschwindigkeit: 54.0 km/h / 36.0 km/h\r\n"), std::string::npos) << text;
}
} // namespace

namespace
{
TEST_F(DataBlockDialogsTest, TheTrackingMenuWritesTheChosenVehiclesRecords)
{
    mData->mSpurBelegt[2][0] = 1;
    mData->mSpurArt[2][0] = CKesData::SpurAuslaufEnde;
    mData->mSpurWerte[2][0][CKesData::SpurX] = 4.0;
    mData->mSpurWerte[2][0][CKesData::SpurEreignisVorher] = 2.5;
    mData->mSpurWerte[2][0][CKesData::SpurEreignis] = 0.5;
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  EXPECT_TRUE(d.GetDlgItem(static_cast<int>(IDC_DB_SPURVERFOLGUNG))->IsWindowEnabled());
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("spur.txt");
                  ClickItem(d, IDC_DB_UEBERSCHREIBEN);
                  CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kTrackingVehicleFirst + 2); // "Fzg 3"
                  ClickItem(d, IDC_DB_SPURVERFOLGUNG);
                  ClickItem(d, IDOK);
              });
    const std::string text = mFolder.ReadFile("spur.txt");
    EXPECT_EQ(text.rfind("Spurverfolgung Fahrzeug 3\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n  0     9.0     4.00 "), std::string::npos) << text;
}
} // namespace

namespace
{
TEST_F(DataBlockDialogsTest, TheSerialMenuWritesThePairAtThatPlaceOfTheOrder)
{
    mData->mSerienFolge[0] = 4;
    mData->mSerienFolge[1] = 2;
    mData->mSerienFolge[7] = 9;
    mData->mSerienFolge[8] = 11;
    mData->mSerienErgebnis[4][0].mGeschw = 50.0;
    RunExport(CDatenBlockDlg::TextFile,
              [&](CDialog& d)
              {
                  EXPECT_TRUE(d.GetDlgItem(static_cast<int>(IDC_DB_SERIE))->IsWindowEnabled());
                  d.GetDlgItem(static_cast<int>(IDC_DB_DATEINAME))->SetWindowText("serie.txt");
                  ClickItem(d, IDC_DB_UEBERSCHREIBEN);
                  // Item 8 ("8. Fzg -> 9. Fzg") is shown but writes nothing and keeps "overwrite".
                  CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kSerialPairFirst + 7);
                  ClickItem(d, IDC_DB_SERIE);
                  EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(IDC_DB_UEBERSCHREIBEN)),
                            static_cast<UINT>(BST_CHECKED));
                  CAfxQuestions::Get().PushMenuAnswer(CDatenBlockDlg::kSerialPairFirst); // "1. Fzg -> 2. Fzg"
                  ClickItem(d, IDC_DB_SERIE);
                  ClickItem(d, IDOK);
              });
    const std::string text = mFolder.ReadFile("serie.txt");
    EXPECT_EQ(text.rfind("Serienkollision Fahrzeug 5 - Fahrzeug 3\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Kollisionsgeschwindigkeit 50.0 km/h"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fahrzeug 10"), std::string::npos) << text;
}
} // namespace
