// File in memory that grows by a fixed step; archives are stored into and loaded from it.
#pragma once

#include "platform/mfc/file.h"

#include <vector>

class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    // A file over a copy of the given bytes, positioned at its start.
    CMemFile(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override { return mSize; }
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override { return mPosition; }
    void Flush() override {}
    void Close() override;
    void Abort() override;

    // Capacity grows in whole steps of the grow size.
    size_t GetBufferSize() const { return mBuffer.size(); }
    const BYTE* GetData() const { return mBuffer.data(); }
    // Hands the content out and leaves the file empty.
    std::vector<BYTE> Detach();

private:
    void Grow(size_t needed);

    std::vector<BYTE> mBuffer;
    size_t mSize = 0;
    size_t mPosition = 0;
    UINT mGrowBytes;
};
