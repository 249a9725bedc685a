// The framework's text value: UTF-8 bytes, lengths and positions counted in bytes.
#pragma once

#include "platform/mfc/afx_types.h"

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const char* psz) : mData(psz ? psz : "") {}
    CString(const char* pch, int nLength) : mData(pch ? std::string(pch, static_cast<size_t>(nLength)) : std::string())
    {
    }
    CString(char ch, int nRepeat = 1) : mData(static_cast<size_t>(nRepeat > 0 ? nRepeat : 0), ch) {}
    CString(std::string s) : mData(std::move(s)) {}
    CString(std::string_view s) : mData(s) {}

    int GetLength() const { return static_cast<int>(mData.size()); }
    BOOL IsEmpty() const { return mData.empty(); }
    void Empty() { mData.clear(); }
    const char* GetString() const { return mData.c_str(); }
    operator const char*() const { return mData.c_str(); }
    const std::string& Str() const { return mData; }

    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }

    CString& operator=(const char* psz);
    CString& operator=(char ch);
    CString& operator+=(const CString& s);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);
    void Append(const char* psz) { *this += psz; }
    void AppendChar(char ch) { mData.push_back(ch); }

    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;

    // Out-of-range counts and starts are clamped, as callers rely on for short texts.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const char* pszCharSet) const;
    CString SpanExcluding(const char* pszCharSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(const char* pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(const char* pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(const char* pszTargets);

    // Returns the number of replaced occurrences.
    int Replace(char chOld, char chNew);
    int Replace(const char* pszOld, const char* pszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* psz);
    int Delete(int nIndex, int nCount = 1);

    // Positions are byte offsets; -1 when not found.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* pszCharSet) const;
    // Next token after iStart; iStart becomes -1 and the result empty when no token is left.
    CString Tokenize(const char* pszTokens, int& iStart) const;

    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args);

    // Loads a string resource of the current resource module; FALSE (and empty) when it has none.
    BOOL LoadString(UINT nID);

    // Writable buffer of at least nMinBufLength bytes; ReleaseBuffer takes the length up to the first NUL.
    char* GetBuffer(int nMinBufLength = 0);
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.mData + b.mData); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.mData + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.mData); }
    friend CString operator+(const CString& a, char b) { return CString(a.mData + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.mData); }
    friend bool operator==(const CString& a, const CString& b) { return a.mData == b.mData; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.mData < b.mData; }
    friend bool operator>(const CString& a, const CString& b) { return a.mData > b.mData; }

private:
    std::string mData;
};

// Hook through which LoadString reaches the string resources of the loaded resource module.
using AfxStringLoader = BOOL (*)(UINT nID, CString& rString);
void AfxSetStringLoader(AfxStringLoader pfnLoader);

// The program's own string resources, registered by the modules that use them (as dialog templates are). LoadString
// asks the installed loader first and takes a registered text only for an id the loader does not hold, so a loaded
// language library overrides them. Registering an id again replaces its text.
struct AfxStringResource
{
    UINT nID;
    LPCTSTR lpszText;
};
void AfxSetStringResource(UINT nID, LPCTSTR lpszText);
void AfxSetStringResources(std::initializer_list<AfxStringResource> strings);
