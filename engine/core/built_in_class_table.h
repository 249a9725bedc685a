// The fixed list of a factory's built-in classes, in registration order, with one slot per class that the class's
// own code fills with its record when it lands. A class whose slot is empty is absent: the factory registers
// nothing in its place.
//
// Slots are filled once, before the factory that reads the table first registers its built-in classes; filling
// takes no lock.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

#include <span>

namespace Vesk::Core
{
template <class Record, UInt32 Count> class BuiltInClassTable
{
public:
    explicit BuiltInClassTable(const char* const (&names)[Count]) : mNames(names) {}

    // Fills the slot of the record's full name. False for a name the table does not list, or a slot that holds
    // another record; binding the same record again succeeds.
    Bool Bind(const Record& record)
    {
        for (UInt32 i = 0; i < Count; ++i)
        {
            if (record.GetClassName() == mNames[i])
            {
                if (mSlots[i] != nullptr && mSlots[i] != &record)
                {
                    return false;
                }
                mSlots[i] = &record;
                return true;
            }
        }
        return false;
    }

    static constexpr UInt32 GetCount() { return Count; }
    const char* GetName(UInt32 index) const { return index < Count ? mNames[index] : nullptr; }
    // Null while the class has not landed, and for an index not below the count.
    const Record* GetRecord(UInt32 index) const { return index < Count ? mSlots[index] : nullptr; }
    // Every slot in table order, the empty ones null.
    std::span<const Record* const> GetRecords() const { return mSlots; }

private:
    const char* const (&mNames)[Count];
    const Record* mSlots[Count] = {};
};
} // namespace Vesk::Core
