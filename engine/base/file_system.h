// Free file-system helpers: existence tests, directory creation, deletion, moving, listing, file times and the
// running program's directory. The Vesk::System forms take C texts and do the platform work; the Vesk::Util forms
// take engine Strings. Paths may use '\' or '/'. Every failure is a plain false (or 0) without a message.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/time.h"
#include "engine/base/types.h"

namespace Vesk
{
namespace System
{
Bool IsFile(const Char* path);
Bool IsDirectory(const Char* path);
Bool DirectoryExists(const String& path);
// Creates the directory with its missing parents; false when the path exists already or cannot be made.
Bool CreateDirectory(const Char* path);
Bool CreateDirectory(const String& path);
// Silent: no questions, no user interface. A file is never deleted by DeleteDirectory's non-recursive form and a
// directory never by DeleteFile.
Bool DeleteFile(const Char* path);
Bool DeleteDirectory(const Char* path, Bool recursive);
// Moves an existing file (or directory) to the destination, also across file systems; an existing destination
// file is replaced.
Bool MoveFile(const Char* source, const Char* destination);
Bool MoveDirectory(const Char* source, const Char* destination);
// 0 when the file cannot be opened.
UInt64 GetFileSize(const Char* path);
// Names without path, in the platform's order; the output is emptied first. GetDirectoryNames lists "." and ".."
// as the platform does. False when the directory cannot be read (the list then stays empty).
Bool GetFileNames(const Char* path, Array<String>& names);
Bool GetDirectoryNames(const Char* path, Array<String>& names);
// Unix time of the file's creation (where the file system records it) or last write.
Bool GetFileCreationTime(const Char* path, Time& time);
Bool GetFileModificationTime(const Char* path, Time& time);
// The directory of the running program's file.
String GetExecutableDirectory();
// The directory joined with the program's name (programs carry no extension here).
String GetExecutablePath(const String& directory, const String& name);
} // namespace System

namespace Util
{
Bool IsFile(const String& path);
Bool IsDirectory(const String& path);
Bool CreateDirectory(const String& path);
Bool DeleteFile(const String& path);
Bool DeleteDirectory(const String& path, Bool recursive);
Bool MoveFile(const String& source, const String& destination);
Bool MoveDirectory(const String& source, const String& destination);
UInt64 GetFileSize(const String& path);
Bool GetFileNames(const String& path, Array<String>& names);
Bool GetDirectoryNames(const String& path, Array<String>& names);
Bool GetFileCreationTime(const String& path, System::Time& time);
Bool GetFileModificationTime(const String& path, System::Time& time);
} // namespace Util
} // namespace Vesk
