#include "platform/mfc/mem_file.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : mGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : mBuffer(lpBuffer, lpBuffer + nBufferSize), mSize(nBufferSize), mGrowBytes(nGrowBytes)
{
}

CMemFile::~CMemFile() = default;

BOOL CMemFile::Open(const char*, UINT, CFileException* pError)
{
    if (pError)
    {
        pError->m_cause = CFileException::genericException;
    }
    return FALSE;
}

void CMemFile::Grow(size_t needed)
{
    if (needed <= mBuffer.size())
    {
        return;
    }
    if (mGrowBytes == 0)
    {
        AfxThrowFileException(CFileException::diskFull);
    }
    size_t step = mGrowBytes;
    size_t capacity = (needed + step - 1) / step * step;
    mBuffer.resize(capacity, 0);
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    size_t available = mPosition < mSize ? mSize - mPosition : 0;
    size_t n = nCount < available ? nCount : available;
    if (n > 0)
    {
        std::memcpy(lpBuf, mBuffer.data() + mPosition, n);
    }
    mPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
    {
        return;
    }
    Grow(mPosition + nCount);
    std::memcpy(mBuffer.data() + mPosition, lpBuf, nCount);
    mPosition += nCount;
    if (mPosition > mSize)
    {
        mSize = mPosition;
    }
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG base =
        nFrom == current ? static_cast<LONGLONG>(mPosition) : (nFrom == end ? static_cast<LONGLONG>(mSize) : 0);
    LONGLONG target = base + lOff;
    if (target < 0)
    {
        AfxThrowFileException(CFileException::badSeek);
    }
    mPosition = static_cast<size_t>(target);
    return mPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    Grow(static_cast<size_t>(dwNewLen));
    if (dwNewLen > mSize)
    {
        std::memset(mBuffer.data() + mSize, 0, static_cast<size_t>(dwNewLen) - mSize);
    }
    mSize = static_cast<size_t>(dwNewLen);
    if (mPosition > mSize)
    {
        mPosition = mSize;
    }
}

void CMemFile::Close()
{
    Abort();
}

void CMemFile::Abort()
{
    mBuffer.clear();
    mSize = 0;
    mPosition = 0;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> out(mBuffer.begin(), mBuffer.begin() + static_cast<std::ptrdiff_t>(mSize));
    Abort();
    return out;
}
