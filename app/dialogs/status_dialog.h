// A small borderless pop-up that shows a headline and one status line while a long operation keeps the UI thread
// busy. The window lives on a thread of its own with its own message loop; every status line is also appended to
// "Kesvol.StatusDialog.log" in the temporary folder (truncated by each new object).
//
// The operation's thread constructs the object, starts it, sets texts and stops it. Texts travel to the status
// thread as UM_STATUS_TEXT thread messages carrying a heap string that the receiver frees; the headline is shared
// under a lock.
#pragma once

#include "platform/win32/windows.h"

#include <functional>
#include <mutex>
#include <string>

class StatusDialog
{
public:
    StatusDialog(int width, int height);
    ~StatusDialog();
    StatusDialog(const StatusDialog&) = delete;
    StatusDialog& operator=(const StatusDialog&) = delete;

    // Starts the status thread and waits until its window exists (at most 5 s); a running thread is only
    // re-activated.
    void Start();
    void SetHeadline(const char* text);
    // Logs the text and hands it to the window; TRUE when it could be posted.
    BOOL SetText(const char* text);
    // Ends the thread (asks it to quit; gives up on it after 9 s).
    void Stop();
    // What closing the window or pressing Escape in it does while the operation runs (called on the status
    // thread): nothing without an action; the window stays until Stop either way.
    void SetCancelAction(std::function<void()> action);

    static std::string GetLogPath();

    // What the window shows and how often it painted (read on any thread).
    std::string GetHeadline() const;
    std::string GetStatusText() const;
    int GetPaintCount() const;
    HWND GetWindow() const { return mWnd; }
    DWORD GetThreadId() const { return mThreadId; }

    static DWORD WINAPI ThreadProc(LPVOID param);
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    void Paint(HWND hwnd);
    void Cancel();

    DWORD mThreadId = 0;
    HANDLE mThread = nullptr;
    HANDLE mReady = nullptr;
    HWND mWnd = nullptr;
    int mWidth;
    int mHeight;
    std::string mHeadline;
    std::string mText;
    HANDLE mLogFile = INVALID_HANDLE_VALUE;

    mutable std::mutex mLock; // guards the headline, the status text, the paint count and the cancel action
    int mPaints = 0;
    std::function<void()> mCancelAction;
};
