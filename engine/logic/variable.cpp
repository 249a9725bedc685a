#include "engine/logic/variable.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Vesk::Graph
{
namespace
{
using Type = IEnums::VariableType;
using Op = IEnums::AluOperation;

// Attribute ids of the Variable table.
enum : UInt32
{
    kType = 0,
    kInputType = 1,
    kOutputType = 2,
    kOperation = 3,
    kAutoReset = 4,
    kInputVariableIds = 5,
    kInputVariableId = 6,
    kOutputVariableIds = 7,
    kOutputVariableId = 8,
    kInputConstants = 9,
    kInputConstant = 10,
    kOutputConstants = 11,
    kOutputConstant = 12,
};

VariableValue FromSInt32(SInt32 value)
{
    VariableValue v{};
    v.i = value;
    return v;
}
VariableValue FromFloat(Float value)
{
    VariableValue v{};
    v.f = value;
    return v;
}
VariableValue FromBool(Bool value)
{
    VariableValue v{};
    v.b = value;
    return v;
}

// Reads the typed value of a variable node.
Bool ReadVariable(const IVariable* variable, Type type, VariableValue& value)
{
    VariableValue read{};
    Bool ok = false;
    switch (type)
    {
    case Type::BOOL:
        ok = variable->GetValue(read.b);
        break;
    case Type::REAL:
        ok = variable->GetValue(read.f);
        break;
    case Type::SINT32:
        ok = variable->GetValue(read.i);
        break;
    default:
        break;
    }
    if (ok)
    {
        value = read;
    }
    return ok;
}

Bool ReadConstants(String* constants, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        String read[Variable::kMaxConstants];
        UInt32 count = 0;
        if (tracker->GetValues(read, Variable::kMaxConstants, count, true))
        {
            for (UInt32 i = 0; i < count; ++i)
            {
                constants[i] = read[i];
            }
        }
    }
    return true;
}
} // namespace

Variable::Variable(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Variable)

void Variable::ResetToDefaults()
{
    Node::ResetToDefaults();
    mInputVariables.SetNumberOfNodes(0);
    mOutputVariables.SetNumberOfNodes(0);
    mInputType = Type::REAL;
    mOutputType = Type::REAL;
    mOperation = Op::REPLACE;
    mAutoReset = false;
    for (UInt32 i = 0; i < kMaxConstants; ++i)
    {
        mInputConstants[i].Clear();
        mOutputConstants[i].Clear();
    }
}

Bool Variable::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Variable>::GetAttributeInfoTable()))
    {
    case kType:
        DeserializeEnumValue<Type>(mInputType, tracker);
        mOutputType = mInputType;
        return true;
    case kInputType:
        return DeserializeEnumValue<Type>(mInputType, tracker);
    case kOutputType:
        return DeserializeEnumValue<Type>(mOutputType, tracker);
    case kOperation:
        return DeserializeEnumValue<Op>(mOperation, tracker);
    case kAutoReset:
        return DeserializeValue(mAutoReset, tracker);
    case kInputVariableIds:
        return DeserializeNodeTargetIds(mInputVariables, tracker);
    case kInputVariableId:
        return DeserializeNodeTargetIdAt(mInputVariables, 0, tracker);
    case kOutputVariableIds:
        return DeserializeNodeTargetIds(mOutputVariables, tracker);
    case kOutputVariableId:
        return DeserializeNodeTargetIdAt(mOutputVariables, 0, tracker);
    case kInputConstants:
        return ReadConstants(mInputConstants, tracker);
    case kInputConstant:
        return DeserializeValue(mInputConstants[0], tracker);
    case kOutputConstants:
        return ReadConstants(mOutputConstants, tracker);
    case kOutputConstant:
        return DeserializeValue(mOutputConstants[0], tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Variable::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetParentAttributeId(ClassRecord<ClassId::Variable>::GetAttributeInfoTable());
    UInt32 index = 0;
    const Bool positioned = Util::StringToUInt32(tracker->GetAttributeName(), index) && index < kMaxConstants;
    switch (id)
    {
    case kInputVariableId:
        return positioned && DeserializeNodeTargetIdAt(mInputVariables, index, tracker);
    case kOutputVariableId:
        return positioned && DeserializeNodeTargetIdAt(mOutputVariables, index, tracker);
    case kInputConstant:
        return positioned && DeserializeValue(mInputConstants[index], tracker);
    case kOutputConstant:
        return positioned && DeserializeValue(mOutputConstants[index], tracker);
    default:
        return Node::DeserializeIndexedAttribute(tracker);
    }
}

Bool Variable::SetInputType(Type type)
{
    return SetBeforeInit(mInputType, type);
}

Bool Variable::SetOutputType(Type type)
{
    return SetBeforeInit(mOutputType, type);
}

Bool Variable::SetOperation(Op operation)
{
    return SetBeforeInit(mOperation, operation);
}

Bool Variable::SetAutoResetEnabled(Bool enabled)
{
    mAutoReset = enabled;
    return true;
}

Bool Variable::WriteEntry(Entries& entries, UInt32 index, VariableValue value)
{
    if (index >= kMaxEntries)
    {
        return false;
    }
    const SInt32 at = static_cast<SInt32>(index);
    while (entries.GetCount() <= at)
    {
        entries.Add(Entry());
    }
    Entry& entry = entries[at];
    entry.defined = true;
    entry.value = value;
    if (!entry.initialised)
    {
        entry.initialised = true;
        entry.initial = value;
    }
    entry.resetPending = false;
    return true;
}

Bool Variable::SetEntryValue(Entries& entries, UInt32 index, Type listType, Type valueType, VariableValue value)
{
    return listType == valueType && WriteEntry(entries, index, value);
}

Bool Variable::SetEntryText(Entries& entries, UInt32 index, Type listType, const String& text)
{
    VariableValue value{};
    Bool parsed = false;
    switch (listType)
    {
    case Type::BOOL:
        parsed = Util::StringToBool(text, value.b);
        break;
    case Type::REAL:
        parsed = Util::StringToFloat(text, value.f);
        break;
    case Type::SINT32:
        parsed = Util::StringToSInt32(text, value.i);
        break;
    default:
        break;
    }
    return parsed && WriteEntry(entries, index, value);
}

Bool Variable::GetEntryValue(const Entries& entries, UInt32 index, Type listType, Type valueType, VariableValue& value)
{
    if (listType != valueType || index >= static_cast<UInt32>(entries.GetCount()))
    {
        return false;
    }
    const Entry& entry = entries[static_cast<SInt32>(index)];
    if (!entry.defined)
    {
        return false;
    }
    value = entry.value;
    return true;
}

Bool Variable::SetInputValue(UInt32 index, SInt32 value)
{
    return SetEntryValue(mInputValues, index, mInputType, Type::SINT32, FromSInt32(value));
}

Bool Variable::SetInputValue(UInt32 index, Float value)
{
    return SetEntryValue(mInputValues, index, mInputType, Type::REAL, FromFloat(value));
}

Bool Variable::SetInputValue(UInt32 index, Bool value)
{
    return SetEntryValue(mInputValues, index, mInputType, Type::BOOL, FromBool(value));
}

Bool Variable::SetInputValue(UInt32 index, const String& text)
{
    return SetEntryText(mInputValues, index, mInputType, text);
}

Bool Variable::GetInputValue(UInt32 index, SInt32& value) const
{
    VariableValue read{};
    return GetEntryValue(mInputValues, index, mInputType, Type::SINT32, read) && (value = read.i, true);
}

Bool Variable::GetInputValue(UInt32 index, Float& value) const
{
    VariableValue read{};
    return GetEntryValue(mInputValues, index, mInputType, Type::REAL, read) && (value = read.f, true);
}

Bool Variable::GetInputValue(UInt32 index, Bool& value) const
{
    VariableValue read{};
    return GetEntryValue(mInputValues, index, mInputType, Type::BOOL, read) && (value = read.b, true);
}

Bool Variable::SetOutputValue(UInt32 index, SInt32 value)
{
    return SetEntryValue(mOutputValues, index, mOutputType, Type::SINT32, FromSInt32(value));
}

Bool Variable::SetOutputValue(UInt32 index, Float value)
{
    return SetEntryValue(mOutputValues, index, mOutputType, Type::REAL, FromFloat(value));
}

Bool Variable::SetOutputValue(UInt32 index, Bool value)
{
    return SetEntryValue(mOutputValues, index, mOutputType, Type::BOOL, FromBool(value));
}

Bool Variable::SetOutputValue(UInt32 index, const String& text)
{
    return SetEntryText(mOutputValues, index, mOutputType, text);
}

Bool Variable::GetOutputValue(UInt32 index, SInt32& value) const
{
    VariableValue read{};
    return GetEntryValue(mOutputValues, index, mOutputType, Type::SINT32, read) && (value = read.i, true);
}

Bool Variable::GetOutputValue(UInt32 index, Float& value) const
{
    VariableValue read{};
    return GetEntryValue(mOutputValues, index, mOutputType, Type::REAL, read) && (value = read.f, true);
}

Bool Variable::GetOutputValue(UInt32 index, Bool& value) const
{
    VariableValue read{};
    return GetEntryValue(mOutputValues, index, mOutputType, Type::BOOL, read) && (value = read.b, true);
}

Bool Variable::GetValue(SInt32& value) const
{
    if (mOutputType != Type::SINT32)
    {
        return false;
    }
    value = mValue.i;
    return true;
}

Bool Variable::GetValue(Float& value) const
{
    if (mOutputType != Type::REAL)
    {
        return false;
    }
    value = mValue.f;
    return true;
}

Bool Variable::GetValue(Bool& value) const
{
    if (mOutputType != Type::BOOL)
    {
        return false;
    }
    value = mValue.b;
    return true;
}

UInt32 Variable::GetNumberOfInputs() const
{
    return std::max(mInputVariables.GetNumberOfNodes(), static_cast<UInt32>(mInputValues.GetCount()));
}

UInt32 Variable::GetNumberOfOutputs() const
{
    return std::max(mOutputVariables.GetNumberOfNodes(), static_cast<UInt32>(mOutputValues.GetCount()));
}

Bool Variable::ReadValue(const NodeArrayTarget<IVariable, 0, 16, 0>& variables, const Entries& entries, UInt32 i,
                         Type type, VariableValue& value)
{
    if (const IVariable* variable = variables.GetNode(i); variable != nullptr)
    {
        return ReadVariable(variable, type, value);
    }
    value = i < static_cast<UInt32>(entries.GetCount()) ? entries[static_cast<SInt32>(i)].value : VariableValue{};
    return true;
}

Bool Variable::Evaluate()
{
    const UInt32 n = GetNumberOfInputs();
    const UInt32 m = GetNumberOfOutputs();
    mInputScratch.SetCount(static_cast<SInt32>(n));
    mOutputScratch.SetCount(static_cast<SInt32>(m));
    for (UInt32 i = 0; i < n; ++i)
    {
        if (!ReadValue(mInputVariables, mInputValues, i, mInputType, mInputScratch[static_cast<SInt32>(i)]))
        {
            return false;
        }
    }
    for (UInt32 i = 0; i < m; ++i)
    {
        if (!ReadValue(mOutputVariables, mOutputValues, i, Type::REAL, mOutputScratch[static_cast<SInt32>(i)]))
        {
            return false;
        }
    }
    VariableValue result = mValue;
    if (!VariableOperation::Evaluate(mOperation, mInputType, mInputScratch.begin(), n, mOutputScratch.begin(), m,
                                     result))
    {
        return false;
    }
    mValue = result;
    return true;
}

Bool Variable::CheckWiring(IInitTracker* tracker, const NodeArrayTarget<IVariable, 0, 16, 0>& variables,
                           const Entries& entries, Bool inputs)
{
    const UInt32 v = variables.GetNumberOfNodes();
    const UInt32 c = static_cast<UInt32>(entries.GetCount());
    const UInt32 both = std::min(v, c);
    const Char* message = nullptr;
    UInt32 position = 0;
    for (UInt32 i = 0; i < both && message == nullptr; ++i)
    {
        const Bool node = variables.GetNode(i) != nullptr;
        const Bool constant = entries[static_cast<SInt32>(i)].defined;
        if (!node && !constant)
        {
            message = inputs ? "Neither variable nor constant defined for input {0}."
                             : "Neither variable nor constant defined for output {0}.";
        }
        else if (node && constant)
        {
            message = inputs ? "Cannot define both variable and constant for input {0}."
                             : "Cannot define both variable and constant for output {0}.";
        }
        position = i;
    }
    for (UInt32 i = both; i < v && message == nullptr; ++i)
    {
        if (variables.GetNode(i) == nullptr)
        {
            message = inputs ? "No variable defined for input {0}." : "No variable defined for output {0}.";
        }
        position = i;
    }
    for (UInt32 i = both; i < c && message == nullptr; ++i)
    {
        if (!entries[static_cast<SInt32>(i)].defined)
        {
            message = inputs ? "No constant defined for input {0}." : "No constant defined for output {0}.";
        }
        position = i;
    }
    if (message == nullptr)
    {
        return true;
    }
    VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, message,
                          ResultArguments(UInt32ToArgument(position)));
    return false;
}

Bool Variable::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mInputVariables.Init(tracker), common, "Failed to init variable input target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mOutputVariables.Init(tracker), common, "Failed to init variable output target"))
    {
        return false;
    }
    for (UInt32 i = 0; i < kMaxConstants; ++i)
    {
        if (mInputConstants[i].GetLength() != 0 && !SetEntryText(mInputValues, i, mInputType, mInputConstants[i]))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to convert input constant string '{0}'",
                                  ResultArguments(mInputConstants[i]));
            return false;
        }
    }
    for (UInt32 i = 0; i < kMaxConstants; ++i)
    {
        if (mOutputConstants[i].GetLength() != 0 && !SetEntryText(mOutputValues, i, mOutputType, mOutputConstants[i]))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to convert output constant string '{0}'",
                                  ResultArguments(mOutputConstants[i]));
            return false;
        }
    }
    if (!CheckWiring(tracker, mInputVariables, mInputValues, true) ||
        !CheckWiring(tracker, mOutputVariables, mOutputValues, false))
    {
        return false;
    }
    const UInt32 n = GetNumberOfInputs();
    Array<Type> variableTypes;
    variableTypes.SetCount(static_cast<SInt32>(n));
    for (UInt32 i = 0; i < n; ++i)
    {
        const IVariable* variable = mInputVariables.GetNode(i);
        variableTypes[static_cast<SInt32>(i)] = variable == nullptr ? Type::UNDEFINED : variable->GetOutputType();
    }
    VariableCheckFailure failure;
    if (!VariableOperation::Check(mOperation, mInputType, mOutputType, variableTypes.begin(), n, GetNumberOfOutputs(),
                                  failure))
    {
        AddResult(common, this, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, failure.message.Begin(),
                  failure.arguments);
        return false;
    }
    return Evaluate();
}

Bool Variable::DeInitSelf(IDeInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(mInputVariables.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init variable input target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mOutputVariables.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init variable output target"))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool Variable::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::ProcessLogicSelf(tracker), tracker->GetTracker(),
                          "ProcessLogicSelf() of superclass failed"))
    {
        return false;
    }
    if (mAutoReset)
    {
        for (Entry& entry : mInputValues)
        {
            if (entry.resetPending)
            {
                entry.value = entry.initial;
                entry.resetPending = false;
            }
        }
    }
    if (!Evaluate())
    {
        return false;
    }
    if (mAutoReset)
    {
        for (Entry& entry : mInputValues)
        {
            if (entry.initialised && std::memcmp(&entry.value, &entry.initial, sizeof(VariableValue)) != 0)
            {
                entry.resetPending = true;
            }
        }
    }
    return true;
}
} // namespace Vesk::Graph
