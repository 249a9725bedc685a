#include "platform/win32/instance_channel.h"

#include "platform/win32/desktop.h"
#include "platform/win32/runtime_folder.h"
#include "platform/win32/win_system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace KesWin32
{
namespace
{
constexpr int kServeTimeoutSeconds = 5;
constexpr int kReplyTimeoutSeconds = 30;
// An accept that fails for another reason than an empty queue (the process has used up its descriptors, say) leaves
// the connection waiting and the socket readable: retried at once, the listener would spin. The next wait leaves the
// listening sockets out for this long; the wake-up pipe still ends it.
constexpr int kAcceptRetryMs = 100;

// The address of a socket file. sun_path holds only 107 bytes, less than a runtime folder under a long TMPDIR or
// XDG_RUNTIME_DIR may need; such a socket is reached through an open descriptor of its folder
// ("/proc/self/fd/<n>/<name>"), which leaves the socket where its path says, so that every process finds it there.
class SocketAddress
{
public:
    explicit SocketAddress(const std::string& path)
    {
        mAddress.sun_family = AF_UNIX;
        if (path.empty())
        {
            return;
        }
        if (path.size() < sizeof(mAddress.sun_path))
        {
            std::memcpy(mAddress.sun_path, path.c_str(), path.size() + 1);
            mValid = true;
            return;
        }
        const auto slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0)
        {
            return;
        }
        mFolder = open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (mFolder < 0)
        {
            return;
        }
        const std::string shortPath = "/proc/self/fd/" + std::to_string(mFolder) + path.substr(slash);
        if (shortPath.size() < sizeof(mAddress.sun_path))
        {
            std::memcpy(mAddress.sun_path, shortPath.c_str(), shortPath.size() + 1);
            mValid = true;
        }
    }
    ~SocketAddress()
    {
        if (mFolder >= 0)
        {
            close(mFolder);
        }
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool Valid() const { return mValid; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&mAddress); }
    socklen_t Size() const { return sizeof(mAddress); }

private:
    sockaddr_un mAddress{};
    int mFolder = -1;
    bool mValid = false;
};

void SetTimeouts(int fd, int receiveSeconds)
{
    timeval receive{receiveSeconds, 0};
    timeval send{kServeTimeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof(receive));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof(send));
}

bool SameUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof(peer) &&
           peer.uid == getuid();
}

// Calls `transfer` (a receive or a send of the bytes from offset `done` on) until all `size` bytes are through,
// again after an interruption; false when the other side is gone or an error stops it.
template <class Transfer> bool TransferExact(std::size_t size, Transfer transfer)
{
    std::size_t done = 0;
    while (done < size)
    {
        const ssize_t moved = transfer(done, size - done);
        if (moved < 0 && errno == EINTR)
        {
            continue;
        }
        if (moved <= 0)
        {
            return false;
        }
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

bool ReadExact(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    return TransferExact(size, [&](std::size_t done, std::size_t rest) { return recv(fd, bytes + done, rest, 0); });
}

bool WriteExact(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    return TransferExact(size, [&](std::size_t done, std::size_t rest)
                         { return send(fd, bytes + done, rest, MSG_NOSIGNAL); });
}

// A pointer in a message of another process means nothing here: system messages that carry one are refused, the
// value-only ones and the program's own messages (WM_USER and above) pass as plain numbers.
bool IsRemoteSafeMessage(UINT msg)
{
    return msg >= WM_USER || msg == WM_NULL || msg == WM_CLOSE || msg == WM_SYSCOMMAND || msg == WM_COMMAND ||
           msg == WM_TIMER;
}

// A top-level window of this process that the peer may address.
bool IsAddressable(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    return window != nullptr && window->parent == nullptr && !window->messageOnly && !window->destroying &&
           hwnd != desktop.desktopWindow;
}

HWND FindLocal(const std::string& className, const std::string& windowName, bool anyName)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    for (HWND hwnd : desktop.topLevel)
    {
        Window* window = desktop.Find(hwnd);
        if (!window->messageOnly && !window->destroying &&
            strcasecmp(window->cls->name.c_str(), className.c_str()) == 0 &&
            (anyName || strcasecmp(window->text.c_str(), windowName.c_str()) == 0))
        {
            return hwnd;
        }
    }
    return nullptr;
}
} // namespace

InstanceChannel& InstanceChannel::Get()
{
    static InstanceChannel* channel = new InstanceChannel(); // its thread runs until the process ends
    return *channel;
}

std::string InstanceChannel::SocketPath(const std::string& className)
{
    const std::string folder = RuntimeFolder::Path();
    if (folder.empty())
    {
        return std::string();
    }
    return folder + "/wnd-" + RuntimeFolder::EncodeName(LowerAscii(className)) + ".sock";
}

void InstanceChannel::Publish(const std::string& className)
{
    const std::string key = LowerAscii(className);
    const std::string path = SocketPath(className);
    const SocketAddress address(path);
    if (!address.Valid())
    {
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    if (mPublished.count(key) != 0)
    {
        return;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return;
    }
    if (bind(fd, address.Get(), address.Size()) != 0)
    {
        // A socket file left by a process that ended is taken over; a live one belongs to the running instance.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool live = probe >= 0 && connect(probe, address.Get(), address.Size()) == 0;
        if (probe >= 0)
        {
            close(probe);
        }
        if (live || errno != ECONNREFUSED || unlink(path.c_str()) != 0 || bind(fd, address.Get(), address.Size()) != 0)
        {
            close(fd);
            return;
        }
    }
    chmod(path.c_str(), 0600);
    if (listen(fd, 8) != 0)
    {
        close(fd);
        unlink(path.c_str());
        return;
    }
    mPublished[key] = Published{fd, path, className};
    EnsureListener();
    const char wake = 1;
    (void)!write(mWakePipe[1], &wake, 1);
}

void InstanceChannel::Unpublish(const std::string& className)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mPublished.find(LowerAscii(className));
    if (it == mPublished.end())
    {
        return;
    }
    unlink(it->second.path.c_str());
    // Only the listener closes listening sockets, so that it never polls a number that was reused.
    mClosing.push_back(it->second.socket);
    mPublished.erase(it);
    const char wake = 1;
    (void)!write(mWakePipe[1], &wake, 1);
}

void InstanceChannel::EnsureListener()
{
    if (mListening)
    {
        return;
    }
    if (pipe2(mWakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        return;
    }
    mListening = true;
    std::thread([this] { Listen(); }).detach();
}

void InstanceChannel::Listen()
{
    bool acceptFailed = false;
    for (;;)
    {
        std::vector<pollfd> fds{pollfd{mWakePipe[0], POLLIN, 0}};
        std::vector<std::string> classes{std::string()};
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (int fd : mClosing)
            {
                close(fd);
            }
            mClosing.clear();
            for (auto& entry : mPublished)
            {
                fds.push_back(pollfd{entry.second.socket, POLLIN, 0});
                classes.push_back(entry.second.className);
            }
        }
        // After a failed accept only the wake-up pipe takes part in the next wait.
        const std::size_t waiting = acceptFailed ? 1 : fds.size();
        const int wait = acceptFailed ? kAcceptRetryMs : -1;
        acceptFailed = false;
        if (poll(fds.data(), waiting, wait) < 0 && errno != EINTR)
        {
            return;
        }
        if ((fds[0].revents & POLLIN) != 0)
        {
            char drain[64];
            while (read(mWakePipe[0], drain, sizeof(drain)) > 0)
            {
            }
        }
        for (std::size_t i = 1; i < waiting; ++i)
        {
            if ((fds[i].revents & POLLIN) == 0)
            {
                continue;
            }
            const int connection = accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
            {
                Serve(connection, classes[i]);
                close(connection);
            }
            else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            {
                acceptFailed = true;
            }
        }
    }
}

void InstanceChannel::Serve(int connection, const std::string& className)
{
    SetTimeouts(connection, kServeTimeoutSeconds);
    if (!SameUser(connection))
    {
        return; // another user's process gets nothing, not even a reply
    }
    RemoteRequest request{};
    if (!ReadExact(connection, &request, sizeof(request)))
    {
        return;
    }
    RemoteReply reply{kMagic, 2, 0, 0};
    const bool wellFormed = request.magic == kMagic && request.version == kVersion &&
                            request.op >= static_cast<std::uint16_t>(RemoteOp::Find) &&
                            request.op <= static_cast<std::uint16_t>(RemoteOp::LastActivePopup) &&
                            request.nameLength <= kMaxName;
    if (!wellFormed)
    {
        WriteExact(connection, &reply, sizeof(reply));
        return;
    }
    std::string name(request.nameLength, '\0');
    if (request.nameLength > 0 && !ReadExact(connection, name.data(), name.size()))
    {
        return;
    }
    const auto op = static_cast<RemoteOp>(request.op);
    const auto hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(request.hwnd));
    if (op == RemoteOp::Find)
    {
        // A title is asked for when the flag bit in wParam is set; an empty title is a title too.
        const HWND found = FindLocal(className, name, request.wParam == 0);
        reply.status = found != nullptr ? RemoteReply::kDone : RemoteReply::kNoSuchWindow;
        reply.hwnd = reinterpret_cast<UINT_PTR>(found);
        WriteExact(connection, &reply, sizeof(reply));
        return;
    }
    if (!IsAddressable(hwnd))
    {
        reply.status = RemoteReply::kNoSuchWindow;
        WriteExact(connection, &reply, sizeof(reply));
        return;
    }
    const auto wParam = static_cast<WPARAM>(request.wParam);
    const auto lParam = static_cast<LPARAM>(request.lParam);
    reply.status = RemoteReply::kDone;
    switch (op)
    {
    case RemoteOp::IsWindow:
        reply.result = 1;
        break;
    case RemoteOp::Send:
    case RemoteOp::Post:
        if (!IsRemoteSafeMessage(request.msg))
        {
            reply.status = RemoteReply::kRefused;
            break;
        }
        reply.result = op == RemoteOp::Send ? SendMessageA(hwnd, request.msg, wParam, lParam)
                                            : PostMessageA(hwnd, request.msg, wParam, lParam);
        break;
    case RemoteOp::Show:
        if (request.msg > SW_SHOWDEFAULT)
        {
            reply.status = RemoteReply::kRefused;
            break;
        }
        reply.result = ShowWindow(hwnd, static_cast<int>(request.msg));
        break;
    case RemoteOp::BringToTop:
        reply.result = BringWindowToTop(hwnd);
        break;
    case RemoteOp::SetForeground:
        reply.result = SetForegroundWindow(hwnd);
        break;
    case RemoteOp::SetFocus:
        reply.result = reinterpret_cast<LRESULT>(SetFocus(hwnd));
        break;
    case RemoteOp::LastActivePopup:
        reply.hwnd = reinterpret_cast<UINT_PTR>(GetLastActivePopup(hwnd));
        break;
    default:
        reply.status = RemoteReply::kRefused;
        break;
    }
    WriteExact(connection, &reply, sizeof(reply));
}

bool InstanceChannel::Exchange(const std::string& path, const RemoteRequest& request, const std::string& name,
                               RemoteReply* reply)
{
    const SocketAddress address(path);
    if (!address.Valid())
    {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return false;
    }
    SetTimeouts(fd, kReplyTimeoutSeconds);
    bool ok = connect(fd, address.Get(), address.Size()) == 0 && SameUser(fd) &&
              WriteExact(fd, &request, sizeof(request)) && WriteExact(fd, name.data(), name.size()) &&
              ReadExact(fd, reply, sizeof(*reply)) && reply->magic == kMagic;
    close(fd);
    return ok;
}

HWND InstanceChannel::ProxyFor(const std::string& path, std::uint64_t remote)
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (auto& entry : mProxies)
    {
        if (entry.second.path == path && entry.second.remote == remote)
        {
            return reinterpret_cast<HWND>(entry.first);
        }
    }
    mNextProxy += 4;
    mProxies[mNextProxy] = Proxy{path, remote};
    return reinterpret_cast<HWND>(mNextProxy);
}

HWND InstanceChannel::FindRemote(const std::string& className, const char* windowName)
{
    const std::string path = SocketPath(className);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto it = mPublished.find(LowerAscii(className));
        if (it != mPublished.end())
        {
            return nullptr; // this process owns the class: the local search was the whole answer
        }
    }
    std::string name = windowName != nullptr ? windowName : "";
    if (name.size() > kMaxName)
    {
        return nullptr;
    }
    RemoteRequest request{kMagic,
                          kVersion,
                          static_cast<std::uint16_t>(RemoteOp::Find),
                          0,
                          0,
                          static_cast<std::uint32_t>(name.size()),
                          windowName != nullptr ? 1u : 0u,
                          0};
    RemoteReply reply{};
    if (!Exchange(path, request, name, &reply) || reply.status != RemoteReply::kDone || reply.hwnd == 0)
    {
        return nullptr;
    }
    return ProxyFor(path, reply.hwnd);
}

bool InstanceChannel::Call(HWND proxy, RemoteOp op, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result,
                           HWND* resultHwnd)
{
    Proxy target;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto it = mProxies.find(reinterpret_cast<UINT_PTR>(proxy));
        if (it == mProxies.end())
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        target = it->second;
    }
    RemoteRequest request{kMagic, kVersion, static_cast<std::uint16_t>(op),     target.remote,
                          msg,    0,        static_cast<std::uint64_t>(wParam), static_cast<std::int64_t>(lParam)};
    RemoteReply reply{};
    if (!Exchange(target.path, request, std::string(), &reply) || reply.status != RemoteReply::kDone)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (result != nullptr)
    {
        *result = static_cast<LRESULT>(reply.result);
    }
    if (resultHwnd != nullptr)
    {
        *resultHwnd = reply.hwnd != 0 ? ProxyFor(target.path, reply.hwnd) : nullptr;
    }
    return true;
}

} // namespace KesWin32
