// One family of image codecs in the util factory (decoders, encoders or decompressors): the class-name registry
// of its classes and the ready instances built from it, one per registry entry, so one per name form of a class.
// The instances are owned here and shared by every caller.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/string.h"
#include "engine/core/built_in_class_table.h"
#include "engine/core/class_name_registry.h"

namespace Vesk::Util
{
class IFactory;

template <class Codec, UInt32 BuiltInCount> class CodecFamily
{
public:
    using Record = typename Codec::ClassInfo;
    using Table = Core::BuiltInClassTable<Record, BuiltInCount>;

    CodecFamily() = default;
    CodecFamily(const CodecFamily&) = delete;
    CodecFamily& operator=(const CodecFamily&) = delete;
    ~CodecFamily() { DestroyInstances(); }

    Core::ClassNameRegistry<const Record>& GetClasses() { return mClasses; }
    const Core::ClassNameRegistry<const Record>& GetClasses() const { return mClasses; }

    // Registers the landed built-in classes in table order, then makes an instance for every registry entry
    // that has a name and a create function. A create function that gives null leaves that name without one.
    void Start(const Table& table, const IFactory* factory)
    {
        for (UInt32 i = 0; i < Table::GetCount(); ++i)
        {
            if (const Record* record = table.GetRecord(i))
            {
                mClasses.Register(*record);
            }
        }
        for (UInt32 i = 0; i < mClasses.GetCount(); ++i)
        {
            const Record* record = mClasses.GetRecord(i);
            const String& name = mClasses.GetName(i);
            if (name.GetLength() == 0 || record->GetCreateFunction() == nullptr)
            {
                continue;
            }
            if (Codec* codec = record->GetCreateFunction()(factory))
            {
                mInstanceNames.Add(name);
                mInstances.Add(codec);
            }
        }
    }

    // Deletes the instances from the last to the first, then unregisters the built-in classes in table order.
    // Classes that others registered stay.
    void Stop(const Table& table)
    {
        DestroyInstances();
        for (UInt32 i = 0; i < Table::GetCount(); ++i)
        {
            if (const Record* record = table.GetRecord(i))
            {
                mClasses.Unregister(*record);
            }
        }
    }

    // The first instance under exactly this name form; null when none.
    const Codec* Find(const String& name) const
    {
        const SInt32 index = mInstanceNames.Find(name);
        return index < 0 ? nullptr : mInstances[index];
    }
    UInt32 GetNumberOfInstances() const { return static_cast<UInt32>(mInstances.GetCount()); }
    const Codec* GetInstance(UInt32 index) const
    {
        return index < GetNumberOfInstances() ? mInstances[static_cast<SInt32>(index)] : nullptr;
    }

private:
    void DestroyInstances()
    {
        for (SInt32 i = mInstances.GetCount() - 1; i >= 0; --i)
        {
            delete mInstances[i];
        }
        mInstances.Clear();
        mInstanceNames.Clear();
    }

    Core::ClassNameRegistry<const Record> mClasses;
    KeyIndex<String> mInstanceNames;
    Array<Codec*> mInstances;
};
} // namespace Vesk::Util
