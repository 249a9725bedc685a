// Buffered file with line reading and writing. In text mode (the default unless typeBinary is
// given) a written "\n" becomes CR LF on disk and CR LF reads back as "\n".
#pragma once

#include "platform/mfc/file.h"

#include <cstdio>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(const char* lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    void WriteString(const char* lpsz);
    // Next line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& rString);
    // Up to nMax - 1 bytes of the next line, keeping its "\n"; null at the end of the file.
    char* ReadString(char* lpsz, UINT nMax);

    FILE* m_pStream = nullptr;

private:
    bool mText = true;
};
