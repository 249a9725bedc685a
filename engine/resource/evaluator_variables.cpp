#include "engine/resource/evaluator_variables.h"

#include "engine/base/i_attributes.h"
#include "engine/base/string_utils.h"

namespace Vesk::Util
{
namespace
{
struct ConstantRow
{
    const Char* name;
    Double value;
};

constexpr ConstantRow kConstants[] = {
    {"Vesk::Math::E", 2.718281828459045},
    {"Vesk::Math::PI", 3.141592653589793},
    {"Vesk::Math::TWO_PI", 6.283185307179586},
    {"Vesk::Math::HALF_PI", 1.5707963267948966},
    {"Vesk::Math::INV_PI", 0.3183098861837907},
    {"Vesk::Math::INV_TWO_PI", 0.15915494309189535},
    {"Vesk::Math::INV_HALF_PI", 0.6366197723675814},
    {"Vesk::Math::DEG_TO_RAD", 0.017453292519943295},
    {"Vesk::Math::RAD_TO_DEG", 57.29577951308232},
    {"Vesk::Math::MM_TO_CM", 0.1},
    {"Vesk::Math::CM_TO_MM", 10.0},
    {"Vesk::Math::MM_TO_INCHES", 0.03937007874015748},
    {"Vesk::Math::CM_TO_INCHES", 0.39370078740157477},
    {"Vesk::Math::INCHES_TO_MM", 25.4},
    {"Vesk::Math::INCHES_TO_CM", 2.54},
    {nullptr, 0.0},
};

const String& ValueText(const IAttributes& list, UInt32 index, String& storage)
{
    const Char* text = list.GetFullAttributeValue(index);
    storage = text != nullptr ? text : "";
    return storage;
}
} // namespace

EvaluatorVariables::EvaluatorVariables() = default;

EvaluatorVariables::EvaluatorVariables(const IAttributes* constants) : mReadOnlySource(constants)
{
    Fill(constants, nullptr);
}

EvaluatorVariables::EvaluatorVariables(IAttributes* variables) : mWritableSource(variables)
{
    Fill(variables, variables);
}

EvaluatorVariables::~EvaluatorVariables()
{
    for (EvaluatorValue* value : mValues)
    {
        delete value;
    }
}

void EvaluatorVariables::Add(const String& name, EvaluatorValue* value)
{
    mNames.Add(name);
    mValues.Add(value);
}

void EvaluatorVariables::Fill(const IAttributes* list, IAttributes* writable)
{
    if (list == nullptr)
    {
        return;
    }
    String text;
    for (UInt32 i = 0; i < list->GetNumberOfAttributes(); ++i)
    {
        const String name = list->GetFullAttributeName(i);
        auto* value = new EvaluatorValue(name, static_cast<SInt32>(i), writable);
        value->SetString(ValueText(*list, i, text), false);
        Add(name, value);
    }
}

const EvaluatorVariables& EvaluatorVariables::GetBuiltInConstants()
{
    static const EvaluatorVariables* const constants = []
    {
        auto* set = new EvaluatorVariables();
        for (SInt32 row = 0; kConstants[row].name != nullptr; ++row)
        {
            for (String name(kConstants[row].name); name.GetLength() > 0; name = GetTextAfterFirstScope(name))
            {
                auto* value = new EvaluatorValue(name, row, nullptr);
                value->SetDouble(kConstants[row].value);
                set->Add(name, value);
            }
        }
        return set;
    }();
    return *constants;
}

EvaluatorValue* EvaluatorVariables::Find(const String& name) const
{
    const SInt32 index = mNames.Find(name);
    return index >= 0 ? mValues[index] : nullptr;
}

EvaluatorValue* EvaluatorVariables::Create(const String& name)
{
    if (mReadOnlySource != nullptr || mWritableSource != nullptr || mNames.Find(name) >= 0)
    {
        return nullptr;
    }
    auto* value = new EvaluatorValue(name, mValues.GetCount(), nullptr);
    Add(name, value);
    return value;
}

Bool EvaluatorVariables::Refresh()
{
    const IAttributes* source = mReadOnlySource != nullptr ? mReadOnlySource : mWritableSource;
    if (source == nullptr)
    {
        return true;
    }
    if (source->GetNumberOfAttributes() != static_cast<UInt32>(mValues.GetCount()))
    {
        return false;
    }
    String text;
    for (EvaluatorValue* value : mValues)
    {
        value->SetString(ValueText(*source, static_cast<UInt32>(value->GetIndex()), text), false);
    }
    return true;
}
} // namespace Vesk::Util
