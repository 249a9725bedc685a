#include "engine/graph/constant_buffer_parameter_group.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/string_utils.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/uniform.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

#include <cstring>

namespace Vesk::Graph
{
namespace
{
namespace GroupAttribute
{
enum : UInt32
{
    NAME,
    UNIFORMS,
};
} // namespace GroupAttribute
} // namespace

ConstantBufferParameterGroup::ConstantBufferParameterGroup(const IFactory* factory) : Node(factory) {}

ConstantBufferParameterGroup::~ConstantBufferParameterGroup() = default;

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(ConstantBufferParameterGroup)

void ConstantBufferParameterGroup::ResetToDefaults()
{
    Node::ResetToDefaults();
    mName.Clear();
    mUniformsText.Clear();
}

Bool ConstantBufferParameterGroup::SetName(const String& name)
{
    mName = name;
    return true;
}

Bool ConstantBufferParameterGroup::SetChanged()
{
    mFlags |= kValuesChanged;
    return true;
}

UInt32 ConstantBufferParameterGroup::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x3;
}

Bool ConstantBufferParameterGroup::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ConstantBufferParameterGroup>::GetAttributeInfoTable()))
    {
    case GroupAttribute::NAME:
        return DeserializeValue(mName, tracker);
    case GroupAttribute::UNIFORMS:
        return DeserializeValue(mUniformsText, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool ConstantBufferParameterGroup::ResizeData(SInt32 size)
{
    if (size < 0)
    {
        return false;
    }
    if (size > mDataCapacity)
    {
        auto grown = std::make_unique<UInt8[]>(static_cast<size_t>(size));
        if (mDataSize > 0)
        {
            std::memcpy(grown.get(), mData.get(), static_cast<size_t>(mDataSize));
        }
        mData = std::move(grown);
        mDataCapacity = size;
    }
    mDataSize = size;
    return true;
}

SInt32 ConstantBufferParameterGroup::AddUniform(const String& name, IEnums::UniformItem item, IEnums::UniformType type,
                                                SInt32& byteOffset)
{
    const Bool custom = item == IEnums::UniformItem::CUSTOM;
    const SInt32 found = custom ? mNames.Find(name) : mItems.Find(static_cast<SInt32>(item));
    if (found >= 0)
    {
        const SInt32 index = custom ? mNames.GetValue(found) : mItems.GetValue(found);
        return mEntries[static_cast<size_t>(index)].mUniform->GetType() == type ? index : -1;
    }
    if (type < IEnums::UniformType::SINT32 || type > IEnums::UniformType::FLOAT_MATRIX_4)
    {
        return -1;
    }
    const SInt32 offset = mTotal;
    const SInt32 index = GetNumberOfUniforms();
    std::unique_ptr<Uniform> uniform(custom ? CreateCustomUniform(this, index, name, type, offset)
                                            : CreatePredefinedUniform(this, index, item, type, offset));
    if (!uniform || !ResizeData(offset + static_cast<SInt32>(IEnums::GetUniformTypeByteSize(type))))
    {
        return -1;
    }
    byteOffset = offset;
    mTotal = mDataSize;
    mEntries.push_back(Entry{std::move(uniform), nullptr});
    if (custom)
    {
        mNames.Add(name, index);
    }
    else
    {
        mItems.Add(static_cast<SInt32>(item), index);
    }
    mFlags |= kLayoutChanged;
    return index;
}

SInt32 ConstantBufferParameterGroup::AddCustomUniform(const String& name, IEnums::UniformType type, SInt32& byteOffset)
{
    return AddUniform(name, IEnums::UniformItem::CUSTOM, type, byteOffset);
}

SInt32 ConstantBufferParameterGroup::AddPredefinedUniform(IEnums::UniformItem item, IEnums::UniformType type,
                                                          SInt32& byteOffset)
{
    return AddUniform(String(), item, type, byteOffset);
}

SInt32 ConstantBufferParameterGroup::FindUniform(const String& name) const
{
    const SInt32 found = mNames.Find(name);
    return found < 0 ? -1 : mNames.GetValue(found);
}

SInt32 ConstantBufferParameterGroup::FindUniform(IEnums::UniformItem item) const
{
    const SInt32 found = mItems.Find(static_cast<SInt32>(item));
    return found < 0 ? -1 : mItems.GetValue(found);
}

IEnums::UniformType ConstantBufferParameterGroup::GetUniformType(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mUniform->GetType()
                                                       : IEnums::UniformType::UNDEFINED;
}

IEnums::UniformItem ConstantBufferParameterGroup::GetUniformItem(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mUniform->GetItem()
                                                       : IEnums::UniformItem::CUSTOM;
}

String ConstantBufferParameterGroup::GetUniformName(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mUniform->GetName()
                                                       : String();
}

SInt32 ConstantBufferParameterGroup::GetUniformByteOffset(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mUniform->GetByteOffset()
                                                       : 0;
}

IUniform* ConstantBufferParameterGroup::GetUniform(SInt32 index)
{
    return index >= 0 && index < GetNumberOfUniforms() ? mEntries[static_cast<size_t>(index)].mUniform.get() : nullptr;
}

template <class I> I* ConstantBufferParameterGroup::GetTyped(SInt32 index, IEnums::UniformType type)
{
    if (GetUniformType(index) != type)
    {
        return nullptr;
    }
    return dynamic_cast<I*>(mEntries[static_cast<size_t>(index)].mUniform.get());
}

IFloatUniform* ConstantBufferParameterGroup::GetFloatUniform(SInt32 index)
{
    return GetTyped<IFloatUniform>(index, IEnums::UniformType::FLOAT);
}
IFloatVector2Uniform* ConstantBufferParameterGroup::GetFloatVector2Uniform(SInt32 index)
{
    return GetTyped<IFloatVector2Uniform>(index, IEnums::UniformType::FLOAT_VECTOR_2);
}
IFloatVector3Uniform* ConstantBufferParameterGroup::GetFloatVector3Uniform(SInt32 index)
{
    return GetTyped<IFloatVector3Uniform>(index, IEnums::UniformType::FLOAT_VECTOR_3);
}
IFloatVector4Uniform* ConstantBufferParameterGroup::GetFloatVector4Uniform(SInt32 index)
{
    return GetTyped<IFloatVector4Uniform>(index, IEnums::UniformType::FLOAT_VECTOR_4);
}
IFloatMatrix2Uniform* ConstantBufferParameterGroup::GetFloatMatrix2Uniform(SInt32 index)
{
    return GetTyped<IFloatMatrix2Uniform>(index, IEnums::UniformType::FLOAT_MATRIX_2);
}
IFloatMatrix3Uniform* ConstantBufferParameterGroup::GetFloatMatrix3Uniform(SInt32 index)
{
    return GetTyped<IFloatMatrix3Uniform>(index, IEnums::UniformType::FLOAT_MATRIX_3);
}
IFloatMatrix4Uniform* ConstantBufferParameterGroup::GetFloatMatrix4Uniform(SInt32 index)
{
    return GetTyped<IFloatMatrix4Uniform>(index, IEnums::UniformType::FLOAT_MATRIX_4);
}
ISInt32Uniform* ConstantBufferParameterGroup::GetSInt32Uniform(SInt32 index)
{
    return GetTyped<ISInt32Uniform>(index, IEnums::UniformType::SINT32);
}
ISInt32Vector2Uniform* ConstantBufferParameterGroup::GetSInt32Vector2Uniform(SInt32 index)
{
    return GetTyped<ISInt32Vector2Uniform>(index, IEnums::UniformType::SINT32_VECTOR_2);
}
ISInt32Vector3Uniform* ConstantBufferParameterGroup::GetSInt32Vector3Uniform(SInt32 index)
{
    return GetTyped<ISInt32Vector3Uniform>(index, IEnums::UniformType::SINT32_VECTOR_3);
}
ISInt32Vector4Uniform* ConstantBufferParameterGroup::GetSInt32Vector4Uniform(SInt32 index)
{
    return GetTyped<ISInt32Vector4Uniform>(index, IEnums::UniformType::SINT32_VECTOR_4);
}

SInt32 ConstantBufferParameterGroup::AddParameterUniform(const String& name, IEnums::UniformType type,
                                                         SInt32& byteOffset, IConstantBufferParameter* parameter)
{
    const SInt32 index = AddCustomUniform(name, type, byteOffset);
    if (index >= 0)
    {
        mEntries[static_cast<size_t>(index)].mParameter = parameter;
        mBound.push_back(index);
    }
    return index;
}

Bool ConstantBufferParameterGroup::ParseUniformString(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (mUniformsText.GetLength() == 0)
    {
        return true;
    }
    Array<String> pieces;
    Util::SplitString(mUniformsText, ';', pieces, false);
    for (SInt32 number = 0; number < pieces.GetCount(); ++number)
    {
        const String piece = pieces[number].Trim();
        if (piece.GetLength() == 0)
        {
            continue;
        }
        auto fail = [&](const Char* message)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, message,
                                  ResultArguments(SInt32ToArgument(number), piece));
            return false;
        };
        SInt32 blank = -1;
        for (SInt32 i = 0; i < piece.GetLength(); ++i)
        {
            const Char c = piece.Begin()[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            {
                blank = i;
                break;
            }
        }
        if (blank < 0)
        {
            return fail("Failed parsing uniform #{0} ('{1}')");
        }
        const String typeWord = piece.Left(blank).Trim();
        const IEnums::UniformType type = Util::GetUniformType(typeWord);
        if (type == IEnums::UniformType::UNDEFINED)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed parsing type '{0}' for uniform #{1} ('{2}')",
                                  ResultArguments(typeWord, SInt32ToArgument(number), piece));
            return false;
        }
        const String rest = piece.Mid(blank + 1).Trim();
        String name = rest;
        String value;
        const SInt32 open = rest.Find(String("("));
        if (open >= 0)
        {
            SInt32 close = -1;
            for (SInt32 i = rest.GetLength() - 1; i > open; --i)
            {
                if (rest.Begin()[i] == ')')
                {
                    close = i;
                    break;
                }
            }
            if (close < 0)
            {
                return fail("Mismatched parentheses for uniform #{0} ('{1}')");
            }
            if (close != rest.GetLength() - 1)
            {
                return fail("Illegal trailing characters for uniform #{0} ('{1}')");
            }
            name = rest.Left(open).Trim();
            value = rest.Mid(open + 1, close - open - 1).Trim();
        }
        if (name.GetLength() == 0)
        {
            return fail("Empty name for uniform #{0} ('{1}')");
        }
        SInt32 offset = 0;
        const SInt32 index = AddCustomUniform(name, type, offset);
        if (index < 0)
        {
            return fail("Failed to add uniform #{0} ('{1}')");
        }
        if (value.GetLength() != 0 && !mEntries[static_cast<size_t>(index)].mUniform->SetValueFromString(value))
        {
            return fail("Failed to set value for uniform #{0} ('{1}')");
        }
    }
    return true;
}

Bool ConstantBufferParameterGroup::InitConstantBufferObject(ITracker* tracker)
{
    if (mVideoConstantBuffer == nullptr)
    {
        return true;
    }
    ResizeData(mTotal);
    mVideoConstantBuffer->SetMutableData(mData.get(), static_cast<UInt32>(mTotal));
    mVideoConstantBuffer->SetSize(static_cast<UInt32>(mTotal));
    for (SInt32 index = 0; index < GetNumberOfUniforms(); ++index)
    {
        const Uniform* uniform = mEntries[static_cast<size_t>(index)].mUniform.get();
        UInt32 offset = static_cast<UInt32>(uniform->GetByteOffset());
        SInt32 added = -1;
        if (uniform->GetName().GetLength() != 0)
        {
            added = mVideoConstantBuffer->AddCustomItem(uniform->GetName(), uniform->GetType(), offset);
        }
        else
        {
            if (uniform->GetItem() == IEnums::UniformItem::CUSTOM)
            {
                VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kWarning, "Warning, custom uniform {0} has no name",
                                      ResultArguments(SInt32ToArgument(index)));
            }
            added = mVideoConstantBuffer->AddPredefinedItem(uniform->GetItem(), uniform->GetType(), offset);
        }
        if (added < 0)
        {
            VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to add uniform {0}",
                                  ResultArguments(SInt32ToArgument(index)));
            return false;
        }
    }
    if (!VESK_GRAPH_CHECK(mVideoObject->Init(), tracker, "Failed to initialize constant buffer object"))
    {
        return false;
    }
    mFlags &= ~(kValuesChanged | kResumed | kLayoutChanged);
    return true;
}

Bool ConstantBufferParameterGroup::DeInitConstantBufferObject(ITracker* tracker)
{
    if (mVideoObject != nullptr && !mVideoObject->DeInit())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to deinitialize constant buffer object");
        return false;
    }
    if (mVideoConstantBuffer != nullptr && !mVideoConstantBuffer->RemoveAllItems())
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Failed to remove uniforms");
        return false;
    }
    return true;
}

Bool ConstantBufferParameterGroup::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(InitGroup(tracker), common, "Failed to initialize group"))
    {
        return false;
    }
    if (!ParseUniformString(tracker))
    {
        return false;
    }
    mVideoConstantBuffer =
        CreateVideoObject<Video::IConstantBuffer>(tracker, this, String("ConstantBuffer"), mVideoObject);
    if (mVideoConstantBuffer == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create constant buffer object");
        return false;
    }
    mVideoConstantBufferGeneration = NextVideoObjectGeneration();
    return InitConstantBufferObject(common);
}

Bool ConstantBufferParameterGroup::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    // A failing step is reported and fails the de-initialisation, but the rest is still taken down: the buffer goes
    // back to the renderer and the node leaves its namespace, which would otherwise keep naming a destroyed node.
    Bool succeeded = true;
    if (mVideoConstantBuffer != nullptr)
    {
        succeeded = DeInitConstantBufferObject(common);
        if (Video::IRenderer* renderer = tracker->GetVideoRenderer(); renderer != nullptr)
        {
            renderer->DestroyObject(mVideoObject);
        }
        mVideoObject = nullptr;
        mVideoConstantBuffer = nullptr;
        mVideoConstantBufferGeneration = 0;
    }
    if (!DeInitGroup(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-initialize group");
        succeeded = false;
    }
    mEntries.clear();
    mNames.Clear();
    mItems.Clear();
    mBound.clear();
    mTotal = 0;
    mDataSize = 0;
    mFlags = kValuesChanged;
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool ConstantBufferParameterGroup::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendVideoObject(tracker->GetTracker(), this, mVideoObject, 0x80000000u,
                              "Failed to deinitialize parameters object") &&
           Node::SuspendSelf(tracker);
}

Bool ConstantBufferParameterGroup::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    Bool resumed = false;
    if (!ResumeVideoObject(common, this, mVideoObject, 0x80000000u, "Failed to initialize parameters object", &resumed))
    {
        return false;
    }
    mFlags |= resumed ? kResumed : 0;
    return true;
}

Bool ConstantBufferParameterGroup::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Node::ProcessOutputSelf(tracker);
    if (IsActivationEventSet(tracker))
    {
        mFlags |= kValuesChanged;
    }
    for (SInt32 index : mBound)
    {
        Entry& entry = mEntries[static_cast<size_t>(index)];
        if (entry.mParameter != nullptr && entry.mParameter->IsChanged())
        {
            entry.mParameter->CopyResultValues(entry.mUniform->GetData());
            mFlags |= kValuesChanged;
        }
    }
    if ((mFlags & (kValuesChanged | kResumed | kLayoutChanged)) != 0)
    {
        tracker->AddFinishOutputNode(this);
    }
    return true;
}

Bool ConstantBufferParameterGroup::FinishOutput(IFinishOutputTracker* tracker)
{
    Node::FinishOutput(tracker);
    ITracker* common = tracker->GetTracker();
    for (SInt32 index : mBound)
    {
        if (IConstantBufferParameter* parameter = mEntries[static_cast<size_t>(index)].mParameter; parameter != nullptr)
        {
            parameter->SetChanged(false);
        }
    }
    if ((mFlags & kLayoutChanged) != 0)
    {
        if (!DeInitConstantBufferObject(common) || !InitConstantBufferObject(common))
        {
            return false;
        }
    }
    else if (mVideoConstantBuffer != nullptr)
    {
        mVideoConstantBuffer->Invalidate();
        if (Video::IRenderer* renderer = tracker->GetProcessOutputTracker()->GetVideoRenderer(); renderer != nullptr)
        {
            renderer->PushObjectForUpdating(mVideoObject, 0.0f);
        }
    }
    mFlags &= ~(kValuesChanged | kResumed | kLayoutChanged);
    return true;
}
} // namespace Vesk::Graph
