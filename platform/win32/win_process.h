// Starting other programs. Programs always start from an argument vector, never through a shell, and are found only
// by an absolute path or in the program's own folder, never in the current folder. Command-line strings of the
// calling code are split into arguments by the usual quoting rules first.
//
// Results keep the calling code's conventions: ShellExecute returns a value above 32 on success and an error code
// of 32 or less on failure; WinExec returns a value above 31 on success. ShellExecute starts a program only for the
// "runas" verb; "open" (or no verb) hands any file, an executable one too, to the document opener.
#pragma once

#include "platform/win32/win_types.h"

#include <string>
#include <vector>

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show);
UINT WinExec(LPCSTR commandLine, UINT show);
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
BOOL TerminateProcess(HANDLE process, UINT exitCode);
inline constexpr auto& ShellExecute = ShellExecuteA;

namespace KesWin32
{
// What starts a program: the real one spawns it; tests and the desktop driver install one that records the calls.
class IProcessLauncher
{
public:
    virtual ~IProcessLauncher() = default;
    // Starts argv[0] (an absolute path) with argv in workDir (empty: the current folder). Returns 0 and the
    // process id, or a Win32 error code (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ...).
    virtual DWORD Launch(const std::vector<std::string>& argv, const std::string& workDir, int* pid) = 0;
};

// Installs the launcher (not owned); null restores the real one.
void SetProcessLauncher(IProcessLauncher* launcher);

// The program that opens documents and addresses for ShellExecute's "open" verb (an absolute path; by default the
// desktop's opener program).
void SetDocumentOpener(const std::string& absolutePath);

// Splits a command line into arguments: blanks separate, double quotes group, backslashes are literal except before
// a double quote (2n backslashes and a quote: n backslashes and a grouping quote; 2n + 1: n and a literal quote).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Resolves a program name to an absolute path: an absolute path (either separator) as it is, a bare name in the
// program's own folder; anything else (relative paths, the current folder) is refused with an empty result.
std::string ResolveProgram(const std::string& program);

// Starts a program from an argument vector and returns a process handle to wait on (WaitForSingleObject,
// GetExitCodeProcess, CloseHandle), or null with the last error set.
HANDLE StartProcess(const std::vector<std::string>& argv, const std::string& workDir = std::string());
} // namespace KesWin32
