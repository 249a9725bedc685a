// Questions to the user without a screen. Each kind of question takes its answer from a queue that tests
// and the desktop driver fill; an empty queue gives the cancel answer. Every question is logged.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/win_system.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CDialog;

class CAfxQuestions
{
public:
    enum Kind
    {
        MessageBox,
        FileDialog,
        FolderDialog,
        ColorDialog,
        Dialog,
        PopupMenu,
    };
    struct Record
    {
        Kind kind;
        std::string text;   // the message, title or dialog id
        std::string answer; // what was answered, as text
    };
    // A script runs inside a modal dialog after its initialisation; it ends the dialog with EndDialog or
    // leaves it to end with cancel.
    using DialogScript = std::function<void(CDialog&)>;

    static CAfxQuestions& Get();

    // Message boxes use the window layer's answer queue (IDOK, IDYES, ...).
    void PushMessageBoxAnswer(int answer);
    // A path chosen in a file or folder dialog; an empty text answers cancel.
    void PushFileAnswer(const char* path);
    void PushFolderAnswer(const char* path);
    void PushColorAnswer(COLORREF color);
    void PushColorCancel();
    // For the next modal dialog of this template id (0: of any id).
    void PushDialogScript(UINT nIDTemplate, DialogScript script);
    // The command chosen in the next popup menu (0: none).
    void PushMenuAnswer(UINT nID);
    void Clear();

    // Used by the dialogs themselves. On screen a picker whose queue holds no answer asks the person.
    bool HasFileAnswer() const { return !mFiles.empty(); }
    bool HasFolderAnswer() const { return !mFolders.empty(); }
    bool HasColorAnswer() const { return !mColors.empty(); }
    bool TakeFileAnswer(CString& path);
    bool TakeFolderAnswer(CString& path);
    bool TakeColorAnswer(COLORREF& color);
    bool TakeDialogScript(UINT nIDTemplate, DialogScript& script);
    UINT TakeMenuAnswer();
    void Log(Kind kind, const std::string& text, const std::string& answer);

    // Questions asked since the last call, oldest first.
    std::vector<Record> TakeRecords();

private:
    std::deque<std::string> mFiles;
    std::deque<std::string> mFolders;
    std::deque<std::pair<bool, COLORREF>> mColors;
    std::deque<std::pair<UINT, DialogScript>> mScripts;
    std::deque<UINT> mMenus;
    std::vector<Record> mRecords;
};

// A message box through the window layer's queue, logged; returns the answer (IDOK, IDCANCEL, IDYES, IDNO, ...).
int AfxAskMessageBox(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType);
int AfxMessageBox(const char* lpszText, UINT nType = 0, UINT nIDHelp = 0);
// The text is the string resource of that id.
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = 0);
