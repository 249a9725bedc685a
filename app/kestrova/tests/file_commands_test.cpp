#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"

#include "app/shell/kes_doc.h"
#include "app/view3d/c3d_engine.h"
#include "platform/mfc/questions.h"
#include "testing/captured_output.h"

#include <string>
#include <vector>

namespace
{
using namespace KesAppTesting;

class FileCommandsTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        mApp->CloseAllDocuments(FALSE);
        TestSupport::ResetQuestions();
    }
    void Command(UINT id) { mApp->m_pMainWnd->SendMessage(WM_COMMAND, id, 0); }
    std::string Folder(const std::string& name)
    {
        const std::string path = mRoot + "/" + name;
        ::mkdir(path.c_str(), 0700);
        return path;
    }
    std::vector<std::string> OpenPaths()
    {
        std::vector<std::string> paths;
        POSITION pos = mApp->GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
        while (pos)
        {
            paths.push_back(mApp->GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos)->GetPathName().GetString());
        }
        return paths;
    }
};

TEST_F(FileCommandsTest, FileOpenStartsInTheDefaultFolderWhenTheSettingsSaySo)
{
    const std::string caseFolder = Folder("Akten");
    const std::string other = caseFolder + "/Fall.kes";
    Copy(kSample, other);
    KesCfg.mPfadDirAusgabe = Folder("Ausgabe").c_str();
    for (bool preset : {false, true})
    {
        KesCfg.mVoreingestellteVerzeichnisse = preset;
        ASSERT_NE(mApp->OpenDocumentFile(other.c_str()), nullptr);
        EXPECT_EQ(std::string(KesCfg.mPfadAusgabe.GetString()), caseFolder); // opening follows the document
        Command(ID_FILE_OPEN);                                               // cancelled
        EXPECT_EQ(KesCfg.mPfadAusgabe, preset ? KesCfg.mPfadDirAusgabe : CString(caseFolder.c_str())) << preset;
        mApp->CloseAllDocuments(FALSE);
    }
}

TEST_F(FileCommandsTest, TheTemplateOfANewCaseIsNeverWritten)
{
    const std::string templ = mRoot + "/program/Neu.kes";
    Copy(kSample, templ);
    const std::string before = ReadWholeFile(templ);
    const std::string named = Folder("Akten") + "/Neuer Fall.kes";
    // A name given: the case is saved under it at once.
    CAfxQuestions::Get().PushFileAnswer(named.c_str());
    Command(ID_OPEN_NEW_TEMPLATE);
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{named});
    EXPECT_TRUE(FileExists(named.c_str()));
    // No name given: the case has no file, so a later save asks again instead of overwriting the template.
    Command(ID_OPEN_NEW_TEMPLATE);
    ASSERT_EQ(OpenPaths().size(), 2u);
    EXPECT_EQ(OpenPaths()[1], "");
    EXPECT_EQ(ReadWholeFile(templ), before);
    mApp->CloseAllDocuments(FALSE);
}

// The camera dialog stores -1 for "no vehicle"; a document the program saved that way must open again.
TEST_F(FileCommandsTest, ADocumentWithoutCameraVehiclesIsSavedAndOpensAgain)
{
    const std::string path = Folder("Akten") + "/Kamera.kes";
    Copy(kSample, path);
    ASSERT_NE(mApp->OpenDocumentFile(path.c_str()), nullptr);
    C3D_Engine& scene = static_cast<CKesDoc*>(FirstDocument(*mApp))->Scene3D();
    scene.CameraVehicle = -1;
    scene.LookAtVehicle = -1;
    scene.SunAzimuth = 17;
    FirstDocument(*mApp)->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    mApp->CloseAllDocuments(FALSE);

    ASSERT_NE(mApp->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{path});
    const C3D_Engine& reopened = static_cast<CKesDoc*>(FirstDocument(*mApp))->Scene3D();
    EXPECT_EQ(reopened.CameraVehicle, -1);
    EXPECT_EQ(reopened.LookAtVehicle, -1);
    EXPECT_EQ(reopened.SunAzimuth, 17);
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    mApp->CloseAllDocuments(FALSE);
}

// Opening recalculates each vehicle's positions and tells the views, which are already there; that is no change of
// the case, so closing it again asks nothing.
TEST_F(FileCommandsTest, ACaseJustOpenedHasNoChangesToSave)
{
    const std::string path = Folder("Akten") + "/Fall.kes";
    Copy(kSample, path);
    ASSERT_NE(mApp->OpenDocumentFile(path.c_str()), nullptr);
    auto* doc = dynamic_cast<CKesDoc*>(FirstDocument(*mApp));
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->GetKesData()->IsModified());
    EXPECT_TRUE(doc->SaveModified()); // a question would be cancelled
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    mApp->CloseAllDocuments(FALSE);
}

// Saving writes today's format, which the old reader refuses: an old ".gut" file is never written over.
TEST_F(FileCommandsTest, AnOldGutDocumentIsSavedUnderANewNameOnly)
{
    const std::string old = Folder("Akten") + "/Alt.gut";
    const std::vector<BYTE> bytes = {0x45, 0x56, 0x55, 0x10, 0, 0};
    TestSupport::WriteWholeBytes(old, bytes);

    // The question cancelled: nothing is written, the document stays with its file.
    ASSERT_NE(mApp->OpenDocumentFile(old.c_str()), nullptr);
    FirstDocument(*mApp)->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(TestSupport::ReadWholeBytes(old), bytes);
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{old});
    EXPECT_EQ(dynamic_cast<CKesDoc*>(FirstDocument(*mApp))->GetKesData()->mDokPfad, CString(old.c_str()));

    // A name given: the document goes there and opens again from it.
    const std::string named = mRoot + "/Akten/Alt.kes";
    CAfxQuestions::Get().PushFileAnswer(named.c_str());
    Command(ID_FILE_SAVE);
    EXPECT_EQ(TestSupport::ReadWholeBytes(old), bytes);
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{named});
    mApp->CloseAllDocuments(FALSE);
    EXPECT_NE(mApp->OpenDocumentFile(named.c_str()), nullptr);
    mApp->CloseAllDocuments(FALSE);
}

TEST_F(FileCommandsTest, CloseAndSaveWithoutADocumentDoNothing)
{
    Command(ID_FILE_CLOSE);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(OpenPaths().empty());
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    EXPECT_TRUE(CAfxQuestions::Get().TakeRecords().empty());
}

TEST_F(FileCommandsTest, TheGraphicUtilityDocumentIsLookedForInTheKnownFolders)
{
    struct Case
    {
        const char* where; // folder under the test root, or "" for nowhere
        bool inDxfFolder;
    };
    const Case cases[] = {{"program/Grafik-Utility", false}, {"program/Examples", false}, {"DXF", true}, {"", false}};
    KesCfg.mPfadDXF = Folder("DXF").c_str();
    Folder("program/Grafik-Utility");
    Folder("program/Examples");
    for (const Case& c : cases)
    {
        const std::string file = mRoot + "/" + c.where + "/Windrose.kes";
        if (*c.where)
        {
            Copy(kSample, file);
        }
        KesCfg.mPfadAusgabe = "kept";
        Command(ID_OPEN_WINDROSE);
        if (*c.where)
        {
            EXPECT_EQ(OpenPaths(), std::vector<std::string>{file}) << c.where;
            EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
            std::remove(file.c_str());
        }
        else
        {
            // Nowhere: the question names the last place tried; Yes offers File Open.
            EXPECT_TRUE(OpenPaths().empty());
            const auto boxes = KesWin32::TakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text.rfind(mRoot + "/DXF/Windrose.kes", 0), 0u) << boxes[0].text;
            CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
            CAfxQuestions::Get().PushFileAnswer(kSample.c_str());
            Command(ID_OPEN_WINDROSE);
            EXPECT_EQ(OpenPaths(), std::vector<std::string>{kSample});
        }
        // Only the library's own place keeps the output folder; the others follow the opened document.
        if (std::string(c.where) == "program/Grafik-Utility")
        {
            EXPECT_EQ(KesCfg.mPfadAusgabe, CString("kept"));
        }
        mApp->CloseAllDocuments(FALSE);
    }
}
} // namespace

namespace
{
std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const auto& box : KesWin32::TakeMessageBoxes())
    {
        texts.push_back(box.text);
    }
    return texts;
}
} // namespace

// A save that fails says in the program's language which file could not be written and why; the log names the
// reason of that very failure.
TEST_F(FileCommandsTest, AFailedSaveNamesTheFileAndTheReason)
{
    const std::string path = Folder("Akten") + "/Fall.kes";
    Copy(kSample, path);
    ASSERT_NE(mApp->OpenDocumentFile(path.c_str()), nullptr);
    auto* doc = dynamic_cast<CKesDoc*>(FirstDocument(*mApp));
    ASSERT_NE(doc, nullptr);
    KesCfg.mRecover = false;
    const std::string missing = mRoot + "/Fehlt/Fall.kes";
    const std::string folder = Folder("Ordner.kes");
    const struct
    {
        const char* what;
        std::string target;
        std::string message;
        const char* reason;
    } rows[] = {
        {"a folder that does not exist", missing,
         missing + "\nDie Datei oder ihr Ordner wurde nicht gefunden. Pr\xC3\xBC"
                   "fen Sie Pfad und Dateinamen.",
         "No such file or directory"},
        {"a folder where the file should be", folder,
         folder + " konnte nicht gespeichert werden: Die Datei ist schreibgesch\xC3\xBCtzt, oder der Zugriff auf sie "
                  "oder ihren Ordner wurde verweigert.",
         "Is a directory"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        doc->SetModifiedFlag(TRUE);
        EXPECT_FALSE(doc->OnSaveDocument(row.target.c_str()));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{row.message});
        const std::vector<std::string> records = LogRecords();
        EXPECT_NE(std::find(records.begin(), records.end(),
                            std::string("CKesDoc::SaveToStorage: Saving object caught an exception. LastError: ") +
                                row.reason),
                  records.end());
        EXPECT_TRUE(doc->IsModified());
    }
    doc->SetModifiedFlag(FALSE);
    doc->GetKesData()->SetModifiedFlag(FALSE);
    mApp->CloseAllDocuments(FALSE);
}

// A file that is no case, and a case cut short, each give one message, in German, naming the file; the file
// library's own complaints about the damage do not reach standard error.
TEST_F(FileCommandsTest, AFileThatIsNoCaseOrIsCutShortGivesOneMessageNamingIt)
{
    const std::string folder = Folder("Akten");
    const std::vector<BYTE> whole = TestSupport::ReadWholeBytes(kSample);
    const struct
    {
        const char* what;
        std::vector<BYTE> bytes;
    } rows[] = {
        {"a text file", {'J', 'U', 'N', 'K'}},
        {"a case cut in half", std::vector<BYTE>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))},
        {"a case cut at three quarters",
         std::vector<BYTE>(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 3 / 4))},
        {"a case without its last byte", std::vector<BYTE>(whole.begin(), whole.end() - 1)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string path = folder + "/Kaputt.kes";
        TestSupport::WriteWholeBytes(path, row.bytes);
        const std::string printed =
            TestSupport::PrintedToStderr([&] { EXPECT_EQ(mApp->OpenDocumentFile(path.c_str()), nullptr); });
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{path + "\nDie Datei ist keine Kestrova-Datei oder sie ist "
                                                              "besch\xC3\xA4"
                                                              "digt."});
        EXPECT_EQ(printed.find("CRITICAL"), std::string::npos) << printed;
        EXPECT_TRUE(OpenPaths().empty());
    }
}

// The framework's own questions speak the program's language: the save question names the case by its title, and
// the file dialogs have their titles.
TEST_F(FileCommandsTest, TheFrameworksQuestionsComeFromTheLanguageResources)
{
    const std::string path = Folder("Akten") + "/Fall.kes";
    Copy(kSample, path);
    ASSERT_NE(mApp->OpenDocumentFile(path.c_str()), nullptr);
    FirstDocument(*mApp)->SetModifiedFlag(TRUE);
    EXPECT_FALSE(FirstDocument(*mApp)->SaveModified()) << "the question is cancelled";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"\xC3\x84nderungen in Fall.kes speichern?"});
    Command(ID_FILE_SAVE_AS);
    FirstDocument(*mApp)->SetModifiedFlag(FALSE);
    dynamic_cast<CKesDoc*>(FirstDocument(*mApp))->GetKesData()->SetModifiedFlag(FALSE);
    mApp->CloseAllDocuments(FALSE);
    Command(ID_FILE_OPEN);
    std::vector<std::string> dialogs;
    for (const CAfxQuestions::Record& record : CAfxQuestions::Get().TakeRecords())
    {
        if (record.kind == CAfxQuestions::FileDialog)
        {
            dialogs.push_back(record.text.substr(0, record.text.find(" [")));
        }
    }
    EXPECT_EQ(dialogs, (std::vector<std::string>{"save Speichern unter", "open \xC3\x96"
                                                                         "ffnen"}));
}
