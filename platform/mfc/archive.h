// Binary archive over a file in the framework's layout: little-endian integers, length-prefixed
// texts, counts, and objects tagged with their class record on first use and by index afterwards.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/file.h"
#include "platform/mfc/rect.h"

#include <unordered_map>
#include <vector>

class CDocument;

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4,
    };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return mReadPos >= mReadEnd; }
    CFile* GetFile() const { return m_pFile; }

    // Raw bytes. Read returns fewer than asked only at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    // Writes what is buffered (storing) and detaches from the file; the file stays open.
    void Close();
    // Detaches without writing the buffer and without throwing.
    void Abort();

    // Text lines: WriteString writes the text as it is; ReadString reads to the next "\n" and drops the line end.
    void WriteString(const char* lpsz);
    BOOL ReadString(CString& rString);

    // Element counts: a word, or 0xFFFF and a double word for larger counts.
    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                                   DWORD* pObTag = nullptr);
    // Schema of the object being loaded; reading it once resets it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    CArchive& operator<<(BYTE by) { return WriteLE(by, 1); }
    CArchive& operator<<(char ch) { return WriteLE(static_cast<BYTE>(ch), 1); }
    CArchive& operator<<(signed char ch) { return WriteLE(static_cast<BYTE>(ch), 1); }
    CArchive& operator<<(bool b) { return WriteLE(b ? 1 : 0, 1); }
    CArchive& operator<<(WORD w) { return WriteLE(w, 2); }
    CArchive& operator<<(SHORT w) { return WriteLE(static_cast<WORD>(w), 2); }
    CArchive& operator<<(wchar_t ch) { return WriteLE(static_cast<WORD>(ch), 2); }
    CArchive& operator<<(LONG l) { return WriteLE(static_cast<DWORD>(l), 4); }
    CArchive& operator<<(DWORD dw) { return WriteLE(dw, 4); }
    CArchive& operator<<(LONGLONG l) { return WriteLE(static_cast<ULONGLONG>(l), 8); }
    CArchive& operator<<(ULONGLONG l) { return WriteLE(l, 8); }
    CArchive& operator<<(long long l) { return WriteLE(static_cast<ULONGLONG>(l), 8); }
    CArchive& operator<<(unsigned long long l) { return WriteLE(static_cast<ULONGLONG>(l), 8); }
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char* psz) { return *this << CString(psz); }
    CArchive& operator<<(const CObject* pOb)
    {
        WriteObject(pOb);
        return *this;
    }
    CArchive& operator<<(POINT p) { return *this << p.x << p.y; }
    CArchive& operator<<(SIZE s) { return *this << s.cx << s.cy; }
    CArchive& operator<<(const RECT& r) { return *this << r.left << r.top << r.right << r.bottom; }

    CArchive& operator>>(BYTE& by) { return by = static_cast<BYTE>(ReadLE(1)), *this; }
    CArchive& operator>>(char& ch) { return ch = static_cast<char>(ReadLE(1)), *this; }
    CArchive& operator>>(signed char& ch) { return ch = static_cast<signed char>(ReadLE(1)), *this; }
    CArchive& operator>>(bool& b) { return b = ReadLE(1) != 0, *this; }
    CArchive& operator>>(WORD& w) { return w = static_cast<WORD>(ReadLE(2)), *this; }
    CArchive& operator>>(SHORT& w) { return w = static_cast<SHORT>(ReadLE(2)), *this; }
    CArchive& operator>>(wchar_t& ch) { return ch = static_cast<wchar_t>(ReadLE(2)), *this; }
    CArchive& operator>>(LONG& l) { return l = static_cast<LONG>(static_cast<DWORD>(ReadLE(4))), *this; }
    CArchive& operator>>(DWORD& dw) { return dw = static_cast<DWORD>(ReadLE(4)), *this; }
    CArchive& operator>>(LONGLONG& l) { return l = static_cast<LONGLONG>(ReadLE(8)), *this; }
    CArchive& operator>>(ULONGLONG& l) { return l = ReadLE(8), *this; }
    CArchive& operator>>(long long& l) { return l = static_cast<long long>(ReadLE(8)), *this; }
    CArchive& operator>>(unsigned long long& l) { return l = ReadLE(8), *this; }
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    // Accepts the narrow form and the wide form (marker 0xFF 0xFFFE, UTF-16 units turned into UTF-8).
    CArchive& operator>>(CString& s);
    CArchive& operator>>(CObject*& pOb)
    {
        pOb = ReadObject(nullptr);
        return *this;
    }
    CArchive& operator>>(POINT& p) { return *this >> p.x >> p.y; }
    CArchive& operator>>(SIZE& s) { return *this >> s.cx >> s.cy; }
    CArchive& operator>>(RECT& r) { return *this >> r.left >> r.top >> r.right >> r.bottom; }

    CFile* m_pFile;
    UINT m_nMode;
    CDocument* m_pDocument = nullptr;
    CString m_strFileName;

    static constexpr WORD wNullTag = 0;
    static constexpr WORD wNewClassTag = 0xFFFF;
    static constexpr WORD wClassTag = 0x8000;
    static constexpr WORD wBigObjectTag = 0x7FFF;
    static constexpr DWORD dwBigClassTag = 0x80000000u;
    // Longest class name accepted when loading a class record.
    static constexpr WORD nMaxClassNameLength = 64;
    // Deepest nesting of objects inside objects accepted when loading.
    static constexpr int nMaxObjectDepth = 64;

private:
    CArchive& WriteLE(ULONGLONG value, int nBytes);
    ULONGLONG ReadLE(int nBytes);
    void FillBuffer();
    void CheckLoading();
    void CheckStoring();
    [[noreturn]] void ThrowArchive(int cause) const;
    ULONGLONG ReadStringLength(bool& wide);
    void WriteStringLength(ULONGLONG n);
    // n in 2 bytes when below `twoByteEnd`, else after the 2-byte marker 0xFFFF in 4 bytes, else after the 4-byte
    // marker 0xFFFFFFFF in 8 bytes: the tail of the string lengths and the whole of the counts.
    void WriteWidening(ULONGLONG n, ULONGLONG twoByteEnd);

    struct LoadEntry
    {
        const CRuntimeClass* pClass = nullptr; // set for class entries
        UINT nSchema = 0;
        CObject* pObject = nullptr; // set for object entries
    };

    std::vector<BYTE> mBuffer;
    size_t mReadPos = 0;
    size_t mReadEnd = 0;
    size_t mWritePos = 0;
    bool mDetached = false;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    int mObjectDepth = 0;
    DWORD mMapCount = 1;
    std::unordered_map<const void*, DWORD> mStoreMap;
    std::vector<LoadEntry> mLoadArray;
};
