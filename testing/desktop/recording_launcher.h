// A process launcher for tests: it records the argument vector of every program the code under test starts instead
// of starting it, and answers with the process id and the result the test sets. Installed with
// KesWin32::SetProcessLauncher, removed with a null launcher.
#pragma once

#include "platform/win32/win_process.h"

#include <string>
#include <vector>

namespace TestSupport
{
class RecordingLauncher : public KesWin32::IProcessLauncher
{
public:
    DWORD Launch(const std::vector<std::string>& argv, const std::string&, int* pid) override
    {
        mStarted.push_back(argv);
        *pid = mPid;
        return mResult;
    }
    std::vector<std::vector<std::string>> mStarted;
    int mPid = 0;
    DWORD mResult = ERROR_SUCCESS;
};
} // namespace TestSupport
