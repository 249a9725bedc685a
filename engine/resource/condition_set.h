// Vesk::Resource::ConditionSet: reads the condition words of a described entry (a package entry, a shader
// variant) from its "includeFor<Kind>" and "excludeFor<Kind>" attributes, each a comma-separated list of names of
// one enumeration. Every name becomes one word of the encoding Condition reads: the value, the kind, the include or
// exclude bit and, within an and-chain (features), the combine bit on every item but the last of its list.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enum.h"
#include "engine/base/i_attributes.h"
#include "engine/base/result.h"
#include "engine/resource/condition.h"

namespace Vesk::Resource
{
class ConditionSet
{
public:
    // Appends the include words in list order, then the exclude words. False, with the error in the result, when a
    // list cannot be read or names a value the enumeration does not know; the words read so far stay appended.
    template <typename E>
    static Bool ReadIncludeExclude(Result& result, const IAttributes& attributes, Array<UInt32>& words,
                                   const Char* kindSuffix, const Enum<E>& enumeration, Condition::Kind kind,
                                   Bool andChain)
    {
        const UInt32 errorsBefore = result.GetNumberOfErrors();
        Array<String> include;
        Array<String> exclude;
        attributes.GetValues((String("includeFor") + kindSuffix).Begin(), nullptr, include, result, true);
        attributes.GetValues((String("excludeFor") + kindSuffix).Begin(), nullptr, exclude, result, true);
        if (result.GetNumberOfErrors() != errorsBefore)
        {
            return false;
        }
        return Append(result, include, Condition::INCLUDE, enumeration, kind, andChain, words) &&
               Append(result, exclude, Condition::EXCLUDE, enumeration, kind, andChain, words);
    }

private:
    template <typename E>
    static Bool Append(Result& result, const Array<String>& names, UInt32 flag, const Enum<E>& enumeration,
                       Condition::Kind kind, Bool andChain, Array<UInt32>& words)
    {
        for (SInt32 i = 0; i < names.GetCount(); ++i)
        {
            Bool found = false;
            const E value = enumeration.GetValue(names[i], &found);
            if (!found)
            {
                result.Add(static_cast<SInt32>(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR),
                           "Failed to get enum value for name '%s'", names[i].Begin());
                return false;
            }
            const UInt32 combine = andChain && i + 1 < names.GetCount() ? Condition::COMBINE : 0;
            words.Add(Condition::MakeTag(flag | combine, kind, static_cast<UInt32>(value)));
        }
        return true;
    }
};
} // namespace Vesk::Resource
