#include "platform/mfc/stdio_file.h"
#include "platform/mfc/line_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
    {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CStdioFile::~CStdioFile()
{
    Abort();
}

BOOL CStdioFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    mText = (nOpenFlags & typeBinary) == 0;
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError))
    {
        return FALSE;
    }
    const char* mode = "rb";
    switch (nOpenFlags & 3)
    {
    case modeWrite:
        mode = "wb";
        break;
    case modeReadWrite:
        mode = "r+b";
        break;
    default:
        break;
    }
    m_pStream = ::fdopen(m_hFile, mode);
    if (!m_pStream)
    {
        int err = errno;
        CFile::Abort();
        if (pError)
        {
            pError->m_cause = CFileException::OsErrorToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    return TRUE;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (!m_pStream)
    {
        ThrowErrno(EBADF);
    }
    auto* out = static_cast<char*>(lpBuf);
    UINT done = 0;
    while (done < nCount)
    {
        int c = std::fgetc(m_pStream);
        if (c == EOF)
        {
            if (std::ferror(m_pStream))
            {
                ThrowErrno(errno);
            }
            break;
        }
        if (mText && c == '\r')
        {
            int next = std::fgetc(m_pStream);
            if (next == '\n')
            {
                c = '\n';
            }
            else if (next != EOF)
            {
                std::ungetc(next, m_pStream);
            }
        }
        out[done++] = static_cast<char>(c);
    }
    return done;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (!m_pStream)
    {
        ThrowErrno(EBADF);
    }
    const auto* in = static_cast<const char*>(lpBuf);
    for (UINT i = 0; i < nCount; ++i)
    {
        if (mText && in[i] == '\n' && std::fputc('\r', m_pStream) == EOF)
        {
            ThrowErrno(errno);
        }
        if (std::fputc(in[i], m_pStream) == EOF)
        {
            ThrowErrno(errno);
        }
    }
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    if (!m_pStream || std::fseek(m_pStream, static_cast<long>(lOff), whence) != 0)
    {
        ThrowErrno(m_pStream ? errno : EBADF);
    }
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    if (m_pStream)
    {
        std::fflush(m_pStream);
    }
    return CFile::GetLength();
}

ULONGLONG CStdioFile::GetPosition() const
{
    long pos = m_pStream ? std::ftell(m_pStream) : -1;
    if (pos < 0)
    {
        ThrowErrno(m_pStream ? errno : EBADF);
    }
    return static_cast<ULONGLONG>(pos);
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
    {
        ThrowErrno(errno);
    }
}

void CStdioFile::Close()
{
    if (!m_pStream)
    {
        CFile::Close();
        return;
    }
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    if (std::fclose(stream) != 0)
    {
        ThrowErrno(errno);
    }
}

void CStdioFile::Abort()
{
    if (m_pStream)
    {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_hFile = hFileNull;
    }
    CFile::Abort();
}

void CStdioFile::WriteString(const char* lpsz)
{
    CString text(lpsz);
    Write(text.GetString(), static_cast<UINT>(text.GetLength()));
}

BOOL CStdioFile::ReadString(CString& rString)
{
    return ReadTextLine(*this, rString);
}

char* CStdioFile::ReadString(char* lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
    {
        return nullptr;
    }
    UINT n = 0;
    char c;
    while (n + 1 < nMax && Read(&c, 1) == 1)
    {
        lpsz[n++] = c;
        if (c == '\n')
        {
            break;
        }
    }
    lpsz[n] = '\0';
    return n == 0 ? nullptr : lpsz;
}
