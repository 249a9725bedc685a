#include "platform/win32/runtime_folder.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace KesWin32
{
namespace
{
bool EnsurePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    {
        return false;
    }
    struct stat info
    {
    };
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
    {
        return false;
    }
    if ((info.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0)
    {
        return false;
    }
    return true;
}
} // namespace

std::string RuntimeFolder::Path()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/')
    {
        const std::string path = std::string(runtime) + "/kestrova";
        if (EnsurePrivateFolder(path))
        {
            return path;
        }
    }
    const char* temp = std::getenv("TMPDIR");
    std::string base = temp != nullptr && temp[0] == '/' ? temp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
    {
        base.pop_back();
    }
    const std::string path = base + "/kestrova-" + std::to_string(getuid());
    return EnsurePrivateFolder(path) ? path : std::string();
}

std::string RuntimeFolder::TempFolder()
{
    const char* temp = std::getenv("TMPDIR");
    if (temp != nullptr && temp[0] == '/')
    {
        std::string path = temp;
        while (path.size() > 1 && path.back() == '/')
        {
            path.pop_back();
        }
        return path;
    }
    const std::string path = "/tmp/kestrova-" + std::to_string(getuid());
    return EnsurePrivateFolder(path) ? path : std::string();
}

std::string RuntimeFolder::EncodeName(const std::string& name)
{
    std::string result;
    for (unsigned char c : name)
    {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_')
        {
            result += static_cast<char>(c);
        }
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            result += hex;
        }
    }
    if (result.size() > 48)
    {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (unsigned char c : name)
        {
            hash = (hash ^ c) * 1099511628211ull;
        }
        char tail[20];
        std::snprintf(tail, sizeof(tail), "~%016llx", static_cast<unsigned long long>(hash));
        result = result.substr(0, 24) + tail;
    }
    if (result.empty() || result[0] == '.')
    {
        result = "%" + result;
    }
    return result;
}
} // namespace KesWin32
