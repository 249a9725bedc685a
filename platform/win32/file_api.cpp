// Files, folders, searches, special folders and file times.
#include "platform/win32/file_objects.h"
#include "platform/win32/runtime_folder.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KesWin32;

namespace
{
constexpr std::uint64_t kUnixEpochIn1601 = 116444736000000000ull; // 100 ns steps from 1601 to 1970

DWORD ErrorFromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_INVALID_NAME;
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_INVALID_FUNCTION;
    }
}

BOOL Fail()
{
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
}

// DeleteFileA, RemoveDirectoryA and SetCurrentDirectoryA: one system call on the path, its error as the last error.
BOOL ActOnPath(LPCSTR path, int (*call)(const char*))
{
    if (path == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return call(ToUnixPath(path).c_str()) == 0 ? TRUE : Fail();
}

FILETIME ToFileTime(const timespec& time)
{
    const std::uint64_t value = kUnixEpochIn1601 + static_cast<std::uint64_t>(time.tv_sec) * 10000000ull +
                                static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

std::uint64_t FromFileTime(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The birth time where the file system keeps it, else the last status change.
timespec CreationTime(const std::string& path, const struct stat& info)
{
    struct statx extended
    {
    };
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &extended) == 0 && (extended.stx_mask & STATX_BTIME) != 0)
    {
        return timespec{extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec};
    }
    return info.st_ctim;
}

void FillFindData(const std::string& path, const std::string& name, const struct stat& info, WIN32_FIND_DATAA* data)
{
    *data = WIN32_FIND_DATAA{};
    data->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (access(path.c_str(), W_OK) != 0 && !S_ISDIR(info.st_mode))
    {
        data->dwFileAttributes = (data->dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_READONLY;
    }
    data->ftCreationTime = ToFileTime(CreationTime(path, info));
    data->ftLastAccessTime = ToFileTime(info.st_atim);
    data->ftLastWriteTime = ToFileTime(info.st_mtim);
    const auto size = static_cast<std::uint64_t>(info.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    const std::size_t count = std::min(name.size(), sizeof(data->cFileName) - 1);
    std::memcpy(data->cFileName, name.data(), count);
}

bool NextMatch(FindObject& find, WIN32_FIND_DATAA* data)
{
    while (find.next < find.names.size())
    {
        const std::string& name = find.names[find.next++];
        const std::string path = find.folder + "/" + name;
        struct stat info
        {
        };
        if (stat(path.c_str(), &info) == 0 || lstat(path.c_str(), &info) == 0)
        {
            FillFindData(path, name, info, data);
            return true;
        }
    }
    return false;
}

DWORD CopyString(const std::string& text, LPSTR buffer, DWORD size)
{
    // Win32's convention: the length without NUL when it fits, else the size needed with NUL.
    if (buffer == nullptr || size <= text.size())
    {
        return static_cast<DWORD>(text.size() + 1);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}
} // namespace

namespace KesWin32
{
FileObject::~FileObject()
{
    if (mFd >= 0)
    {
        close(mFd);
    }
}

std::string ToUnixPath(const std::string& path)
{
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}
} // namespace KesWin32

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD flags, HANDLE)
{
    if (path == nullptr || *path == '\0')
    {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const std::string unixPath = ToUnixPath(path);
    int mode = (access & GENERIC_WRITE) != 0 ? ((access & GENERIC_READ) != 0 ? O_RDWR : O_WRONLY) : O_RDONLY;
    mode |= O_CLOEXEC;
    if ((flags & FILE_FLAG_WRITE_THROUGH) != 0)
    {
        mode |= O_DSYNC;
    }
    const bool existed = ::access(unixPath.c_str(), F_OK) == 0;
    switch (disposition)
    {
    case CREATE_NEW:
        mode |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        mode |= O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        mode |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        mode |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const int fd = open(unixPath.c_str(), mode, 0644);
    if (fd < 0)
    {
        SetLastError(ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    HANDLE handle = AddHandle(std::make_shared<FileObject>(fd));
    // Opening over an existing file reports it, as the calling code may check.
    SetLastError((disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) && existed ? ERROR_ALREADY_EXISTS
                                                                                         : ERROR_SUCCESS);
    return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID)
{
    auto object = ValidHandleAs<FileObject>(file);
    if (object == nullptr)
    {
        return FALSE;
    }
    ssize_t got = 0;
    do
    {
        got = ::read(object->Fd(), buffer, toRead);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
    {
        return Fail();
    }
    if (read != nullptr)
    {
        *read = static_cast<DWORD>(got);
    }
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID)
{
    auto object = ValidHandleAs<FileObject>(file);
    if (object == nullptr)
    {
        return FALSE;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    DWORD total = 0;
    while (total < toWrite)
    {
        const ssize_t put = ::write(object->Fd(), bytes + total, toWrite - total);
        if (put < 0 && errno == EINTR)
        {
            continue;
        }
        if (put <= 0)
        {
            if (written != nullptr)
            {
                *written = total;
            }
            return Fail();
        }
        total += static_cast<DWORD>(put);
    }
    if (written != nullptr)
    {
        *written = total;
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE file)
{
    auto object = ValidHandleAs<FileObject>(file);
    if (object == nullptr)
    {
        return FALSE;
    }
    return fsync(object->Fd()) == 0 ? TRUE : Fail();
}

BOOL SetEndOfFile(HANDLE file)
{
    auto object = ValidHandleAs<FileObject>(file);
    if (object == nullptr)
    {
        return FALSE;
    }
    const off_t position = lseek(object->Fd(), 0, SEEK_CUR);
    return position >= 0 && ftruncate(object->Fd(), position) == 0 ? TRUE : Fail();
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method)
{
    auto object = HandleAs<FileObject>(file);
    if (object == nullptr || method > FILE_END)
    {
        SetLastError(object == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    std::int64_t offset = distance;
    if (distanceHigh != nullptr)
    {
        offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                           static_cast<DWORD>(distance));
    }
    const int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    const off_t position = lseek(object->Fd(), offset, whence);
    if (position < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh != nullptr)
    {
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(position) >> 32);
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh)
{
    auto object = HandleAs<FileObject>(file);
    struct stat info
    {
    };
    if (object == nullptr || fstat(object->Fd(), &info) != 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (sizeHigh != nullptr)
    {
        *sizeHigh = static_cast<DWORD>(size >> 32);
    }
    return static_cast<DWORD>(size);
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite)
{
    auto object = HandleAs<FileObject>(file);
    struct stat info
    {
    };
    if (object == nullptr || fstat(object->Fd(), &info) != 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (creation != nullptr)
    {
        struct statx extended
        {
        };
        const bool birth = statx(object->Fd(), "", AT_EMPTY_PATH, STATX_BTIME, &extended) == 0 &&
                           (extended.stx_mask & STATX_BTIME) != 0;
        *creation = birth ? ToFileTime(timespec{extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec})
                          : ToFileTime(info.st_ctim);
    }
    if (lastAccess != nullptr)
    {
        *lastAccess = ToFileTime(info.st_atim);
    }
    if (lastWrite != nullptr)
    {
        *lastWrite = ToFileTime(info.st_mtim);
    }
    return TRUE;
}

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists)
{
    if (from == nullptr || to == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int source = open(ToUnixPath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
    {
        return Fail();
    }
    struct stat info
    {
    };
    fstat(source, &info);
    // The target is emptied only once it is known not to be the source itself (the same name, another spelling of
    // it or a hard link): emptying it first would destroy the file being copied.
    const int target =
        open(ToUnixPath(to).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : 0), info.st_mode & 0777);
    if (target < 0)
    {
        const int error = errno;
        close(source);
        SetLastError(error == EEXIST ? ERROR_FILE_EXISTS : ErrorFromErrno(error));
        return FALSE;
    }
    struct stat targetInfo
    {
    };
    if (fstat(target, &targetInfo) == 0 && targetInfo.st_dev == info.st_dev && targetInfo.st_ino == info.st_ino)
    {
        close(target);
        close(source);
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (ftruncate(target, 0) != 0)
    {
        const int error = errno;
        close(target);
        close(source);
        SetLastError(ErrorFromErrno(error));
        return FALSE;
    }
    char buffer[65536];
    bool ok = true;
    for (;;)
    {
        const ssize_t got = read(source, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;)
        {
            const ssize_t put = write(target, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
            {
                continue;
            }
            ok = put > 0;
            done += put > 0 ? put : 0;
        }
        if (!ok)
        {
            break;
        }
    }
    const int error = errno;
    close(source);
    ok = close(target) == 0 && ok;
    if (!ok)
    {
        SetLastError(ErrorFromErrno(error));
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags)
{
    if (from == nullptr || to == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string source = ToUnixPath(from);
    const std::string target = ToUnixPath(to);
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && access(target.c_str(), F_OK) == 0)
    {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (rename(source.c_str(), target.c_str()) == 0)
    {
        return TRUE;
    }
    if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) != 0)
    {
        return CopyFileA(from, to, FALSE) && DeleteFileA(from);
    }
    return Fail();
}

BOOL MoveFileA(LPCSTR from, LPCSTR to)
{
    return MoveFileExA(from, to, MOVEFILE_COPY_ALLOWED);
}

BOOL DeleteFileA(LPCSTR path)
{
    return ActOnPath(path, unlink);
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES)
{
    if (path == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (mkdir(ToUnixPath(path).c_str(), 0755) == 0)
    {
        return TRUE;
    }
    SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : ErrorFromErrno(errno));
    return FALSE;
}

BOOL RemoveDirectoryA(LPCSTR path)
{
    return ActOnPath(path, rmdir);
}

DWORD GetFileAttributesA(LPCSTR path)
{
    struct stat info
    {
    };
    if (path == nullptr || stat(ToUnixPath(path).c_str(), &info) != 0)
    {
        SetLastError(path == nullptr ? ERROR_INVALID_PARAMETER : ErrorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(info.st_mode))
    {
        return FILE_ATTRIBUTE_DIRECTORY;
    }
    return access(ToUnixPath(path).c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
    if (pattern == nullptr || data == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string full = ToUnixPath(pattern);
    const auto slash = full.rfind('/');
    auto find = std::make_shared<FindObject>();
    find->folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : full.substr(0, slash));
    const std::string mask = slash == std::string::npos ? full : full.substr(slash + 1);
    DIR* dir = opendir(find->folder.c_str());
    if (dir == nullptr)
    {
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    // "*.*" matches every name, with or without a dot, as the calling code expects.
    const std::string effective = mask == "*.*" ? "*" : mask;
    while (dirent* entry = readdir(dir))
    {
        if (fnmatch(effective.c_str(), entry->d_name, FNM_PERIOD) == 0 ||
            (effective == "*" && (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)))
        {
            find->names.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    std::sort(find->names.begin(), find->names.end());
    if (!NextMatch(*find, data))
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    return AddHandle(find);
}

BOOL FindNextFileA(HANDLE handle, LPWIN32_FIND_DATAA data)
{
    auto find = HandleAs<FindObject>(handle);
    if (find == nullptr || data == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!NextMatch(*find, data))
    {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE handle)
{
    if (HandleAs<FindObject>(handle) == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return RemoveHandle(handle) ? TRUE : FALSE;
}

DWORD GetTempPathA(DWORD bufferSize, LPSTR buffer)
{
    // Like the per-user temporary folder of the desktop this layer stands in for: see RuntimeFolder::TempFolder.
    std::string path = KesWin32::RuntimeFolder::TempFolder();
    if (path.empty())
    {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    if (path.back() != '/')
    {
        path += '/';
    }
    return CopyString(path, buffer, bufferSize);
}

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD bufferSize)
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0 || buffer == nullptr || bufferSize == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(length), bufferSize - 1);
    std::memcpy(buffer, path, count);
    buffer[count] = '\0';
    if (count < static_cast<std::size_t>(length))
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return bufferSize;
    }
    return static_cast<DWORD>(count);
}

HMODULE GetModuleHandleA(LPCSTR moduleName)
{
    // The program itself is the one module; its handle is a fixed non-null value.
    return moduleName == nullptr ? reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x400000)) : nullptr;
}

DWORD GetCurrentDirectoryA(DWORD bufferSize, LPSTR buffer)
{
    char path[PATH_MAX];
    if (getcwd(path, sizeof(path)) == nullptr)
    {
        SetLastError(ErrorFromErrno(errno));
        return 0;
    }
    return CopyString(path, buffer, bufferSize);
}

BOOL SetCurrentDirectoryA(LPCSTR path)
{
    return ActOnPath(path, chdir);
}

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD bufferSize)
{
    const char* value = name != nullptr ? std::getenv(name) : nullptr;
    if (value == nullptr)
    {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return CopyString(value, buffer, bufferSize);
}

BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value)
{
    if (name == nullptr)
    {
        return FALSE;
    }
    return (value != nullptr ? setenv(name, value, 1) : unsetenv(name)) == 0 ? TRUE : FALSE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime)
{
    if (fileTime == nullptr || systemTime == nullptr)
    {
        return FALSE;
    }
    const std::uint64_t value = FromFileTime(*fileTime);
    const std::int64_t unixSeconds =
        (static_cast<std::int64_t>(value / 10000000ull)) - static_cast<std::int64_t>(kUnixEpochIn1601 / 10000000ull);
    const time_t seconds = static_cast<time_t>(unixSeconds);
    tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr)
    {
        return FALSE;
    }
    *systemTime = SYSTEMTIME{static_cast<WORD>(parts.tm_year + 1900), static_cast<WORD>(parts.tm_mon + 1),
                             static_cast<WORD>(parts.tm_wday),        static_cast<WORD>(parts.tm_mday),
                             static_cast<WORD>(parts.tm_hour),        static_cast<WORD>(parts.tm_min),
                             static_cast<WORD>(parts.tm_sec),         static_cast<WORD>((value / 10000) % 1000)};
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime)
{
    if (systemTime == nullptr || fileTime == nullptr || systemTime->wMonth < 1 || systemTime->wMonth > 12 ||
        systemTime->wDay < 1 || systemTime->wDay > 31 || systemTime->wHour > 23 || systemTime->wMinute > 59 ||
        systemTime->wSecond > 59 || systemTime->wMilliseconds > 999 || systemTime->wYear < 1601)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    tm parts{};
    parts.tm_year = systemTime->wYear - 1900;
    parts.tm_mon = systemTime->wMonth - 1;
    parts.tm_mday = systemTime->wDay;
    parts.tm_hour = systemTime->wHour;
    parts.tm_min = systemTime->wMinute;
    parts.tm_sec = systemTime->wSecond;
    const time_t seconds = timegm(&parts);
    const std::uint64_t value = static_cast<std::uint64_t>(static_cast<std::int64_t>(seconds) * 10000000 +
                                                           static_cast<std::int64_t>(kUnixEpochIn1601)) +
                                systemTime->wMilliseconds * 10000ull;
    *fileTime = FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localTime)
{
    if (fileTime == nullptr || localTime == nullptr)
    {
        return FALSE;
    }
    const std::uint64_t value = FromFileTime(*fileTime);
    const time_t seconds = static_cast<time_t>(value / 10000000ull - kUnixEpochIn1601 / 10000000ull);
    tm parts{};
    localtime_r(&seconds, &parts);
    const std::uint64_t shifted =
        value + static_cast<std::uint64_t>(static_cast<std::int64_t>(parts.tm_gmtoff) * 10000000);
    *localTime = FILETIME{static_cast<DWORD>(shifted), static_cast<DWORD>(shifted >> 32)};
    return TRUE;
}

void GetSystemTimeAsFileTime(LPFILETIME fileTime)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (fileTime != nullptr)
    {
        *fileTime = ToFileTime(now);
    }
}

void GetSystemTime(LPSYSTEMTIME systemTime)
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    FileTimeToSystemTime(&now, systemTime);
}

void GetLocalTime(LPSYSTEMTIME systemTime)
{
    FILETIME now{};
    FILETIME local{};
    GetSystemTimeAsFileTime(&now);
    FileTimeToLocalFileTime(&now, &local);
    FileTimeToSystemTime(&local, systemTime);
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    const std::uint64_t x = FromFileTime(*a);
    const std::uint64_t y = FromFileTime(*b);
    return x < y ? -1 : x > y ? 1 : 0;
}
