// How collection elements are written to and read from archives: plain values as their raw bytes,
// texts with their length prefix, object pointers as tagged objects. Overload SerializeElements
// for other element types.
#pragma once

#include "platform/mfc/archive.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

struct __POSITION
{
};
using POSITION = __POSITION*;

template <class TYPE> void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    static_assert(std::is_trivially_copyable_v<TYPE>, "give this element type its own SerializeElements");
    auto bytes = static_cast<UINT>(static_cast<size_t>(nCount) * sizeof(TYPE));
    if (ar.IsStoring())
    {
        ar.Write(pElements, bytes);
    }
    else if (ar.Read(pElements, bytes) != bytes)
    {
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
}

inline void SerializeElements(CArchive& ar, CString* pElements, INT_PTR nCount)
{
    for (INT_PTR i = 0; i < nCount; ++i)
    {
        if (ar.IsStoring())
        {
            ar << pElements[i];
        }
        else
        {
            ar >> pElements[i];
        }
    }
}

inline void SerializeElements(CArchive& ar, CObject** pElements, INT_PTR nCount)
{
    for (INT_PTR i = 0; i < nCount; ++i)
    {
        if (ar.IsStoring())
        {
            ar << pElements[i];
        }
        else
        {
            ar >> pElements[i];
        }
    }
}

// Hash of map keys: texts by content, everything else by value.
template <class KEY> struct AfxKeyHash
{
    size_t operator()(const KEY& key) const { return std::hash<KEY>()(key); }
};
template <> struct AfxKeyHash<CString>
{
    size_t operator()(const CString& key) const { return std::hash<std::string>()(key.Str()); }
};
