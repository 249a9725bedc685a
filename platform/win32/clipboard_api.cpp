// Global memory blocks and the in-memory clipboard.
#include "platform/win32/kernel_object.h"
#include "platform/win32/win_clipboard.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <map>
#include <mutex>
#include <new>
#include <string>
#include <vector>

using namespace KesWin32;

namespace
{
class GlobalBlock : public KernelObject
{
public:
    std::vector<BYTE> bytes;
    int locks = 0;
};

std::mutex gClipboardMutex;
bool gOpen = false;
DWORD gOpenThread = 0;
HWND gOwner = nullptr;
std::map<UINT, HANDLE> gFormats;
UINT gNextFormat = 0xC000;
std::map<std::string, UINT> gFormatNames;

void FreeFormats()
{
    for (auto& entry : gFormats)
    {
        RemoveHandle(entry.second);
    }
    gFormats.clear();
}

bool OpenedByCaller()
{
    if (!gOpen || gOpenThread != GetCurrentThreadId())
    {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return false;
    }
    return true;
}
} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes)
{
    auto block = std::make_shared<GlobalBlock>();
    try
    {
        block->bytes.assign(bytes == 0 ? 1 : bytes, 0); // always zeroed
    }
    catch (const std::bad_alloc&)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return AddHandle(block);
}

LPVOID GlobalLock(HGLOBAL memory)
{
    auto block = HandleAs<GlobalBlock>(memory);
    if (block == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    auto block = HandleAs<GlobalBlock>(memory);
    if (block == nullptr || block->locks == 0)
    {
        SetLastError(block == nullptr ? ERROR_INVALID_HANDLE : ERROR_NOT_OWNER);
        return FALSE;
    }
    return --block->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    auto block = HandleAs<GlobalBlock>(memory);
    return block != nullptr ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    return HandleAs<GlobalBlock>(memory) != nullptr && RemoveHandle(memory) ? nullptr : memory;
}

BOOL OpenClipboard(HWND owner)
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (gOpen && gOpenThread != GetCurrentThreadId())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    gOpen = true;
    gOpenThread = GetCurrentThreadId();
    gOwner = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (!OpenedByCaller())
    {
        return FALSE;
    }
    gOpen = false;
    gOpenThread = 0;
    return TRUE;
}

BOOL EmptyClipboard()
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (!OpenedByCaller())
    {
        return FALSE;
    }
    FreeFormats();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (!OpenedByCaller() || HandleAs<GlobalBlock>(data) == nullptr)
    {
        if (gOpen)
        {
            SetLastError(ERROR_INVALID_HANDLE);
        }
        return nullptr;
    }
    auto it = gFormats.find(format);
    if (it != gFormats.end() && it->second != data)
    {
        RemoveHandle(it->second);
    }
    gFormats[format] = data; // the clipboard owns the block from now on
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (!OpenedByCaller())
    {
        return nullptr;
    }
    auto it = gFormats.find(format);
    return it == gFormats.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    return gFormats.count(format) != 0 ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    return static_cast<int>(gFormats.size());
}

UINT RegisterClipboardFormatA(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    auto it = gFormatNames.find(name);
    if (it != gFormatNames.end())
    {
        return it->second;
    }
    gFormatNames[name] = gNextFormat;
    return gNextFormat++;
}

HWND GetClipboardOwner()
{
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    return gOwner;
}
