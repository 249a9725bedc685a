// The end of a process that a test started, as the tests of the process services wait for it.
#pragma once

#include "platform/win32/windows.h"

namespace Win32Test
{
// What ExitCodeOf gives when the wait for the process failed: no exit code the test helpers use.
inline constexpr DWORD kNotEnded = 99;

// Waits until the process ends and closes its handle; its exit code, or kNotEnded when the wait failed.
inline DWORD ExitCodeOf(HANDLE process)
{
    DWORD code = kNotEnded;
    if (WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0)
    {
        GetExitCodeProcess(process, &code);
    }
    CloseHandle(process);
    return code;
}
} // namespace Win32Test
