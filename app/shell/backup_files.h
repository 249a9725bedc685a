// The crash backups of the open documents and their dated archive copies, all in the temporary folder.
//
// Backup file n is "~Kesvol.kes" (n = 0) or "~Kesvol.<n>.kes"; the set of backups is the unbroken run 0, 1, 2, ...
// Each holds a document archive as a plain file. At start the current backups are copied to dated archive copies
// ("~Kesvol_DDMMYYYY_HHMMSS.kes", from the backup's creation time in UTC); at most five older copies are kept.
// Only files named like the program's own archive copies are ever trimmed; other ".kes" files of the temporary
// folder are left alone.
#pragma once

#include "platform/mfc/cstring.h"

#include <ctime>
#include <string>
#include <vector>

class CDocTemplate;

class CBackupFiles
{
public:
    static constexpr int kKeptArchiveCopies = 5;

    virtual ~CBackupFiles() = default;

    static CString GetBackupFileName(int n);
    static BOOL BackupFileExists(int n);
    // Writes every document of the template into backup files 0, 1, ... in the template's order. A backup file that
    // cannot be replaced is skipped and the next document takes its number.
    void BackupDocuments(CDocTemplate* pTemplate) const;
    // Copies the current backups to dated archive copies, trimming older copies down to five before each copy.
    void ArchiveBackupFiles() const;
    // Deletes the run of backup files.
    void DeleteBackupFiles() const;

    // "<backup without .kes>_DDMMYYYY_HHMMSS.kes" for a time in UTC.
    static std::string ArchiveName(const std::string& backupPath, std::time_t creationUtc);
    // True for a file name (without folder) made by ArchiveName from a backup name.
    static bool IsArchiveCopyName(const std::string& fileName);
    // True for a path that names one of the backup files in the temporary folder.
    static bool IsBackupFile(const CString& path);

protected:
    // The creation time of a file (its birth time where the file system keeps one, else its last change).
    virtual std::time_t GetCreationTime(const std::string& path) const;

private:
    std::vector<std::string> ListArchiveCopies() const;
};
