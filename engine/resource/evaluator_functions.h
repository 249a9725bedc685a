// The function tables of the expression language. A function receives its arguments unevaluated, through a
// handle, so it evaluates only those it needs ("if" and "switch" evaluate one branch), and writes its result into
// a value; false fails the evaluation. The built-in table holds every function under its full name and under each
// shorter name without leading scopes ("Vesk::Math::Sin", "Math::Sin", "Sin").
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/resource/evaluator_value.h"

namespace Vesk::Util
{
struct EvaluatorFunction
{
    // The arguments of one call. Indexes are within the call's argument count (the table's bounds see to it).
    class Handle
    {
    public:
        virtual SInt32 GetNumberOfArguments() const = 0;
        virtual Bool EvaluateArgument(SInt32 index, EvaluatorValue& out) = 0;
        // Arguments first .. first + count - 1 into out[0 .. count - 1], stopping at the first failure.
        virtual Bool EvaluateArguments(SInt32 first, SInt32 count, EvaluatorValue* out) = 0;
        virtual ~Handle();
    };

    using Function = Bool (*)(Handle& arguments, EvaluatorValue& result);
};

struct EvaluatorFunctionEntry
{
    String name;
    SInt32 index = 0;
    SInt32 minimum = -1; // -1: no limit
    SInt32 maximum = -1;
    EvaluatorFunction::Function function = nullptr;

    Bool Call(EvaluatorFunction::Handle& arguments, EvaluatorValue& result) const
    {
        return function != nullptr && function(arguments, result);
    }
};

class EvaluatorFunctions
{
public:
    EvaluatorFunctions() = default;
    EvaluatorFunctions(const EvaluatorFunctions&) = delete;
    EvaluatorFunctions& operator=(const EvaluatorFunctions&) = delete;
    ~EvaluatorFunctions();

    // The process-wide built-in functions, built on first use and read-only afterwards.
    static const EvaluatorFunctions& GetBuiltIns();

    // Exact, case-sensitive.
    const EvaluatorFunctionEntry* Find(const String& name) const;
    // A new entry without bounds or function; null when the name exists.
    EvaluatorFunctionEntry* Add(const String& name);
    SInt32 GetCount() const { return mEntries.GetCount(); }

private:
    KeyIndex<String> mNames;
    Array<EvaluatorFunctionEntry*> mEntries;
};
} // namespace Vesk::Util
