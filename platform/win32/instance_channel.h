// Messages between processes of the program run by the same user.
//
// Each window class that has a top-level window in this process is published as a Unix socket in the user's
// runtime folder. Another process finds that window through the socket (FindWindow) and gets a proxy handle whose
// messages and a few window calls travel over the socket. The receiving side accepts only peers of its own user
// (SO_PEERCRED), only for windows that exist, and reads only fixed-size, checked frames; a message sent this way
// reaches the owning thread's queue like a message sent from another thread.
#pragma once

#include "platform/win32/win_types.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KesWin32
{

enum class RemoteOp : std::uint16_t
{
    Find = 1,
    IsWindow = 2,
    Send = 3,
    Post = 4,
    Show = 5,
    BringToTop = 6,
    SetForeground = 7,
    SetFocus = 8,
    LastActivePopup = 9,
};

// The request and reply frames on the socket (host byte order: both ends are the same program on one machine).
struct RemoteRequest
{
    std::uint32_t magic;
    std::uint16_t version;
    std::uint16_t op;
    std::uint64_t hwnd;
    std::uint32_t msg;
    std::uint32_t nameLength; // bytes of the window title that follows (Find only), at most kMaxName
    std::uint64_t wParam;
    std::int64_t lParam;
};

struct RemoteReply
{
    // The values of status.
    static constexpr std::uint32_t kDone = 0;
    static constexpr std::uint32_t kNoSuchWindow = 1;
    static constexpr std::uint32_t kRefused = 2;

    std::uint32_t magic;
    std::uint32_t status;
    std::int64_t result;
    std::uint64_t hwnd;
};

class InstanceChannel
{
public:
    static constexpr std::uint32_t kMagic = 0x4B57494Eu;
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxName = 1024;

    static InstanceChannel& Get();

    // Called (without the desktop lock) when the first top-level window of a class appears and the last goes.
    void Publish(const std::string& className);
    void Unpublish(const std::string& className);

    // A proxy for the top-level window of the class in another process, or null.
    HWND FindRemote(const std::string& className, const char* windowName);
    // Carries an operation to the proxy's process; false when that process or window is gone.
    bool Call(HWND proxy, RemoteOp op, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result, HWND* resultHwnd);

    // The socket path of a class (exposed for tests).
    static std::string SocketPath(const std::string& className);

private:
    InstanceChannel() = default;
    void EnsureListener();
    void Listen();
    void Serve(int connection, const std::string& className);
    HWND ProxyFor(const std::string& path, std::uint64_t remote);
    bool Exchange(const std::string& path, const RemoteRequest& request, const std::string& name, RemoteReply* reply);

    struct Published
    {
        int socket = -1;
        std::string path;
        std::string className;
    };
    std::vector<int> mClosing;
    std::mutex mMutex;
    std::map<std::string, Published> mPublished; // key: lower-case class name
    struct Proxy
    {
        std::string path;
        std::uint64_t remote = 0;
    };
    std::map<UINT_PTR, Proxy> mProxies;
    UINT_PTR mNextProxy = 0x40000000u;
    int mWakePipe[2] = {-1, -1};
    bool mListening = false;
};

} // namespace KesWin32
