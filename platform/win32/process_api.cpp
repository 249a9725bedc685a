// Starting programs from an argument vector.
#include "platform/win32/process_output.h"
#include "platform/win32/sync_objects.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_system.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace KesWin32;

namespace
{
// Reaps a started process and records its end.
void WatchProcess(std::shared_ptr<ProcessObject> process)
{
    std::thread(
        [process]
        {
            int status = 0;
            while (waitpid(process->pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            const DWORD code = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                                 : 128u + static_cast<DWORD>(WTERMSIG(status));
            process->Finish(code);
        })
        .detach();
}

class SpawnLauncher : public IProcessLauncher
{
public:
    DWORD Launch(const std::vector<std::string>& argv, const std::string& workDir, int* pid) override
    {
        return Spawn(argv, workDir, -1, pid);
    }

    DWORD LaunchWithOutput(const std::vector<std::string>& argv, const std::string& workDir, int outputFd, int* pid)
    {
        return Spawn(argv, workDir, outputFd, pid);
    }

private:
    static DWORD Spawn(const std::vector<std::string>& argv, const std::string& workDir, int outputFd, int* pid)
    {
        if (argv.empty() || argv[0].empty() || argv[0][0] != '/')
        {
            return ERROR_FILE_NOT_FOUND;
        }
        struct stat info
        {
        };
        if (stat(argv[0].c_str(), &info) != 0)
        {
            return ERROR_FILE_NOT_FOUND;
        }
        if (!S_ISREG(info.st_mode) || access(argv[0].c_str(), X_OK) != 0)
        {
            return ERROR_ACCESS_DENIED;
        }
        std::vector<char*> args;
        for (const std::string& arg : argv)
        {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!workDir.empty())
        {
            posix_spawn_file_actions_addchdir_np(&actions, ToUnixPath(workDir).c_str());
        }
        if (outputFd >= 0)
        {
            posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
        }
        pid_t child = 0;
        const int error = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
        {
            return error == ENOENT    ? ERROR_FILE_NOT_FOUND
                   : error == EACCES  ? ERROR_ACCESS_DENIED
                   : error == ENOEXEC ? ERROR_BAD_FORMAT
                                      : ERROR_NOT_SUPPORTED;
        }
        *pid = child;
        return ERROR_SUCCESS;
    }
};

SpawnLauncher gSpawnLauncher;
std::atomic<IProcessLauncher*> gLauncher{&gSpawnLauncher};
std::mutex gOpenerMutex;
std::string gOpener = "/usr/bin/xdg-open";

std::string Opener()
{
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    return gOpener;
}

bool IsAddress(const std::string& file)
{
    return file.find("://") != std::string::npos || strncasecmp(file.c_str(), "mailto:", 7) == 0;
}

std::string ModuleFolder()
{
    char path[4096];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder(path, length);
    const auto slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

// Starts a program (its output on outputFd unless that is -1) and lets a watcher reap it; returns the Win32 error
// code.
DWORD Start(const std::vector<std::string>& argv, const std::string& workDir, std::shared_ptr<ProcessObject>* out,
            int outputFd = -1)
{
    int pid = 0;
    const DWORD error = outputFd >= 0 ? gSpawnLauncher.LaunchWithOutput(argv, workDir, outputFd, &pid)
                                      : gLauncher.load()->Launch(argv, workDir, &pid);
    if (error != ERROR_SUCCESS)
    {
        return error;
    }
    auto process = std::make_shared<ProcessObject>();
    process->pid = pid;
    if (pid > 0)
    {
        WatchProcess(process);
    }
    else
    {
        process->Finish(0); // a recording launcher starts nothing
    }
    if (out != nullptr)
    {
        *out = process;
    }
    return ERROR_SUCCESS;
}
} // namespace

namespace KesWin32
{
void SetProcessLauncher(IProcessLauncher* launcher)
{
    gLauncher = launcher != nullptr ? launcher : &gSpawnLauncher;
}

void SetDocumentOpener(const std::string& absolutePath)
{
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    gOpener = absolutePath;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size();)
    {
        const char c = commandLine[i];
        if (!quoted && (c == ' ' || c == '\t'))
        {
            if (inArgument)
            {
                args.push_back(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\')
        {
            std::size_t count = 0;
            while (i < commandLine.size() && commandLine[i] == '\\')
            {
                ++count;
                ++i;
            }
            if (i < commandLine.size() && commandLine[i] == '"')
            {
                current.append(count / 2, '\\');
                if (count % 2 == 1)
                {
                    current += '"';
                    ++i;
                }
            }
            else
            {
                current.append(count, '\\');
            }
            continue;
        }
        if (c == '"')
        {
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument)
    {
        args.push_back(current);
    }
    return args;
}

std::string ResolveProgram(const std::string& program)
{
    const std::string path = ToUnixPath(program);
    if (!path.empty() && path[0] == '/')
    {
        return path;
    }
    if (!path.empty() && path.find('/') == std::string::npos)
    {
        const std::string folder = ModuleFolder();
        return folder.empty() ? std::string() : folder + "/" + path;
    }
    return std::string();
}

namespace
{
// `argv` with its program found as ResolveProgram finds it; false, with the last error set, for an empty vector or
// a program that is not found.
bool Resolved(const std::vector<std::string>& argv, std::vector<std::string>& resolved)
{
    if (argv.empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    resolved = argv;
    resolved[0] = ResolveProgram(argv[0]);
    if (resolved[0].empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    return true;
}
} // namespace

HANDLE StartProcessWithOutput(const std::vector<std::string>& argv, const std::string& workDir, int* output)
{
    *output = -1;
    std::vector<std::string> resolved;
    if (!Resolved(argv, resolved))
    {
        return nullptr;
    }
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The write end blocks (a child that writes faster than the reader reads simply waits); only the reader's end
    // stays non-blocking.
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) & ~O_NONBLOCK);
    std::shared_ptr<ProcessObject> process;
    const DWORD error = Start(resolved, workDir, &process, ends[1]);
    close(ends[1]); // the child holds its own copies
    if (error != ERROR_SUCCESS)
    {
        close(ends[0]);
        SetLastError(error);
        return nullptr;
    }
    *output = ends[0];
    return AddHandle(process);
}

HANDLE StartProcess(const std::vector<std::string>& argv, const std::string& workDir)
{
    std::vector<std::string> resolved;
    if (!Resolved(argv, resolved))
    {
        return nullptr;
    }
    std::shared_ptr<ProcessObject> process;
    const DWORD error = Start(resolved, workDir, &process);
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return nullptr;
    }
    return AddHandle(process);
}
} // namespace KesWin32

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT)
{
    auto result = [](UINT_PTR code) { return reinterpret_cast<HINSTANCE>(code); };
    if (file == nullptr || *file == '\0')
    {
        return result(SE_ERR_FNF);
    }
    // "runas" asks for elevation on the original platform; here the program simply starts as the user.
    if (operation != nullptr && *operation != '\0' && strcasecmp(operation, "open") != 0 &&
        strcasecmp(operation, "runas") != 0)
    {
        return result(SE_ERR_NOASSOC);
    }
    // Only "runas" starts a program; "open" hands every file, an executable one too, to the document opener, so a
    // file name from a document or a link can never run a program by itself.
    const bool startsPrograms = operation != nullptr && strcasecmp(operation, "runas") == 0;
    const std::string workDir = directory != nullptr ? directory : "";
    std::vector<std::string> argv;
    const std::string target = file;
    if (IsAddress(target))
    {
        argv = {Opener(), target};
    }
    else
    {
        std::string path = ToUnixPath(target);
        if (path[0] != '/')
        {
            // A document named relative to the given or the current folder; programs never are.
            char cwd[4096];
            const std::string base = !workDir.empty()                              ? ToUnixPath(workDir)
                                     : GetCurrentDirectoryA(sizeof(cwd), cwd) != 0 ? std::string(cwd)
                                                                                   : std::string();
            path = base + "/" + path;
        }
        struct stat info
        {
        };
        if (stat(path.c_str(), &info) != 0)
        {
            return result(SE_ERR_FNF);
        }
        const bool program =
            startsPrograms && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0 && ToUnixPath(target)[0] == '/';
        if (program)
        {
            argv = {path};
            for (const std::string& arg : SplitCommandLine(parameters != nullptr ? parameters : ""))
            {
                argv.push_back(arg);
            }
        }
        else
        {
            argv = {Opener(), path};
        }
    }
    const DWORD error = Start(argv, workDir, nullptr);
    if (error == ERROR_SUCCESS)
    {
        return result(42);
    }
    SetLastError(error);
    // A missing opener program means there is nothing associated with the document.
    return result(argv[0] == Opener()            ? SE_ERR_NOASSOC
                  : error == ERROR_ACCESS_DENIED ? SE_ERR_ACCESSDENIED
                                                 : SE_ERR_FNF);
}

UINT WinExec(LPCSTR commandLine, UINT)
{
    std::vector<std::string> argv = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (argv.empty())
    {
        return ERROR_FILE_NOT_FOUND;
    }
    argv[0] = ResolveProgram(argv[0]);
    if (argv[0].empty())
    {
        return ERROR_FILE_NOT_FOUND;
    }
    const DWORD error = Start(argv, std::string(), nullptr);
    if (error != ERROR_SUCCESS)
    {
        // Callers take a result above 31 for a started program: an error code that high is reported as 0, the
        // result for missing resources; the last error keeps the code.
        SetLastError(error);
        return error <= 31 ? error : 0;
    }
    return 33;
}

BOOL GetExitCodeProcess(HANDLE handle, LPDWORD exitCode)
{
    return GetExitCodeOf<ProcessObject>(handle, exitCode);
}

BOOL TerminateProcess(HANDLE handle, UINT)
{
    auto process = ValidHandleAs<ProcessObject>(handle);
    if (process == nullptr)
    {
        return FALSE;
    }
    if (process->pid > 0 && !process->Ended())
    {
        kill(process->pid, SIGKILL); // the watcher records the end
    }
    return TRUE;
}
