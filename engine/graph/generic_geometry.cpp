#include "engine/graph/generic_geometry.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace GenericAttribute
{
enum : UInt32
{
    MATERIAL_SLOT,
    PARAMETERS_SLOT,
    TEXTURE_SLOTS,
    TEXTURE_SLOT,
    MAX_NUMBER_OF_LIGHT_STAGES,
    ENABLE_VIEW_CULLING,
    ENABLE_CPU_SKINNING,
    ALLOW_DYNAMIC_BATCHING,
    HAS_COORD,
    HAS_BONE_WEIGHTS = HAS_COORD + GenericGeometry::kNumberOfFlagAttributes - 1,
    MAX_NUMBER_OF_INDICES,
    MAX_NUMBER_OF_VERTICES,
    INDEX_BUFFER_ACCESS_MODE,
    VERTEX_BUFFER_ACCESS_MODE,
    PRIMITIVE_TYPE,
    INDEX_TYPE,
    ATTRIBUTES,
};
} // namespace GenericAttribute

// The type a predefined attribute named by item (or by flag) takes.
IEnums::AttributeType DefaultType(IEnums::AttributeItem item)
{
    using IEnums::AttributeItem;
    using IEnums::AttributeType;
    switch (item)
    {
    case AttributeItem::COLOR:
    case AttributeItem::BONE_WEIGHTS:
        return AttributeType::FLOAT_VECTOR_4;
    case AttributeItem::BONE_INDICES:
        return AttributeType::UINT8_VECTOR_4;
    case AttributeItem::COORD:
    case AttributeItem::NORMAL:
    case AttributeItem::BINORMAL:
    case AttributeItem::TANGENT:
        return AttributeType::FLOAT_VECTOR_3;
    default:
        return AttributeType::FLOAT_VECTOR_2;
    }
}

UInt32 IndexSize(IEnums::IndexType type)
{
    return type == IEnums::IndexType::UINT8 ? 1u : type == IEnums::IndexType::UINT32 ? 4u : 2u;
}

Bool IsAttributeType(IEnums::AttributeType type)
{
    const auto value = static_cast<UInt32>(type);
    return value >= 1 && value <= 36;
}
} // namespace

GenericGeometry::GenericGeometry(const IFactory* factory) : DrawableGeometry(factory)
{
    mDrawable.mDynamicBatching = false;
}

GenericGeometry::~GenericGeometry() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(GenericGeometry)

void GenericGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSettings();
}

void GenericGeometry::ResetSettings()
{
    mDrawable = DrawableSettings();
    mDrawable.mDynamicBatching = false;
    mAttributeFlags = 0;
    mMaxIndices = 0;
    mMaxVertices = 0;
    mMaxIndicesDescribed = false;
    mMaxVerticesDescribed = false;
    mIndexAccessMode = IEnums::BufferAccessMode::READ_AND_WRITE;
    mVertexAccessMode = IEnums::BufferAccessMode::READ_AND_WRITE;
    mPrimitiveType = IEnums::PrimitiveType::TRIANGLES;
    mIndexType = IEnums::IndexType::UINT16;
    mCpuSkinning = false;
    mAttributeItems = String();
}

Bool GenericGeometry::SetBufferAccessMode(IEnums::BufferAccessMode mode)
{
    if (IsInitialized())
    {
        return false;
    }
    mIndexAccessMode = mode;
    mVertexAccessMode = mode;
    return true;
}

Bool GenericGeometry::SetPrimitiveType(IEnums::PrimitiveType type)
{
    return SetBeforeInit(mPrimitiveType, type);
}

Bool GenericGeometry::SetCpuSkinningEnabled(Bool enabled)
{
    mCpuSkinning = enabled;
    return true;
}

IAttribute* GenericGeometry::GetAttribute(UInt32 index) const
{
    return index < mAttributes.size() ? mAttributes[index].get() : nullptr;
}

SInt32 GenericGeometry::FindCustomAttribute(const String& name) const
{
    for (size_t i = 0; i < mAttributes.size(); ++i)
    {
        const Attribute& attribute = *mAttributes[i];
        if (attribute.GetItem() == static_cast<SInt32>(IEnums::AttributeItem::CUSTOM) && attribute.GetName() == name)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

SInt32 GenericGeometry::FindPredefinedAttribute(IEnums::AttributeItem item) const
{
    for (size_t i = 0; i < mAttributes.size(); ++i)
    {
        if (mAttributes[i]->GetItem() == static_cast<SInt32>(item))
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

SInt32 GenericGeometry::AddAttribute(const String& name, IEnums::AttributeItem item, IEnums::AttributeType type,
                                     SInt32& byteOffset)
{
    const Bool custom = item == IEnums::AttributeItem::CUSTOM;
    const SInt32 existing = custom ? FindCustomAttribute(name) : FindPredefinedAttribute(item);
    if (existing >= 0)
    {
        return mAttributes[static_cast<size_t>(existing)]->GetType() == static_cast<SInt32>(type) ? existing : -1;
    }
    if (!IsAttributeType(type) || byteOffset < 0)
    {
        return -1;
    }
    const auto index = static_cast<SInt32>(mAttributes.size());
    Attribute* made = custom ? CreateCustomAttribute(this, index, name, type, byteOffset)
                             : CreatePredefinedAttribute(this, index, item, type, byteOffset);
    if (made == nullptr)
    {
        return -1;
    }
    mAttributes.emplace_back(made);
    byteOffset += static_cast<SInt32>(IEnums::GetAttributeTypeByteSize(type));
    const UInt32 end = static_cast<UInt32>(byteOffset);
    if (end > mStride)
    {
        mStride = end;
        // Vertices that already have room get the wider room at once: the attributes address them with the new
        // stride from now on. A running vertex buffer is handed the moved data in the same step.
        if (mMaxVertices != 0)
        {
            Allocate();
            if (Video::IVertexBuffer* buffer = mBuffers.GetVertexBuffer(); buffer != nullptr)
            {
                FillVertexBuffer(buffer);
            }
        }
    }
    mLayoutChanged = true;
    if (IsInitialized())
    {
        MarkVerticesChanged();
    }
    return index;
}

SInt32 GenericGeometry::AddCustomAttribute(const String& name, IEnums::AttributeType type, SInt32& byteOffset)
{
    return AddAttribute(name, IEnums::AttributeItem::CUSTOM, type, byteOffset);
}

SInt32 GenericGeometry::AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type,
                                               SInt32& byteOffset)
{
    if (item == IEnums::AttributeItem::CUSTOM)
    {
        return -1;
    }
    return AddAttribute(String(), item, type, byteOffset);
}

void* GenericGeometry::GetVertexData()
{
    if (mVertexData.empty())
    {
        return nullptr;
    }
    MarkVerticesChanged();
    return mVertexData.data();
}

void* GenericGeometry::GetIndexData()
{
    if (mIndexData.empty())
    {
        return nullptr;
    }
    MarkVerticesChanged();
    return mIndexData.data();
}

Bool GenericGeometry::SetNumberOfVertices(UInt32 count)
{
    if (count > mMaxVertices)
    {
        return false;
    }
    mNumberOfVertices = count;
    return MarkVerticesChanged();
}

Bool GenericGeometry::SetNumberOfIndices(UInt32 count)
{
    if (count > mMaxIndices)
    {
        return false;
    }
    mNumberOfIndices = count;
    return MarkVerticesChanged();
}

Bool GenericGeometry::SetMaxNumberOfVertices(UInt32 count)
{
    if (IsInitialized())
    {
        return false;
    }
    mMaxVertices = count;
    mMaxVerticesDescribed = false;
    mNumberOfVertices = std::min(mNumberOfVertices, count);
    Allocate();
    return true;
}

Bool GenericGeometry::SetMaxNumberOfIndices(UInt32 count)
{
    if (IsInitialized())
    {
        return false;
    }
    mMaxIndices = count;
    mMaxIndicesDescribed = false;
    mNumberOfIndices = std::min(mNumberOfIndices, count);
    Allocate();
    return true;
}

Bool GenericGeometry::SetIndexType(IEnums::IndexType type)
{
    if (IsInitialized())
    {
        return false;
    }
    mIndexType = type;
    Allocate();
    return true;
}

void GenericGeometry::Allocate()
{
    mVertexData.resize(static_cast<size_t>(mMaxVertices) * mStride, 0);
    mIndexData.resize(static_cast<size_t>(mMaxIndices) * IndexSize(mIndexType), 0);
}

Bool GenericGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::GenericGeometry>::GetAttributeInfoTable());
    if (id >= GenericAttribute::HAS_COORD && id <= GenericAttribute::HAS_BONE_WEIGHTS)
    {
        return DeserializeBitValue(mAttributeFlags, 1u << (id - GenericAttribute::HAS_COORD), tracker);
    }
    switch (id)
    {
    case GenericAttribute::MATERIAL_SLOT:
        return DeserializeValue(mDrawable.mMaterialSlot, tracker);
    case GenericAttribute::PARAMETERS_SLOT:
        return DeserializeValue(mDrawable.mParametersSlot, tracker);
    case GenericAttribute::TEXTURE_SLOTS:
        return mDrawable.DeserializeTextureSlots(tracker);
    case GenericAttribute::TEXTURE_SLOT:
        return DeserializeValue(mDrawable.mTextureSlots[0], tracker);
    case GenericAttribute::MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mDrawable.mMaxLightStages, tracker);
    case GenericAttribute::ENABLE_VIEW_CULLING:
        return DeserializeValue(mDrawable.mViewCulling, tracker);
    case GenericAttribute::ENABLE_CPU_SKINNING:
        return DeserializeValue(mCpuSkinning, tracker);
    case GenericAttribute::ALLOW_DYNAMIC_BATCHING:
        return DeserializeValue(mDrawable.mDynamicBatching, tracker);
    case GenericAttribute::MAX_NUMBER_OF_INDICES:
        mMaxIndicesDescribed = true;
        return DeserializeValue(mMaxIndices, tracker);
    case GenericAttribute::MAX_NUMBER_OF_VERTICES:
        mMaxVerticesDescribed = true;
        return DeserializeValue(mMaxVertices, tracker);
    case GenericAttribute::INDEX_BUFFER_ACCESS_MODE:
        return DeserializeEnumValue<IEnums::BufferAccessMode>(mIndexAccessMode, tracker);
    case GenericAttribute::VERTEX_BUFFER_ACCESS_MODE:
        return DeserializeEnumValue<IEnums::BufferAccessMode>(mVertexAccessMode, tracker);
    case GenericAttribute::PRIMITIVE_TYPE:
        return DeserializeEnumValue<IEnums::PrimitiveType>(mPrimitiveType, tracker);
    case GenericAttribute::INDEX_TYPE:
        return DeserializeEnumValue<IEnums::IndexType>(mIndexType, tracker);
    case GenericAttribute::ATTRIBUTES:
        return DeserializeValue(mAttributeItems, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool GenericGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::GenericGeometry>::GetAttributeInfoTable()) ==
        GenericAttribute::TEXTURE_SLOT)
    {
        return mDrawable.DeserializeIndexedTextureSlot(tracker);
    }
    return Transform::DeserializeIndexedAttribute(tracker);
}

Bool GenericGeometry::PrepareGeometry(IInitTracker* tracker)
{
    const struct
    {
        Bool mDescribed;
        UInt32 mCount;
        const Char* mFailure;
    } maxima[] = {
        {mMaxVerticesDescribed, mMaxVertices, "Maximum number of vertices {0} out of range (max. {1})"},
        {mMaxIndicesDescribed, mMaxIndices, "Maximum number of indices {0} out of range (max. {1})"},
    };
    for (const auto& maximum : maxima)
    {
        if (maximum.mDescribed && maximum.mCount > kMaxDescribedCount)
        {
            VESK_GRAPH_ADD_RESULT(
                tracker->GetTracker(), ITrackerResult::kError, maximum.mFailure,
                ResultArguments(UInt32ToArgument(maximum.mCount), UInt32ToArgument(kMaxDescribedCount)));
            return false;
        }
    }
    // The flagged attributes in item order, then the listed ones: an item name, or "name:TYPE" for a custom one.
    SInt32 offset = static_cast<SInt32>(mStride);
    for (UInt32 bit = 0; bit < kNumberOfFlagAttributes; ++bit)
    {
        if ((mAttributeFlags & (1u << bit)) != 0)
        {
            const auto item = static_cast<IEnums::AttributeItem>(bit);
            AddPredefinedAttribute(item, DefaultType(item), offset);
        }
    }
    Array<String> pieces;
    Util::SplitString(mAttributeItems, ';', pieces, false);
    for (const String& raw : pieces)
    {
        const String piece = raw.Trim();
        const SInt32 colon = piece.FindChar(':', 0);
        Bool found = false;
        SInt32 added = -1;
        if (colon < 0)
        {
            const auto item = IEnums::GetEnum<IEnums::AttributeItem>().GetValue(piece, &found);
            added = found ? AddPredefinedAttribute(item, DefaultType(item), offset) : -1;
        }
        else
        {
            const auto type = IEnums::GetEnum<IEnums::AttributeType>().GetValue(
                piece.Mid(colon + 1, piece.GetLength()).Trim(), &found);
            added = found ? AddCustomAttribute(piece.Mid(0, colon).Trim(), type, offset) : -1;
        }
        if (added < 0)
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Invalid vertex attribute '{0}'",
                                  ResultArguments(piece));
            return false;
        }
    }
    Allocate();
    mLayoutChanged = false;
    return true;
}

void GenericGeometry::FillVertexBuffer(Video::IVertexBuffer* buffer)
{
    buffer->RemoveAllAttributes();
    for (const auto& attribute : mAttributes)
    {
        UInt32 offset = static_cast<UInt32>(attribute->GetByteOffset());
        const auto type = static_cast<IEnums::AttributeType>(attribute->GetType());
        if (attribute->GetItem() == static_cast<SInt32>(IEnums::AttributeItem::CUSTOM))
        {
            buffer->AddCustomAttribute(attribute->GetName(), type, offset);
        }
        else
        {
            buffer->AddPredefinedAttribute(static_cast<IEnums::AttributeItem>(attribute->GetItem()), type, offset);
        }
    }
    buffer->SetMutableData(mVertexData.empty() ? nullptr : mVertexData.data(), mMaxVertices, mStride);
    buffer->SetNumberOfVertices(mNumberOfVertices);
}

Bool GenericGeometry::InitSelf(IInitTracker* tracker)
{
    return InitGeometry(
        tracker,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(mPrimitiveType);
            buffer->SetIndexType(mIndexType);
            buffer->SetMutableData(mIndexData.empty() ? nullptr : mIndexData.data(), mMaxIndices);
            buffer->SetNumberOfIndices(mNumberOfIndices);
            buffer->SetDynamicBatchingAllowed(mDrawable.mDynamicBatching);
            buffer->SetAccessMode(mIndexAccessMode);
        },
        [this](Video::IVertexBuffer* buffer)
        {
            FillVertexBuffer(buffer);
            buffer->SetDynamicBatchingAllowed(mDrawable.mDynamicBatching);
            buffer->SetAccessMode(mVertexAccessMode);
        });
}

void GenericGeometry::RefreshVertexData()
{
    if (mLayoutChanged)
    {
        Allocate();
        FillVertexBuffer(mBuffers.GetVertexBuffer());
        mLayoutChanged = false;
    }
    mBuffers.GetVertexBuffer()->SetNumberOfVertices(mNumberOfVertices);
    if (Video::IIndexBuffer* indices = mBuffers.GetIndexBuffer(); indices != nullptr)
    {
        indices->SetNumberOfIndices(mNumberOfIndices);
        indices->Invalidate();
    }
}
} // namespace Vesk::Graph
