// Folders and file-name helpers of the library. Paths may use '\' or '/'; results use '/', without a trailing
// separator for folders.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

// The program folder (where the program file lies).
CString GetRootDirectory();
// The user's settings folder (where "KesConfig.xml" lies): $XDG_CONFIG_HOME/kestrova, else ~/.config/kestrova,
// never the program folder, which an installation may not let its users write. A program folder pointed elsewhere
// (tests, portable installations) holds its settings itself. The folder is made (mode 0700) when it is missing.
CString GetSettingsDirectory();
// Makes the program folder the current directory.
BOOL SetRootDirectory();
// Points the program folder elsewhere (tests, portable installations); an empty text goes back to the program's own.
void SetProgramFolder(const CString& folder);
// The temporary folder; the folder for temporary picture copies, private to the user ("" when none can be had).
CString GetTempDirectory();
CString GetJpgTempDirectory();
// The graphic utility document that the library installs with the program.
CString GetWindrosePath();
BOOL FileExists(const CString& path);
// The folder part of a path, with a trailing separator ("" when the path has no folder).
CString GetFileDirectory(const CString& path);
// A relative path from outside data (a model file named in a document) placed into `folder`. Such names resolve
// only inside their folder: an empty path, an absolute one (a leading separator or a drive) or one with a ".." part
// gives "".
CString MakeFilePathAbsolute(const CString& path, const CString& folder);
// The file name of `path` placed into `folder`.
CString ChangeFileDirectoryPath(const CString& path, const CString& folder);
// The path without the extension of its file name (from the file name's last '.').
CString StripExtension(const CString& path);
