// The typed getters of the attribute list: each reads the entry's text through the String getter (which marks the
// entry used and expands braced expressions) and converts it with the reads that every attribute list shares.
#include "engine/base/attributes.h"

namespace Vesk::Util
{
const Char* Attributes::GetReportName(UInt32 index) const
{
    return mEntries[static_cast<SInt32>(index)].name.Begin();
}

#define VESK_DEFINE_BY_INDEX(Type, Form)                                                                               \
    Bool Attributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report) const     \
    {                                                                                                                  \
        return ReadSingle(index, parameters, value, report, __PRETTY_FUNCTION__);                                      \
    }
VESK_DEFINE_BY_INDEX(Color, Result)
VESK_DEFINE_BY_INDEX(Float, Result)
VESK_DEFINE_BY_INDEX(Double, Result)
VESK_DEFINE_BY_INDEX(SInt32, Result)
VESK_DEFINE_BY_INDEX(UInt32, Result)
VESK_DEFINE_BY_INDEX(Bool, Result)
VESK_DEFINE_BY_INDEX(Color, Bool)
VESK_DEFINE_BY_INDEX(Float, Bool)
VESK_DEFINE_BY_INDEX(Double, Bool)
VESK_DEFINE_BY_INDEX(SInt32, Bool)
VESK_DEFINE_BY_INDEX(UInt32, Bool)
VESK_DEFINE_BY_INDEX(Bool, Bool)
#undef VESK_DEFINE_BY_INDEX

#define VESK_DEFINE_ANGLE(Form)                                                                                        \
    Bool Attributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Form& report)    \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadAngle(index, parameters, value, report, __PRETTY_FUNCTION__);                                       \
    }                                                                                                                  \
    Bool Attributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        Double wide = 0.0;                                                                                             \
        if (!ReadAngle(index, parameters, wide, report, __PRETTY_FUNCTION__))                                          \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = static_cast<Float>(wide);                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Attributes::GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadColorComponent(index, parameters, value, report, __PRETTY_FUNCTION__);                              \
    }                                                                                                                  \
    Bool Attributes::GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& report)      \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadBits(index, parameters, mask, report, __PRETTY_FUNCTION__);                                         \
    }
VESK_DEFINE_ANGLE(Result)
VESK_DEFINE_ANGLE(Bool)
#undef VESK_DEFINE_ANGLE

#define VESK_DEFINE_LISTS(Name, Type, Form, Angles)                                                                    \
    Bool Attributes::Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Form& report,    \
                          UInt32* numRead) const                                                                       \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, Angles, __PRETTY_FUNCTION__);          \
    }                                                                                                                  \
    Bool Attributes::Name(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report, Bool clear)  \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadList(index, parameters, values, report, clear, Angles, __PRETTY_FUNCTION__);                        \
    }
#define VESK_DEFINE_LIST_TYPES(Form)                                                                                   \
    VESK_DEFINE_LISTS(GetValuesByIndex, Float, Form, false)                                                            \
    VESK_DEFINE_LISTS(GetValuesByIndex, Double, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, SInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, UInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, Bool, Form, false)                                                             \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Float, Form, true)                                                        \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Double, Form, true)
VESK_DEFINE_LIST_TYPES(Result)
VESK_DEFINE_LIST_TYPES(Bool)
#undef VESK_DEFINE_LIST_TYPES
#undef VESK_DEFINE_LISTS

// The String lists replace the caller's array by the pieces, whatever clear says.
Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values, Result& report,
                                  Bool) const
{
    return ReadPieces(index, parameters, values, report);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values, Bool& failed,
                                  Bool) const
{
    return ReadPieces(index, parameters, values, failed);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values, UInt32 capacity,
                                  Result& report, UInt32* numRead) const
{
    return ReadBuffer(index, parameters, values, capacity, report, numRead, false, __PRETTY_FUNCTION__);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values, UInt32 capacity,
                                  Bool& failed, UInt32* numRead) const
{
    return ReadBuffer(index, parameters, values, capacity, failed, numRead, false, __PRETTY_FUNCTION__);
}
} // namespace Vesk::Util
