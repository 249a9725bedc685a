#include "engine/base/file_system.h"

#include "engine/base/file.h"
#include "engine/base/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Vesk
{
namespace System
{
namespace
{
namespace fs = std::filesystem;

// The native form of an engine path: '/' separators.
std::string ToNative(const Char* path)
{
    std::string native(path != nullptr ? path : "");
    for (char& c : native)
    {
        if (c == '\\')
        {
            c = '/';
        }
    }
    return native;
}

Bool GetStatus(const Char* path, struct stat& status)
{
    const std::string native = ToNative(path);
    return !native.empty() && ::stat(native.c_str(), &status) == 0;
}

// Moves by renaming; across file systems by copying and removing the source. What the destination held before is
// never merged into or removed on failure: a file is copied under a temporary name beside the destination and
// renamed over it only when complete, and a directory moves only onto a missing or empty directory, as rename does.
Bool MoveEntry(const Char* source, const Char* destination, Bool directory)
{
    const fs::path from(ToNative(source));
    const fs::path to(ToNative(destination));
    if (to.empty())
    {
        return false;
    }
    std::error_code error;
    fs::rename(from, to, error);
    if (!error)
    {
        return true;
    }
    if (error != std::errc::cross_device_link)
    {
        return false;
    }
    error.clear();
    if (directory)
    {
        const fs::file_status status = fs::symlink_status(to, error);
        if (fs::exists(status))
        {
            if (!fs::is_directory(status) || !fs::is_empty(to, error) || error || !fs::remove(to, error))
            {
                return false;
            }
        }
        error.clear();
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error)
        {
            fs::remove_all(to, error);
            return false;
        }
    }
    else
    {
        fs::path partial = to;
        partial += ".moving";
        std::error_code ignored;
        // A file already under the temporary name is not this move's to remove.
        fs::copy_file(from, partial, fs::copy_options::none, error);
        if (error)
        {
            if (error != std::errc::file_exists)
            {
                fs::remove(partial, ignored);
            }
            return false;
        }
        fs::rename(partial, to, error);
        if (error)
        {
            fs::remove(partial, ignored);
            return false;
        }
    }
    fs::remove_all(from, error);
    return !error;
}

Bool ListDirectory(const Char* path, Array<String>& names, Bool wantDirectories)
{
    names.SetCount(0);
    const std::string native = ToNative(path);
    DIR* directory = ::opendir(native.empty() ? "." : native.c_str());
    if (directory == nullptr)
    {
        return false;
    }
    while (const dirent* entry = ::readdir(directory))
    {
        Bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
        {
            // Links count as what they point to, as the platform's own listing shows them.
            struct stat status;
            isDirectory = ::fstatat(dirfd(directory), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (isDirectory == wantDirectories)
        {
            names.Add(String(entry->d_name));
        }
    }
    ::closedir(directory);
    return true;
}

Bool GetFileTime(const Char* path, Time& time, Bool creation)
{
    const std::string native = ToNative(path);
    struct statx status;
    const unsigned int mask = creation ? STATX_BTIME : STATX_MTIME;
    if (native.empty() || ::statx(AT_FDCWD, native.c_str(), 0, mask, &status) != 0 || (status.stx_mask & mask) == 0)
    {
        return false;
    }
    const struct statx_timestamp& stamp = creation ? status.stx_btime : status.stx_mtime;
    if (stamp.tv_sec < 0)
    {
        return false;
    }
    time = Time(static_cast<UInt64>(stamp.tv_sec), stamp.tv_nsec);
    return true;
}
} // namespace

Bool IsFile(const Char* path)
{
    struct stat status;
    return GetStatus(path, status) && !S_ISDIR(status.st_mode);
}

Bool IsDirectory(const Char* path)
{
    struct stat status;
    return GetStatus(path, status) && S_ISDIR(status.st_mode);
}

Bool DirectoryExists(const String& path)
{
    return Util::IsDirectory(path);
}

Bool CreateDirectory(const Char* path)
{
    const std::string native = ToNative(path);
    struct stat status;
    if (native.empty() || ::stat(native.c_str(), &status) == 0)
    {
        return false;
    }
    std::error_code error;
    fs::create_directories(fs::path(native), error);
    return !error && IsDirectory(path);
}

Bool CreateDirectory(const String& path)
{
    return Util::CreateDirectory(path);
}

Bool DeleteFile(const Char* path)
{
    const std::string native = ToNative(path);
    struct stat status;
    if (native.empty() || ::lstat(native.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
    {
        return false;
    }
    return ::unlink(native.c_str()) == 0;
}

Bool DeleteDirectory(const Char* path, Bool recursive)
{
    if (!IsDirectory(path))
    {
        return false;
    }
    const std::string native = ToNative(path);
    if (!recursive)
    {
        return ::rmdir(native.c_str()) == 0;
    }
    std::error_code error;
    fs::remove_all(fs::path(native), error);
    return !error;
}

Bool MoveFile(const Char* source, const Char* destination)
{
    return IsFile(source) && MoveEntry(source, destination, false);
}

Bool MoveDirectory(const Char* source, const Char* destination)
{
    return IsDirectory(source) && MoveEntry(source, destination, true);
}

UInt64 GetFileSize(const Char* path)
{
    File file;
    if (!file.Open(String(path != nullptr ? path : ""), File::kModeReadOnly))
    {
        return 0;
    }
    return file.GetSize();
}

Bool GetFileNames(const Char* path, Array<String>& names)
{
    return ListDirectory(path, names, false);
}

Bool GetDirectoryNames(const Char* path, Array<String>& names)
{
    return ListDirectory(path, names, true);
}

Bool GetFileCreationTime(const Char* path, Time& time)
{
    return GetFileTime(path, time, true);
}

Bool GetFileModificationTime(const Char* path, Time& time)
{
    return GetFileTime(path, time, false);
}

String GetExecutableDirectory()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
    {
        return String();
    }
    return Util::GetFilePath(String(buffer, static_cast<SInt32>(length)));
}

String GetExecutablePath(const String& directory, const String& name)
{
    return Util::JoinPaths(directory, name);
}
} // namespace System

namespace Util
{
namespace
{
// A zero byte inside an engine String would silently shorten the C text the platform sees.
Bool IsUsablePath(const String& path)
{
    return path.GetLength() > 0 && path.FindChar('\0', 0) < 0;
}
} // namespace

Bool IsFile(const String& path)
{
    return IsUsablePath(path) && System::IsFile(path.Begin());
}

Bool IsDirectory(const String& path)
{
    return IsUsablePath(path) && System::IsDirectory(path.Begin());
}

Bool CreateDirectory(const String& path)
{
    return IsUsablePath(path) && System::CreateDirectory(path.Begin());
}

Bool DeleteFile(const String& path)
{
    return IsUsablePath(path) && System::DeleteFile(path.Begin());
}

Bool DeleteDirectory(const String& path, Bool recursive)
{
    return IsUsablePath(path) && System::DeleteDirectory(path.Begin(), recursive);
}

Bool MoveFile(const String& source, const String& destination)
{
    return IsUsablePath(source) && IsUsablePath(destination) && System::MoveFile(source.Begin(), destination.Begin());
}

Bool MoveDirectory(const String& source, const String& destination)
{
    return IsUsablePath(source) && IsUsablePath(destination) &&
           System::MoveDirectory(source.Begin(), destination.Begin());
}

UInt64 GetFileSize(const String& path)
{
    return IsUsablePath(path) ? System::GetFileSize(path.Begin()) : 0;
}

Bool GetFileNames(const String& path, Array<String>& names)
{
    if (path.FindChar('\0', 0) >= 0)
    {
        names.SetCount(0);
        return false;
    }
    return System::GetFileNames(path.Begin(), names);
}

Bool GetDirectoryNames(const String& path, Array<String>& names)
{
    if (path.FindChar('\0', 0) >= 0)
    {
        names.SetCount(0);
        return false;
    }
    return System::GetDirectoryNames(path.Begin(), names);
}

Bool GetFileCreationTime(const String& path, System::Time& time)
{
    return IsUsablePath(path) && System::GetFileCreationTime(path.Begin(), time);
}

Bool GetFileModificationTime(const String& path, System::Time& time)
{
    return IsUsablePath(path) && System::GetFileModificationTime(path.Begin(), time);
}
} // namespace Util
} // namespace Vesk
