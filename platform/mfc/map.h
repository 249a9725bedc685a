// Hash maps with POSITION walks in insertion order, and the fixed-type maps built on them.
#pragma once

#include "platform/mfc/collection_helpers.h"

#include <list>
#include <unordered_map>
#include <utility>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
    struct Assoc : __POSITION
    {
        KEY key{};
        VALUE value{};
    };

public:
    CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(mIndex.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return mIndex.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        auto it = mIndex.find(KEY(key));
        if (it == mIndex.end())
        {
            return FALSE;
        }
        rValue = it->second->value;
        return TRUE;
    }
    // Adds a default value when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        KEY k(key);
        auto it = mIndex.find(k);
        if (it != mIndex.end())
        {
            return it->second->value;
        }
        mOrder.emplace_back();
        mOrder.back().key = k;
        mIndex.emplace(k, std::prev(mOrder.end()));
        return mOrder.back().value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key)
    {
        auto it = mIndex.find(KEY(key));
        if (it == mIndex.end())
        {
            return FALSE;
        }
        mOrder.erase(it->second);
        mIndex.erase(it);
        return TRUE;
    }
    void RemoveAll()
    {
        mIndex.clear();
        mOrder.clear();
    }

    POSITION GetStartPosition() const { return mOrder.empty() ? nullptr : Pos(mOrder.begin()); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        auto* a = static_cast<Assoc*>(rNextPosition);
        rKey = a->key;
        rValue = a->value;
        auto it = mIndex.find(a->key)->second;
        ++it;
        rNextPosition = it == mOrder.end() ? nullptr : Pos(it);
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
            for (Assoc& a : mOrder)
            {
                SerializeElements(ar, &a.key, 1);
                SerializeElements(ar, &a.value, 1);
            }
            return;
        }
        RemoveAll();
        DWORD_PTR count = ar.ReadCount();
        for (DWORD_PTR i = 0; i < count; ++i)
        {
            KEY key{};
            VALUE value{};
            SerializeElements(ar, &key, 1);
            SerializeElements(ar, &value, 1);
            (*this)[key] = value;
        }
    }

private:
    using Order = std::list<Assoc>;
    static POSITION Pos(typename Order::const_iterator it) { return const_cast<Assoc*>(&*it); }

    Order mOrder;
    std::unordered_map<KEY, typename Order::iterator, AfxKeyHash<KEY>> mIndex;
};

class CMapStringToString : public CMap<CString, const char*, CString, const char*>
{
    DECLARE_SERIAL(CMapStringToString)
};
class CMapStringToPtr : public CMap<CString, const char*, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
};
class CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*>
{
    DECLARE_SERIAL(CMapStringToOb)
};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
};
