// Named values of the expression language: a set made from an attribute list (value i stands for attribute i,
// read-only for constants, writing back for variables), the local variables of one parsed expression, or the
// process-wide built-in constants. The set owns its values and never moves them, so parsed expressions may keep
// pointers to them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/resource/evaluator_value.h"

namespace Vesk::Util
{
class EvaluatorVariables
{
public:
    // Local variables: no source.
    EvaluatorVariables();
    // Constants read from a list; a null list gives an empty set.
    explicit EvaluatorVariables(const IAttributes* constants);
    // Variables of a list; storing into them writes back to the list.
    explicit EvaluatorVariables(IAttributes* variables);
    EvaluatorVariables(const EvaluatorVariables&) = delete;
    EvaluatorVariables& operator=(const EvaluatorVariables&) = delete;
    ~EvaluatorVariables();

    // The built-in mathematical constants, each under its full name and its shorter scoped names.
    static const EvaluatorVariables& GetBuiltInConstants();

    EvaluatorValue* Find(const String& name) const;
    // A new value without a value; only for a set without sources and a name not yet present.
    EvaluatorValue* Create(const String& name);
    // Re-reads every value from the source list; false (nothing changed) when its attribute count changed.
    Bool Refresh();

    SInt32 GetCount() const { return mValues.GetCount(); }
    EvaluatorValue* GetValue(SInt32 index) const { return mValues[index]; }

private:
    void Fill(const IAttributes* list, IAttributes* writable);
    void Add(const String& name, EvaluatorValue* value);

    const IAttributes* mReadOnlySource = nullptr;
    IAttributes* mWritableSource = nullptr;
    KeyIndex<String> mNames;
    Array<EvaluatorValue*> mValues;
};
} // namespace Vesk::Util
