// Message queues: one per thread, made on the thread's first window or queue call.
//
// Retrieval order, as the calling code expects: messages sent from other threads (and other processes) are
// delivered first, straight to their window procedure; then posted messages in order; then WM_QUIT after
// PostQuitMessage; then WM_PAINT for windows with an update region; then WM_TIMER for due timers.
#pragma once

#include "platform/win32/win_messages.h"
#include "platform/win32/win_types.h"

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

// PeekMessage flags
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// GetQueueStatus flags
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_ALLEVENTS 0x04BF
#define QS_ALLINPUT 0x04FF

// SendMessageTimeout flags
#define SMTO_NORMAL 0x0000
#define SMTO_BLOCK 0x0001
#define SMTO_ABORTIFHUNG 0x0002

// SendMessage and PostMessage also reach windows of another process found by FindWindow.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageTimeoutA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                            PDWORD_PTR result);
BOOL SendNotifyMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
LRESULT DispatchMessageA(const MSG* msg);
BOOL TranslateMessage(const MSG* msg);
BOOL WaitMessage();
DWORD GetQueueStatus(UINT flags);
BOOL InSendMessage();
BOOL ReplyMessage(LRESULT result);
LONG GetMessageTime();
DWORD GetMessagePos();
LPARAM GetMessageExtraInfo();
UINT RegisterWindowMessageA(LPCSTR name);

inline constexpr auto& SendMessage = SendMessageA;
inline constexpr auto& SendMessageTimeout = SendMessageTimeoutA;
inline constexpr auto& SendNotifyMessage = SendNotifyMessageA;
inline constexpr auto& PostMessage = PostMessageA;
inline constexpr auto& PostThreadMessage = PostThreadMessageA;
inline constexpr auto& GetMessage = GetMessageA;
inline constexpr auto& GetMessageW = GetMessageA;
inline constexpr auto& PeekMessage = PeekMessageA;
inline constexpr auto& PeekMessageW = PeekMessageA;
inline constexpr auto& DispatchMessage = DispatchMessageA;
inline constexpr auto& DispatchMessageW = DispatchMessageA;
inline constexpr auto& RegisterWindowMessage = RegisterWindowMessageA;

namespace KesWin32
{
// The extra information that GetMessageExtraInfo reports for the message being processed; the desktop driver sets
// it before it delivers input (a pen or touch mark, for example).
void SetMessageExtraInfo(LPARAM extraInfo);
} // namespace KesWin32
