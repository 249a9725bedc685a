#include "platform/win32/instance_channel.h"
#include "platform/win32/tests/process_exit.h"
#include "platform/win32/windows.h"
#include "testing/full_descriptor_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace
{
constexpr UINT kOpenFileChar = 0x580;
constexpr UINT kHelperEnded = WM_USER + 51;
std::string gReceived;
std::string gOpened;
int gMinimised = 0;

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kOpenFileChar)
    {
        // A name opens only when its final 0 arrives.
        if (wParam != 0)
        {
            gReceived += static_cast<char>(wParam);
        }
        else
        {
            gOpened = gReceived;
            gReceived.clear();
        }
        return 0;
    }
    if (msg == WM_SIZE && wParam == SIZE_MINIMIZED)
    {
        ++gMinimised;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeMain(const char* className)
{
    WNDCLASSA cls{};
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = MainProc;
    cls.lpszClassName = className;
    RegisterClassA(&cls);
    return CreateWindowExA(0, className, "Kestrova", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                           nullptr, nullptr);
}

// Runs the helper as a second start against a main window and mutex of this process; the exit code of the helper.
DWORD HandOverFromSecondProcess(const char* className, const char* mutexName, const std::string& file)
{
    gOpened.clear();
    gMinimised = 0;
    HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName);
    HWND main = MakeMain(className);
    if (mutex == nullptr || main == nullptr)
    {
        return 98;
    }
    HANDLE helper = KesWin32::StartProcess({KES_WIN32_TEST_HELPER, "handover", className, mutexName, file});
    if (helper == nullptr)
    {
        return 97;
    }
    const DWORD self = GetCurrentThreadId();
    std::thread watcher(
        [&]
        {
            WaitForSingleObject(helper, INFINITE);
            PostThreadMessageA(self, kHelperEnded, 0, 0);
        });
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != kHelperEnded)
    {
        DispatchMessageA(&msg);
    }
    watcher.join();
    DWORD code = 99;
    GetExitCodeProcess(helper, &code);
    EXPECT_FALSE(IsIconic(main));
    CloseHandle(helper);
    DestroyWindow(main);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return code;
}

TEST(InstanceChannel, SecondProcessHandsTheFileNameToTheFirst)
{
    const std::string file = "C:\\Akten\\Fall 7 \xC3\xA4.kes";
    EXPECT_EQ(HandOverFromSecondProcess("KesHandoverMain", "KesHandoverTest", file), 0u);
    EXPECT_EQ(gOpened, file);
    EXPECT_EQ(gMinimised, 1); // brought to the front by minimising and restoring
}

TEST(InstanceChannel, ALongRuntimeFolderStillLetsTheProcessesMeet)
{
    // Socket paths are limited to 107 bytes; a runtime folder (the child inherits it) far longer than that.
    const std::string saved = std::getenv("XDG_RUNTIME_DIR");
    std::string longFolder = saved;
    for (int i = 0; i < 4; ++i)
    {
        longFolder += "/a-rather-long-folder-name-of-some-forty-bytes";
        mkdir(longFolder.c_str(), 0700);
    }
    setenv("XDG_RUNTIME_DIR", longFolder.c_str(), 1);
    ASSERT_GT(KesWin32::InstanceChannel::SocketPath("KesLongHandoverMain").size(), sizeof(sockaddr_un::sun_path));
    EXPECT_EQ(HandOverFromSecondProcess("KesLongHandoverMain", "KesLongHandoverTest", "fall.kes"), 0u);
    EXPECT_EQ(gOpened, "fall.kes");
    // The socket lies in the named folder itself while its window lives.
    HWND probe = MakeMain("KesLongProbe");
    struct stat info
    {
    };
    EXPECT_EQ(stat(KesWin32::InstanceChannel::SocketPath("KesLongProbe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    DestroyWindow(probe);
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

TEST(InstanceChannel, TheSecondProcessTakesTheMutexOnceTheFirstReleasesIt)
{
    HANDLE helper = KesWin32::StartProcess({KES_WIN32_TEST_HELPER, "handover", "KesNoSuchMain", "KesFreeMutex", "x"});
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(Win32Test::ExitCodeOf(helper), 3u);
}

// Talks to this process's own published socket the way a foreign peer would.
KesWin32::RemoteReply Ask(const std::string& path, const KesWin32::RemoteRequest& request, const std::string& tail)
{
    KesWin32::RemoteReply reply{};
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
    {
        (void)!send(fd, &request, sizeof(request), MSG_NOSIGNAL);
        (void)!send(fd, tail.data(), tail.size(), MSG_NOSIGNAL);
        if (read(fd, &reply, sizeof(reply)) != static_cast<ssize_t>(sizeof(reply)))
        {
            reply.magic = 0;
        }
    }
    close(fd);
    return reply;
}

TEST(InstanceChannel, RefusesMalformedRequestsPointerMessagesAndUnknownWindows)
{
    HWND main = MakeMain("KesChannelGuard");
    ASSERT_NE(main, nullptr);
    const std::string path = KesWin32::InstanceChannel::SocketPath("KesChannelGuard");
    const auto target = static_cast<std::uint64_t>(reinterpret_cast<UINT_PTR>(main));
    using Op = KesWin32::RemoteOp;
    auto request = [&](Op op, std::uint64_t hwnd, UINT msg)
    {
        return KesWin32::RemoteRequest{KesWin32::InstanceChannel::kMagic,
                                       KesWin32::InstanceChannel::kVersion,
                                       static_cast<std::uint16_t>(op),
                                       hwnd,
                                       msg,
                                       0,
                                       0,
                                       0};
    };
    struct Case
    {
        const char* what;
        KesWin32::RemoteRequest request;
        std::uint32_t status;
    };
    KesWin32::RemoteRequest badMagic = request(Op::IsWindow, target, 0);
    badMagic.magic = 0x12345678u;
    KesWin32::RemoteRequest longName = request(Op::Find, 0, 0);
    longName.nameLength = KesWin32::InstanceChannel::kMaxName + 1;
    KesWin32::RemoteRequest badOp = request(Op::IsWindow, target, 0);
    badOp.op = 77;
    const Case cases[] = {
        {"existing window", request(Op::IsWindow, target, 0), 0},
        {"unknown window", request(Op::IsWindow, target + 4096, 0), 1},
        {"the desktop is not addressable", request(Op::IsWindow, reinterpret_cast<UINT_PTR>(GetDesktopWindow()), 0), 1},
        {"pointer-carrying system message", request(Op::Post, target, WM_SETTEXT), 2},
        {"show command out of range", request(Op::Show, target, 11), 2},
        {"bad magic", badMagic, 2},
        {"name longer than the bound", longName, 2},
        {"unknown operation", badOp, 2},
    };
    for (const Case& c : cases)
    {
        const KesWin32::RemoteReply reply = Ask(path, c.request, std::string());
        EXPECT_EQ(reply.magic, KesWin32::InstanceChannel::kMagic) << c.what;
        EXPECT_EQ(reply.status, c.status) << c.what;
    }
    DestroyWindow(main);
    EXPECT_NE(access(path.c_str(), F_OK), 0); // the last window of the class took its socket away
}

// CPU time of the process's threads other than the calling one.
double OtherThreadsCpuSeconds()
{
    timespec process{};
    timespec self{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &self);
    return static_cast<double>(process.tv_sec - self.tv_sec) + (process.tv_nsec - self.tv_nsec) * 1e-9;
}

TEST(InstanceChannel, WithoutAFreeDescriptorTheListenerWaitsAndServesThePeerOnceOneIsFree)
{
    HWND main = MakeMain("KesChannelFull");
    ASSERT_NE(main, nullptr);
    const std::string path = KesWin32::InstanceChannel::SocketPath("KesChannelFull");
    ASSERT_LT(path.size(), sizeof(sockaddr_un::sun_path));
    const KesWin32::RemoteRequest request{KesWin32::InstanceChannel::kMagic,
                                          KesWin32::InstanceChannel::kVersion,
                                          static_cast<std::uint16_t>(KesWin32::RemoteOp::IsWindow),
                                          static_cast<std::uint64_t>(reinterpret_cast<UINT_PTR>(main)),
                                          0,
                                          0,
                                          0,
                                          0};
    // The listener runs and has served once before the descriptors run out: the undefined-behaviour sanitizer checks
    // an object's type the first time through a pipe of its own, which it cannot make later.
    ASSERT_EQ(Ask(path, request, std::string()).status, 0u);
    // The peer asks while this process has no descriptor left: every accept fails with EMFILE and the connection
    // stays waiting on the listening socket, which stays readable.
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(peer, 0);
    const timeval limit{20, 0};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    TestSupport::FullDescriptorTable full;
    ASSERT_TRUE(full.IsFull());
    ASSERT_EQ(connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(send(peer, &request, sizeof(request), MSG_NOSIGNAL), static_cast<ssize_t>(sizeof(request)));
    const double before = OtherThreadsCpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double spent = OtherThreadsCpuSeconds() - before;
    full.Release();
    // A listener that retried at once kept a processor busy for the whole half second.
    EXPECT_LT(spent, 0.1);

    // Once a descriptor is free the next retry takes the connection and answers.
    KesWin32::RemoteReply reply{};
    EXPECT_EQ(read(peer, &reply, sizeof(reply)), static_cast<ssize_t>(sizeof(reply)));
    EXPECT_EQ(reply.magic, KesWin32::InstanceChannel::kMagic);
    EXPECT_EQ(reply.status, 0u);
    close(peer);
    DestroyWindow(main);
}
} // namespace
