#include "app/shell/kes_app.h"

#include "app/collision/collision_export.h"
#include "app/collision/collision_view_links.h"
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"
#include "app/dialogs/info_dlg.h"
#include "app/dialogs/initial_dlg.h"
#include "app/dialogs/update_check.h"
#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_view.h"
#include "app/shell/kes_doc.h"
#include "app/shell/kes_doc_manager.h"
#include "app/shell/kes_file_commands.h"
#include "app/shell/kes_main_frame.h"
#include "app/shell/kes_pending_view.h"
#include "app/shell/kes_resources.h"
#include "app/shell/language_library.h"
#include "app/shell/shell_helpers.h"
#include "app/shell/three_d_source_views.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/vehicle_view_links.h"
#include "app/views2d/view3d_services.h"
#include "app/views2d/wz_dia_frame.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_frame.h"
#include "platform/kesxtra/simu_dia_frame.h"
#include "platform/kesxtra/simul_view.h"
#include "platform/plog/log.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* kTakeOverSettingsText = "Kestrova hat eine fr\xC3\xBC"
                                              "here Version auf dem PC entdeckt.\nSollen alte Einstellungen "
                                              "\xC3\xBC"
                                              "bernommen werden ?";
// The folder that held the previous versions' installations.
constexpr const char* kPreviousInstallRoot = "/opt/KESTROVA ";

// A file named on the command line relative to the folder the program was started in. It is read against that
// folder, not the current one: the splash window moves the current folder to the program folder before the file is
// opened, and a running instance that takes the name over has a current folder of its own.
CString FromStartFolder(const CString& name, const CString& startFolder)
{
    const bool absolute =
        !name.IsEmpty() && (name[0] == '/' || name[0] == '\\' || (name.GetLength() > 1 && name[1] == ':'));
    if (name.IsEmpty() || absolute || startFolder.IsEmpty())
    {
        return name;
    }
    return startFolder + "/" + name;
}

CString CurrentFolder()
{
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof(folder)) ? CString(folder) : CString();
}

bool CopyWithoutOverwrite(const CString& from, const CString& to)
{
    if (FileExists(to))
    {
        return true;
    }
    return ::CopyFileA(from, to, TRUE) != FALSE;
}
} // namespace

BEGIN_MESSAGE_MAP(CKesApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, &CKesApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CKesApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CKesApp::OnFilePrintSetup)
ON_COMMAND(ID_OPEN_NEW_TEMPLATE, &CKesApp::OnOpenNewTemplate)
ON_COMMAND(ID_OPEN_WINDROSE, &CKesApp::OnOpenWindrose)
ON_COMMAND(ID_HELP_USING, &CKesApp::OnHelpUsing)
ON_COMMAND(ID_OPEN_BACKUP, &CKesApp::OnOpenBackup)
ON_COMMAND(ID_CREATE_BACKUP, &CKesApp::OnCreateBackup)
ON_COMMAND(ID_HELP_INDEX, &CKesApp::OnHelpIndex)
END_MESSAGE_MAP()

CKesApp::CKesApp() : CWinApp(kTitle), m_pBackups(std::make_unique<CBackupFiles>()), m_Mutex(TRUE, kMutexName)
{
    std::setlocale(LC_ALL, "");
    // Numbers in files are written and read locale-independently; only the numeric locale follows the user
    // later (step 7 of start-up), as texts shown to the user do.
    std::setlocale(LC_NUMERIC, "C");
}

CKesApp::~CKesApp()
{
    FreeLanguageLibrary();
}

BOOL CKesApp::InitInstance()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_strStartFolder = CurrentFolder();
    if (HandOverToRunningInstance())
    {
        m_bImmediateExit = TRUE;
        return FALSE;
    }
    RegisterKesResources();
    TakeOverPreviousSettings();

    KesCfg.ReadConfig(1, 0, ShiftHeld());
    ReadRegistryColors();
    SetRegistryKey(kRegistryKey);
    m_gdiplusToken = 1;

    const bool moved = CheckLogFileSize() != FALSE;
    Log::InitLogger(KesCfg.mLogHard);
    if (moved)
    {
        PLOG_INFO_("CKesApp::InitInstance") << "Old log file was larger than " << kMaxLogSize
                                            << " Bytes!\nIt has been moved to " << GetLogArchiveName().GetString();
        PLOG_INFO_("CKesApp::InitInstance") << "Starting a new log file!";
    }
    PLOG_INFO_("CKesApp::InitInstance") << m_strTitle.GetString() << " started!";

    if (!LoadLanguageWithFallback())
    {
        return FALSE;
    }

    if (!AfxOleInit())
    {
        PLOG_FATAL_("CKesApp::InitInstance")
            << "OLE libraries not initialized. Program terminates. LastError: " << LastErrorText().GetString();
        AfxMessageBox(IDS_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    LoadStdProfileSettings(4);
    std::setlocale(LC_NUMERIC, "");
    const char* separator = std::localeconv()->decimal_point;
    KesCfg.mDezimalTrennzeichen = separator && *separator ? *separator : '.';

    if (!RegisterMainWindowClass())
    {
        PLOG_FATAL_("CKesApp::InitInstance") << "RegisterClass failed. LastError: " << LastErrorText().GetString();
        return FALSE;
    }

    CreateDocTemplates();

    auto* mainFrame = new CKesMainFrame;
    if (!mainFrame->LoadFrame(CMainFrame::kIdResource, WS_OVERLAPPEDWINDOW))
    {
        delete mainFrame;
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    auto splash = std::make_unique<CInitialDlg>(mainFrame);
    if (splash->Create(CInitialDlg::kIdTemplate, mainFrame))
    {
        splash->ShowWindow(SW_SHOW);
    }
    auto closeSplash = [&splash]
    {
        if (splash && splash->GetSafeHwnd())
        {
            splash->DestroyWindow();
        }
        splash.reset();
    };
    mainFrame->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    const CString commandLineFile = FromStartFolder(cmdInfo.m_strFileName, m_strStartFolder);
    // The file of the command line opens after the backup check, not here.
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated)
    {
        // A client would make the hidden main window visible through the automation object; this platform has no
        // COM, so no client ever could, and the window would stay hidden for good: the start goes on as a normal one.
        PLOG_INFO_("CKesApp::InitInstance")
            << "Started " << (cmdInfo.m_bRunEmbedded ? "embedded" : "for automation")
            << ", but this system has no COM through which a client could show the main window. Starting as usual.";
    }
    if (!ProcessShellCommand(cmdInfo))
    {
        PLOG_FATAL_("CKesApp::InitInstance")
            << "ShellCommand processing while starting failed. ShellCommand: " << cmdInfo.m_nShellCommand;
        closeSplash();
        return FALSE;
    }

    mainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    mainFrame->UpdateWindow();
    mainFrame->SetToolbarIcons();

    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(KesCfg.mEinheit);
    if (KesCfg.GetLanguage() != m_strLoadedLanguage && !KesCfg.GetLanguage().IsEmpty())
    {
        FreeLanguageLibrary();
        if (!LoadLanguageWithFallback())
        {
            return FALSE;
        }
    }

    OpenFirstDocument(commandLineFile);

    CString caption;
    caption.LoadString(CMainFrame::kIdResource);
    mainFrame->SetWindowText(caption + " : " + KesCfg.GetUser());
    closeSplash();

    EmptyPictureFolder();
    KesUpdate::CheckForUpdateWeekly();
    if (!KesCfg.mHideInfo)
    {
        CInfoDlg welcome;
        welcome.DoModal();
    }
    return TRUE;
}

BOOL CKesApp::HandOverToRunningInstance()
{
    while (!m_Mutex.Lock(kInstanceWaitMs))
    {
        HWND other = ::FindWindowA(kMainWindowClass, nullptr);
        if (!other)
        {
            continue;
        }
        HWND popup = ::GetLastActivePopup(other);
        ::BringWindowToTop(other);
        ::ShowWindow(other, SW_MINIMIZE);
        ::ShowWindow(other, SW_RESTORE);
        if (popup && popup != other)
        {
            ::BringWindowToTop(popup);
            ::SetForegroundWindow(popup);
        }
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        if (!cmdInfo.m_strFileName.IsEmpty())
        {
            const CString name = FromStartFolder(cmdInfo.m_strFileName, m_strStartFolder);
            for (int i = 0; i < name.GetLength(); ++i)
            {
                ::SendMessageA(other, UM_OPEN_FILE_CHAR, static_cast<unsigned char>(name[i]), 0);
            }
            ::SendMessageA(other, UM_OPEN_FILE_CHAR, 0, 0);
        }
        return TRUE;
    }
    return FALSE;
}

void CKesApp::TakeOverPreviousSettings()
{
    const CString keyPath = CString("Software\\") + kRegistryKey + "\\" + m_strTitle;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, &key) ==
        ERROR_SUCCESS)
    {
        ::RegCloseKey(key);
        return;
    }
    const int major = std::atoi(m_strTitle.Mid(m_strTitle.GetLength() - 4, 2));
    const CString target = KesCfg.GetConfigPath();
    for (int version = major - 1; version >= 22; --version)
    {
        CString oldTitle;
        oldTitle.Format("Kestrova Version %d.0", version);
        const CString oldKey = CString("Software\\") + kRegistryKey + "\\" + oldTitle;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, oldKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        {
            continue;
        }
        ::RegCloseKey(key);
        if (FileExists(target))
        {
            return;
        }
        // The language library is not loaded yet at this point of the start: the program's own text asks.
        CString question;
        if (!question.LoadString(IDS_TAKE_OVER_SETTINGS))
        {
            question = kTakeOverSettingsText;
        }
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
        {
            continue;
        }
        CString source;
        source.Format("%s%d.0/KesConfig.xml", kPreviousInstallRoot, version);
        if (!FileExists(source))
        {
            CKesFileDialog dialog(TRUE, "*.xml", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "XML (*.xml)|*.xml;||");
            if (dialog.DoModal() != IDOK)
            {
                return;
            }
            source = dialog.GetPathName();
        }
        if (!CopyWithoutOverwrite(source, target))
        {
            PLOG_ERROR_("CKesApp::InitInstance")
                << "Error when copying file " << source.GetString() << " to location " << target.GetString();
        }
        return;
    }
}

BOOL CKesApp::LoadLanguageResource(const CString& language)
{
    void* library = CLanguageLibrary::Load(GetRootDirectory(), language);
    if (!library)
    {
        return FALSE;
    }
    CLanguageLibrary::MakeCurrent(library);
    // The library in force until now answers no string load any more; texts taken from it are copies.
    if (m_hLanguageLibrary && m_hLanguageLibrary != library)
    {
        CLanguageLibrary::Free(m_hLanguageLibrary);
    }
    m_hLanguageLibrary = library;
    m_strLoadedLanguage = language;
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd); frame && frame->GetSafeHwnd())
    {
        if (CMenu* menu = frame->GetMenu())
        {
            menu->DestroyMenu();
            CMenu fresh;
            if (fresh.LoadMenu(CMainFrame::kIdResource))
            {
                frame->SetMenu(&fresh);
                fresh.Detach();
                frame->DrawMenuBar();
            }
        }
        RemoveDocTemplates();
        CreateDocTemplates();
    }
    return TRUE;
}

BOOL CKesApp::LoadLanguageWithFallback()
{
    CString language = KesCfg.GetLanguage();
    if (language.IsEmpty())
    {
        language = "DE";
    }
    if (LoadLanguageResource(language))
    {
        return TRUE;
    }
    PLOG_WARNING_("CKesApp::InitInstance")
        << "Resource dll for language " << language.GetString() << " was not found. Retrying with English.";
    AfxMessageBox(CString("Resource for Language <<") + language + ">> not found", MB_OK);
    if (LoadLanguageResource("GB"))
    {
        return TRUE;
    }
    PLOG_FATAL_("CKesApp::InitInstance") << "Resource dll for English was not found. Terminating program.";
    AfxMessageBox("Resource for Language <<GB>> not found", MB_OK);
    return FALSE;
}

void CKesApp::FreeLanguageLibrary()
{
    if (m_hLanguageLibrary)
    {
        CLanguageLibrary::Free(m_hLanguageLibrary);
        m_hLanguageLibrary = nullptr;
        m_strLoadedLanguage.Empty();
    }
}

BOOL CKesApp::RegisterMainWindowClass()
{
    WNDCLASSA cls{};
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = AfxWndProc;
    cls.hInstance = AfxGetInstanceHandle();
    cls.lpszClassName = kMainWindowClass;
    if (!::RegisterClassA(&cls) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    {
        return FALSE;
    }
    return TRUE;
}

void CKesApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp::WinHelp(dwData, nCmd);
}

void CKesApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp::HtmlHelp(dwData, nCmd);
}

void CKesApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
    {
        m_pDocManager = new CKesDocManager;
    }
    m_pDocManager->AddDocTemplate(pTemplate);
}

void CKesApp::CreateDocTemplates()
{
    // Every document registers its own 3D scene (CKesDoc), which its 3D view and dialogs find by its data.
    // The vehicle and scene dialogs keep the movie, 3D and collision views in step through these.
    static CMovieVehicleViews vehicleViews;
    static CKolliViewLinks collisionViews;
    SetVehicleViews(&vehicleViews);
    SetCollisionViews(&collisionViews);
    // The 3D view follows the movie view or the collision view of its document.
    static CThreeDSourceViews sourceViews;
    SetSourceViews(&sourceViews);
    // The serial-picture dialog steps the collision view's run through this.
    static CKolliExport collisionExport;
    SetCollisionExport(&collisionExport);
    for (int i = 0; i < TemplateCount; ++i)
    {
        // Each template gets its own view class when that view is built; until then the views show nothing.
        const CRuntimeClass* frame = RUNTIME_CLASS(CMvFrame);
        const CRuntimeClass* view = RUNTIME_CLASS(CKesPendingView);
        if (i == TemplateMovie)
        {
            frame = CMovieFrame::GetThisClass(), view = CMovieView::GetThisClass();
        }
        else if (i == TemplateKolli)
        {
            frame = CKolliFrame::GetThisClass(), view = CKolliView::GetThisClass();
        }
        else if (i == TemplateWZDia)
        {
            frame = CWZDiaFrame::GetThisClass(), view = CWZDiaView::GetThisClass();
        }
        else if (i == Template3D)
        {
            frame = C3D_Frame::GetThisClass(), view = C3D_View::GetThisClass();
        }
        else if (i == TemplateSimuDia)
        {
            frame = RUNTIME_CLASS(CSimuDiaFrame), view = RUNTIME_CLASS(CSimulView);
        }
        else if (i == TemplateAgi)
        {
            frame = CAgiFrame::GetThisClass(), view = CAgiView::GetThisClass();
        }
        auto* t = new CMultiDocTemplate(kTemplateIds[i], RUNTIME_CLASS(CKesDoc), frame, view);
        if (i == TemplateMovie)
        {
            t->SetContainerInfo(IDR_CNTR_INPLACE);
            t->SetServerInfo(IDR_SRVR_EMBEDDED, IDR_SRVR_INPLACE);
        }
        m_pTemplates[i] = t;
        AddDocTemplate(t);
    }
}

void CKesApp::RemoveDocTemplates()
{
    auto* manager = dynamic_cast<CKesDocManager*>(m_pDocManager);
    for (CDocTemplate*& t : m_pTemplates)
    {
        if (t && manager)
        {
            manager->RemoveDocTemplate(t);
        }
        t = nullptr;
    }
}

CString CKesApp::GetLogArchiveName()
{
    return GetTempDirectory() + "/LogArchive.txt";
}

BOOL CKesApp::CheckLogFileSize()
{
    const std::string log = Log::GetLogFilePath();
    std::ifstream in(log, std::ios::binary | std::ios::ate);
    if (!in)
    {
        return FALSE;
    }
    const auto size = static_cast<ULONGLONG>(in.tellg());
    in.close();
    if (size <= kMaxLogSize)
    {
        return FALSE;
    }
    return ArchiveLogFile(log.c_str());
}

BOOL CKesApp::ArchiveLogFile(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary | std::ios::ate);
    std::ofstream out(GetLogArchiveName().GetString(), std::ios::binary | std::ios::trunc);
    if (!in || !out)
    {
        return FALSE;
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size > 0)
    {
        out << in.rdbuf();
    }
    out.flush();
    // The log goes only when the archive holds all of it: a full disk must not cost the record of what happened.
    const bool whole = out.good() && static_cast<std::streamoff>(out.tellp()) == size;
    in.close();
    out.close();
    if (!whole || out.fail())
    {
        return FALSE;
    }
    ::DeleteFileA(path);
    return TRUE;
}

void CKesApp::BackupDocuments2()
{
    m_bBackupsTakenOver = true;
    m_pBackups->BackupDocuments(m_pTemplates[TemplateMovie]);
}

void CKesApp::ArchiveBackupFiles()
{
    m_pBackups->ArchiveBackupFiles();
}

void CKesApp::DeleteBackupFiles2()
{
    m_pBackups->DeleteBackupFiles();
}

namespace
{
// A document opened from a crash backup has no file of its own: saving asks for a name, so the work never lands
// in the backup file that the next exit deletes. It counts as changed, so closing asks to save it.
// Whatever way it was opened (recovery, File Open, a recent-file entry, a drop, the command line).
CDocument* DetachFromBackupFile(CDocument* doc, const CString& path)
{
    auto* kesDoc = dynamic_cast<CKesDoc*>(doc);
    if (kesDoc && CBackupFiles::IsBackupFile(path))
    {
        kesDoc->MakeUntitled();
        kesDoc->SetModifiedFlag(TRUE);
    }
    return doc;
}
} // namespace

CDocument* CKesApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return DetachFromBackupFile(CWinApp::OpenDocumentFile(lpszFileName), lpszFileName);
}

void CKesApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    // A backup is no file of the user's: listed as a recent file it would reopen, in a later session, whatever
    // that session's backup of the same number then holds.
    if (lpszPathName && CBackupFiles::IsBackupFile(lpszPathName))
    {
        return;
    }
    CWinApp::AddToRecentFileList(lpszPathName);
}

void CKesApp::OpenFirstDocument(const CString& commandLineFile)
{
    CDocTemplate* movie = m_pTemplates[TemplateMovie];
    m_bBackupsTakenOver = true;
    if (BackupFileExists(0))
    {
        PLOG_INFO_("CKesApp::InitInstance") << "Backup file found, user prompted to load it";
        if (FehlerMeldung(m_pMainWnd, IDP_LOAD_BACKUP) == IDYES)
        {
            for (int n = 0; BackupFileExists(n); ++n)
            {
                PLOG_INFO_("CKesApp::InitInstance") << "Opening backup file number " << n;
                OpenDocumentFile(GetBackupFileName(n));
            }
            PLOG_INFO_("CKesApp::InitInstance") << "Archiving latest backup file to TEMP";
        }
        else
        {
            PLOG_INFO_("CKesApp::InitInstance")
                << "Archiving latest backup file to TEMP. User did not want to load it.";
        }
        ArchiveBackupFiles();
        return;
    }
    if (commandLineFile.IsEmpty())
    {
        const CString& last = KesCfg.mLetztesGutachtenName;
        if (KesCfg.mLetztesGutachten && !last.IsEmpty() && FileExists(last))
        {
            DetachFromBackupFile(movie->OpenDocumentFile(last, TRUE), last);
        }
        else
        {
            OnFileNew();
        }
        return;
    }
    DetachFromBackupFile(movie->OpenDocumentFile(commandLineFile, TRUE), commandLineFile);
}

void CKesApp::EmptyPictureFolder()
{
    const CString folder = GetJpgTempDirectory();
    if (DIR* dir = ::opendir(folder))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            const CString path = folder + "/" + entry->d_name;
            struct stat info
            {
            };
            if (::lstat(path, &info) == 0 && S_ISREG(info.st_mode))
            {
                ::DeleteFileA(path);
            }
        }
        ::closedir(dir);
    }
    ::CreateDirectoryA(folder, nullptr);
}

int CKesApp::ExitInstance()
{
    PLOG_INFO_("CKesApp::ExitInstance") << "Closing Kestrova App. Immediate Exit: " << m_bImmediateExit;
    KesCfg.DestroyHelp();
    if (!m_bImmediateExit)
    {
        WriteRegistryColors();
        KesCfg.WriteConfig();
    }
    const int code = CWinApp::ExitInstance();
    if (!m_bImmediateExit)
    {
        if (m_bBackupsTakenOver)
        {
            DeleteBackupFiles2();
        }
        m_Mutex.Unlock();
    }
    m_gdiplusToken = 0;
    return code;
}

void CKesApp::OnFileNew()
{
    KesFileCommands::OnFileNew(*this);
}

void CKesApp::OnFileOpen()
{
    KesFileCommands::OnFileOpen(*this);
}

void CKesApp::OnFileSaveAs()
{
    KesFileCommands::OnFileSaveAs(*this);
}

void CKesApp::OnFilePrintSetup()
{
    KesFileCommands::OnFilePrintSetup(*this);
}

void CKesApp::OnOpenNewTemplate()
{
    KesFileCommands::OnOpenNewTemplate(*this);
}

void CKesApp::OnOpenWindrose()
{
    KesFileCommands::OnOpenWindrose(*this);
}

void CKesApp::OnHelpUsing()
{
    constexpr UINT kHelpOnHelp = 0x0004;
    CWinApp::WinHelp(0, kHelpOnHelp);
}

void CKesApp::OnCreateBackup()
{
    BackupDocuments2();
}

void CKesApp::OnOpenBackup()
{
    if (BackupFileExists(0))
    {
        OpenDocumentFile(GetBackupFileName(0));
    }
}

void CKesApp::OnHelpIndex()
{
    KesCfg.ShowHtmlMainHelp(3, 1);
}
