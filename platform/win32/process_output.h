// Starting a program whose output the caller reads (a tool that reports progress line by line). Kept apart from
// win_process.h, which every user of windows.h includes.
#pragma once

#include "platform/win32/win_types.h"

#include <string>
#include <vector>

namespace KesWin32
{
// Starts a program as StartProcess does (argument vector, no shell, found only by an absolute path or in the
// program's own folder), its standard output and standard error both written into one pipe. The pipe's read end
// (non-blocking, closed on exec) is handed back in *output for the caller to read and close. The program is
// always really started, whatever launcher is installed. On failure the answer is null, *output is -1 and the last
// error is set.
HANDLE StartProcessWithOutput(const std::vector<std::string>& argv, const std::string& workDir, int* output);
} // namespace KesWin32
