#include "platform/win32/desktop.h"

#include "platform/win32/win_screen.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cctype>

namespace KesWin32
{
namespace
{
// Drops the thread's queue when the thread ends, so messages to it fail instead of piling up.
struct QueueGuard
{
    DWORD threadId = 0;
    ~QueueGuard()
    {
        if (threadId != 0)
        {
            Desktop& desktop = Desktop::Get();
            std::lock_guard<std::mutex> lock(desktop.Lock());
            desktop.DropQueue(threadId);
        }
    }
};
thread_local QueueGuard tQueueGuard;
} // namespace

Desktop& Desktop::Get()
{
    // Never destroyed: threads and the instance channel may still reach it while the process ends.
    static Desktop* desktop = new Desktop();
    return *desktop;
}

Desktop::Desktop()
{
    // The system classes the calling code creates directly; their behaviour is the default procedure's, the class
    // library adds what its controls do.
    for (const char* name : {"Button", "Edit", "Static", "ComboBox", "ListBox", "ScrollBar", "MDIClient", "#32770",
                             "msctls_trackbar32", "msctls_updown32", "msctls_progress32", "ToolbarWindow32",
                             "msctls_statusbar32", "SysListView32", "SysTreeView32", "SysTabControl32"})
    {
        auto cls = std::make_shared<WindowClass>();
        cls->name = name;
        cls->atom = nextAtom++;
        cls->proc = DefWindowProcA;
        cls->style = CS_GLOBALCLASS;
        classes[LowerAscii(name)] = cls;
    }
    auto screen = std::make_unique<Window>();
    screen->handle = NewHandle();
    screen->cls = std::make_shared<WindowClass>();
    screen->cls->name = "#32769";
    screen->style = WS_VISIBLE | WS_POPUP;
    screen->rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    desktopWindow = screen->handle;
    Register(std::move(screen));
}

Window* Desktop::Find(HWND hwnd)
{
    auto it = windows.find(reinterpret_cast<UINT_PTR>(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

Window* Desktop::FindValid(HWND hwnd)
{
    Window* window = Find(hwnd);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return window;
}

ThreadQueue& Desktop::QueueOf(DWORD threadId)
{
    auto it = queues.find(threadId);
    if (it != queues.end())
    {
        return *it->second;
    }
    auto queue = std::make_unique<ThreadQueue>();
    queue->threadId = threadId;
    ThreadQueue& result = *queue;
    queues[threadId] = std::move(queue);
    if (threadId == GetCurrentThreadId())
    {
        tQueueGuard.threadId = threadId;
    }
    return result;
}

ThreadQueue* Desktop::ExistingQueue(DWORD threadId)
{
    auto it = queues.find(threadId);
    return it == queues.end() ? nullptr : it->second.get();
}

void Desktop::DropQueue(DWORD threadId)
{
    auto it = queues.find(threadId);
    if (it == queues.end())
    {
        return;
    }
    // Senders waiting on this thread get 0.
    for (SentItem& item : it->second->sent)
    {
        item.reply->done = true;
        if (ThreadQueue* sender = ExistingQueue(item.reply->senderThread))
        {
            sender->wake.notify_all();
        }
    }
    queues.erase(it);
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.threadId == threadId; }),
                 timers.end());
}

void Desktop::WakeAll()
{
    for (auto& entry : queues)
    {
        entry.second->wake.notify_all();
    }
}

HWND Desktop::NewHandle()
{
    mNextHandle += 4;
    return reinterpret_cast<HWND>(mNextHandle);
}

void Desktop::Register(std::unique_ptr<Window> window)
{
    windows[reinterpret_cast<UINT_PTR>(window->handle)] = std::move(window);
}

void Desktop::Unregister(HWND hwnd)
{
    windows.erase(reinterpret_cast<UINT_PTR>(hwnd));
}

std::vector<HWND>& Desktop::SiblingsOf(const Window& window)
{
    if (window.parent != nullptr)
    {
        if (Window* parent = Find(window.parent))
        {
            return parent->children;
        }
    }
    return topLevel;
}

bool Desktop::IsAncestor(HWND ancestor, HWND hwnd)
{
    Window* window = Find(hwnd);
    while (window != nullptr && window->parent != nullptr)
    {
        if (window->parent == ancestor)
        {
            return true;
        }
        window = Find(window->parent);
    }
    return false;
}

HWND Desktop::RootOf(HWND hwnd)
{
    Window* window = Find(hwnd);
    while (window != nullptr && window->parent != nullptr)
    {
        window = Find(window->parent);
    }
    return window != nullptr ? window->handle : nullptr;
}

bool Desktop::IsVisibleChain(HWND hwnd)
{
    for (Window* window = Find(hwnd); window != nullptr; window = Find(window->parent))
    {
        if ((window->style & WS_VISIBLE) == 0)
        {
            return false;
        }
        if (window->parent == nullptr)
        {
            return true;
        }
    }
    return false;
}

POINT Desktop::ClientOriginOnScreen(HWND hwnd)
{
    POINT origin{0, 0};
    for (Window* window = Find(hwnd); window != nullptr; window = Find(window->parent))
    {
        origin.x += window->rect.left;
        origin.y += window->rect.top;
        if (window->parent == nullptr)
        {
            break;
        }
    }
    return origin;
}

std::string LowerAscii(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

LRESULT CallProcUnlocked(std::unique_lock<std::mutex>& lock, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* window = Desktop::Get().Find(hwnd);
    if (window == nullptr || window->proc == nullptr)
    {
        return 0;
    }
    WNDPROC proc = window->proc;
    lock.unlock();
    LRESULT result = proc(hwnd, msg, wParam, lParam);
    lock.lock();
    return result;
}

void HandleSentMessages(std::unique_lock<std::mutex>& lock, ThreadQueue& queue)
{
    Desktop& desktop = Desktop::Get();
    while (!queue.sent.empty())
    {
        SentItem item = std::move(queue.sent.front());
        queue.sent.pop_front();
        LRESULT result = 0;
        ++queue.inSend;
        if (item.task)
        {
            lock.unlock();
            result = item.task();
            lock.lock();
        }
        else
        {
            result = CallProcUnlocked(lock, item.hwnd, item.msg, item.wParam, item.lParam);
        }
        // The queue may have been dropped meanwhile only by this thread's end, which cannot happen here.
        --queue.inSend;
        if (!item.reply->done)
        {
            item.reply->result = result;
            item.reply->done = true;
        }
        if (ThreadQueue* sender = desktop.ExistingQueue(item.reply->senderThread))
        {
            sender->wake.notify_all();
        }
    }
}

LRESULT SendOnOwner(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::function<LRESULT()> task)
{
    Desktop& desktop = Desktop::Get();
    std::unique_lock<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    const DWORD self = GetCurrentThreadId();
    // A task (a state change of the layer's own) marks through the messages it sends when it changes something.
    if (!task && MessageMayChangeLook(msg, wParam, lParam))
    {
        MarkScreenChanged(hwnd);
    }
    if (window->threadId == self)
    {
        if (task)
        {
            lock.unlock();
            return task();
        }
        ThreadQueue& queue = desktop.QueueOf(self);
        const MSG saved = queue.current;
        queue.current = MSG{hwnd, msg, wParam, lParam, GetTickCount(), queue.current.pt};
        LRESULT result = CallProcUnlocked(lock, hwnd, msg, wParam, lParam);
        if (ThreadQueue* again = desktop.ExistingQueue(self))
        {
            again->current = saved;
        }
        return result;
    }
    ThreadQueue* target = desktop.ExistingQueue(window->threadId);
    if (target == nullptr)
    {
        return 0;
    }
    ThreadQueue& own = desktop.QueueOf(self);
    auto reply = std::make_shared<SendReply>();
    reply->senderThread = self;
    target->sent.push_back(SentItem{hwnd, msg, wParam, lParam, std::move(task), reply});
    target->wake.notify_all();
    // Wait for the reply, answering messages sent to this thread meanwhile so that two threads sending to each
    // other do not lock up.
    while (!reply->done)
    {
        HandleSentMessages(lock, own);
        if (reply->done)
        {
            break;
        }
        own.wake.wait(lock);
    }
    return reply->result;
}

LRESULT RunOnOwner(HWND hwnd, LRESULT missing, std::function<LRESULT()> task)
{
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (desktop.Find(hwnd) == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return missing;
        }
    }
    return SendOnOwner(hwnd, 0, 0, 0, std::move(task));
}

bool IsRemoteHandle(HWND hwnd)
{
    const auto value = reinterpret_cast<UINT_PTR>(hwnd);
    return value >= 0x40000000u && value < 0x80000000u;
}

} // namespace KesWin32
