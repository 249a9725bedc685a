#include "engine/resource/evaluator_functions.h"

namespace Vesk::Util
{
EvaluatorFunction::Handle::~Handle() = default;

EvaluatorFunctions::~EvaluatorFunctions()
{
    for (EvaluatorFunctionEntry* entry : mEntries)
    {
        delete entry;
    }
}

const EvaluatorFunctionEntry* EvaluatorFunctions::Find(const String& name) const
{
    const SInt32 index = mNames.Find(name);
    return index >= 0 ? mEntries[index] : nullptr;
}

EvaluatorFunctionEntry* EvaluatorFunctions::Add(const String& name)
{
    if (mNames.Find(name) >= 0)
    {
        return nullptr;
    }
    auto* entry = new EvaluatorFunctionEntry;
    entry->name = name;
    entry->index = mEntries.GetCount();
    mNames.Add(name);
    mEntries.Add(entry);
    return entry;
}
} // namespace Vesk::Util
