#include "platform/basilo/system_error.h"

#include "platform/win32/win_system.h"

CString GetLastSystemErrorString()
{
    const DWORD code = GetLastError();
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof(text), nullptr);
    CString message(text, static_cast<int>(length));
    message.TrimRight("\r\n");
    return message;
}
