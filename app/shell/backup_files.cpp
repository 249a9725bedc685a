#include "app/shell/backup_files.h"

#include "platform/basilo/directories.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/file.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace
{
std::string TempFolder()
{
    return GetTempDirectory().GetString();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool AllDigits(const std::string& text, size_t from, size_t count)
{
    if (from + count > text.size())
    {
        return false;
    }
    return std::all_of(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool CopyBytes(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        return false;
    }
    out << in.rdbuf();
    return static_cast<bool>(out);
}
} // namespace

CString CBackupFiles::GetBackupFileName(int n)
{
    CString name;
    if (n == 0)
    {
        name = "~Kesvol.kes";
    }
    else
    {
        name.Format("~Kesvol.%i.kes", n);
    }
    return GetTempDirectory() + "/" + name;
}

BOOL CBackupFiles::BackupFileExists(int n)
{
    return FileExists(GetBackupFileName(n));
}

void CBackupFiles::BackupDocuments(CDocTemplate* pTemplate) const
{
    if (!pTemplate)
    {
        return;
    }
    int n = 0;
    POSITION pos = pTemplate->GetFirstDocPosition();
    while (pos)
    {
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        const CString path = GetBackupFileName(n);
        if (BackupFileExists(n) && std::remove(path.GetString()) != 0)
        {
            PLOG_VERBOSE_("CKesApp::BackupDocuments2") << "Backup file was in use and could not be overwritten";
            continue;
        }
        try
        {
            CFile file(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
            CArchive ar(&file, CArchive::store, 4096);
            pDoc->Serialize(ar);
            ar.Close();
            file.Close();
        }
        catch (CException* e)
        {
            // A backup that could not be written whole is worse than none: a crash would offer it.
            char message[512] = {};
            e->GetErrorMessage(message, sizeof(message));
            e->Delete();
            PLOG_ERROR_("CKesApp::BackupDocuments2") << "Writing backup file " << n << " failed: " << message;
            std::remove(path.GetString());
            continue;
        }
        ++n;
    }
}

std::string CBackupFiles::ArchiveName(const std::string& backupPath, std::time_t creationUtc)
{
    std::tm utc{};
    ::gmtime_r(&creationUtc, &utc);
    char stamp[64];
    std::snprintf(stamp, sizeof(stamp), "_%02d%02d%04d_%02d%02d%02d.kes", utc.tm_mday, utc.tm_mon + 1,
                  utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::string stem = backupPath.size() >= 4 ? backupPath.substr(0, backupPath.size() - 4) : backupPath;
    return stem + stamp;
}

bool CBackupFiles::IsArchiveCopyName(const std::string& fileName)
{
    // "~Kesvol" ["." number] "_" 8 digits "_" 6 digits ".kes"
    const std::string prefix = "~Kesvol";
    const size_t stampLength = 1 + 8 + 1 + 6 + 4;
    if (fileName.compare(0, prefix.size(), prefix) != 0 || !EndsWith(fileName, ".kes") ||
        fileName.size() < prefix.size() + stampLength)
    {
        return false;
    }
    const size_t stamp = fileName.size() - stampLength;
    if (fileName[stamp] != '_' || !AllDigits(fileName, stamp + 1, 8) || fileName[stamp + 9] != '_' ||
        !AllDigits(fileName, stamp + 10, 6))
    {
        return false;
    }
    const std::string middle = fileName.substr(prefix.size(), stamp - prefix.size());
    return middle.empty() || (middle.size() > 1 && middle[0] == '.' && AllDigits(middle, 1, middle.size() - 1));
}

bool CBackupFiles::IsBackupFile(const CString& path)
{
    const std::string p = AfxPosixPath(path).GetString();
    const size_t slash = p.find_last_of('/');
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    // "~Kesvol.kes" or "~Kesvol." number ".kes"
    const std::string prefix = "~Kesvol.";
    const bool named = name == "~Kesvol.kes" ||
                       (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
                        EndsWith(name, ".kes") && AllDigits(name, prefix.size(), name.size() - prefix.size() - 4));
    if (!named)
    {
        return false;
    }
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    char given[PATH_MAX];
    char temp[PATH_MAX];
    return ::realpath(folder.c_str(), given) && ::realpath(TempFolder().c_str(), temp) && std::strcmp(given, temp) == 0;
}

std::time_t CBackupFiles::GetCreationTime(const std::string& path) const
{
#ifdef STATX_BTIME
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0)
    {
        return (info.stx_mask & STATX_BTIME) ? static_cast<std::time_t>(info.stx_btime.tv_sec)
                                             : static_cast<std::time_t>(info.stx_mtime.tv_sec);
    }
#endif
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

std::vector<std::string> CBackupFiles::ListArchiveCopies() const
{
    std::vector<std::string> copies;
    const std::string folder = TempFolder();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
    {
        return copies;
    }
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (IsArchiveCopyName(name))
        {
            copies.push_back(folder + "/" + name);
        }
    }
    ::closedir(dir);
    std::sort(copies.begin(), copies.end());
    return copies;
}

void CBackupFiles::ArchiveBackupFiles() const
{
    std::vector<std::string> copies = ListArchiveCopies();
    std::vector<std::string> backups;
    for (int n = 0; BackupFileExists(n); ++n)
    {
        backups.push_back(GetBackupFileName(n).GetString());
    }
    for (const std::string& backup : backups)
    {
        while (copies.size() > static_cast<size_t>(kKeptArchiveCopies))
        {
            auto oldest = copies.begin();
            std::time_t oldestTime = GetCreationTime(*oldest);
            for (auto it = copies.begin() + 1; it != copies.end(); ++it)
            {
                const std::time_t t = GetCreationTime(*it);
                if (t < oldestTime)
                {
                    oldest = it;
                    oldestTime = t;
                }
            }
            std::remove(oldest->c_str());
            copies.erase(oldest);
        }
        CopyBytes(backup, ArchiveName(backup, GetCreationTime(backup)));
    }
}

void CBackupFiles::DeleteBackupFiles() const
{
    for (int n = 0; BackupFileExists(n); ++n)
    {
        PLOG_VERBOSE_("CKesApp::DeleteBackupFiles2") << "Deleting backup file " << n;
        std::remove(GetBackupFileName(n).GetString());
    }
}
