#include "platform/mfc/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
AfxStringLoader gStringLoader = nullptr;

// Registered strings; other threads (a status window's, a worker's) may load strings while the UI thread registers.
struct StringTable
{
    std::mutex lock;
    std::unordered_map<UINT, std::string> texts;
};

StringTable& RegisteredStrings()
{
    static StringTable table;
    return table;
}

size_t Clamp(int value, size_t limit)
{
    if (value < 0)
    {
        return 0;
    }
    return std::min(static_cast<size_t>(value), limit);
}

bool IsIn(char ch, const char* set)
{
    return set && ch != '\0' && std::strchr(set, ch) != nullptr;
}

bool IsSpace(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}
} // namespace

void AfxSetStringLoader(AfxStringLoader pfnLoader)
{
    gStringLoader = pfnLoader;
}

void AfxSetStringResource(UINT nID, LPCTSTR lpszText)
{
    StringTable& table = RegisteredStrings();
    std::lock_guard<std::mutex> guard(table.lock);
    table.texts[nID] = lpszText ? lpszText : "";
}

void AfxSetStringResources(std::initializer_list<AfxStringResource> strings)
{
    for (const AfxStringResource& entry : strings)
    {
        AfxSetStringResource(entry.nID, entry.lpszText);
    }
}

char CString::GetAt(int nIndex) const
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < mData.size() ? mData[static_cast<size_t>(nIndex)] : '\0';
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < mData.size())
    {
        mData[static_cast<size_t>(nIndex)] = ch;
    }
}

CString& CString::operator=(const char* psz)
{
    mData = psz ? psz : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    mData.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    mData += s.mData;
    return *this;
}

CString& CString::operator+=(const char* psz)
{
    if (psz)
    {
        mData += psz;
    }
    return *this;
}

CString& CString::operator+=(char ch)
{
    mData.push_back(ch);
    return *this;
}

int CString::Compare(const char* psz) const
{
    int r = std::strcmp(mData.c_str(), psz ? psz : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* psz) const
{
    int r = strcasecmp(mData.c_str(), psz ? psz : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Mid(int nFirst) const
{
    size_t first = Clamp(nFirst, mData.size());
    return CString(mData.substr(first));
}

CString CString::Mid(int nFirst, int nCount) const
{
    size_t first = Clamp(nFirst, mData.size());
    size_t count = Clamp(nCount, mData.size() - first);
    return CString(mData.substr(first, count));
}

CString CString::Left(int nCount) const
{
    return CString(mData.substr(0, Clamp(nCount, mData.size())));
}

CString CString::Right(int nCount) const
{
    size_t count = Clamp(nCount, mData.size());
    return CString(mData.substr(mData.size() - count));
}

CString CString::SpanIncluding(const char* pszCharSet) const
{
    size_t n = 0;
    while (n < mData.size() && IsIn(mData[n], pszCharSet))
    {
        ++n;
    }
    return CString(mData.substr(0, n));
}

CString CString::SpanExcluding(const char* pszCharSet) const
{
    size_t n = 0;
    while (n < mData.size() && !IsIn(mData[n], pszCharSet))
    {
        ++n;
    }
    return CString(mData.substr(0, n));
}

CString& CString::MakeUpper()
{
    // Only ASCII letters change, so multi-byte UTF-8 sequences stay intact.
    for (char& c : mData)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : mData)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(mData.begin(), mData.end());
    return *this;
}

CString& CString::Trim()
{
    return TrimLeft().TrimRight();
}

CString& CString::Trim(char chTarget)
{
    return TrimLeft(chTarget).TrimRight(chTarget);
}

CString& CString::Trim(const char* pszTargets)
{
    return TrimLeft(pszTargets).TrimRight(pszTargets);
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < mData.size() && IsSpace(mData[n]))
    {
        ++n;
    }
    mData.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    size_t n = 0;
    while (n < mData.size() && mData[n] == chTarget)
    {
        ++n;
    }
    mData.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(const char* pszTargets)
{
    size_t n = 0;
    while (n < mData.size() && IsIn(mData[n], pszTargets))
    {
        ++n;
    }
    mData.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!mData.empty() && IsSpace(mData.back()))
    {
        mData.pop_back();
    }
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    while (!mData.empty() && mData.back() == chTarget)
    {
        mData.pop_back();
    }
    return *this;
}

CString& CString::TrimRight(const char* pszTargets)
{
    while (!mData.empty() && IsIn(mData.back(), pszTargets))
    {
        mData.pop_back();
    }
    return *this;
}

int CString::Replace(char chOld, char chNew)
{
    int count = 0;
    for (char& c : mData)
    {
        if (c == chOld)
        {
            c = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    if (!pszOld || !*pszOld)
    {
        return 0;
    }
    std::string from(pszOld);
    std::string to(pszNew ? pszNew : "");
    int count = 0;
    size_t pos = 0;
    std::string out;
    while (true)
    {
        size_t hit = mData.find(from, pos);
        if (hit == std::string::npos)
        {
            out.append(mData, pos, std::string::npos);
            break;
        }
        out.append(mData, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        ++count;
    }
    mData = std::move(out);
    return count;
}

int CString::Remove(char ch)
{
    size_t before = mData.size();
    mData.erase(std::remove(mData.begin(), mData.end(), ch), mData.end());
    return static_cast<int>(before - mData.size());
}

int CString::Insert(int nIndex, char ch)
{
    mData.insert(Clamp(nIndex, mData.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, const char* psz)
{
    mData.insert(Clamp(nIndex, mData.size()), psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    size_t first = Clamp(nIndex, mData.size());
    mData.erase(first, Clamp(nCount, mData.size() - first));
    return GetLength();
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || static_cast<size_t>(nStart) >= mData.size())
    {
        return -1;
    }
    size_t hit = mData.find(ch, static_cast<size_t>(nStart));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(const char* pszSub, int nStart) const
{
    if (!pszSub || nStart < 0 || static_cast<size_t>(nStart) > mData.size())
    {
        return -1;
    }
    size_t hit = mData.find(pszSub, static_cast<size_t>(nStart));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const
{
    size_t hit = mData.rfind(ch);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(const char* pszCharSet) const
{
    if (!pszCharSet)
    {
        return -1;
    }
    size_t hit = mData.find_first_of(pszCharSet);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

CString CString::Tokenize(const char* pszTokens, int& iStart) const
{
    if (iStart < 0)
    {
        return CString();
    }
    size_t pos = static_cast<size_t>(iStart);
    while (pos < mData.size() && IsIn(mData[pos], pszTokens))
    {
        ++pos;
    }
    if (pos >= mData.size())
    {
        iStart = -1;
        return CString();
    }
    size_t end = pos;
    while (end < mData.size() && !IsIn(mData[end], pszTokens))
    {
        ++end;
    }
    iStart = static_cast<int>(end < mData.size() ? end + 1 : end);
    return CString(mData.substr(pos, end - pos));
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (needed < 0)
    {
        mData.clear();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pszFormat, args);
    mData.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormat(const char* pszFormat, ...)
{
    CString tail;
    va_list args;
    va_start(args, pszFormat);
    tail.FormatV(pszFormat, args);
    va_end(args);
    mData += tail.mData;
}

BOOL CString::LoadString(UINT nID)
{
    mData.clear();
    if (gStringLoader && gStringLoader(nID, *this))
    {
        return TRUE;
    }
    mData.clear();
    StringTable& table = RegisteredStrings();
    std::lock_guard<std::mutex> guard(table.lock);
    auto it = table.texts.find(nID);
    if (it == table.texts.end())
    {
        return FALSE;
    }
    mData = it->second;
    return TRUE;
}

char* CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > 0 && static_cast<size_t>(nMinBufLength) > mData.size())
    {
        mData.resize(static_cast<size_t>(nMinBufLength), '\0');
    }
    return mData.data();
}

char* CString::GetBufferSetLength(int nNewLength)
{
    mData.resize(Clamp(nNewLength, static_cast<size_t>(nNewLength < 0 ? 0 : nNewLength)), '\0');
    return mData.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
    {
        mData.resize(std::strlen(mData.c_str()));
    }
    else
    {
        mData.resize(std::min(static_cast<size_t>(nNewLength), mData.size()));
    }
}
