#include "platform/basilo/directories.h"

#include "platform/win32/runtime_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CString gProgramFolder;

std::string Slashes(std::string path)
{
    for (char& c : path)
    {
        if (c == '\\')
        {
            c = '/';
        }
    }
    return path;
}

std::string WithoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
    {
        folder.pop_back();
    }
    return folder;
}
} // namespace

CString GetRootDirectory()
{
    if (!gProgramFolder.IsEmpty())
    {
        return gProgramFolder;
    }
    char buffer[4096];
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
    std::string path = Slashes(std::string(buffer, length));
    const size_t slash = path.find_last_of('/');
    return CString(slash == std::string::npos ? "." : WithoutTrailingSeparator(path.substr(0, slash)).c_str());
}

CString GetSettingsDirectory()
{
    if (!gProgramFolder.IsEmpty())
    {
        return gProgramFolder;
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG path is invalid and ignored, as the base directory rules say.
    if (config != nullptr && config[0] == '/')
    {
        base = config;
    }
    else
    {
        base = std::string(home != nullptr && home[0] != '\0' ? home : ".") + "/.config";
    }
    const std::string folder = WithoutTrailingSeparator(base) + "/kestrova";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ::chmod(folder.c_str(), 0700);
    return CString(folder.c_str());
}

BOOL SetRootDirectory()
{
    return ::chdir(GetRootDirectory().GetString()) == 0 ? TRUE : FALSE;
}

void SetProgramFolder(const CString& folder)
{
    gProgramFolder =
        folder.IsEmpty() ? CString() : CString(WithoutTrailingSeparator(Slashes(folder.GetString())).c_str());
}

CString GetTempDirectory()
{
    char buffer[4096];
    const DWORD length = ::GetTempPathA(sizeof(buffer), buffer);
    return CString(WithoutTrailingSeparator(Slashes(std::string(buffer, length))).c_str());
}

// Not a fixed name in the shared temporary folder: there another user could make the folder first and see or replace
// the copies. The user's private folder holds it (made 0700 and checked like that folder); "" when there is none.
CString GetJpgTempDirectory()
{
    const std::string base = KesWin32::RuntimeFolder::Path();
    if (base.empty())
    {
        return CString();
    }
    const std::string folder = base + "/KesJpgTemp";
    struct stat info
    {
    };
    if ((::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || ::lstat(folder.c_str(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
    {
        return CString();
    }
    return CString(folder.c_str());
}

CString GetWindrosePath()
{
    return GetRootDirectory() + "/Grafik-Utility/Windrose.kes";
}

BOOL FileExists(const CString& path)
{
    struct stat info
    {
    };
    return !path.IsEmpty() && ::stat(Slashes(path.GetString()).c_str(), &info) == 0 && S_ISREG(info.st_mode) ? TRUE
                                                                                                             : FALSE;
}

CString GetFileDirectory(const CString& path)
{
    const std::string p = Slashes(path.GetString());
    const size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? CString() : CString(p.substr(0, slash + 1).c_str());
}

CString MakeFilePathAbsolute(const CString& path, const CString& folder)
{
    const std::string p = Slashes(path.GetString());
    const bool drive = p.size() >= 2 && p[1] == ':';
    if (p.empty() || p.front() == '/' || drive)
    {
        return CString();
    }
    std::size_t start = 0;
    while (start <= p.size())
    {
        const std::size_t end = std::min(p.find('/', start), p.size());
        if (p.compare(start, end - start, "..") == 0 && end - start == 2)
        {
            return CString();
        }
        start = end + 1;
    }
    std::string target = Slashes(folder.GetString());
    if (!target.empty() && target.back() != '/')
    {
        target += '/';
    }
    return CString((target + p).c_str());
}

CString ChangeFileDirectoryPath(const CString& path, const CString& folder)
{
    const std::string p = Slashes(path.GetString());
    const size_t slash = p.find_last_of('/');
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    std::string target = Slashes(folder.GetString());
    if (!target.empty() && target.back() != '/')
    {
        target += '/';
    }
    return CString((target + name).c_str());
}

CString StripExtension(const CString& path)
{
    const std::string p = path.GetString();
    const size_t slash = p.find_last_of("\\/");
    const size_t dot = p.find_last_of('.');
    const bool inName = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return inName ? CString(p.substr(0, dot).c_str()) : path;
}
