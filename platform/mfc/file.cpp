#include "platform/mfc/file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

CString AfxPosixPath(const char* lpszPath)
{
    CString path(lpszPath);
    path.Replace('\\', '/');
    return path;
}

CFile::CFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
    {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CFile::~CFile()
{
    if (m_hFile != hFileNull)
    {
        Abort();
    }
}

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != hFileNull)
    {
        Abort();
    }
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3)
    {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (nOpenFlags & modeCreate)
    {
        flags |= O_CREAT;
        if (!(nOpenFlags & modeNoTruncate))
        {
            flags |= O_TRUNC;
        }
    }
    if (nOpenFlags & osWriteThrough)
    {
        flags |= O_SYNC;
    }
    CString path = AfxPosixPath(lpszFileName);
    int fd = ::open(path, flags, 0644);
    if (fd < 0)
    {
        int err = errno;
        if (pError)
        {
            pError->m_cause = CFileException::OsErrorToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        if (pError)
        {
            pError->m_cause = CFileException::accessDenied;
            pError->m_lOsError = EISDIR;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = fd;
    m_strFileName = lpszFileName;
    return TRUE;
}

void CFile::ThrowErrno(int err) const
{
    AfxThrowFileException(CFileException::OsErrorToException(err), err, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (m_hFile == hFileNull)
    {
        ThrowErrno(EBADF);
    }
    UINT done = 0;
    auto* out = static_cast<char*>(lpBuf);
    while (done < nCount)
    {
        ssize_t n = ::read(m_hFile, out + done, nCount - done);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowErrno(errno);
        }
        if (n == 0)
        {
            break;
        }
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_hFile == hFileNull)
    {
        ThrowErrno(EBADF);
    }
    UINT done = 0;
    const auto* in = static_cast<const char*>(lpBuf);
    while (done < nCount)
    {
        ssize_t n = ::write(m_hFile, in + done, nCount - done);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowErrno(errno);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (pos < 0)
    {
        ThrowErrno(errno);
    }
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (::fstat(m_hFile, &st) != 0)
    {
        ThrowErrno(errno);
    }
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0)
    {
        ThrowErrno(errno);
    }
}

ULONGLONG CFile::GetPosition() const
{
    off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
    {
        ThrowErrno(errno);
    }
    return static_cast<ULONGLONG>(pos);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && ::fsync(m_hFile) != 0 && errno != EINVAL)
    {
        ThrowErrno(errno);
    }
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
    {
        return;
    }
    int fd = m_hFile;
    m_hFile = hFileNull;
    if (::close(fd) != 0)
    {
        ThrowErrno(errno);
    }
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
    {
        ::close(m_hFile);
        m_hFile = hFileNull;
    }
}

CString CFile::GetFileName() const
{
    CString path = AfxPosixPath(m_strFileName);
    int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

void CFile::Remove(const char* lpszFileName)
{
    if (::unlink(AfxPosixPath(lpszFileName)) != 0)
    {
        int err = errno;
        AfxThrowFileException(CFileException::OsErrorToException(err), err, lpszFileName);
    }
}

void CFile::Rename(const char* lpszOldName, const char* lpszNewName)
{
    if (::rename(AfxPosixPath(lpszOldName), AfxPosixPath(lpszNewName)) != 0)
    {
        int err = errno;
        AfxThrowFileException(CFileException::OsErrorToException(err), err, lpszOldName);
    }
}
