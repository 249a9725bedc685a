// Vesk::Resource::NameRegistry<T>: the index shared by the factory and creator registries. An item is entered under
// its full class name and under each shorter form that drops the leading scope ("Vesk::Resource::X",
// "Resource::X", "X"); counts and index access go over these entries in insertion order.
#pragma once

#include "engine/base/map.h"
#include "engine/base/string.h"
#include "engine/base/string_utils.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
template <class T> class NameRegistry
{
public:
    // False for an empty name or a full name already present.
    Bool Add(const String& fullName, T* item)
    {
        if (fullName.GetLength() == 0 || mEntries.Find(fullName) >= 0)
        {
            return false;
        }
        for (String name = fullName; name.GetLength() > 0; name = Util::GetTextAfterFirstScope(name))
        {
            mEntries.Add(name, item);
        }
        return true;
    }

    // Removes every entry of the item under each name form of fullName; the item of the first entry of fullName
    // (null when there is none).
    T* RemoveFirst(const String& fullName)
    {
        const SInt32 first = mEntries.Find(fullName);
        if (first < 0)
        {
            return nullptr;
        }
        T* item = mEntries.GetValue(first);
        RemoveItem(fullName, item);
        return item;
    }

    // Removes the entries of one item under each name form of fullName.
    void RemoveItem(const String& fullName, const T* item)
    {
        for (String name = fullName; name.GetLength() > 0; name = Util::GetTextAfterFirstScope(name))
        {
            SInt32 i = mEntries.Find(name);
            if (i < 0)
            {
                break;
            }
            while (i >= 0 && mEntries.GetValue(i) != item)
            {
                i = mEntries.FindNext(name, i);
            }
            if (i >= 0)
            {
                mEntries.Remove(i);
            }
        }
    }

    SInt32 Find(const String& name) const { return mEntries.Find(name); }
    SInt32 FindNext(const String& name, SInt32 i) const { return mEntries.FindNext(name, i); }
    T* Get(const String& name) const
    {
        const SInt32 i = mEntries.Find(name);
        return i < 0 ? nullptr : mEntries.GetValue(i);
    }
    UInt32 GetCount() const { return static_cast<UInt32>(mEntries.GetCount()); }
    T* GetAt(UInt32 index) const
    {
        return index < GetCount() ? mEntries.GetValue(static_cast<SInt32>(index)) : nullptr;
    }
    const String& GetNameAt(UInt32 index) const { return mEntries.GetKey(static_cast<SInt32>(index)); }
    // Distinct items in order of their first entry.
    template <class F> void ForEachItem(F f) const
    {
        for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
        {
            T* item = mEntries.GetValue(i);
            Bool seen = false;
            for (SInt32 k = 0; k < i && !seen; ++k)
            {
                seen = mEntries.GetValue(k) == item;
            }
            if (!seen)
            {
                f(item);
            }
        }
    }

private:
    Map<String, T*> mEntries;
};
} // namespace Vesk::Resource
