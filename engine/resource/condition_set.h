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
    // Appends the include words in list order, then the exclude words. An entry is read whole or not at all: when
    // the result holds an error after both lists were read (an unknown or empty name, an unreadable value, or an
    // error the caller had already collected), nothing is appended and the answer is false.
    template <typename E>
    static Bool ReadIncludeExclude(Result& result, const IAttributes& attributes, Array<UInt32>& words,
                                   const Char* kindSuffix, const Enum<E>& enumeration, Condition::Kind kind,
                                   Bool andChain)
    {
        Array<E> include;
        Array<E> exclude;
        attributes.GetEnumValues((String("includeFor") + kindSuffix).Begin(), nullptr, enumeration, include, result,
                                 false);
        attributes.GetEnumValues((String("excludeFor") + kindSuffix).Begin(), nullptr, enumeration, exclude, result,
                                 false);
        if (result.HasErrors())
        {
            return false;
        }
        Append(include, Condition::kInclude, kind, andChain, words);
        Append(exclude, Condition::kExclude, kind, andChain, words);
        return true;
    }

private:
    template <typename E>
    static void Append(const Array<E>& values, UInt32 flag, Condition::Kind kind, Bool andChain, Array<UInt32>& words)
    {
        for (SInt32 i = 0; i < values.GetCount(); ++i)
        {
            const UInt32 combine = andChain && i + 1 < values.GetCount() ? Condition::kCombine : 0;
            words.Add(Condition::MakeTag(flag | combine, kind, static_cast<UInt32>(values[i])));
        }
    }
};
} // namespace Vesk::Resource
