// The application: its templates and documents (through the document manager), its profile in the
// registry, the message loop and idle processing, and the application-wide commands.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/command_line_info.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/list.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/win32/win_message_queue.h"

#include <memory>
#include <vector>

class CDocManager;
class CDocTemplate;
class CDocument;
class CWnd;

#define HELP_CONTEXT 0x0001L
#define HELP_QUIT 0x0002L
#define HELP_INDEX 0x0003L
#define HELP_FINDER 0x000BL

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    // The message loop: runs until WM_QUIT, with idle processing whenever the queue is empty.
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Handles one message if there is one, without waiting; FALSE when the queue was empty or WM_QUIT came.
    BOOL PumpMessage();
    // Handles every message that is waiting, then the idle processing; returns the number handled.
    int PumpMessages();
    BOOL QuitReceived() const { return mQuit; }

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    int GetOpenDocumentCount();
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, std::vector<BYTE>& data);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData, UINT nBytes);

    // Reads the arguments given to AfxSetCommandLine.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void EnableShellOpen() { mShellOpen = TRUE; }
    void RegisterShellFileTypes(BOOL bCompat = FALSE) { mShellTypesRegistered = TRUE; }
    BOOL IsShellOpenEnabled() const { return mShellOpen; }
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnHelp() {}

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
    CString m_pszExeName;
    CString m_pszRegistryKey;
    CString m_pszProfileName;
    CString m_pszHelpFilePath;
    HINSTANCE m_hInstance = nullptr;
    CDocManager* m_pDocManager = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;
    int m_nCmdShow = 1;
    HANDLE m_hDevMode = nullptr;
    HANDLE m_hDevNames = nullptr;
    // Help requests as they would go to the help system: (data, command).
    std::vector<std::pair<DWORD_PTR, UINT>> m_helpRequests;

protected:
    DECLARE_MESSAGE_MAP()
    BOOL mShellOpen = FALSE;
    BOOL mShellTypesRegistered = FALSE;
    BOOL mQuit = FALSE;
    int mExitCode = 0;
    HKEY OpenSectionKey(LPCTSTR lpszSection, bool create);
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The program arguments that ParseCommandLine reads (argv[0] is the program).
void AfxSetCommandLine(int argc, const char* const* argv);
// Runs the application object as the program's entry does: InitInstance, the message loop, ExitInstance.
int AfxWinMain();
void AfxPostQuitMessage(int nExitCode);

// The OLE start-up calls; the headless desktop has no OLE, so they only keep count.
BOOL AfxOleInit();
void AfxEnableControlContainer();
void AfxOleLockApp();
void AfxOleUnlockApp();
LONG AfxOleGetLockCount();
