// A second program for the tests that need another process.
//   handover <class> <mutex> <file>   acts as a second start: hands <file> to the running instance's main window
//   argv <out> <args...>              writes its arguments, one per line, to <out> and exits with 7
//   print <text>                      writes "out: <text>" to standard output, then "err: <text>" to standard
//                                     error, and exits with 5
#include "platform/win32/windows.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
int HandOver(const char* className, const char* mutexName, const std::string& file)
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName);
    for (int attempt = 0; attempt < 300; ++attempt)
    {
        if (WaitForSingleObject(mutex, 100) == WAIT_OBJECT_0)
        {
            return 3; // nobody holds the mutex: this would be the first instance
        }
        HWND main = FindWindowA(className, nullptr);
        if (main == nullptr)
        {
            continue;
        }
        HWND popup = GetLastActivePopup(main);
        BringWindowToTop(main);
        ShowWindow(main, SW_MINIMIZE);
        ShowWindow(main, SW_RESTORE);
        if (popup != main)
        {
            BringWindowToTop(popup);
            SetFocus(popup);
        }
        for (unsigned char c : file)
        {
            SendMessageA(main, 0x580, c, 0);
        }
        SendMessageA(main, 0x580, 0, 0);
        return 0;
    }
    return 4;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "handover") == 0)
    {
        return HandOver(argv[2], argv[3], argv[4]);
    }
    if (argc >= 3 && std::strcmp(argv[1], "argv") == 0)
    {
        FILE* out = std::fopen(argv[2], "w");
        if (out == nullptr)
        {
            return 1;
        }
        for (int i = 3; i < argc; ++i)
        {
            std::fprintf(out, "%s\n", argv[i]);
        }
        std::fclose(out);
        return 7;
    }
    if (argc == 3 && std::strcmp(argv[1], "print") == 0)
    {
        std::printf("out: %s\n", argv[2]);
        std::fflush(stdout);
        std::fprintf(stderr, "err: %s\n", argv[2]);
        return 5;
    }
    return 2;
}
