#include "platform/mfc/questions.h"

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/win_system.h"

#include <cstdio>

CAfxQuestions& CAfxQuestions::Get()
{
    static CAfxQuestions questions;
    return questions;
}

void CAfxQuestions::PushMessageBoxAnswer(int answer)
{
    KesWin32::PushMessageBoxAnswer(answer);
}

void CAfxQuestions::PushFileAnswer(const char* path)
{
    mFiles.emplace_back(path ? path : "");
}

void CAfxQuestions::PushFolderAnswer(const char* path)
{
    mFolders.emplace_back(path ? path : "");
}

void CAfxQuestions::PushColorAnswer(COLORREF color)
{
    mColors.emplace_back(true, color);
}

void CAfxQuestions::PushColorCancel()
{
    mColors.emplace_back(false, 0);
}

void CAfxQuestions::PushDialogScript(UINT nIDTemplate, DialogScript script)
{
    mScripts.emplace_back(nIDTemplate, std::move(script));
}

void CAfxQuestions::PushMenuAnswer(UINT nID)
{
    mMenus.push_back(nID);
}

void CAfxQuestions::Clear()
{
    mFiles.clear();
    mFolders.clear();
    mColors.clear();
    mScripts.clear();
    mMenus.clear();
    mRecords.clear();
    KesWin32::ClearMessageBoxAnswers();
}

bool CAfxQuestions::TakeFileAnswer(CString& path)
{
    if (mFiles.empty())
    {
        return false;
    }
    path = mFiles.front().c_str();
    mFiles.pop_front();
    return !path.IsEmpty();
}

bool CAfxQuestions::TakeFolderAnswer(CString& path)
{
    if (mFolders.empty())
    {
        return false;
    }
    path = mFolders.front().c_str();
    mFolders.pop_front();
    return !path.IsEmpty();
}

bool CAfxQuestions::TakeColorAnswer(COLORREF& color)
{
    if (mColors.empty())
    {
        return false;
    }
    auto [ok, value] = mColors.front();
    mColors.pop_front();
    color = value;
    return ok;
}

bool CAfxQuestions::TakeDialogScript(UINT nIDTemplate, DialogScript& script)
{
    for (auto it = mScripts.begin(); it != mScripts.end(); ++it)
    {
        if (it->first == 0 || it->first == nIDTemplate)
        {
            script = std::move(it->second);
            mScripts.erase(it);
            return true;
        }
    }
    return false;
}

UINT CAfxQuestions::TakeMenuAnswer()
{
    if (mMenus.empty())
    {
        return 0;
    }
    UINT id = mMenus.front();
    mMenus.pop_front();
    return id;
}

void CAfxQuestions::Log(Kind kind, const std::string& text, const std::string& answer)
{
    static const char* const kNames[] = {"message box",   "file dialog", "folder dialog",
                                         "colour dialog", "dialog",      "popup menu"};
    std::fprintf(stderr, "[question] %s: %s -> %s\n", kNames[kind], text.c_str(), answer.c_str());
    mRecords.push_back(Record{kind, text, answer});
}

std::vector<CAfxQuestions::Record> CAfxQuestions::TakeRecords()
{
    std::vector<Record> out;
    out.swap(mRecords);
    return out;
}

int AfxAskMessageBox(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType)
{
    int answer = ::MessageBoxA(hOwner, lpszText, lpszCaption, nType);
    CAfxQuestions::Get().Log(CAfxQuestions::MessageBox, lpszText ? lpszText : "", std::to_string(answer));
    return answer;
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT)
{
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    return AfxAskMessageBox(main ? main->m_hWnd : nullptr, lpszText, app ? app->m_pszAppName.GetString() : "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    if (!text.LoadString(nIDPrompt))
    {
        text.Format("Message %u", nIDPrompt);
    }
    return AfxMessageBox(text, nType, nIDHelp);
}
