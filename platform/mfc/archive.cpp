#include "platform/mfc/archive.h"
#include "platform/mfc/line_reader.h"
#include "platform/win32/win_system.h"

#include <cstring>

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), mBuffer(static_cast<size_t>(nBufSize < 128 ? 128 : nBufSize))
{
    if (pFile)
    {
        m_strFileName = pFile->GetFilePath();
    }
    mLoadArray.emplace_back(); // index 0 stands for the null object
}

CArchive::~CArchive()
{
    if (mDetached)
    {
        return;
    }
    if (IsStoring() && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Flush();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    mDetached = true;
}

void CArchive::ThrowArchive(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::CheckLoading()
{
    if (!IsLoading())
    {
        ThrowArchive(CArchiveException::writeOnly);
    }
}

void CArchive::CheckStoring()
{
    if (!IsStoring())
    {
        ThrowArchive(CArchiveException::readOnly);
    }
}

void CArchive::FillBuffer()
{
    mReadPos = 0;
    mReadEnd = m_pFile ? m_pFile->Read(mBuffer.data(), static_cast<UINT>(mBuffer.size())) : 0;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    auto* out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax)
    {
        if (mReadPos >= mReadEnd)
        {
            FillBuffer();
            if (mReadEnd == 0)
            {
                break;
            }
        }
        size_t n = std::min(static_cast<size_t>(nMax - done), mReadEnd - mReadPos);
        std::memcpy(out + done, mBuffer.data() + mReadPos, n);
        mReadPos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    const auto* in = static_cast<const BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax)
    {
        if (mWritePos == mBuffer.size())
        {
            Flush();
        }
        size_t n = std::min(static_cast<size_t>(nMax - done), mBuffer.size() - mWritePos);
        std::memcpy(mBuffer.data() + mWritePos, in + done, n);
        mWritePos += n;
        done += static_cast<UINT>(n);
    }
}

void CArchive::Flush()
{
    if (IsStoring() && mWritePos > 0 && m_pFile)
    {
        size_t n = mWritePos;
        mWritePos = 0;
        m_pFile->Write(mBuffer.data(), static_cast<UINT>(n));
    }
}

void CArchive::Close()
{
    if (mDetached)
    {
        return;
    }
    Flush();
    mDetached = true;
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    mWritePos = 0;
    mDetached = true;
    m_pFile = nullptr;
}

CArchive& CArchive::WriteLE(ULONGLONG value, int nBytes)
{
    BYTE bytes[8];
    for (int i = 0; i < nBytes; ++i)
    {
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    }
    Write(bytes, static_cast<UINT>(nBytes));
    return *this;
}

ULONGLONG CArchive::ReadLE(int nBytes)
{
    BYTE bytes[8];
    if (Read(bytes, static_cast<UINT>(nBytes)) != static_cast<UINT>(nBytes))
    {
        ThrowArchive(CArchiveException::endOfFile);
    }
    ULONGLONG value = 0;
    for (int i = nBytes - 1; i >= 0; --i)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

CArchive& CArchive::operator<<(float f)
{
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return WriteLE(bits, 4);
}

CArchive& CArchive::operator<<(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return WriteLE(bits, 8);
}

CArchive& CArchive::operator>>(float& f)
{
    auto bits = static_cast<std::uint32_t>(ReadLE(4));
    std::memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    std::uint64_t bits = ReadLE(8);
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}

void CArchive::WriteStringLength(ULONGLONG n)
{
    if (n < 0xFF)
    {
        WriteLE(n, 1);
        return;
    }
    WriteLE(0xFF, 1);
    // 0xFFFE after the first marker announces a wide string.
    WriteWidening(n, 0xFFFE);
}

void CArchive::WriteWidening(ULONGLONG n, ULONGLONG twoByteEnd)
{
    if (n < twoByteEnd)
    {
        WriteLE(n, 2);
        return;
    }
    WriteLE(0xFFFF, 2);
    if (n < 0xFFFFFFFFull)
    {
        WriteLE(n, 4);
        return;
    }
    WriteLE(0xFFFFFFFFull, 4);
    WriteLE(n, 8);
}

ULONGLONG CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    for (;;)
    {
        ULONGLONG n = ReadLE(1);
        if (n < 0xFF)
        {
            return n;
        }
        n = ReadLE(2);
        if (n == 0xFFFE)
        {
            // Wide-text marker; the real length follows in the same encoding. A second marker is malformed.
            if (wide)
            {
                ThrowArchive(CArchiveException::genericException);
            }
            wide = true;
            continue;
        }
        if (n < 0xFFFF)
        {
            return n;
        }
        n = ReadLE(4);
        if (n < 0xFFFFFFFFull)
        {
            return n;
        }
        return ReadLE(8);
    }
}

CArchive& CArchive::operator<<(const CString& s)
{
    WriteStringLength(static_cast<ULONGLONG>(s.GetLength()));
    Write(s.GetString(), static_cast<UINT>(s.GetLength()));
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    CheckLoading();
    bool wide = false;
    ULONGLONG count = ReadStringLength(wide);
    ULONGLONG bytes = wide ? count * 2 : count;
    if (count > 0x7FFFFFFFull)
    {
        ThrowArchive(CArchiveException::endOfFile);
    }
    // Read in slices so that a corrupt length fails at the end of the file instead of allocating it first.
    std::string raw;
    BYTE chunk[4096];
    while (raw.size() < bytes)
    {
        UINT want = static_cast<UINT>(std::min<ULONGLONG>(sizeof chunk, bytes - raw.size()));
        if (Read(chunk, want) != want)
        {
            ThrowArchive(CArchiveException::endOfFile);
        }
        raw.append(reinterpret_cast<const char*>(chunk), want);
    }
    if (!wide)
    {
        s = CString(std::move(raw));
        return *this;
    }
    std::string out;
    for (size_t i = 0; i + 1 < raw.size(); i += 2)
    {
        std::uint32_t u = static_cast<BYTE>(raw[i]) | (static_cast<std::uint32_t>(static_cast<BYTE>(raw[i + 1])) << 8);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < raw.size())
        {
            std::uint32_t lo =
                static_cast<BYTE>(raw[i + 2]) | (static_cast<std::uint32_t>(static_cast<BYTE>(raw[i + 3])) << 8);
            if (lo >= 0xDC00 && lo < 0xE000)
            {
                KesWin32::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                i += 2;
                continue;
            }
        }
        KesWin32::AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    s = CString(std::move(out));
    return *this;
}

void CArchive::WriteString(const char* lpsz)
{
    if (lpsz)
    {
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
    }
}

BOOL CArchive::ReadString(CString& rString)
{
    return ReadTextLine(*this, rString);
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    WriteWidening(dwCount, 0xFFFF);
}

DWORD_PTR CArchive::ReadCount()
{
    ULONGLONG n = ReadLE(2);
    if (n != 0xFFFF)
    {
        return static_cast<DWORD_PTR>(n);
    }
    n = ReadLE(4);
    if (n != 0xFFFFFFFFull)
    {
        return static_cast<DWORD_PTR>(n);
    }
    return static_cast<DWORD_PTR>(ReadLE(8));
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    auto it = mStoreMap.find(pClassRef);
    if (it != mStoreMap.end())
    {
        if (it->second < wBigObjectTag)
        {
            WriteLE(wClassTag | it->second, 2);
        }
        else
        {
            WriteLE(wBigObjectTag, 2);
            WriteLE(dwBigClassTag | it->second, 4);
        }
        return;
    }
    WriteLE(wNewClassTag, 2);
    pClassRef->Store(*this);
    mStoreMap[pClassRef] = mMapCount++;
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb)
    {
        WriteLE(wNullTag, 2);
        return;
    }
    auto it = mStoreMap.find(pOb);
    if (it != mStoreMap.end())
    {
        if (it->second < wBigObjectTag)
        {
            WriteLE(it->second, 2);
        }
        else
        {
            WriteLE(wBigObjectTag, 2);
            WriteLE(it->second, 4);
        }
        return;
    }
    const CRuntimeClass* pClass = pOb->GetRuntimeClass();
    if (pClass->m_wSchema == AFX_NOT_SERIAL_SCHEMA)
    {
        AfxThrowNotSupportedException();
    }
    WriteClass(pClass);
    mStoreMap[pOb] = mMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    WORD wTag = static_cast<WORD>(ReadLE(2));
    DWORD obTag;
    if (wTag == wBigObjectTag)
    {
        obTag = static_cast<DWORD>(ReadLE(4));
    }
    else
    {
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    }
    if (!(obTag & dwBigClassTag))
    {
        if (!pObTag)
        {
            ThrowArchive(CArchiveException::badClass);
        }
        *pObTag = obTag;
        return nullptr;
    }
    const CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        // Only serialisable classes come out of a file; a file naming any other creatable class (a window, a view)
        // must not make one.
        if (!pClassRef || pClassRef->m_wSchema == AFX_NOT_SERIAL_SCHEMA)
        {
            ThrowArchive(CArchiveException::badClass);
        }
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
        {
            ThrowArchive(CArchiveException::badSchema);
        }
        mLoadArray.push_back(LoadEntry{pClassRef, nSchema, nullptr});
        ++mMapCount;
    }
    else
    {
        DWORD index = obTag & ~dwBigClassTag;
        if (index == 0 || index >= mLoadArray.size())
        {
            ThrowArchive(CArchiveException::badIndex);
        }
        if (!mLoadArray[index].pClass)
        {
            ThrowArchive(CArchiveException::badClass);
        }
        pClassRef = mLoadArray[index].pClass;
        nSchema = mLoadArray[index].nSchema;
    }
    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
    {
        ThrowArchive(CArchiveException::badClass);
    }
    if (pSchema)
    {
        *pSchema = nSchema;
    }
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (!pClassRef)
    {
        if (obTag >= mLoadArray.size() || (obTag != 0 && !mLoadArray[obTag].pObject))
        {
            ThrowArchive(CArchiveException::badIndex);
        }
        CObject* pOb = mLoadArray[obTag].pObject;
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
        {
            ThrowArchive(CArchiveException::badClass);
        }
        return pOb;
    }
    // Objects that hold objects load them from inside their own Serialize: a file nesting them without end would
    // exhaust the stack.
    if (mObjectDepth >= nMaxObjectDepth)
    {
        ThrowArchive(CArchiveException::genericException);
    }
    CObject* pOb = pClassRef->CreateObject();
    if (!pOb)
    {
        ThrowArchive(CArchiveException::badClass);
    }
    size_t index = mLoadArray.size();
    mLoadArray.push_back(LoadEntry{nullptr, 0, pOb});
    ++mMapCount;
    UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++mObjectDepth;
    try
    {
        pOb->Serialize(*this);
    }
    catch (...)
    {
        --mObjectDepth;
        m_nObjectSchema = savedSchema;
        mLoadArray[index].pObject = nullptr;
        delete pOb;
        throw;
    }
    --mObjectDepth;
    m_nObjectSchema = savedSchema;
    return pOb;
}

UINT CArchive::GetObjectSchema()
{
    UINT n = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return n;
}
