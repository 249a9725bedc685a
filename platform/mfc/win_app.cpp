#include "platform/mfc/win_app.h"

#include <cstring>

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/win_registry.h"

#include <cstdio>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace
{
CWinApp* gApp = nullptr;
HINSTANCE gResource = nullptr;
std::vector<std::string> gArgs;
LONG gOleLocks = 0;
} // namespace

CWinApp* AfxGetApp()
{
    return gApp;
}

CWnd* AfxGetMainWnd()
{
    return gApp ? gApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return gApp ? gApp->m_hInstance : nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    return gResource ? gResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    gResource = hInstResource;
}

void AfxSetCommandLine(int argc, const char* const* argv)
{
    gArgs.assign(argv, argv + argc);
}

void AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

BOOL AfxOleInit()
{
    return TRUE;
}

void AfxEnableControlContainer() {}

void AfxOleLockApp()
{
    ++gOleLocks;
}

void AfxOleUnlockApp()
{
    if (gOleLocks > 0)
    {
        --gOleLocks;
    }
}

LONG AfxOleGetLockCount()
{
    return gOleLocks;
}

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    if (!app)
    {
        return -1;
    }
    int code = -1;
    if (app->InitInstance())
    {
        code = app->Run();
    }
    else
    {
        code = app->ExitInstance();
    }
    return code;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    gApp = this;
    if (!gArgs.empty())
    {
        CString exe(gArgs[0].c_str());
        exe.Replace('\\', '/');
        m_pszExeName = exe.Mid(exe.ReverseFind('/') + 1);
    }
    if (m_pszAppName.IsEmpty())
    {
        m_pszAppName = m_pszExeName;
    }
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    delete m_pRecentFileList;
    if (gApp == this)
    {
        gApp = nullptr;
    }
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return mExitCode;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // From the window of the message up to the main window, the first that takes it wins.
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h))
    {
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(pMsg))
        {
            return TRUE;
        }
        if (m_pMainWnd && h == m_pMainWnd->m_hWnd)
        {
            break;
        }
    }
    return FALSE;
}

BOOL CWinApp::PumpMessage()
{
    MSG msg{};
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        return FALSE;
    }
    if (msg.message == WM_QUIT)
    {
        mQuit = TRUE;
        mExitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }
    if (!PreTranslateMessage(&msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

int CWinApp::PumpMessages()
{
    int count = 0;
    while (!mQuit && PumpMessage())
    {
        ++count;
    }
    if (!mQuit)
    {
        for (LONG n = 0; OnIdle(n); ++n)
        {
        }
    }
    return count;
}

int CWinApp::Run()
{
    // The idle work (the command UI updates) runs when the queue has run dry after a message that may have changed
    // something. A paint does not count: an update that repaints a control would otherwise call the idle work again at
    // once, and the loop would never wait.
    bool idle = true;
    while (!mQuit)
    {
        MSG waiting{};
        if (idle && !::PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE))
        {
            for (LONG n = 0; OnIdle(n); ++n)
            {
            }
            idle = false;
        }
        MSG msg{};
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (!got || msg.message == WM_QUIT)
        {
            mQuit = TRUE;
            mExitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (!PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        idle = idle || msg.message != WM_PAINT;
    }
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0)
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd); frame && frame->m_hWnd)
        {
            frame->OnIdleUpdateCmdUI();
            CFrameWnd* active = frame->GetActiveFrame();
            if (active && active != frame)
            {
                active->OnIdleUpdateCmdUI();
            }
        }
        return TRUE;
    }
    CWnd::DeleteTempMap();
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
    {
        m_pDocManager = new CDocManager;
    }
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
    {
        m_pRecentFileList->Add(lpszPathName);
    }
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager ? m_pDocManager->GetDocumentCount() : 0;
}

BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager)
    {
        m_pDocManager->CloseAllDocuments(bEndSession);
    }
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU > 0 && !m_pRecentFileList)
    {
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
    {
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
    m_pszProfileName = m_pszAppName;
}

HKEY CWinApp::OpenSectionKey(LPCTSTR lpszSection, bool create)
{
    CString path;
    CString key = m_pszRegistryKey.IsEmpty() ? CString("Local Applications") : m_pszRegistryKey;
    CString profile = m_pszProfileName.IsEmpty() ? m_pszAppName : m_pszProfileName;
    path.Format("Software\\%s\\%s\\%s", key.GetString(), profile.GetString(), lpszSection ? lpszSection : "");
    HKEY hKey = nullptr;
    LONG result =
        create ? ::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr)
               : ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey);
    return result == ERROR_SUCCESS ? hKey : nullptr;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    HKEY hKey = OpenSectionKey(lpszSection, false);
    if (!hKey)
    {
        return static_cast<UINT>(nDefault);
    }
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    LONG result = ::RegQueryValueExA(hKey, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(hKey);
    // A shorter value (from a damaged file) would leave the number pieced together from the bytes there are.
    return result == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    HKEY hKey = OpenSectionKey(lpszSection, true);
    if (!hKey)
    {
        return FALSE;
    }
    auto value = static_cast<DWORD>(nValue);
    LONG result = ::RegSetValueExA(hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    HKEY hKey = OpenSectionKey(lpszSection, false);
    if (!hKey)
    {
        return CString(lpszDefault);
    }
    DWORD type = 0;
    DWORD size = 0;
    LONG result = ::RegQueryValueExA(hKey, lpszEntry, nullptr, &type, nullptr, &size);
    CString value(lpszDefault);
    if (result == ERROR_SUCCESS && type == REG_SZ)
    {
        std::vector<char> buffer(size + 1, '\0');
        if (::RegQueryValueExA(hKey, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS)
        {
            value = buffer.data();
        }
    }
    ::RegCloseKey(hKey);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    HKEY hKey = OpenSectionKey(lpszSection, true);
    if (!hKey)
    {
        return FALSE;
    }
    LONG result = ERROR_SUCCESS;
    if (!lpszEntry)
    {
        ::RegCloseKey(hKey);
        return FALSE;
    }
    if (!lpszValue)
    {
        result = ::RegDeleteValueA(hKey, lpszEntry);
    }
    else
    {
        CString value(lpszValue);
        result = ::RegSetValueExA(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                                  static_cast<DWORD>(value.GetLength() + 1));
    }
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, std::vector<BYTE>& data)
{
    data.clear();
    HKEY hKey = OpenSectionKey(lpszSection, false);
    if (!hKey)
    {
        return FALSE;
    }
    DWORD type = 0;
    DWORD size = 0;
    LONG result = ::RegQueryValueExA(hKey, lpszEntry, nullptr, &type, nullptr, &size);
    if (result == ERROR_SUCCESS && type == REG_BINARY)
    {
        data.resize(size);
        result = ::RegQueryValueExA(hKey, lpszEntry, nullptr, &type, data.data(), &size);
    }
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS && type == REG_BINARY;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData, UINT nBytes)
{
    HKEY hKey = OpenSectionKey(lpszSection, true);
    if (!hKey)
    {
        return FALSE;
    }
    LONG result = ::RegSetValueExA(hKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (size_t i = 1; i < gArgs.size(); ++i)
    {
        const char* param = gArgs[i].c_str();
        BOOL flag = FALSE;
        // "/Flag" is a flag, but an absolute path ("/home/...", with a further '/') is a file name.
        if (param[0] == '-' || (param[0] == '/' && std::strchr(param + 1, '/') == nullptr))
        {
            flag = TRUE;
            ++param;
        }
        rCmdInfo.ParseParam(param, flag, i + 1 == gArgs.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
        {
            OnFileNew();
        }
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    m_helpRequests.emplace_back(dwData, nCmd);
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    m_helpRequests.emplace_back(dwData, nCmd);
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL)
{
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
    {
        m_pDocManager->OnFileNew();
    }
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager)
    {
        m_pDocManager->OnFileOpen();
    }
}

void CWinApp::OnFilePrintSetup()
{
    // There is no printer dialog; the question is logged and answered with cancel.
    CAfxQuestions::Get().Log(CAfxQuestions::Dialog, "printer set-up", "cancel");
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
    {
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
    {
        return FALSE;
    }
    int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize())
    {
        return FALSE;
    }
    CString path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path))
    {
        m_pRecentFileList->Remove(index);
    }
    return TRUE;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
END_MESSAGE_MAP()

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL)
{
    if (bFlag)
    {
        CString flag(pszParam);
        if (flag.CompareNoCase("Embedding") == 0)
        {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        }
        else if (flag.CompareNoCase("Automation") == 0)
        {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
        else if (flag.CompareNoCase("p") == 0)
        {
            m_nShellCommand = FilePrint;
        }
        else if (flag.CompareNoCase("Register") == 0 || flag.CompareNoCase("Regserver") == 0)
        {
            m_nShellCommand = AppRegister;
        }
        else if (flag.CompareNoCase("Unregister") == 0 || flag.CompareNoCase("Unregserver") == 0)
        {
            m_nShellCommand = AppUnregister;
        }
        return;
    }
    if (m_strFileName.IsEmpty())
    {
        m_strFileName = pszParam;
        if (m_nShellCommand == FileNew)
        {
            m_nShellCommand = FileOpen;
        }
    }
}

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(nSize)
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    CString path(lpszPathName);
    if (path.IsEmpty())
    {
        return;
    }
    for (size_t i = 0; i < mFiles.size(); ++i)
    {
        if (mFiles[i].CompareNoCase(path) == 0)
        {
            mFiles.erase(mFiles.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    mFiles.insert(mFiles.begin(), path);
    if (static_cast<int>(mFiles.size()) > m_nSize)
    {
        mFiles.resize(static_cast<size_t>(m_nSize));
    }
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSize())
    {
        mFiles.erase(mFiles.begin() + nIndex);
    }
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    mFiles.clear();
    for (int i = 0; app && i < m_nSize; ++i)
    {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        CString path = app->GetProfileString(m_strSectionName, entry, "");
        if (!path.IsEmpty())
        {
            mFiles.push_back(path);
        }
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    for (int i = 0; app && i < m_nSize; ++i)
    {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        if (i < GetSize())
        {
            app->WriteProfileString(m_strSectionName, entry, mFiles[static_cast<size_t>(i)]);
        }
        else
        {
            app->WriteProfileString(m_strSectionName, entry, nullptr);
        }
    }
}
