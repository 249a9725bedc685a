#include "testing/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

namespace
{
// Runs the program with its standard error going to `errorFd`, or to /dev/null when it is -1.
int Run(const std::vector<std::string>& arguments, int errorFd)
{
    if (arguments.empty())
    {
        return -1;
    }
    std::vector<std::string> copies(arguments);
    const std::vector<char*> argv = TestSupport::NullTerminatedPointers(copies);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errorFd < 0)
    {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    else
    {
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    }
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
    {
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    {
        return -1;
    }
    return WEXITSTATUS(status);
}
} // namespace

namespace TestSupport
{
std::vector<char*> NullTerminatedPointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& text : strings)
    {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

int RunProgram(const std::vector<std::string>& arguments)
{
    return Run(arguments, -1);
}

int RunProgram(const std::vector<std::string>& arguments, std::string& errors)
{
    errors.clear();
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
    {
        return -1;
    }
    const int status = Run(arguments, ::fileno(file));
    std::rewind(file);
    char buffer[4096];
    for (size_t got = std::fread(buffer, 1, sizeof buffer, file); got > 0;
         got = std::fread(buffer, 1, sizeof buffer, file))
    {
        errors.append(buffer, got);
    }
    std::fclose(file);
    return status;
}
} // namespace TestSupport
