#include "app/shell/outline_gatherer.h"

#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/file.h"
#include "platform/plog/log.h"
#include "platform/win32/win_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
// The canonical form of an existing path (symbolic links and ".." resolved), or "" when it does not exist.
std::string Canonical(const CString& path)
{
    if (path.IsEmpty())
    {
        return {};
    }
    char resolved[PATH_MAX];
    if (!::realpath(AfxPosixPath(path), resolved))
    {
        return {};
    }
    return resolved;
}
} // namespace

bool IsFileInFolders(const CString& path, const std::vector<CString>& folders)
{
    const std::string source = Canonical(path);
    struct stat info;
    if (source.empty() || ::stat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        return false;
    }
    for (const CString& folder : folders)
    {
        std::string root = Canonical(folder);
        if (root.empty())
        {
            continue;
        }
        if (root != "/")
        {
            root += "/";
        }
        if (source.compare(0, root.size(), root) == 0)
        {
            return true;
        }
    }
    return false;
}

OutlineGatherer::OutlineGatherer(const CString& documentPath, const CString& previousDocumentPath)
    : mTarget(GetFileDirectory(documentPath) + "DXF"), mSourceFolders{GetFileDirectory(documentPath),
                                                                      GetFileDirectory(previousDocumentPath),
                                                                      KesCfg.mPfadDXF, KesCfg.mPfadDXF2}
{
}

bool OutlineGatherer::EnsureTargetFolder()
{
    CString folder = AfxPosixPath(mTarget);
    return ::mkdir(folder, 0777) == 0 || errno == EEXIST;
}

CString OutlineGatherer::Gather(const CString& path)
{
    CString target = ChangeFileDirectoryPath(path, mTarget);
    if (FileExists(target))
    {
        return target;
    }
    if (!FileExists(path))
    {
        return path;
    }
    if (!IsFileInFolders(path, mSourceFolders))
    {
        PLOG_WARNING_("CKesDoc::Serialize")
            << "Outline file " << path.GetString() << " lies outside the case and drawing folders; it is not copied.";
        return path;
    }
    if (!EnsureTargetFolder() || !::CopyFile(path, target, TRUE))
    {
        return path;
    }
    return target;
}
