// Growable arrays with index access and archive support, and the fixed-type arrays built on them.
#pragma once

#include "platform/mfc/collection_helpers.h"

#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(mData.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return mData.empty(); }
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        mData.resize(static_cast<size_t>(nNewSize < 0 ? 0 : nNewSize));
    }
    void RemoveAll() { mData.clear(); }
    void FreeExtra() { mData.shrink_to_fit(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return mData.at(static_cast<size_t>(nIndex)); }
    TYPE& GetAt(INT_PTR nIndex) { return mData.at(static_cast<size_t>(nIndex)); }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { mData.at(static_cast<size_t>(nIndex)) = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return GetAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }
    TYPE* GetData() { return mData.data(); }
    const TYPE* GetData() const { return mData.data(); }

    // Grows the array with default elements when the index lies beyond its end.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex >= GetSize())
        {
            mData.resize(static_cast<size_t>(nIndex) + 1);
        }
        SetAt(nIndex, newElement);
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        mData.push_back(newElement);
        return GetUpperBound();
    }
    INT_PTR Append(const CArray& src)
    {
        INT_PTR first = GetSize();
        mData.insert(mData.end(), src.mData.begin(), src.mData.end());
        return first;
    }
    void Copy(const CArray& src) { mData = src.mData; }
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex > GetSize())
        {
            mData.resize(static_cast<size_t>(nIndex));
        }
        mData.insert(mData.begin() + nIndex, static_cast<size_t>(nCount), newElement);
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
        {
            return;
        }
        mData.erase(mData.begin() + nIndex, mData.begin() + nIndex + nCount);
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
            SerializeElements(ar, mData.data(), GetSize());
            return;
        }
        DWORD_PTR n = ar.ReadCount();
        // Grow in slices so that a corrupt count fails at the end of the file instead of allocating it first.
        mData.clear();
        while (mData.size() < n)
        {
            size_t slice = std::min<size_t>(n - mData.size(), 4096);
            size_t first = mData.size();
            mData.resize(first + slice);
            SerializeElements(ar, mData.data() + first, static_cast<INT_PTR>(slice));
        }
    }

protected:
    std::vector<TYPE> mData;
};

#define AFX_FIXED_ARRAY(class_name, TYPE, ARG_TYPE)                                                                    \
    class class_name : public CArray<TYPE, ARG_TYPE>                                                                   \
    {                                                                                                                  \
        DECLARE_SERIAL(class_name)                                                                                     \
    };

AFX_FIXED_ARRAY(CByteArray, BYTE, BYTE)
AFX_FIXED_ARRAY(CWordArray, WORD, WORD)
AFX_FIXED_ARRAY(CDWordArray, DWORD, DWORD)
AFX_FIXED_ARRAY(CUIntArray, UINT, UINT)
AFX_FIXED_ARRAY(CStringArray, CString, const char*)
AFX_FIXED_ARRAY(CObArray, CObject*, CObject*)

// Pointers cannot be stored, so this array is not serialisable.
class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    void Serialize(CArchive&) override { AfxThrowNotSupportedException(); }
};

template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAtGrow(nIndex, ptr); }
    void InsertAt(INT_PTR nIndex, TYPE ptr, INT_PTR nCount = 1) { BASE_CLASS::InsertAt(nIndex, ptr, nCount); }
};
