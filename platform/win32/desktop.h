// The state of the headless desktop: window classes, windows, per-thread message queues and timers, guarded by one
// lock. Window procedures are always called with the lock released, on the window's own thread.
#pragma once

#include "platform/win32/win_message_queue.h"
#include "platform/win32/win_timer.h"
#include "platform/win32/win_window.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KesWin32
{

struct WindowClass
{
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menuName = nullptr;
    std::vector<BYTE> classExtra;
};

struct Window
{
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = nullptr; // null for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children; // z-order, topmost first
    RECT rect{};                // in the parent's client coordinates, screen coordinates for top-level windows
    RECT normalRect{};          // the rectangle to restore from minimised or maximised
    LONG_PTR userData = 0;
    LONG_PTR id = 0; // control id of a child, menu handle of a top-level window
    HINSTANCE instance = nullptr;
    std::vector<BYTE> extra;
    DWORD threadId = 0;
    bool destroying = false;
    bool messageOnly = false;
    bool restoreMaximized = false; // minimised from the maximised state
    bool hasUpdate = false;
    bool eraseUpdate = false;
    RECT update{};
    HWND lastActivePopup = nullptr;
};

// A reply slot of a message sent to another thread.
struct SendReply
{
    bool done = false;
    LRESULT result = 0;
    DWORD senderThread = 0;
};

struct SentItem
{
    HWND hwnd = nullptr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::function<LRESULT()> task; // set for window operations carried to the owner thread
    std::shared_ptr<SendReply> reply;
};

struct ThreadQueue
{
    DWORD threadId = 0;
    std::deque<MSG> posted;
    std::deque<SentItem> sent;
    bool quitPosted = false;
    int quitCode = 0;
    int inSend = 0;
    std::condition_variable wake;
    MSG current{};
};

// A device context handed out by BeginPaint or GetDC: the window it draws on, and for a paint the update rectangle it
// was given (client coordinates).
struct DeviceContext
{
    HWND hwnd = nullptr;
    bool painting = false;
    RECT paint{};
};

struct Timer
{
    DWORD threadId = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapseMs = 0;
    std::uint64_t dueMs = 0;
    TIMERPROC proc = nullptr;
};

class Desktop
{
public:
    static Desktop& Get();

    std::mutex& Lock() { return mMutex; }

    // Everything below expects the lock to be held.
    Window* Find(HWND hwnd);
    // As Find, but a missing window also sets ERROR_INVALID_WINDOW_HANDLE for the caller's caller.
    Window* FindValid(HWND hwnd);
    ThreadQueue& QueueOf(DWORD threadId); // made when missing
    ThreadQueue* ExistingQueue(DWORD threadId);
    void DropQueue(DWORD threadId);
    void WakeAll();
    HWND NewHandle();
    void Register(std::unique_ptr<Window> window);
    void Unregister(HWND hwnd);
    std::vector<HWND>& SiblingsOf(const Window& window);
    bool IsAncestor(HWND ancestor, HWND hwnd);
    // The top-level window that holds hwnd (hwnd itself when it is one); null when there is no such window.
    HWND RootOf(HWND hwnd);
    bool IsVisibleChain(HWND hwnd);
    POINT ClientOriginOnScreen(HWND hwnd);

    std::map<std::string, std::shared_ptr<WindowClass>> classes; // key: lower-case name
    std::vector<HWND> topLevel;                                  // z-order, topmost first
    std::map<UINT_PTR, std::unique_ptr<Window>> windows;
    std::map<DWORD, std::unique_ptr<ThreadQueue>> queues;
    std::vector<Timer> timers;
    HWND desktopWindow = nullptr; // stands for the screen; not among the top-level windows
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    ATOM nextAtom = 0xC000;
    UINT_PTR nextThreadTimerId = 1;
    UINT nextRegisteredMessage = 0xC000;
    std::map<std::string, UINT> registeredMessages;
    std::map<UINT_PTR, DeviceContext> deviceContexts;
    UINT_PTR nextDeviceContext = 0x20000000u;

private:
    Desktop();
    std::mutex mMutex;
    UINT_PTR mNextHandle = 0x10000;
};

// Window operations shared between the window sources (called without the lock, on the owner thread).
bool ShowWindowOnOwner(HWND hwnd, int command);
HWND SetActiveOnOwner(HWND hwnd);
void ActivateSuccessorOf(HWND hwnd);
void ForgetFocusWithin(HWND hwnd);

// Calls a window procedure with the lock released; the caller holds `lock` on entry and exit.
LRESULT CallProcUnlocked(std::unique_lock<std::mutex>& lock, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Sends a message, or runs `task`, on the owner thread of `hwnd` and waits for the result. On the owner thread it
// runs at once. Messages sent to the waiting thread meanwhile are handled while it waits.
LRESULT SendOnOwner(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::function<LRESULT()> task);

// Runs `task` on the thread that owns `hwnd` (at once on that thread). A missing window yields `missing`.
LRESULT RunOnOwner(HWND hwnd, LRESULT missing, std::function<LRESULT()> task);

// Handles every message sent to the calling thread (lock held).
void HandleSentMessages(std::unique_lock<std::mutex>& lock, ThreadQueue& queue);

// The class of that name (any case) or atom, or null.
std::shared_ptr<WindowClass> FindWindowClass(LPCSTR className);

// True while the layer runs on the system clock (waits may then time out by real time).
bool IsSystemClock();

std::string LowerAscii(const std::string& text);
bool IsRemoteHandle(HWND hwnd);

} // namespace KesWin32
