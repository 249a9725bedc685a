// Frame building: the calls of the scene graph's output pass that describe a frame, into the current context.
//
// Units, counts and bone indices come from graph descriptions; values beyond the sets' sizes are refused with a
// message instead of being written past a set.

#include "engine/base/error_output.h"
#include "engine/video/core/renderer.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_material.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertices.h"

#include <cstring>

namespace Vesk::Video
{
namespace
{
// Sets entry unit of the current set to the object, copying a shared set first.
template <class Set, class T> void SetUnit(Frame::SetState<Set>& sets, T* object, UInt32 unit)
{
    sets.mUsedCount = sets.mUsedCount > unit + 1 ? sets.mUsedCount : unit + 1;
    if (sets.mCurrent->mEntries[unit] == object)
    {
        return;
    }
    sets.PrepareChange();
    sets.mCurrent->mEntries[unit] = object;
}

template <class Set, class T> void SetUnits(Frame::SetState<Set>& sets, T* const* objects, UInt32 count)
{
    sets.mUsedCount = count;
    for (UInt32 i = 0; i < count; ++i)
    {
        T* object = objects == nullptr ? nullptr : objects[i];
        if (sets.mCurrent->mEntries[i] != object)
        {
            if (sets.mShared)
            {
                sets.PrepareChange();
                sets.mCurrent->mCount = count;
            }
            sets.mCurrent->mEntries[i] = object;
        }
    }
}

// Points the item's set field to the current set when count entries are used, raising the set's count.
template <class Set> const Set* ShareSet(Frame::SetState<Set>& sets, UInt32 count)
{
    if (count == 0)
    {
        return nullptr;
    }
    Set* set = sets.mCurrent;
    set->mCount = set->mCount > count ? set->mCount : count;
    sets.mShared = true;
    return set;
}
} // namespace

void Renderer::SetCamera(ICamera* camera)
{
    Context& context = GetCurrentContext();
    if (camera == context.mCurrentCamera)
    {
        return;
    }
    context.mCurrentCamera = camera;
    context.mCurrentLightKey = nullptr;
    context.mCurrentCameraItem = nullptr;
    context.mCurrentLayerItem = nullptr;
    context.mCurrentLightStage = nullptr;
    context.mCameraPending = true;
}

void Renderer::SetLayer(UInt32 layer)
{
    Context& context = GetCurrentContext();
    if (layer == context.mCurrentLayer)
    {
        return;
    }
    context.mCurrentLayer = layer;
    context.mCurrentLightKey = nullptr;
    context.mCurrentLayerItem = nullptr;
    context.mCurrentLightStage = nullptr;
    context.mLayerPending = true;
}

void Renderer::SetTransform(const Math::Matrix<Float>* transform, SInt32 order)
{
    Context& context = GetCurrentContext();
    context.mOrder = order;
    if (transform == nullptr)
    {
        context.mDepth = 0.0f;
        context.mCurrentTransform = nullptr;
        return;
    }
    // The same matrix again keeps its record. A matrix that changed since it was copied is a new placement (a node
    // drawn through two references hands over the same member twice) and takes a record of its own.
    if (context.mCurrentTransform != nullptr && context.mCurrentTransform->mSource == transform &&
        std::memcmp(context.mCurrentTransform->mMatrix.GetValues(), transform->GetValues(), 16 * sizeof(Float)) == 0)
    {
        return;
    }
    Frame::TransformRecord* record = context.mTransformPool.Take();
    record->mMatrix = *transform;
    record->mSource = transform;
    context.mCurrentTransform = record;
    if (context.mCurrentCameraItem != nullptr)
    {
        context.mDepth = context.ComputeDepth(record->mMatrix, true);
    }
}

void Renderer::SetMaterial(IMaterial* material)
{
    Context& context = GetCurrentContext();
    if (!context.mMaterialPending && material == context.mCurrentMaterial)
    {
        return;
    }
    const Bool wasPending = context.mMaterialPending;
    context.mCurrentMaterial = material;
    if (material != nullptr)
    {
        context.mSortOrder = material->GetSortOrder();
        context.mLightStageUnit = material->GetLightStageUnit();
        context.mSolid = material->GetObjectSortMode() == IEnums::ObjectSortMode::BY_MATERIAL;
        context.ReadProgram();
    }
    if (wasPending)
    {
        if (material != nullptr)
        {
            context.mMaterialPending = false;
        }
        else
        {
            context.mLightStageUnit = -1;
            context.mSortOrder = 0;
            context.mConstantsPending = true;
        }
        return;
    }
    context.mConstantsPending = true;
}

void Renderer::SetConstants(IConstants* constants)
{
    Context& context = GetCurrentContext();
    if (constants == nullptr)
    {
        constants = mDefaultConstants;
    }
    if (context.mConstantsPending)
    {
        context.mCurrentConstants = constants;
        if (context.mCurrentMaterial != nullptr)
        {
            context.ReadProgram();
            context.mConstantsPending = false;
        }
        else
        {
            context.mMaterialPending = true;
        }
        return;
    }
    if (constants == context.mCurrentConstants)
    {
        return;
    }
    context.mCurrentConstants = constants;
    context.mMaterialPending = true;
    if (context.mCurrentMaterial != nullptr)
    {
        context.ReadProgram();
    }
}

void Renderer::SetTexture(ITexture* texture, UInt32 unit)
{
    if (unit >= Frame::TextureSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Texture unit %u out of range", unit);
        return;
    }
    SetUnit(GetCurrentContext().mTextures, texture, unit);
}

void Renderer::SetNumberOfTextures(UInt32 count)
{
    if (count > Frame::TextureSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of textures %u out of range", count);
        return;
    }
    GetCurrentContext().mTextures.mUsedCount = count;
}

void Renderer::SetTextures(ITexture* const* textures, UInt32 count)
{
    if (count > Frame::TextureSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of textures %u out of range", count);
        return;
    }
    SetUnits(GetCurrentContext().mTextures, textures, count);
}

void Renderer::SetLight(ILight* light, UInt32 unit)
{
    if (unit >= Frame::LightSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Light unit %u out of range", unit);
        return;
    }
    SetUnit(GetCurrentContext().mLights, light, unit);
}

void Renderer::SetNumberOfLights(UInt32 count)
{
    if (count > Frame::LightSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of lights %u out of range", count);
        return;
    }
    GetCurrentContext().mLights.mUsedCount = count;
}

void Renderer::SetLights(ILight* const* lights, UInt32 count)
{
    if (count > Frame::LightSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of lights %u out of range", count);
        return;
    }
    SetUnits(GetCurrentContext().mLights, lights, count);
}

void Renderer::SetBone(IBone* bone, UInt32 index)
{
    if (index >= Frame::BoneSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Bone index %u out of range", index);
        return;
    }
    SetUnit(GetCurrentContext().mBones, bone, index);
}

void Renderer::SetNumberOfBones(UInt32 count)
{
    if (count > Frame::BoneSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of bones %u out of range", count);
        return;
    }
    GetCurrentContext().mBones.mUsedCount = count;
}

void Renderer::SetBones(IBone* const* bones, UInt32 count)
{
    if (count > Frame::BoneSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of bones %u out of range", count);
        return;
    }
    SetUnits(GetCurrentContext().mBones, bones, count);
}

void Renderer::PushObjectForUpdating(IObject* object, Float value)
{
    if (object == nullptr)
    {
        return;
    }
    Context& context = GetCurrentContext();
    if (context.mUpdateCount < static_cast<UInt32>(context.mUpdateQueue.GetCount()))
    {
        context.mUpdateQueue[static_cast<SInt32>(context.mUpdateCount)] = Frame::UpdateItem{object, value};
    }
    else
    {
        context.mUpdateQueue.Add(Frame::UpdateItem{object, value});
    }
    ++context.mUpdateCount;
}

void Renderer::PushDrawable(IDrawable* drawable)
{
    Context& context = GetCurrentContext();
    context.ResolvePendingPosition();
    PushObjectForRendering(context, drawable, nullptr, nullptr);
}

void Renderer::PushVertices(IVertices* vertices, IIndices* indices)
{
    Context& context = GetCurrentContext();
    context.ResolvePendingPosition();
    if (vertices == nullptr || context.mCurrentTransform == nullptr || context.mCurrentMaterial == nullptr)
    {
        return;
    }
    IDrawable* drawable = indices != nullptr ? static_cast<IDrawable*>(indices) : static_cast<IDrawable*>(vertices);
    PushObjectForRendering(context, drawable, vertices, indices);
}

void Renderer::PushObjectForRendering(Context& context, IDrawable* drawable, IVertices* vertices, IIndices* indices)
{
    if (context.mCurrentLayerItem == nullptr)
    {
        return;
    }
    const SInt32 unit = context.mLightStageUnit;
    if (unit >= static_cast<SInt32>(Frame::LightSet::kNumberOfUnits))
    {
        VESK_PRINT_ERROR("Light stage unit %d out of range", unit);
        return;
    }
    if (unit >= 0 && context.mLights.mCurrent != nullptr)
    {
        context.SelectLightStage(context.mLights.mCurrent->mEntries[unit]);
    }
    else if (context.mCurrentLightKey != context.mDefaultLightKey || context.mCurrentLightStage == nullptr)
    {
        context.mCurrentLightKey = context.mDefaultLightKey;
        context.mCurrentLightStage = context.mCurrentLayerItem->mLightStages.GetValue(0);
    }
    if (context.mCurrentLightStage == nullptr)
    {
        return;
    }
    if (&context == mContextBeingRendered)
    {
        VESK_PRINT_ERROR("conflicting contexts before adding");
    }
    ItemState* item = context.mItemPool.Take();
    item->mBackEndFlag = false;
    if (context.mSolid)
    {
        context.mCurrentLightStage->mSolidItems.Add(item);
    }
    else
    {
        context.mCurrentLightStage->mTransparentItems.Add(item);
    }
    if (&context == mContextBeingRendered)
    {
        VESK_PRINT_ERROR("conflicting contexts after adding");
    }
    item->mOrder = context.mOrder;
    item->mDepth = context.mDepth;
    item->mTransform = context.mCurrentTransform;
    item->mDrawable = drawable;
    item->mIndices = indices;
    item->mVertices = vertices;
    item->mMaterial = context.mCurrentMaterial;
    item->mConstants = context.mCurrentConstants;
    item->mProgram = context.mCurrentProgram;
    item->mBuiltProgram = context.mCurrentProgram;
    item->mTextureSet = ShareSet(context.mTextures, context.mTextures.mUsedCount);
    item->mLightSet = ShareSet(context.mLights, context.mLights.mUsedCount);
    UInt32 bones = vertices == nullptr ? 0 : vertices->GetNumberOfBones();
    if (bones > Frame::BoneSet::kNumberOfUnits)
    {
        VESK_PRINT_ERROR("Number of bones %u out of range", bones);
        bones = Frame::BoneSet::kNumberOfUnits;
    }
    item->mBoneSet = ShareSet(context.mBones, bones);
    item->mSortOrder = context.mSortOrder;
    item->mSequenceNumber = context.mItemSequence++;
}

UInt32 Renderer::GetCurrentNumberOfTextures() const
{
    return GetCurrentContext().mTextures.mRequiredCount;
}

UInt32 Renderer::GetCurrentNumberOfLights() const
{
    return GetCurrentContext().mLights.mRequiredCount;
}

UInt32 Renderer::GetCurrentNumberOfBones() const
{
    return GetCurrentContext().mBones.mRequiredCount;
}

SInt32 Renderer::GetCurrentLightUnitIndex(UInt32 unit) const
{
    const IProgram* program = GetCurrentContext().mCurrentProgram;
    return program == nullptr ? -1 : program->GetLightUnitIndex(unit);
}
} // namespace Vesk::Video
