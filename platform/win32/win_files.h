// Files and folders. Paths accept '\' and '/' as separators; the file system is reached with '/'.
// File times are 100-nanosecond steps since 1601-01-01 UTC; a file's creation time is its birth time where the
// file system keeps one, else its last change.
#pragma once

#include "platform/win32/win_types.h"

#include <string>

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_COPY_ALLOWED 0x00000002u

struct WIN32_FIND_DATAA
{
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using WIN32_FIND_DATA = WIN32_FIND_DATAA;
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes, DWORD disposition,
                   DWORD flags, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID overlapped);
BOOL FlushFileBuffers(HANDLE file);
BOOL SetEndOfFile(HANDLE file);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite);
inline constexpr auto& CreateFile = CreateFileA;

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
BOOL MoveFileA(LPCSTR from, LPCSTR to);
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
BOOL DeleteFileA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
BOOL RemoveDirectoryA(LPCSTR path);
DWORD GetFileAttributesA(LPCSTR path);
inline constexpr auto& CopyFile = CopyFileA;
inline constexpr auto& MoveFile = MoveFileA;
inline constexpr auto& MoveFileEx = MoveFileExA;
inline constexpr auto& DeleteFile = DeleteFileA;
inline constexpr auto& CreateDirectory = CreateDirectoryA;
inline constexpr auto& RemoveDirectory = RemoveDirectoryA;
inline constexpr auto& GetFileAttributes = GetFileAttributesA;

// Patterns: '*' and '?' in the last path component.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE find);
inline constexpr auto& FindFirstFile = FindFirstFileA;
inline constexpr auto& FindNextFile = FindNextFileA;

// The temporary folder ($TMPDIR, else /tmp), with a trailing separator.
DWORD GetTempPathA(DWORD bufferSize, LPSTR buffer);
// The program's own file (the module handle is ignored: there is one program).
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD bufferSize);
HMODULE GetModuleHandleA(LPCSTR moduleName);
DWORD GetCurrentDirectoryA(DWORD bufferSize, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD bufferSize);
BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value);
inline constexpr auto& GetTempPath = GetTempPathA;
inline constexpr auto& GetModuleFileName = GetModuleFileNameA;
inline constexpr auto& GetModuleHandle = GetModuleHandleA;
inline constexpr auto& GetCurrentDirectory = GetCurrentDirectoryA;
inline constexpr auto& SetCurrentDirectory = SetCurrentDirectoryA;
inline constexpr auto& GetEnvironmentVariable = GetEnvironmentVariableA;
inline constexpr auto& SetEnvironmentVariable = SetEnvironmentVariableA;

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localTime);
void GetSystemTime(LPSYSTEMTIME systemTime);
void GetLocalTime(LPSYSTEMTIME systemTime);
void GetSystemTimeAsFileTime(LPFILETIME fileTime);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

namespace KesWin32
{
// A path of the calling code with '\' turned into '/'.
std::string ToUnixPath(const std::string& path);
} // namespace KesWin32
