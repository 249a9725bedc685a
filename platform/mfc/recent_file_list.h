// The most recently used files, newest first, kept in the application profile.
#pragma once

#include "platform/mfc/cstring.h"

#include <vector>

class CRecentFileList
{
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return static_cast<int>(mFiles.size()); }
    const CString& operator[](int nIndex) const { return mFiles.at(static_cast<size_t>(nIndex)); }
    // Moves an existing entry to the front (compared without regard to case); drops the oldest when full.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;

private:
    std::vector<CString> mFiles;
};
