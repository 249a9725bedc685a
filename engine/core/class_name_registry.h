// The class-name registry behind every class factory of the engine (graph nodes and controllers, renderers,
// simulators, image codecs) and of the resource framework (its factories and creators): items by class name, each
// item entered once under each of its name forms.
//
// The name forms of "Vesk::Graph::Transform" are "Vesk::Graph::Transform", "Graph::Transform" and "Transform".
// Names compare exactly. A lookup answers the first entry under a form, so a class registered earlier keeps its
// short names and a later class with the same short name stays reachable by its longer forms.
//
// Item is what an entry points to: a const class record that lives for the whole run, or an object the owner of
// the registry changes and deletes (the registry never deletes). The forms without an explicit name take it from
// the item's GetClassName(). No locks: registries change only while the engine initialises and de-initialises.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/string.h"
#include "engine/base/string_utils.h"

namespace Vesk::Core
{
template <class Item> class ClassNameRegistry
{
public:
    // False when the full name is empty or already has an entry (under any form); nothing changes then.
    Bool Register(Item& item) { return Register(item.GetClassName(), item); }
    Bool Register(const String& fullName, Item& item)
    {
        if (mNames.Find(fullName) >= 0)
        {
            return false;
        }
        return RegisterAlso(fullName, item);
    }

    // As Register, but also when the full name is taken: the item then stands behind the earlier ones under
    // each of its forms. For registries whose items differ by more than their name (one package kind under two
    // file-name suffixes). False only for an empty name.
    Bool RegisterAlso(Item& item) { return RegisterAlso(item.GetClassName(), item); }
    Bool RegisterAlso(const String& fullName, Item& item)
    {
        if (fullName.GetLength() == 0)
        {
            return false;
        }
        for (String name = fullName; name.GetLength() != 0; name = Shorten(name))
        {
            mNames.Add(name);
            mItems.Add(&item);
        }
        return true;
    }

    // Removes the item's own first entry under each name form of the full name, passing over forms it has none
    // under. False when the full name has no entry; true otherwise, also when no entry pointed to the item.
    Bool Unregister(const Item& item) { return Unregister(item.GetClassName(), item); }
    Bool Unregister(const String& fullName, const Item& item)
    {
        if (fullName.GetLength() == 0 || mNames.Find(fullName) < 0)
        {
            return false;
        }
        for (String name = fullName; name.GetLength() != 0; name = Shorten(name))
        {
            for (SInt32 i = mNames.Find(name); i >= 0; i = mNames.FindNext(name, i))
            {
                if (mItems[i] == &item)
                {
                    mNames.Remove(i);
                    mItems.RemoveItems(i, 1);
                    break;
                }
            }
        }
        return true;
    }

    // Unregisters the item of the first entry under the name and hands it back for the caller to dispose of.
    // Only the full name an item was registered under is taken: a shorter form would leave the item's longer
    // forms behind, pointing to an item the caller is about to delete. Null, with nothing changed, otherwise.
    Item* Take(const String& fullName)
    {
        const SInt32 index = mNames.Find(fullName);
        if (index < 0)
        {
            return nullptr;
        }
        Item* item = mItems[index];
        // An item's entries are added full name first and keep their order, so its earliest entry is its full name.
        SInt32 first = 0;
        while (mItems[first] != item)
        {
            ++first;
        }
        if (mNames.GetKey(first) != fullName)
        {
            return nullptr;
        }
        Unregister(fullName, *item);
        return item;
    }

    // The first entry under exactly this name form; -1 when none.
    SInt32 GetIndex(const String& name) const { return mNames.Find(name); }
    SInt32 GetIndex(const Item& item) const { return mNames.Find(item.GetClassName()); }
    // Entries, that is name forms, not classes.
    UInt32 GetCount() const { return static_cast<UInt32>(mItems.GetCount()); }
    // Null when the index is not below the count.
    Item* GetRecord(UInt32 index) const { return index < GetCount() ? mItems[static_cast<SInt32>(index)] : nullptr; }
    const String& GetName(UInt32 index) const { return mNames.GetKey(static_cast<SInt32>(index)); }
    // The item of the first entry under the name; null when none.
    Item* Find(const String& name) const
    {
        const SInt32 index = mNames.Find(name);
        return index < 0 ? nullptr : mItems[index];
    }
    // Calls f once for each distinct item, in the order of its first entry.
    template <class F> void ForEachItem(F f) const
    {
        for (SInt32 i = 0; i < mItems.GetCount(); ++i)
        {
            Bool seen = false;
            for (SInt32 k = 0; k < i && !seen; ++k)
            {
                seen = mItems[k] == mItems[i];
            }
            if (!seen)
            {
                f(mItems[i]);
            }
        }
    }

    // The next shorter name form: the text after the first "::", or empty when there is none.
    static String Shorten(const String& name) { return Util::GetTextAfterFirstScope(name); }

private:
    KeyIndex<String> mNames;
    Array<Item*> mItems;
};
} // namespace Vesk::Core
