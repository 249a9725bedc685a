// The application run in a program folder, temporary folder, settings and runtime folder of its own per test.
#pragma once

#include "app/shell/kes_app.h"
#include "app/shell/kes_doc.h"
#include "app/shell/main_frame.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/plog/log.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_system.h"
#include "platform/win32/win_timer.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/recording_launcher.h"
#include "testing/whole_file.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace KesAppTesting
{
inline const std::string kBin = KESTROVA_BIN_DIR;
inline const std::string kSample = kBin + "/sample/Kreuzung.kes";

using TestSupport::ReadWholeFile;

inline void Copy(const std::string& from, const std::string& to)
{
    std::ofstream(to, std::ios::binary) << std::ifstream(from, std::ios::binary).rdbuf();
}

// The messages of the log file in order, each as "tag: text".
inline std::vector<std::string> LogRecords()
{
    std::vector<std::string> records;
    std::istringstream in(ReadWholeFile(Log::GetLogFilePath()));
    std::string line;
    while (std::getline(in, line))
    {
        const size_t open = line.find("] [");
        const size_t at = line.find('@', open);
        const size_t close = line.find("] ", at);
        if (open != std::string::npos && at != std::string::npos && close != std::string::npos)
        {
            records.push_back(line.substr(open + 3, at - open - 3) + ": " + line.substr(close + 2));
        }
    }
    return records;
}

inline int CountDocuments(CKesApp& app)
{
    int count = 0;
    POSITION pos = app.GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
    while (pos)
    {
        app.GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos);
        ++count;
    }
    return count;
}

inline CDocument* FirstDocument(CKesApp& app)
{
    POSITION pos = app.GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
    return pos ? app.GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos) : nullptr;
}

// The temporary folder the test program was started with; every test then points TMPDIR at a folder of its own,
// which testing::TempDir() would follow.
inline const std::string& BaseTempFolder()
{
    static const std::string base = testing::TempDir();
    return base;
}

// Every test runs the application in a program folder, temporary folder, settings and runtime folder of its own.
class KesAppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The program changes its current folder (into the test's folders, which go at the end); the next test
        // starts where this one did.
        mStartFolder = std::filesystem::current_path();
        mRoot = BaseTempFolder() + "kes_app_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const char* sub : {"", "/program", "/temp", "/config"})
        {
            ::mkdir((mRoot + sub).c_str(), 0700);
        }
        Copy(kBin + "/KesResDE.so", mRoot + "/program/KesResDE.so");
        Copy(kBin + "/KesResGB.so", mRoot + "/program/KesResGB.so");
        ::setenv("TMPDIR", (mRoot + "/temp").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (mRoot + "/config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (mRoot + "/state").c_str(), 1); // the log of a program the test starts
        // One runtime folder for the process: the named mutex of the process keeps the folder it was first made in.
        const std::string runtime = BaseTempFolder() + "kes_app_runtime_" + std::to_string(::getpid());
        ::mkdir(runtime.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::unsetenv("KES_DESKTOP_SCRIPT");
        SetProgramFolder((mRoot + "/program").c_str());
        Log::SetLogDirectory(mRoot + "/program");
        KesWin32::SetClock(&mClock);
        TestSupport::ResetQuestions();           // answers and boxes of an earlier test
        KesWin32::RegistryStore::Get().Forget(); // the registry of this test's settings folder
    }
    void TearDown() override
    {
        CloseLeftWindows();
        mApp.reset();
        Log::ShutdownLogger();
        KesWin32::SetClock(nullptr);
        SetProgramFolder("");
        std::error_code unchanged;
        std::filesystem::current_path(mStartFolder, unchanged);
        // The test's folders go with it (KES_KEEP_PICTURES keeps them for a look at what it wrote).
        if (!::getenv("KES_KEEP_PICTURES"))
        {
            std::error_code ignored;
            std::filesystem::remove_all(mRoot, ignored);
        }
    }
    // Closes the main window as the user does and runs the shutdown.
    int Shutdown()
    {
        if (mApp->m_pMainWnd && mApp->m_pMainWnd->GetSafeHwnd())
        {
            mApp->m_pMainWnd->SendMessage(WM_CLOSE);
        }
        mApp->PumpMessages();
        return mApp->ExitInstance();
    }
    // A close that a save question refused (the queue answers cancel) leaves the main window with its documents:
    // the test's changes are dropped and the window closed, so that the tests that follow do not meet them.
    void CloseLeftWindows()
    {
        if (mApp && mApp->m_pMainWnd && mApp->m_pMainWnd->GetSafeHwnd())
        {
            DiscardChanges();
            mApp->m_pMainWnd->SendMessage(WM_CLOSE);
            mApp->PumpMessages();
        }
    }
    // Marks every document unchanged, so that closing asks nothing.
    void DiscardChanges()
    {
        for (int i = 0; i < CKesApp::TemplateCount; ++i)
        {
            CDocTemplate* docTemplate = mApp->GetTemplate(static_cast<CKesApp::TemplateIndex>(i));
            for (POSITION pos = docTemplate ? docTemplate->GetFirstDocPosition() : nullptr; pos != nullptr;)
            {
                CDocument* doc = docTemplate->GetNextDoc(pos);
                doc->SetModifiedFlag(FALSE);
                if (auto* kesDoc = dynamic_cast<CKesDoc*>(doc); kesDoc && kesDoc->GetKesData())
                {
                    kesDoc->GetKesData()->SetModifiedFlag(FALSE);
                }
            }
        }
    }
    void WriteBackup(int n, const char* vehicleName)
    {
        CKesDoc doc;
        doc.OnNewDocument();
        doc.GetKesData()->KfzDat(0).mName = vehicleName;
        CFile file(CBackupFiles::GetBackupFileName(n).GetString(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
    }
    std::string mRoot;
    std::filesystem::path mStartFolder;
    KesWin32::VirtualClock mClock{5000000};
    std::unique_ptr<CKesApp> mApp;
};
using TestSupport::RecordingLauncher;

// The application started (and shut down after the test), with its main frame at hand.
class RunningAppTest : public KesAppTest
{
protected:
    void SetUp() override
    {
        KesAppTest::SetUp();
        mApp = std::make_unique<CKesApp>();
        ASSERT_TRUE(mApp->InitInstance());
        mFrame = dynamic_cast<CMainFrame*>(mApp->m_pMainWnd);
        ASSERT_NE(mFrame, nullptr);
        KesWin32::TakeMessageBoxes();
    }
    void TearDown() override
    {
        KesWin32::SetProcessLauncher(nullptr);
        if (mApp)
        {
            Shutdown();
        }
        KesAppTest::TearDown();
    }
    CMainFrame* mFrame = nullptr;
};
} // namespace KesAppTesting
