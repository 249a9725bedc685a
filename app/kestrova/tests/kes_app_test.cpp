#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"

#include <climits>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace KesAppTesting;

TEST_F(KesAppTest, StartsAndEndsInOrderAndTakesTheBackupsAlong)
{
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    EXPECT_FALSE(mApp->IsImmediateExit());
    EXPECT_EQ(mApp->GetLoadedLanguage(), CString("DE"));
    ASSERT_NE(mApp->m_pMainWnd, nullptr);
    EXPECT_EQ(::FindWindowA("KestrovaMain", nullptr), mApp->m_pMainWnd->GetSafeHwnd());
    CString caption;
    mApp->m_pMainWnd->GetWindowText(caption);
    EXPECT_EQ(caption.Left(11), CString("Kestrova : "));
    EXPECT_EQ(CountDocuments(*mApp), 1); // File New
    // Seven templates in their order; only the movie template has a file filter.
    const UINT ids[] = {IDR_MOVIE,
                        IDR_KOLLISION,
                        IDR_3D,
                        IDR_INSASSENBELASTUNG,
                        IDR_SIMULATIONSDIAGRAMME,
                        IDR_WEG_ZEIT_DIAGRAMM,
                        IDR_PHOTOGRAMMETRIE};
    for (int i = 0; i < CKesApp::TemplateCount; ++i)
    {
        CDocTemplate* t = mApp->GetTemplate(static_cast<CKesApp::TemplateIndex>(i));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_nIDResource, ids[i]);
        CString filter;
        t->GetDocString(filter, CDocTemplate::filterName);
        EXPECT_EQ(filter.IsEmpty(), i != 0) << i;
    }
    mApp->BackupDocuments2();
    ASSERT_TRUE(CKesApp::BackupFileExists(0));
    EXPECT_EQ(Shutdown(), 0);
    EXPECT_FALSE(CKesApp::BackupFileExists(0)); // a normal exit removes the backups
    EXPECT_TRUE(FileExists(KesCfg.GetConfigPath()));
    const std::vector<std::string> records = LogRecords();
    const std::vector<std::string> expected = {"CKesApp::InitInstance: Kestrova Version 23.0 started!",
                                               "CKesApp::ExitInstance: Closing Kestrova App. Immediate Exit: 0"};
    std::vector<std::string> own;
    std::copy_if(records.begin(), records.end(), std::back_inserter(own),
                 [](const std::string& r) { return r.rfind("CKesApp::", 0) == 0; });
    EXPECT_EQ(own, expected);
}

// Started to serve an embedding or automation client, the program would wait hidden for the client to show it;
// this system has no COM through which a client could, so the start goes on as a normal one and the log says why.
TEST_F(KesAppTest, StartedEmbeddedOrForAutomationTheMainWindowOpensAsInANormalStart)
{
    const struct
    {
        const char* flag;
        const char* record;
    } rows[] = {
        {"/Embedding", "CKesApp::InitInstance: Started embedded, but this system has no COM through which a client "
                       "could show the main window. Starting as usual."},
        {"-Automation", "CKesApp::InitInstance: Started for automation, but this system has no COM through which a "
                        "client could show the main window. Starting as usual."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.flag);
        const char* argv[] = {"kestrova", row.flag};
        AfxSetCommandLine(2, argv);
        mApp = std::make_unique<CKesApp>();
        const BOOL started = mApp->InitInstance();
        AfxSetCommandLine(1, argv);
        ASSERT_TRUE(started);
        ASSERT_NE(mApp->m_pMainWnd, nullptr);
        EXPECT_TRUE(mApp->m_pMainWnd->IsWindowVisible());
        EXPECT_TRUE(mApp->m_pMainWnd->IsZoomed()) << "shown maximised";
        EXPECT_EQ(CountDocuments(*mApp), 1) << "File New";
        EXPECT_EQ(Shutdown(), 0);
        mApp.reset();
        const std::vector<std::string> records = LogRecords();
        EXPECT_NE(std::find(records.begin(), records.end(), row.record), records.end());
    }
}

TEST_F(KesAppTest, ALargeLogIsArchivedAndAnExactlyFullOneKept)
{
    for (ULONGLONG size : {CKesApp::kMaxLogSize, CKesApp::kMaxLogSize + 1})
    {
        std::ofstream(Log::GetLogFilePath(), std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        std::remove(CKesApp::GetLogArchiveName().GetString());
        mApp = std::make_unique<CKesApp>();
        ASSERT_TRUE(mApp->InitInstance());
        Shutdown();
        const bool archived = size > CKesApp::kMaxLogSize;
        EXPECT_EQ(FileExists(CKesApp::GetLogArchiveName()), archived) << size;
        const std::string log = ReadWholeFile(Log::GetLogFilePath());
        EXPECT_EQ(log.find("Starting a new log file!") != std::string::npos, archived) << size;
        EXPECT_EQ(log.size() > size, !archived) << size;
        mApp.reset();
        Log::ShutdownLogger();
    }
}

TEST_F(KesAppTest, ALogThatCannotBeCopiedWholeIsKeptAndNotReportedMoved)
{
    const std::string content(CKesApp::kMaxLogSize + 1, 'x');
    std::ofstream(Log::GetLogFilePath(), std::ios::binary | std::ios::trunc) << content;
    // The archive opens but takes no byte, as on a full disk.
    ASSERT_EQ(::symlink("/dev/full", CKesApp::GetLogArchiveName().GetString()), 0);
    mApp = std::make_unique<CKesApp>();
    EXPECT_FALSE(mApp->ArchiveLogFile(Log::GetLogFilePath().c_str()));
    // Compared as flags: the texts are too long to be shown on a failure.
    EXPECT_TRUE(ReadWholeFile(Log::GetLogFilePath()) == content);
    ASSERT_TRUE(mApp->InitInstance());
    Shutdown();
    const std::string log = ReadWholeFile(Log::GetLogFilePath());
    EXPECT_TRUE(log.compare(0, content.size(), content) == 0);
    EXPECT_EQ(log.find("Starting a new log file!"), std::string::npos);
}

TEST_F(KesAppTest, RecoveredBackupsOpenAsUntitledChangedDocumentsAndAreArchived)
{
    WriteBackup(0, "Meier");
    WriteBackup(1, "Schulz");
    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    ASSERT_EQ(CountDocuments(*mApp), 2);
    auto* doc = dynamic_cast<CKesDoc*>(FirstDocument(*mApp));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetKesData()->KfzDat(0).mName, CString("Meier"));
    EXPECT_TRUE(doc->GetPathName().IsEmpty()); // saving asks for a name
    EXPECT_TRUE(doc->IsModified());
    int copies = 0;
    DIR* dir = ::opendir((mRoot + "/temp").c_str());
    while (const dirent* e = ::readdir(dir))
    {
        copies += CBackupFiles::IsArchiveCopyName(e->d_name) ? 1 : 0;
    }
    ::closedir(dir);
    EXPECT_EQ(copies, 2);
    // Closing asks to save the recovered work; the user declines twice.
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Shutdown();
}

TEST_F(KesAppTest, ABackupOpenedLikeAnyFileIsStillNoFileOfItsOwn)
{
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    // This session's backup, opened through File Open, a recent-file entry or a drop, which all end here.
    WriteBackup(0, "Meier");
    auto* doc = dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(CKesApp::GetBackupFileName(0)));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetKesData()->KfzDat(0).mName, CString("Meier"));
    EXPECT_TRUE(doc->GetPathName().IsEmpty()) << "saving asks for a name instead of writing the backup";
    EXPECT_TRUE(doc->IsModified());
    ASSERT_NE(mApp->m_pRecentFileList, nullptr);
    for (int i = 0; i < mApp->m_pRecentFileList->GetSize(); ++i)
    {
        EXPECT_FALSE(CBackupFiles::IsBackupFile((*mApp->m_pRecentFileList)[i])) << "listed as a recent file";
    }
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    Shutdown();
}

TEST_F(KesAppTest, DeclinedRecoveryOpensNothingNotEvenTheCommandLineFile)
{
    WriteBackup(0, "Meier");
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    const char* argv[] = {"kestrova", kSample.c_str()};
    AfxSetCommandLine(2, argv);
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    AfxSetCommandLine(1, argv);
    EXPECT_EQ(CountDocuments(*mApp), 0);
    EXPECT_TRUE(CKesApp::BackupFileExists(0)); // kept until the next backup or the exit
    const std::vector<std::string> records = LogRecords();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "CKesApp::InitInstance: Archiving latest backup file to TEMP. User did not want to load it."),
              records.end());
    Shutdown();
}

TEST_F(KesAppTest, TheBackupTimerWritesAfterTheConfiguredMinutes)
{
    const char* argv[] = {"kestrova", kSample.c_str()};
    AfxSetCommandLine(2, argv);
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    AfxSetCommandLine(1, argv);
    ASSERT_EQ(CountDocuments(*mApp), 1);
    KesCfg.mBak = true;
    KesCfg.mSicherungszeit = 3;
    auto minute = [&]
    {
        for (int s = 0; s < 60; ++s)
        {
            mClock.Advance(1000);
            mApp->PumpMessages();
        }
    };
    minute();
    minute();
    EXPECT_FALSE(CKesApp::BackupFileExists(0));
    minute();
    ASSERT_TRUE(CKesApp::BackupFileExists(0));
    // The backup is the document as a plain archive.
    CKesDoc copy;
    CFile file(CKesApp::GetBackupFileName(0).GetString(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    copy.Serialize(ar);
    EXPECT_EQ(copy.GetKesData()->KfzDat(1).mName, CString("Schulz"));

    KesCfg.mBak = false; // with backups off nothing is written, whatever the interval says
    std::remove(CKesApp::GetBackupFileName(0).GetString());
    for (int i = 0; i < 4; ++i)
    {
        minute();
    }
    EXPECT_FALSE(CKesApp::BackupFileExists(0));
    Shutdown();
}

// Runs the program as a second start with these arguments while this process is the first instance, pumping
// this process's messages meanwhile; the exit code of the second start (99: it did not end by itself).
DWORD RunSecondStart(const std::vector<std::string>& args, const std::string& workDir)
{
    KesWin32::SetClock(nullptr); // the two processes meet in real time
    // Headless, as the first instance in this process is (without a display the program needs to be told).
    std::vector<std::string> argv = {kBin + "/kestrova", "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    HANDLE second = KesWin32::StartProcess(argv, workDir);
    if (second == nullptr)
    {
        return 98;
    }
    const DWORD self = ::GetCurrentThreadId();
    constexpr UINT kEnded = WM_APP + 7;
    std::thread watcher(
        [&]
        {
            // A second start that did not hand over (and runs on as an instance of its own) fails the test.
            if (::WaitForSingleObject(second, 30000) != WAIT_OBJECT_0)
            {
                ::TerminateProcess(second, 99);
                ::WaitForSingleObject(second, INFINITE);
            }
            ::PostThreadMessageA(self, kEnded, 0, 0);
        });
    MSG msg{};
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != kEnded)
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    watcher.join();
    DWORD code = 99;
    ::GetExitCodeProcess(second, &code);
    ::CloseHandle(second);
    return code;
}

TEST_F(KesAppTest, ASecondProcessHandsItsFileToTheFirstAndEnds)
{
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    const int before = CountDocuments(*mApp);
    // The second start's program folder is the build folder: it must not write settings there.
    const std::string foreignSettings = kBin + "/KesConfig.xml";
    const std::string settingsBefore = ReadWholeFile(foreignSettings);
    const bool settingsExisted = FileExists(foreignSettings.c_str());

    EXPECT_EQ(RunSecondStart({}, mRoot), 0u); // without a file the first only comes to the front
    EXPECT_EQ(CountDocuments(*mApp), before);
    EXPECT_FALSE(mApp->m_pMainWnd->IsIconic());

    EXPECT_EQ(RunSecondStart({kSample}, mRoot), 0u);
    ASSERT_EQ(CountDocuments(*mApp), before + 1);
    bool found = false;
    POSITION pos = mApp->GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
    while (pos)
    {
        found |= mApp->GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos)->GetPathName() == CString(kSample.c_str());
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(FileExists(foreignSettings.c_str()) != FALSE, settingsExisted);
    EXPECT_EQ(ReadWholeFile(foreignSettings), settingsBefore);
    Shutdown();
}

TEST_F(KesAppTest, RelativeFileNamesOpenFromTheFolderTheyWereGivenIn)
{
    const std::string cases = mRoot + "/cases";
    ::mkdir(cases.c_str(), 0700);
    Copy(kSample, cases + "/Fall.kes");
    Copy(kSample, cases + "/Fall2.kes");
    char before[PATH_MAX];
    ASSERT_NE(::getcwd(before, sizeof(before)), nullptr);
    ASSERT_EQ(::chdir(cases.c_str()), 0);
    const char* argv[] = {"kestrova", "Fall.kes"};
    AfxSetCommandLine(2, argv);
    mApp = std::make_unique<CKesApp>();
    const BOOL started = mApp->InitInstance();
    AfxSetCommandLine(1, argv);
    ASSERT_EQ(::chdir(before), 0);
    ASSERT_TRUE(started);
    auto opened = [this](const std::string& path)
    {
        POSITION pos = mApp->GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
        while (pos)
        {
            std::error_code ignored;
            const std::string name =
                mApp->GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos)->GetPathName().GetString();
            if (!name.empty() && std::filesystem::equivalent(name, path, ignored))
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(opened(cases + "/Fall.kes"));
    // A second start in that folder hands over a name the first instance finds, whatever its own current folder.
    EXPECT_EQ(RunSecondStart({"Fall2.kes"}, cases), 0u);
    EXPECT_TRUE(opened(cases + "/Fall2.kes"));
    Shutdown();
}

TEST_F(KesAppTest, WithoutEvenTheEnglishLanguageLibraryTheStartEnds)
{
    std::remove((mRoot + "/program/KesResGB.so").c_str());
    KesCfg.SetLanguage("GB");
    // A crashed run's backup, which this start never came to offer.
    WriteBackup(0, "Meier");
    mApp = std::make_unique<CKesApp>();
    EXPECT_FALSE(mApp->InitInstance());
    std::vector<std::string> boxes;
    for (const auto& box : KesWin32::TakeMessageBoxes())
    {
        boxes.push_back(box.text);
    }
    EXPECT_EQ(boxes, std::vector<std::string>(2, "Resource for Language <<GB>> not found"));
    const std::vector<std::string> records = LogRecords();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "CKesApp::InitInstance: Resource dll for English was not found. Terminating program."),
              records.end());
    mApp->ExitInstance();
    EXPECT_TRUE(CKesApp::BackupFileExists(0)) << "kept for the next start to offer";
}

TEST_F(KesAppTest, SettingsOfThePreviousVersionAreOfferedOnce)
{
    // The previous version was used on this computer; its settings file is not at its old place, so the user
    // picks it.
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kestro\\Kestrova Version 22.0", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    const std::string old = mRoot + "/OldConfig.xml";
    KesCfg.ReadConfig();
    KesCfg.mSicherungszeit = 17;
    KesCfg.WriteConfig();
    std::rename(KesCfg.GetConfigPath().GetString(), old.c_str());
    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    CAfxQuestions::Get().PushFileAnswer(old.c_str());
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    const auto boxes = KesWin32::TakeMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    // Asked before the language library is loaded, in the program's own words.
    EXPECT_EQ(boxes[0].text, "Kestrova hat eine fr\xC3\xBC"
                             "here Version auf dem PC entdeckt.\nSollen alte Einstellungen \xC3\xBC"
                             "bernommen werden ?");
    EXPECT_EQ(KesCfg.mSicherungszeit, 17);
    Shutdown();
    mApp.reset();
    Log::ShutdownLogger();
    // The next start finds this version's key and asks nothing.
    mApp = std::make_unique<CKesApp>();
    ASSERT_TRUE(mApp->InitInstance());
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    Shutdown();
}
} // namespace
