// Errors, text conversion, screen, input state, user and locale, message boxes and debugger output.
#include "platform/win32/win_cursor.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_system.h"
#include "platform/win32/win_window.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <langinfo.h>
#include <locale.h>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

using namespace KesWin32;

namespace
{
thread_local DWORD tLastError = 0;

// The screen and its usable area (less the task bar) of the headless desktop; a screen tells the real ones.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kTaskbarHeight = 40;
RECT gScreenRect{0, 0, kScreenWidth, kScreenHeight};
RECT gWorkArea{0, 0, kScreenWidth, kScreenHeight - kTaskbarHeight};
const HMONITOR kPrimaryMonitor = reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(0x1001));

std::mutex gStateMutex;
std::array<bool, 256> gKeysDown{};
std::array<bool, 256> gKeysToggled{};
POINT gCursor{kScreenWidth / 2, kScreenHeight / 2};
std::deque<int> gAnswers;
std::vector<MessageBoxRecord> gMessageBoxes;
std::string* gDebugSink = nullptr;
unsigned gBeeps = 0;
LCID gThreadLocale = LOCALE_USER_DEFAULT;

const char* ErrorText(DWORD code)
{
    switch (code)
    {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_INVALID_FUNCTION:
        return "Incorrect function.";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return "The system cannot find the path specified.";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "The system cannot open the file.";
    case ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough memory resources are available to process this command.";
    case ERROR_BAD_FORMAT:
        return "An attempt was made to load a program with an incorrect format.";
    case ERROR_NO_MORE_FILES:
        return "There are no more files.";
    case ERROR_WRITE_FAULT:
        return "The system cannot write to the specified device.";
    case ERROR_READ_FAULT:
        return "The system cannot read from the specified device.";
    case ERROR_SHARING_VIOLATION:
        return "The process cannot access the file because it is being used by another process.";
    case ERROR_HANDLE_EOF:
        return "Reached the end of the file.";
    case ERROR_NOT_SUPPORTED:
        return "The request is not supported.";
    case ERROR_FILE_EXISTS:
        return "The file exists.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case ERROR_INSUFFICIENT_BUFFER:
        return "The data area passed to a system call is too small.";
    case ERROR_INVALID_NAME:
        return "The filename, directory name, or volume label syntax is incorrect.";
    case ERROR_DIR_NOT_EMPTY:
        return "The directory is not empty.";
    case ERROR_ALREADY_EXISTS:
        return "Cannot create a file when that file already exists.";
    case ERROR_MORE_DATA:
        return "More data is available.";
    case ERROR_NO_MORE_ITEMS:
        return "No more data is available.";
    case ERROR_NOT_OWNER:
        return "Attempt to release mutex not owned by caller.";
    case ERROR_TIMEOUT:
        return "This operation returned because the timeout period expired.";
    case ERROR_INVALID_WINDOW_HANDLE:
        return "Invalid window handle.";
    case ERROR_CANNOT_FIND_WND_CLASS:
        return "Cannot find window class.";
    case ERROR_CLASS_ALREADY_EXISTS:
        return "Class already exists.";
    case ERROR_CLASS_DOES_NOT_EXIST:
        return "Class does not exist.";
    case ERROR_CLIPBOARD_NOT_OPEN:
        return "Thread does not have a clipboard open.";
    case ERROR_INVALID_THREAD_ID:
        return "Invalid thread identifier.";
    default:
        return nullptr;
    }
}

int DefaultAnswer(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

RECT ScreenRect()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    return gScreenRect;
}

RECT WorkArea()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    return gWorkArea;
}

BOOL CopyOut(const std::string& text, LPSTR buffer, LPDWORD size)
{
    if (size == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (buffer == nullptr || *size < text.size() + 1)
    {
        *size = static_cast<DWORD>(text.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *size = static_cast<DWORD>(text.size() + 1);
    return TRUE;
}
} // namespace

DWORD GetLastError()
{
    return tLastError;
}

void SetLastError(DWORD error)
{
    tLastError = error;
}

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void*)
{
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0)
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const char* known = ErrorText(messageId);
    std::string text = known != nullptr ? known : std::string("Unknown error ") + std::to_string(messageId) + ".";
    text += "\r\n";
    if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0)
    {
        auto** target = reinterpret_cast<char**>(buffer);
        if (target == nullptr)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        *target = static_cast<char*>(std::malloc(text.size() + 1));
        if (*target == nullptr)
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        std::memcpy(*target, text.c_str(), text.size() + 1);
        return static_cast<DWORD>(text.size());
    }
    if (buffer == nullptr || size <= text.size())
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

HLOCAL LocalFree(HLOCAL memory)
{
    std::free(memory);
    return nullptr;
}

namespace KesWin32
{
std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring result;
    for (std::size_t i = 0; i < text.size();)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; valid && k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            result += static_cast<wchar_t>(0xFFFD); // malformed input becomes the replacement character
            ++i;
            continue;
        }
        result += static_cast<wchar_t>(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return result;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string result;
    for (wchar_t wc : text)
    {
        auto code = static_cast<char32_t>(wc);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            code = 0xFFFD;
        }
        AppendUtf8(result, code);
    }
    return result;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80)
    {
        out += static_cast<char>(code);
    }
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
} // namespace KesWin32

int MultiByteToWideChar(UINT, DWORD, LPCSTR text, int length, LPWSTR wide, int wideLength)
{
    if (text == nullptr || length == 0 || wideLength < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A length of -1 includes the terminating NUL in the conversion, as the calling code expects.
    const std::string source = length < 0 ? std::string(text, std::strlen(text) + 1) : std::string(text, length);
    const std::wstring result = Utf8ToWide(source);
    if (wideLength == 0)
    {
        return static_cast<int>(result.size());
    }
    if (wide == nullptr || static_cast<std::size_t>(wideLength) < result.size())
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(result.begin(), result.end(), wide);
    return static_cast<int>(result.size());
}

int WideCharToMultiByte(UINT, DWORD, LPCWSTR wide, int wideLength, LPSTR text, int length, LPCSTR, LPBOOL usedDefault)
{
    if (wide == nullptr || wideLength == 0 || length < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring source = wideLength < 0 ? std::wstring(wide, std::wcslen(wide) + 1)
                                               : std::wstring(wide, static_cast<std::size_t>(wideLength));
    const std::string result = WideToUtf8(source);
    if (usedDefault != nullptr)
    {
        *usedDefault = FALSE;
    }
    if (length == 0)
    {
        return static_cast<int>(result.size());
    }
    if (text == nullptr || static_cast<std::size_t>(length) < result.size())
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(text, result.data(), result.size());
    return static_cast<int>(result.size());
}

int GetSystemMetrics(int index)
{
    switch (index)
    {
    case SM_CXSCREEN:
        return ScreenRect().right - ScreenRect().left;
    case SM_CXFULLSCREEN:
        return WorkArea().right - WorkArea().left;
    case SM_CYSCREEN:
        return ScreenRect().bottom - ScreenRect().top;
    case SM_CYFULLSCREEN:
        return WorkArea().bottom - WorkArea().top - 23;
    case SM_CXMAXIMIZED:
        return WorkArea().right - WorkArea().left + 16;
    case SM_CYMAXIMIZED:
        return WorkArea().bottom - WorkArea().top + 16;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXMIN:
        return 136;
    case SM_CYMIN:
        return 39;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 22;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CMONITORS:
        return 1;
    default:
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, PVOID data, UINT)
{
    if (action == SPI_GETWORKAREA && data != nullptr)
    {
        *static_cast<RECT*>(data) = WorkArea();
        return TRUE;
    }
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    const RECT screen = ScreenRect();
    if (flags == MONITOR_DEFAULTTONULL && !PtInRect(&screen, point))
    {
        return nullptr;
    }
    return kPrimaryMonitor;
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    RECT rect{};
    if (!GetWindowRect(hwnd, &rect))
    {
        return flags == MONITOR_DEFAULTTONULL ? nullptr : kPrimaryMonitor;
    }
    return MonitorFromRect(&rect, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags)
{
    const RECT screen = ScreenRect();
    RECT overlap{};
    if (flags == MONITOR_DEFAULTTONULL && (rect == nullptr || !IntersectRect(&overlap, rect, &screen)))
    {
        return nullptr;
    }
    return kPrimaryMonitor;
}

BOOL GetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info)
{
    if (monitor != kPrimaryMonitor || info == nullptr || info->cbSize < sizeof(MONITORINFO))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->rcMonitor = ScreenRect();
    info->rcWork = WorkArea();
    info->dwFlags = MONITORINFOF_PRIMARY;
    return TRUE;
}

DWORD GetSysColor(int index)
{
    switch (index)
    {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
    case COLOR_WINDOWFRAME:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
    case COLOR_MENU:
    case COLOR_SCROLLBAR:
        return RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
        return RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_3DDKSHADOW:
        return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    case COLOR_INFOBK:
        return RGB(255, 255, 225);
    case COLOR_ACTIVECAPTION:
        return RGB(153, 180, 209);
    default:
        return RGB(0, 0, 0);
    }
}

SHORT GetKeyState(int virtualKey)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    const auto key = static_cast<std::size_t>(virtualKey & 0xFF);
    bool down = gKeysDown[key];
    if (virtualKey == VK_SHIFT)
    {
        down = down || gKeysDown[VK_LSHIFT] || gKeysDown[VK_RSHIFT];
    }
    else if (virtualKey == VK_CONTROL)
    {
        down = down || gKeysDown[VK_LCONTROL] || gKeysDown[VK_RCONTROL];
    }
    return static_cast<SHORT>((down ? 0x8000 : 0) | (gKeysToggled[key] ? 1 : 0));
}

SHORT GetAsyncKeyState(int virtualKey)
{
    return static_cast<SHORT>(GetKeyState(virtualKey) & 0x8000);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(gStateMutex);
    *point = gCursor;
    return TRUE;
}

namespace
{
HCURSOR gCursorShape = nullptr;
// The numbers of the standard cursors, from IDC_ARROW on.
bool IsStandardCursor(ULONG_PTR id)
{
    return (id >= 32512 && id <= 32516) || (id >= 32642 && id <= 32650 && id != 32647);
}
} // namespace

namespace KesWin32
{
void SetScreenArea(const RECT& screen, const RECT& work)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gScreenRect = screen;
    gWorkArea = work;
}
} // namespace KesWin32

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name)
{
    const auto id = reinterpret_cast<ULONG_PTR>(name);
    if (!IsStandardCursor(id))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return reinterpret_cast<HCURSOR>(id);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR before = nullptr;
    {
        std::lock_guard<std::mutex> lock(gStateMutex);
        before = gCursorShape;
        gCursorShape = cursor;
    }
    IScreen* screen = GetScreen();
    if (screen != nullptr && IsScreenThread() && cursor != before)
    {
        screen->SetCursorShape(static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(cursor)));
    }
    return before;
}

HCURSOR GetCursor()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    return gCursorShape;
}

BOOL SetCursorPos(int x, int y)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gCursor = POINT{std::clamp(x, gScreenRect.left, gScreenRect.right - 1),
                    std::clamp(y, gScreenRect.top, gScreenRect.bottom - 1)};
    return TRUE;
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size)
{
    std::string name;
    std::array<char, 4096> scratch{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found != nullptr)
    {
        name = found->pw_name;
    }
    else if (const char* user = std::getenv("USER"))
    {
        name = user;
    }
    return CopyOut(name, buffer, size);
}

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size)
{
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0)
    {
        return FALSE;
    }
    return CopyOut(host.data(), buffer, size);
}

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR buffer, int size)
{
    if (type != LOCALE_SDECIMAL && type != LOCALE_STHOUSAND)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string value = type == LOCALE_SDECIMAL ? "." : ",";
    // The user's own numeric locale, whatever the process's C locale is set to.
    if (locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr)))
    {
        const char* text = nl_langinfo_l(type == LOCALE_SDECIMAL ? RADIXCHAR : THOUSEP, user);
        if (text != nullptr && *text != '\0')
        {
            value = text;
        }
        freelocale(user);
    }
    const int needed = static_cast<int>(value.size()) + 1;
    if (size == 0)
    {
        return needed;
    }
    if (buffer == nullptr || size < needed)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return needed;
}

LCID GetUserDefaultLCID()
{
    return LOCALE_USER_DEFAULT;
}

LCID GetSystemDefaultLCID()
{
    return LOCALE_SYSTEM_DEFAULT;
}

LCID GetThreadLocale()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    return gThreadLocale;
}

BOOL SetThreadLocale(LCID locale)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gThreadLocale = locale;
    return TRUE;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    std::unique_lock<std::mutex> lock(gStateMutex);
    int answer = DefaultAnswer(type);
    if (!gAnswers.empty())
    {
        answer = gAnswers.front();
        gAnswers.pop_front();
    }
    else if (KesWin32::IsScreenThread())
    {
        // On screen the person answers.
        lock.unlock();
        answer = KesWin32::GetScreen()->AskMessageBox(owner, text != nullptr ? text : "",
                                                      caption != nullptr ? caption : "Error", type);
        lock.lock();
    }
    gMessageBoxes.push_back(
        MessageBoxRecord{owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type, answer});
    return answer;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const std::string narrowText = text != nullptr ? WideToUtf8(text) : std::string();
    const std::string narrowCaption = caption != nullptr ? WideToUtf8(caption) : std::string("Error");
    return MessageBoxA(owner, narrowText.c_str(), narrowCaption.c_str(), type);
}

BOOL MessageBeep(UINT)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    ++gBeeps;
    return TRUE;
}

void OutputDebugStringA(LPCSTR text)
{
    if (text == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(gStateMutex);
    std::cerr << text << std::flush;
    if (gDebugSink != nullptr)
    {
        *gDebugSink += text;
    }
}

namespace KesWin32
{
void SetKeyDown(int virtualKey, bool down)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    const auto key = static_cast<std::size_t>(virtualKey & 0xFF);
    if (down && !gKeysDown[key])
    {
        gKeysToggled[key] = !gKeysToggled[key];
    }
    gKeysDown[key] = down;
}

void ResetKeyboard()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gKeysDown.fill(false);
    gKeysToggled.fill(false);
}

void PushMessageBoxAnswer(int answer)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gAnswers.push_back(answer);
}

void ClearMessageBoxAnswers()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gAnswers.clear();
}

std::vector<MessageBoxRecord> TakeMessageBoxes()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    std::vector<MessageBoxRecord> result;
    result.swap(gMessageBoxes);
    return result;
}

void SetDebugOutputCapture(std::string* sink)
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    gDebugSink = sink;
}

unsigned GetBeepCount()
{
    std::lock_guard<std::mutex> lock(gStateMutex);
    return gBeeps;
}
} // namespace KesWin32
