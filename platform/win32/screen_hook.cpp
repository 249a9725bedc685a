#include "platform/win32/win_screen.h"

#include "platform/win32/win_sync.h"

#include <atomic>
#include <mutex>
#include <set>

namespace
{
std::atomic<KesWin32::IScreen*> gScreen{nullptr};
std::atomic<DWORD> gScreenThread{0};
std::mutex gChangesMutex;
std::set<HWND> gChanges;
thread_local int tSuppressed = 0;
} // namespace

namespace KesWin32
{
void SetScreen(IScreen* screen)
{
    gScreenThread = screen ? GetCurrentThreadId() : 0;
    gScreen = screen;
    std::lock_guard<std::mutex> lock(gChangesMutex);
    gChanges.clear();
}

IScreen* GetScreen()
{
    return gScreen.load();
}

bool IsScreenThread()
{
    return gScreen.load() != nullptr && gScreenThread.load() == GetCurrentThreadId();
}

void MarkScreenChanged(HWND hwnd)
{
    if (gScreen.load() == nullptr || tSuppressed > 0 || hwnd == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(gChangesMutex);
    gChanges.insert(hwnd);
}

std::vector<HWND> TakeScreenChanges()
{
    std::lock_guard<std::mutex> lock(gChangesMutex);
    std::vector<HWND> changes(gChanges.begin(), gChanges.end());
    gChanges.clear();
    return changes;
}

SuppressScreenChanges::SuppressScreenChanges()
{
    ++tSuppressed;
}

SuppressScreenChanges::~SuppressScreenChanges()
{
    --tSuppressed;
}
} // namespace KesWin32
