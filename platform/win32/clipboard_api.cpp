// Global memory blocks and the in-memory clipboard. With a screen installed the clipboard's text is the desktop's:
// text the program puts there is handed to the desktop when the clipboard is closed, and text another program put
// on the desktop's clipboard replaces what the program held when it next looks at its clipboard.
#include "platform/win32/kernel_object.h"
#include "platform/win32/win_clipboard.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <cstring>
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
// The text last handed to or taken from the desktop's clipboard, and whether the program changed its text since.
std::string gDesktopText;
bool gTextChanged = false;

void FreeFormats()
{
    for (auto& entry : gFormats)
    {
        RemoveHandle(entry.second);
    }
    gFormats.clear();
}

std::string TextOf(HANDLE data)
{
    auto block = HandleAs<GlobalBlock>(data);
    if (block == nullptr)
    {
        return {};
    }
    const auto* bytes = reinterpret_cast<const char*>(block->bytes.data());
    return std::string(bytes, strnlen(bytes, block->bytes.size()));
}

// Takes the desktop's text when another program put a new one there: the program's clipboard then holds that text
// only, as a clipboard does that another program emptied and filled. Called without the clipboard's lock.
void TakeDesktopText()
{
    IScreen* screen = GetScreen();
    std::string text;
    if (screen == nullptr || !IsScreenThread() || !screen->GetClipboardText(&text))
    {
        return;
    }
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    if (text == gDesktopText)
    {
        return;
    }
    gDesktopText = text;
    FreeFormats();
    gOwner = nullptr;
    if (!text.empty())
    {
        auto block = std::make_shared<GlobalBlock>();
        block->bytes.assign(text.begin(), text.end());
        block->bytes.push_back(0);
        gFormats[CF_TEXT] = AddHandle(block);
    }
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
    auto block = ValidHandleAs<GlobalBlock>(memory);
    if (block == nullptr)
    {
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
    TakeDesktopText();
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
    std::string handOver;
    bool hand = false;
    {
        std::lock_guard<std::mutex> lock(gClipboardMutex);
        if (!OpenedByCaller())
        {
            return FALSE;
        }
        gOpen = false;
        gOpenThread = 0;
        if (gTextChanged)
        {
            gTextChanged = false;
            auto it = gFormats.find(CF_TEXT);
            handOver = it != gFormats.end() ? TextOf(it->second) : std::string();
            hand = true;
        }
    }
    IScreen* screen = GetScreen();
    if (hand && screen != nullptr && IsScreenThread() && screen->SetClipboardText(handOver))
    {
        std::lock_guard<std::mutex> lock(gClipboardMutex);
        gDesktopText = handOver;
    }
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
    gTextChanged = true;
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
    gTextChanged = gTextChanged || format == CF_TEXT;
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
    TakeDesktopText();
    std::lock_guard<std::mutex> lock(gClipboardMutex);
    return gFormats.count(format) != 0 ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    TakeDesktopText();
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
