#include "engine/graph/cube_geometry.h"

#include "engine/base/text_conversions.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/geometry_drawing.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_vertex_buffer.h"

#include <cstring>
#include <new>

namespace Vesk::Graph
{
namespace
{
enum CubeAttribute : UInt32
{
    MATERIAL_SLOT,
    PARAMETERS_SLOT,
    TEXTURE_SLOTS,
    TEXTURE_SLOT,
    BUFFER_ACCESS_MODE,
    MAX_NUMBER_OF_LIGHT_STAGES,
    ENABLE_VIEW_CULLING,
    ALLOW_DYNAMIC_BATCHING,
    SCALE_FACTOR,
    SCALE_FACTOR_X,
    SCALE_FACTOR_Y,
    SCALE_FACTOR_Z,
};

constexpr UInt32 kFloats = CubeGeometry::kNumberOfVertices * CubeGeometry::kFloatsPerVertex;

// clang-format off
// Per face four vertices: position, normal, texture coordinate (0, 0), (1, 0), (0, 1), (1, 1), colour.
#define VESK_CUBE_FACE(nx, ny, nz, r, g, b, x0, y0, z0, x1, y1, z1, x2, y2, z2, x3, y3, z3) \
    x0, y0, z0, nx, ny, nz, 0.0f, 0.0f, r, g, b, 1.0f, \
    x1, y1, z1, nx, ny, nz, 1.0f, 0.0f, r, g, b, 1.0f, \
    x2, y2, z2, nx, ny, nz, 0.0f, 1.0f, r, g, b, 1.0f, \
    x3, y3, z3, nx, ny, nz, 1.0f, 1.0f, r, g, b, 1.0f,
constexpr Float kUnitVertices[kFloats] = {
    VESK_CUBE_FACE(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f,
                   -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f,
                   0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f)
    VESK_CUBE_FACE(0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f,
                   -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(0.0f, -1.0f, 0.0f, 1.0f, 1.0f, 0.0f,
                   0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f)
    VESK_CUBE_FACE(1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.0f,
                   0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f)
    VESK_CUBE_FACE(-1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                   -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f)
};
#undef VESK_CUBE_FACE
constexpr UInt16 kIndices[CubeGeometry::kNumberOfIndices] = {
    0, 1, 2, 2, 1, 3,       4, 6, 5, 5, 6, 7,       8, 10, 9, 9, 10, 11,
    12, 13, 14, 14, 13, 15, 16, 18, 17, 17, 18, 19, 20, 21, 22, 22, 21, 23,
};
// clang-format on

Bool IsSlotAllowed(SInt32 slot)
{
    return slot <= IDrawable::kMaxSlot;
}
} // namespace

CubeGeometry::CubeGeometry(const IFactory* factory) : Transform(factory) {}

CubeGeometry::~CubeGeometry()
{
    DestroyBoundingVolume(mVolume);
}

const CubeGeometry::ClassInfo& CubeGeometry::GetStaticClassInfo()
{
    return ClassRecord<ClassId::CubeGeometry>::GetStaticClassInfo();
}

INode* CubeGeometry::Create(const IFactory* factory)
{
    return new (std::nothrow) CubeGeometry(factory);
}

const Float* CubeGeometry::GetUnitVertexData()
{
    return kUnitVertices;
}

const UInt16* CubeGeometry::GetIndexData()
{
    return kIndices;
}

void CubeGeometry::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetSettings();
}

void CubeGeometry::ResetSettings()
{
    mMaterialSlot = 0;
    mParametersSlot = 0;
    for (SInt32& slot : mTextureSlots)
    {
        slot = 0;
    }
    mViewCulling = true;
    mDynamicBatching = true;
    mAccessMode = IEnums::BufferAccessMode::DEFAULT;
    mMaxLightStages = 1;
    mScale = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
}

Bool CubeGeometry::SetMaterialSlot(SInt32 slot)
{
    if (!IsSlotAllowed(slot))
    {
        return false;
    }
    mMaterialSlot = slot;
    return true;
}

Bool CubeGeometry::SetParametersSlot(SInt32 slot)
{
    if (!IsSlotAllowed(slot))
    {
        return false;
    }
    mParametersSlot = slot;
    return true;
}

Bool CubeGeometry::SetTextureSlot(UInt32 unit, SInt32 slot)
{
    if (unit >= kNumberOfTextureUnits || !IsSlotAllowed(slot))
    {
        return false;
    }
    mTextureSlots[unit] = slot;
    return true;
}

SInt32 CubeGeometry::GetTextureSlot(UInt32 unit) const
{
    return unit < kNumberOfTextureUnits ? mTextureSlots[unit] : -1;
}

Bool CubeGeometry::SetBufferAccessMode(IEnums::BufferAccessMode mode)
{
    if (IsInitialized())
    {
        return false;
    }
    mAccessMode = mode;
    return true;
}

Bool CubeGeometry::SetMaxNumberOfLightStages(UInt32 count)
{
    mMaxLightStages = count;
    return true;
}

Bool CubeGeometry::SetViewCullingEnabled(Bool enabled)
{
    mViewCulling = enabled;
    return true;
}

Bool CubeGeometry::SetDynamicBatchingAllowed(Bool allowed)
{
    mDynamicBatching = allowed;
    return true;
}

Bool CubeGeometry::ScaleChanged()
{
    MarkChanged(true);
    mVertexDataChanged = true;
    return true;
}

Bool CubeGeometry::SetScaleFactor(Float factor)
{
    mScale = Math::Vector<Float>(factor, factor, factor, 0.0f);
    return ScaleChanged();
}

Bool CubeGeometry::SetScaleFactor(Float x, Float y, Float z)
{
    mScale = Math::Vector<Float>(x, y, z, 0.0f);
    return ScaleChanged();
}

Bool CubeGeometry::SetScaleFactor(const Math::Vector<Float>& factor)
{
    mScale = factor;
    return ScaleChanged();
}

Bool CubeGeometry::SetScaleFactorX(Float x)
{
    mScale.x = x;
    return ScaleChanged();
}

Bool CubeGeometry::SetScaleFactorY(Float y)
{
    mScale.y = y;
    return ScaleChanged();
}

Bool CubeGeometry::SetScaleFactorZ(Float z)
{
    mScale.z = z;
    return ScaleChanged();
}

const Float* CubeGeometry::GetVertexData()
{
    if (mScale.x == 1.0f && mScale.y == 1.0f && mScale.z == 1.0f)
    {
        mScaledVertices.reset();
        return kUnitVertices;
    }
    if (!mScaledVertices)
    {
        mScaledVertices.reset(new (std::nothrow) Float[kFloats]);
        if (!mScaledVertices)
        {
            return kUnitVertices;
        }
    }
    Float* data = mScaledVertices.get();
    std::memcpy(data, kUnitVertices, sizeof(kUnitVertices));
    for (UInt32 vertex = 0; vertex < kNumberOfVertices; ++vertex)
    {
        Float* position = data + vertex * kFloatsPerVertex;
        position[0] *= mScale.x;
        position[1] *= mScale.y;
        position[2] *= mScale.z;
    }
    return data;
}

Bool CubeGeometry::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::CubeGeometry>::GetAttributeInfoTable()))
    {
    case MATERIAL_SLOT:
        return DeserializeValue(mMaterialSlot, tracker);
    case PARAMETERS_SLOT:
        return DeserializeValue(mParametersSlot, tracker);
    case TEXTURE_SLOTS:
        if (tracker->HasValue())
        {
            UInt32 count = 0;
            tracker->GetValues(mTextureSlots, kNumberOfTextureUnits, count, true);
        }
        return true;
    case TEXTURE_SLOT:
        return DeserializeValue(mTextureSlots[0], tracker);
    case BUFFER_ACCESS_MODE:
        return DeserializeEnumValue<IEnums::BufferAccessMode>(mAccessMode, tracker);
    case MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mMaxLightStages, tracker);
    case ENABLE_VIEW_CULLING:
        return DeserializeValue(mViewCulling, tracker);
    case ALLOW_DYNAMIC_BATCHING:
        return DeserializeValue(mDynamicBatching, tracker);
    case SCALE_FACTOR:
        if (tracker->HasValue() && tracker->GetValue(mScale.x, true))
        {
            mScale.y = mScale.x;
            mScale.z = mScale.x;
        }
        return true;
    case SCALE_FACTOR_X:
        return DeserializeValue(mScale.x, tracker);
    case SCALE_FACTOR_Y:
        return DeserializeValue(mScale.y, tracker);
    case SCALE_FACTOR_Z:
        return DeserializeValue(mScale.z, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

Bool CubeGeometry::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetParentAttributeId(ClassRecord<ClassId::CubeGeometry>::GetAttributeInfoTable()) != TEXTURE_SLOT)
    {
        return Transform::DeserializeIndexedAttribute(tracker);
    }
    UInt32 unit = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), unit) || unit >= kNumberOfTextureUnits)
    {
        return false;
    }
    return DeserializeValue(mTextureSlots[unit], tracker);
}

Bool CubeGeometry::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!Transform::InitSelf(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "InitSelf() of superclass failed");
        return false;
    }
    if (!IsSlotAllowed(mMaterialSlot))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Material slot index {0} out of range (max. {1})",
                              ResultArguments(SInt32ToArgument(mMaterialSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    if (!IsSlotAllowed(mParametersSlot))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Parameters slot index {0} out of range (max. {1})",
                              ResultArguments(SInt32ToArgument(mParametersSlot), UInt32ToArgument(kMaxSlot)));
        return false;
    }
    for (UInt32 unit = 0; unit < kNumberOfTextureUnits; ++unit)
    {
        if (!IsSlotAllowed(mTextureSlots[unit]))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                                  "Texture slot index {0} for unit {1} out of range (max. {2})",
                                  ResultArguments(SInt32ToArgument(mTextureSlots[unit]), UInt32ToArgument(unit),
                                                  UInt32ToArgument(kMaxSlot)));
            return false;
        }
    }
    const Bool made = mBuffers.Create(
        tracker, this,
        [this](Video::IIndexBuffer* buffer)
        {
            buffer->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES);
            buffer->SetNumberOfIndices(kNumberOfIndices);
            buffer->SetData(kIndices, kNumberOfIndices);
            buffer->SetDynamicBatchingAllowed(mDynamicBatching);
            if (mAccessMode != IEnums::BufferAccessMode::DEFAULT)
            {
                buffer->SetAccessMode(mAccessMode);
            }
        },
        [this](Video::IVertexBuffer* buffer)
        {
            buffer->SetNumberOfVertices(kNumberOfVertices);
            buffer->SetData(GetVertexData(), kNumberOfVertices, kVertexStride);
            UInt32 offset = 0;
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::NORMAL, IEnums::AttributeType::FLOAT_VECTOR_3,
                                           offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2,
                                           offset);
            buffer->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
            buffer->SetDynamicBatchingAllowed(mDynamicBatching);
            if (mAccessMode != IEnums::BufferAccessMode::DEFAULT)
            {
                buffer->SetAccessMode(mAccessMode);
            }
        });
    if (!made)
    {
        return false;
    }
    mVertexDataChanged = false;
    if (mVolume == nullptr)
    {
        mVolume = CreateBoundingVolume();
    }
    if (mVolume != nullptr)
    {
        mVolume->SetBox(Math::Vector<Float>(-0.5f * mScale.x, -0.5f * mScale.y, -0.5f * mScale.z, 1.0f),
                        Math::Vector<Float>(0.5f * mScale.x, 0.5f * mScale.y, 0.5f * mScale.z, 1.0f));
    }
    MarkChanged(true);
    return true;
}

Bool CubeGeometry::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyBoundingVolume(mVolume);
    if (!mBuffers.Destroy(tracker, this))
    {
        return false;
    }
    return Transform::DeInitSelf(tracker);
}

Bool CubeGeometry::SuspendSelf(IDeInitTracker* tracker)
{
    return mBuffers.Suspend(tracker, this) && Transform::SuspendSelf(tracker);
}

Bool CubeGeometry::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!Transform::ResumeSelf(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "ResumeSelf() of superclass failed");
        return false;
    }
    Bool resumed = false;
    if (!mBuffers.Resume(tracker, this, resumed))
    {
        return false;
    }
    mBuffersToUpdate = mBuffersToUpdate || resumed;
    return true;
}

Bool CubeGeometry::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!Transform::ProcessLogicSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    return true;
}

Bool CubeGeometry::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Transform::ProcessInputSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    return true;
}

Bool CubeGeometry::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    if (!Transform::ProcessOutputSelf(tracker))
    {
        return false;
    }
    tracker->UpdateBoundingVolume(mVolume);
    if (tracker->EvaluateVideoCullers(mVolume, mViewCulling ? 1u : 0xFFFFFFFFu) == 0)
    {
        return true;
    }
    if (mMaterialSlot < 0 || tracker->GetMaterial(mMaterialSlot) == nullptr)
    {
        return true;
    }
    if (mVertexDataChanged && mBuffers.GetVertexBuffer() != nullptr)
    {
        mBuffers.GetVertexBuffer()->SetData(GetVertexData(), kNumberOfVertices, kVertexStride);
        mBuffers.GetVertexBuffer()->Invalidate();
        mVertexDataChanged = false;
        mBuffersToUpdate = true;
    }
    if (mBuffersToUpdate)
    {
        tracker->AddFinishOutputNode(this);
        mBuffersToUpdate = false;
    }
    mWorld = tracker->GetWorldTransform();
    DrawGeometry(tracker, DrawSlots{mMaterialSlot, mParametersSlot, mTextureSlots, mMaxLightStages}, mWorld,
                 mBuffers.GetVertices(), mBuffers.GetIndices());
    return true;
}

Bool CubeGeometry::FinishOutput(IFinishOutputTracker* tracker)
{
    mBuffers.PushForUpdate(tracker);
    return Transform::FinishOutput(tracker);
}
} // namespace Vesk::Graph
