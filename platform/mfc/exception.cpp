#include "platform/mfc/exception.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

BOOL CException::GetErrorMessage(char* lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext)
    {
        *pnHelpContext = 0;
    }
    CString text = Describe();
    if (!lpszError || nMaxError == 0)
    {
        return FALSE;
    }
    std::strncpy(lpszError, text.GetString(), nMaxError - 1);
    lpszError[nMaxError - 1] = '\0';
    return text.IsEmpty() ? FALSE : TRUE;
}

CString CArchiveException::Describe() const
{
    static const char* const kTexts[] = {"no error",
                                         "unexpected error",
                                         "tried to write a loading archive",
                                         "unexpected end of file",
                                         "tried to read a storing archive",
                                         "bad object index",
                                         "unknown class",
                                         "bad schema",
                                         "buffer full"};
    CString text = (m_cause >= 0 && m_cause <= bufferFull) ? kTexts[m_cause] : "unexpected error";
    if (!m_strFileName.IsEmpty())
    {
        text += ": " + m_strFileName;
    }
    return text;
}

CString CFileException::Describe() const
{
    static const char* const kTexts[] = {"no error",
                                         "unexpected error",
                                         "file not found",
                                         "bad path",
                                         "too many open files",
                                         "access denied",
                                         "invalid file",
                                         "cannot remove the current folder",
                                         "folder full",
                                         "bad seek",
                                         "hardware error",
                                         "sharing violation",
                                         "lock violation",
                                         "disk full",
                                         "unexpected end of file"};
    CString text = (m_cause >= 0 && m_cause <= endOfFile) ? kTexts[m_cause] : "unexpected error";
    if (!m_strFileName.IsEmpty())
    {
        text += ": " + m_strFileName;
    }
    return text;
}

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    case EIO:
        return hardIO;
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    default:
        return genericException;
    }
}

CString COleException::Describe() const
{
    CString text;
    text.Format("OLE error 0x%08lX", static_cast<unsigned long>(m_sc));
    return text;
}

void AfxThrowArchiveException(int cause, const char* lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, const char* lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowUserException()
{
    throw new CUserException;
}

void AfxThrowOleException(long sc)
{
    throw new COleException(sc);
}
