#include "engine/graph/constant_buffer_parameter.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/uniform.h"
#include "engine/reflection/graph_class_tree.h"

#include <cstring>
#include <limits>

namespace Vesk::Graph
{
namespace
{
namespace ParameterAttribute
{
enum : UInt32
{
    PARENT_PARAMETER_ID,
    NAME,
    VALUE,
    OPERATION,
};
} // namespace ParameterAttribute

template <class T> T Load(const void* values, UInt32 component)
{
    T value;
    std::memcpy(&value, static_cast<const UInt8*>(values) + component * 4, sizeof(T));
    return value;
}

template <class T> void Store(void* values, UInt32 component, T value)
{
    std::memcpy(static_cast<UInt8*>(values) + component * 4, &value, sizeof(T));
}

// Integer arithmetic wraps around instead of overflowing; a division by zero (or of the smallest value by -1) gives
// no result and leaves the component as it was.
SInt32 Add(SInt32 a, SInt32 b)
{
    return static_cast<SInt32>(static_cast<UInt32>(a) + static_cast<UInt32>(b));
}
SInt32 Subtract(SInt32 a, SInt32 b)
{
    return static_cast<SInt32>(static_cast<UInt32>(a) - static_cast<UInt32>(b));
}
SInt32 Multiply(SInt32 a, SInt32 b)
{
    return static_cast<SInt32>(static_cast<UInt32>(a) * static_cast<UInt32>(b));
}
Bool Divide(SInt32 a, SInt32 b, SInt32& result)
{
    if (b == 0 || (a == std::numeric_limits<SInt32>::min() && b == -1))
    {
        return false;
    }
    result = a / b;
    return true;
}
Float Add(Float a, Float b)
{
    return a + b;
}
Float Subtract(Float a, Float b)
{
    return a - b;
}
Float Multiply(Float a, Float b)
{
    return a * b;
}
Bool Divide(Float a, Float b, Float& result)
{
    result = a / b;
    return true;
}

// One component of the combination; dst keeps its value for operations that do not combine.
template <class T>
void Combine(IEnums::AluOperation operation, const void* own, const void* parent, void* dst, UInt32 i)
{
    using Op = IEnums::AluOperation;
    const T o = Load<T>(own, i);
    const T p = Load<T>(parent, i);
    T result = Load<T>(dst, i);
    switch (operation)
    {
    case Op::COPY:
        result = p;
        break;
    case Op::REPLACE:
        result = o;
        break;
    case Op::ADD:
        result = Add(o, p);
        break;
    case Op::SUBTRACT:
        result = Subtract(p, o);
        break;
    case Op::SUBTRACT_REVERSE:
        result = Subtract(o, p);
        break;
    case Op::MULTIPLY:
        result = Multiply(o, p);
        break;
    case Op::DIVIDE:
        Divide(p, o, result);
        break;
    case Op::DIVIDE_REVERSE:
        Divide(o, p, result);
        break;
    default:
        return;
    }
    Store<T>(dst, i, result);
}
} // namespace

ConstantBufferParameter::ConstantBufferParameter(const IFactory* factory) : Node(factory) {}

ConstantBufferParameter::~ConstantBufferParameter() = default;

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(ConstantBufferParameter)

void ConstantBufferParameter::ResetToDefaults()
{
    Node::ResetToDefaults();
    mParent.SetNumberOfNodes(0);
    mName.Clear();
    mType = IEnums::UniformType::UNDEFINED;
    mOperation = IEnums::AluOperation::REPLACE;
    mValueText.Clear();
}

const ControllerClassInfo& ConstantBufferParameter::GetDefaultControllerClassInfo() const
{
    return ClassRecord<ClassId::WaveUniformTimeController>::GetStaticClassInfo();
}

UInt32 ConstantBufferParameter::GetLogicControllerMask() const
{
    return Node::GetLogicControllerMask() | 0x1;
}

Bool ConstantBufferParameter::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ConstantBufferParameter>::GetAttributeInfoTable()))
    {
    case ParameterAttribute::PARENT_PARAMETER_ID:
        return DeserializeNodeTargetId(mParent, tracker);
    case ParameterAttribute::NAME:
        return DeserializeValue(mName, tracker);
    case ParameterAttribute::VALUE:
        return DeserializeValue(mValueText, tracker);
    case ParameterAttribute::OPERATION:
        return DeserializeEnumValue<IEnums::AluOperation>(mOperation, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

UInt32 ConstantBufferParameter::GetComponentCount() const
{
    return IEnums::GetUniformTypeComponentCount(mType);
}

Bool ConstantBufferParameter::IsIntegerType() const
{
    return mType >= IEnums::UniformType::SINT32 && mType <= IEnums::UniformType::SINT32_VECTOR_4;
}

Float ConstantBufferParameter::ReadFloat(const void* values, Bool integer, UInt32 component)
{
    return integer ? static_cast<Float>(Load<SInt32>(values, component)) : Load<Float>(values, component);
}

SInt32 ConstantBufferParameter::ReadSInt32(const void* values, Bool integer, UInt32 component)
{
    return integer ? Load<SInt32>(values, component) : static_cast<SInt32>(Load<Float>(values, component));
}

Bool ConstantBufferParameter::SetName(const String& name)
{
    return SetBeforeInit(mName, name);
}

Bool ConstantBufferParameter::SetOperation(IEnums::AluOperation operation)
{
    if (mOperation != operation)
    {
        mOperation = operation;
        mChanged = true;
    }
    return true;
}

Bool ConstantBufferParameter::SetComponentFromString(const String& text, UInt32 component)
{
    if (!mOwn || component >= GetComponentCount())
    {
        return false;
    }
    if (IsIntegerType())
    {
        SInt32 value = 0;
        if (!Util::StringToSInt32(text.Trim(), value))
        {
            return false;
        }
        Store<SInt32>(mOwn.get(), component, value);
    }
    else
    {
        Float value = 0.0f;
        if (!Util::StringToFloat(text.Trim(), value))
        {
            return false;
        }
        Store<Float>(mOwn.get(), component, value);
    }
    mChanged = true;
    return true;
}

Bool ConstantBufferParameter::SetValueFromString(const String& text)
{
    if (!mOwn || !ParseUniformValue(text, mType, mOwn.get()))
    {
        return false;
    }
    mChanged = true;
    return true;
}

Bool ConstantBufferParameter::SetFloatComponent(Float value, UInt32 component)
{
    if (!mOwn || component >= GetComponentCount())
    {
        return false;
    }
    if (IsIntegerType())
    {
        Store<SInt32>(mOwn.get(), component, static_cast<SInt32>(value));
    }
    else
    {
        Store<Float>(mOwn.get(), component, value);
    }
    mChanged = true;
    return true;
}

Bool ConstantBufferParameter::SetSInt32Component(SInt32 value, UInt32 component)
{
    if (!mOwn || component >= GetComponentCount())
    {
        return false;
    }
    if (IsIntegerType())
    {
        Store<SInt32>(mOwn.get(), component, value);
    }
    else
    {
        Store<Float>(mOwn.get(), component, static_cast<Float>(value));
    }
    mChanged = true;
    return true;
}

Float ConstantBufferParameter::GetFloatComponent(UInt32 component) const
{
    return mOwn && component < GetComponentCount() ? ReadFloat(mOwn.get(), IsIntegerType(), component) : 0.0f;
}

SInt32 ConstantBufferParameter::GetSInt32Component(UInt32 component) const
{
    return mOwn && component < GetComponentCount() ? ReadSInt32(mOwn.get(), IsIntegerType(), component) : 0;
}

Float ConstantBufferParameter::GetResultFloatComponent(UInt32 component) const
{
    return mCombined && component < GetComponentCount() ? ReadFloat(mCombined.get(), IsIntegerType(), component) : 0.0f;
}

SInt32 ConstantBufferParameter::GetResultSInt32Component(UInt32 component) const
{
    return mCombined && component < GetComponentCount() ? ReadSInt32(mCombined.get(), IsIntegerType(), component) : 0;
}

Bool ConstantBufferParameter::SetChanged(Bool changed)
{
    mChanged = changed;
    return true;
}

Bool ConstantBufferParameter::CopyResultValues(void* destination) const
{
    const void* result = GetResultValues();
    if (result != nullptr)
    {
        std::memcpy(destination, result, IEnums::GetUniformTypeByteSize(mType));
    }
    return true;
}

Bool ConstantBufferParameter::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(InitParameter(tracker), common, "Failed to init parameter"))
    {
        return false;
    }
    if (mType == IEnums::UniformType::UNDEFINED)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "No type specified for parameter '{0}'.",
                              ResultArguments(mName));
        return false;
    }
    if (!VESK_GRAPH_CHECK(mParent.Init(tracker), common, "Failed to init parent parameter target"))
    {
        return false;
    }
    const UInt32 count = GetComponentCount();
    mOwn = std::make_unique<UInt32[]>(count);
    mCombined.reset();
    if (mParent.GetNode(0) != nullptr)
    {
        mCombined = std::make_unique<UInt32[]>(count);
    }
    if (mValueText.GetLength() != 0 && !SetValueFromString(mValueText))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to parse value '{0}' of parameter '{1}'",
                              ResultArguments(mValueText, mName));
    }
    return true;
}

Bool ConstantBufferParameter::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    mOwn.reset();
    mCombined.reset();
    // A failing step is reported and fails the de-initialisation, but the rest is still taken down: the node must
    // leave its namespace, or the namespace would keep naming it once it is destroyed.
    Bool succeeded = true;
    if (!mParent.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init parent parameter target");
        succeeded = false;
    }
    if (!DeInitParameter(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init parameter");
        succeeded = false;
    }
    mChanged = true;
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool ConstantBufferParameter::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    Node::ProcessLogicSelf(tracker);
    IConstantBufferParameter* parent = mParent.GetNode(0);
    if (!mCombined || parent == nullptr || (!mChanged && !parent->IsChanged()))
    {
        return true;
    }
    if (mType < IEnums::UniformType::SINT32 || mType > IEnums::UniformType::FLOAT_MATRIX_4)
    {
        return true;
    }
    const UInt32 count = GetComponentCount();
    const void* own = mOwn.get();
    // A parent of another type holds another number of components (and reading them as ours would run past its
    // values), so it combines as if there were none.
    const void* par = parent->GetType() == mType ? parent->GetResultValues() : nullptr;
    void* dst = mCombined.get();
    if (own == nullptr || par == nullptr)
    {
        if (own == nullptr && par == nullptr)
        {
            std::memset(dst, 0, count * 4);
        }
        else
        {
            std::memcpy(dst, own == nullptr ? par : own, count * 4);
        }
    }
    else
    {
        for (UInt32 i = 0; i < count; ++i)
        {
            if (IsIntegerType())
            {
                Combine<SInt32>(mOperation, own, par, dst, i);
            }
            else
            {
                Combine<Float>(mOperation, own, par, dst, i);
            }
        }
    }
    mChanged = true;
    return true;
}
} // namespace Vesk::Graph
