// Vesk::Enum<T>: the registry object of one enum type. It maps each value name to its value and each value back
// to its name, built once at program start from the enum's constant row table (enum_tables.h) and registered
// under its type name in the namespace "Vesk::IEnums". Enum values travel through files and messages by these
// names, exact case. After start-up nothing changes, so lookups run on any thread without locks.
#pragma once

#include "engine/base/enum_row.h"
#include "engine/base/enums.h"
#include "engine/base/map.h"
#include "engine/base/string.h"

namespace Vesk
{
class EnumNamespace;

// The untyped part of every registry object, which namespaces hold and find by name.
class EnumBase
{
public:
    // Rows are read in order up to rowCount; a row without a name sets the default (0 when there is none).
    // Names and values are copied; both maps keep row order and answer with the earliest row, so of several
    // names of one value the first row's wins. Registers itself with the namespace (a type name registered
    // already is not replaced; the object then serves only through its accessor).
    EnumBase(const String& typeName, EnumNamespace* enumNamespace, const EnumRow* rows, UInt32 rowCount);
    EnumBase(const EnumBase&) = delete;
    EnumBase& operator=(const EnumBase&) = delete;

    // The value of the name, or the default value with found false. Case-sensitive, whole text, no trimming.
    UInt32 GetRawValue(const String& name, Bool* found = nullptr) const;
    // The name of the first row with the value, or an empty String with found false.
    const String& GetRawName(UInt32 value, Bool* found = nullptr) const;
    UInt32 GetRawDefaultValue() const { return static_cast<UInt32>(mDefaultValue); }
    const String& GetTypeName() const { return mTypeName; }

    // The named rows in table order.
    UInt32 GetCount() const { return static_cast<UInt32>(mValuesByName.GetCount()); }
    const String& GetNameAt(UInt32 index) const { return mValuesByName.GetKey(static_cast<SInt32>(index)); }
    UInt32 GetValueAt(UInt32 index) const
    {
        return static_cast<UInt32>(mValuesByName.GetValue(static_cast<SInt32>(index)));
    }

private:
    Map<String, SInt32> mValuesByName;
    Map<UInt32, String> mNamesByValue;
    SInt32 mDefaultValue = 0;
    String mTypeName;
};

template <typename T> class Enum : public EnumBase
{
    static_assert(sizeof(T) == 4, "enum values carry all 32 bits");

public:
    using EnumBase::EnumBase;

    T GetValue(const String& name, Bool* found = nullptr) const { return static_cast<T>(GetRawValue(name, found)); }
    const String& GetName(T value, Bool* found = nullptr) const
    {
        return GetRawName(static_cast<UInt32>(value), found);
    }
    T GetDefaultValue() const { return static_cast<T>(GetRawDefaultValue()); }
};

namespace IEnums
{
// The registry object of an enum type; complete before any engine code runs.
template <typename T> const Enum<T>& GetEnum();

#define VESK_DECLARE_ENUM_ACCESSOR(Type) template <> const Enum<Type>& GetEnum<Type>();
VESK_ENUMS_ALL(VESK_DECLARE_ENUM_ACCESSOR)
#undef VESK_DECLARE_ENUM_ACCESSOR

// The logic, audio, debug and input enums are also reached under these names.
#define VESK_NAMED_ENUM_ACCESSOR(Type)                                                                                 \
    inline const Enum<Type>& Get##Type##Enum()                                                                         \
    {                                                                                                                  \
        return GetEnum<Type>();                                                                                        \
    }
VESK_ENUMS_LOGIC(VESK_NAMED_ENUM_ACCESSOR)
#undef VESK_NAMED_ENUM_ACCESSOR
} // namespace IEnums
} // namespace Vesk
