// The class-name registry behind every class factory of the engine (graph nodes and controllers, renderers,
// simulators, image codecs): class records by name, each record entered once under each of its name forms.
//
// The name forms of "Vesk::Graph::Transform" are "Vesk::Graph::Transform", "Graph::Transform" and "Transform".
// Names compare exactly. A lookup answers the first entry under a form, so a class registered earlier keeps its
// short names and a later class with the same short name stays reachable by its longer forms. The records are
// not owned; they live for the whole run.
//
// Record needs GetClassName() (the full name). No locks: registries change only while the engine initialises
// and de-initialises.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/string.h"

namespace Vesk::Core
{
template <class Record> class ClassNameRegistry
{
public:
    // False when the full name is empty or already registered; nothing changes then.
    Bool Register(const Record& record)
    {
        if (mNames.Find(record.GetClassName()) >= 0)
        {
            return false;
        }
        return RegisterAlso(record);
    }

    // As Register, but also when the full name is taken: the record then stands behind the earlier ones under
    // each of its forms. For registries whose records differ by more than their name (one package kind under two
    // file-name suffixes). False only for an empty name.
    Bool RegisterAlso(const Record& record)
    {
        String name = record.GetClassName();
        if (name.GetLength() == 0)
        {
            return false;
        }
        while (name.GetLength() != 0)
        {
            mNames.Add(name);
            mRecords.Add(&record);
            name = Shorten(name);
        }
        return true;
    }

    // Removes the record's own entries under each of its name forms, passing over forms it has none under.
    // False when the full name is not registered.
    Bool Unregister(const Record& record)
    {
        String name = record.GetClassName();
        if (name.GetLength() == 0 || mNames.Find(name) < 0)
        {
            return false;
        }
        while (name.GetLength() != 0)
        {
            for (SInt32 i = mNames.Find(name); i >= 0; i = mNames.FindNext(name, i))
            {
                if (mRecords[i] == &record)
                {
                    mNames.Remove(i);
                    mRecords.RemoveItems(i, 1);
                    break;
                }
            }
            name = Shorten(name);
        }
        return true;
    }

    // The first entry under exactly this name form; -1 when none.
    SInt32 GetIndex(const String& name) const { return mNames.Find(name); }
    SInt32 GetIndex(const Record& record) const { return mNames.Find(record.GetClassName()); }
    // Entries, that is name forms, not classes.
    UInt32 GetCount() const { return static_cast<UInt32>(mRecords.GetCount()); }
    // Null when the index is not below the count.
    const Record* GetRecord(UInt32 index) const
    {
        return index < GetCount() ? mRecords[static_cast<SInt32>(index)] : nullptr;
    }
    const String& GetName(UInt32 index) const { return mNames.GetKey(static_cast<SInt32>(index)); }
    // The record of the first entry under the name; null when none.
    const Record* Find(const String& name) const
    {
        const SInt32 index = mNames.Find(name);
        return index < 0 ? nullptr : mRecords[index];
    }

    // The text after the first "::", or empty when there is none.
    static String Shorten(const String& name)
    {
        const SInt32 separator = name.Find("::", 2);
        return separator < 0 ? String() : name.Mid(separator + 2);
    }

private:
    KeyIndex<String> mNames;
    Array<const Record*> mRecords;
};
} // namespace Vesk::Core
