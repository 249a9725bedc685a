#include "engine/video/core/frame_context.h"

#include "engine/base/error_output.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"

namespace Vesk::Video::Frame
{
LightStageItem::~LightStageItem()
{
    if (mSolidItems.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Solid drawable items not empty");
    }
    if (mTransparentItems.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Transparent drawable items not empty");
    }
}

CameraItem::~CameraItem()
{
    if (mLayerItems.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Layer items not empty");
    }
}

ViewItem::~ViewItem()
{
    if (mCameraItems.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Camera items not empty");
    }
}

FrameBufferItem::~FrameBufferItem()
{
    if (mViewItems.GetCount() != 0)
    {
        VESK_PRINT_ERROR("View items not empty");
    }
}

Context::~Context()
{
    Clear();
}

template <class Visit> void Context::ForEachLayerItem(Visit&& visit)
{
    for (FrameBufferItem* frameBufferItem : mFrameBufferItems)
    {
        for (ViewItem* viewItem : frameBufferItem->mViewItems)
        {
            for (CameraItem* cameraItem : viewItem->mCameraItems)
            {
                for (LayerItem* layerItem : cameraItem->mLayerItems)
                {
                    visit(layerItem);
                }
            }
        }
    }
}

void Context::Clear()
{
    ForEachLayerItem(
        [](LayerItem* layerItem)
        {
            for (SInt32 i = 0; i < layerItem->mLightStages.GetCount(); ++i)
            {
                LightStageItem* stage = layerItem->mLightStages.GetValue(i);
                stage->mSolidItems.Clear();
                stage->mTransparentItems.Clear();
                ForgetMergedItems(stage);
            }
            layerItem->mLightStages.Truncate(0);
        });
    for (FrameBufferItem* frameBufferItem : mFrameBufferItems)
    {
        for (ViewItem* viewItem : frameBufferItem->mViewItems)
        {
            for (CameraItem* cameraItem : viewItem->mCameraItems)
            {
                cameraItem->mLayerItems.Clear();
            }
            viewItem->mCameraItems.Clear();
        }
        frameBufferItem->mViewItems.Clear();
    }
    mFrameBufferItems.Clear();
    mFrameBufferMap.Truncate(0);
    mViewMap.Truncate(0);
    mCameraMap.Truncate(0);
    mTextures.mFirst = nullptr;
    mLights.mFirst = nullptr;
    mBones.mFirst = nullptr;
    mItemPool.GiveAll();
    mFrameBufferItemPool.GiveAll();
    mViewItemPool.GiveAll();
    mCameraItemPool.GiveAll();
    mLayerItemPool.GiveAll();
    mLightStagePool.GiveAll();
    mTransformPool.GiveAll();
    mTextures.mPool.GiveAll();
    mLights.mPool.GiveAll();
    mBones.mPool.GiveAll();
}

void Context::ForgetMergedItems()
{
    ForEachLayerItem(
        [](LayerItem* layerItem)
        {
            for (SInt32 i = 0; i < layerItem->mLightStages.GetCount(); ++i)
            {
                ForgetMergedItems(layerItem->mLightStages.GetValue(i));
            }
        });
}

void Context::ForgetMergedItems(LightStageItem* stage)
{
    // Merged lists also hold items of batch contexts; those stay with their own pools.
    stage->mMergedSolidItems.Clear();
    stage->mMergedTransparentItems.Clear();
    stage->mSolidMerged = false;
    stage->mTransparentMerged = false;
}

template <class Set> void Context::ResetSets(SetState<Set>& sets)
{
    if (sets.mFirst == nullptr)
    {
        sets.mFirst = sets.mPool.Take();
    }
    sets.mCurrent = sets.mFirst;
    *sets.mCurrent = Set();
    sets.mRequiredCount = 0;
    sets.mUsedCount = 0;
    sets.mShared = false;
}

void Context::SetDefaults()
{
    mDepthSortMode = IEnums::DepthSortMode::NONE;
    mOrder = 0;
    mCurrentTransform = nullptr;
    mCurrentCameraItem = nullptr;
    mCurrentLayerItem = nullptr;
    mCurrentLightStage = nullptr;
    mCurrentCamera = nullptr;
    mCurrentLightKey = nullptr;
    mCurrentMaterial = nullptr;
    mCurrentConstants = nullptr;
    mCurrentProgram = nullptr;
    mCurrentLayer = 0;
    mSortOrder = 0;
    mLightStageUnit = -1;
    mDepth = 0.0f;
    mSolid = true;
    ResetSets(mTextures);
    ResetSets(mLights);
    ResetSets(mBones);
    mBatches.Clear();
    mMaterialPending = false;
    mConstantsPending = false;
    mCameraPending = false;
    mLayerPending = false;
    mUpdateCount = 0;
    mItemSequence = 0;
    mDrawnItems = 0;
}

Float Context::ComputeDepth(const Math::Matrix<Float>& transform, Bool viewZ) const
{
    const Float* t = transform.GetValues() + 12;
    switch (mDepthSortMode)
    {
    case IEnums::DepthSortMode::WORLD_Z:
        return t[2];
    case IEnums::DepthSortMode::DISTANCE:
    {
        const Float* p = mCurrentCamera->GetWorldMatrix().GetValues() + 12;
        const Float dx = t[0] - p[0];
        const Float dy = t[1] - p[1];
        const Float dz = t[2] - p[2];
        return -(dx * dx + dy * dy + dz * dz);
    }
    case IEnums::DepthSortMode::VIEW_Z:
        if (viewZ)
        {
            const Math::Vector<Float> q = mCurrentCamera->GetPosition();
            const Math::Vector<Float> d = mCurrentCamera->GetDirection();
            return -((t[0] - q.x) * d.x + (t[1] - q.y) * d.y + (t[2] - q.z) * d.z);
        }
        return 0.0f;
    default:
        return 0.0f;
    }
}

void Context::SelectCameraItem(ICamera* camera)
{
    mCurrentCamera = camera;
    IView* view = camera == nullptr ? nullptr : camera->GetView();
    if (view == nullptr)
    {
        mCurrentCameraItem = nullptr;
        return;
    }
    CameraItem* cameraItem = nullptr;
    if (CameraItem** found = mCameraMap.FindValue(camera))
    {
        cameraItem = *found;
    }
    else
    {
        cameraItem = mCameraItemPool.Take();
        cameraItem->mCamera = camera;
        cameraItem->mDepthOrder = camera->GetDepthOrder();
        mCameraMap.Add(camera, cameraItem);
        ViewItem* viewItem = nullptr;
        if (ViewItem** foundView = mViewMap.FindValue(view))
        {
            viewItem = *foundView;
        }
        else
        {
            viewItem = mViewItemPool.Take();
            viewItem->mView = view;
            viewItem->mDepthOrder = view->GetDepthOrder();
            viewItem->mCreation = static_cast<UInt32>(mViewMap.GetCount());
            mViewMap.Add(view, viewItem);
            IFrameBuffer* frameBuffer = view->GetFrameBuffer();
            FrameBufferItem* frameBufferItem = nullptr;
            if (FrameBufferItem** foundFrameBuffer = mFrameBufferMap.FindValue(frameBuffer))
            {
                frameBufferItem = *foundFrameBuffer;
            }
            else
            {
                frameBufferItem = mFrameBufferItemPool.Take();
                frameBufferItem->mFrameBuffer = frameBuffer;
                frameBufferItem->mSortOrder = frameBuffer == nullptr ? 0 : frameBuffer->GetSortOrder();
                mFrameBufferMap.Add(frameBuffer, frameBufferItem);
                mFrameBufferItems.Add(frameBufferItem);
            }
            viewItem->mParent = frameBufferItem;
            frameBufferItem->mViewItems.Add(viewItem);
        }
        cameraItem->mParent = viewItem;
        viewItem->mCameraItems.Add(cameraItem);
    }
    mCurrentCameraItem = cameraItem;
    mDepthSortMode = camera->GetDepthSortMode();
    if (mCurrentTransform != nullptr)
    {
        mDepth = ComputeDepth(mCurrentTransform->mMatrix, false);
    }
}

LightStageItem* Context::TakeLightStage(ILight* key, Bool keyed)
{
    LightStageItem* stage = mLightStagePool.Take();
    stage->mKeyLight = key;
    stage->mKeyed = keyed;
    return stage;
}

void Context::SelectLayerItem(UInt32 layer)
{
    mCurrentLayer = layer;
    if (mCurrentCameraItem == nullptr)
    {
        return;
    }
    Array<LayerItem*>& layers = mCurrentCameraItem->mLayerItems;
    while (static_cast<UInt32>(layers.GetCount()) <= layer)
    {
        LayerItem* layerItem = mLayerItemPool.Take();
        layerItem->mLayer = static_cast<UInt32>(layers.GetCount());
        layerItem->mLightStages.Add(mDefaultLightKey, TakeLightStage(nullptr, false));
        layers.Add(layerItem);
    }
    mCurrentLayerItem = layers[static_cast<SInt32>(layer)];
}

void Context::SelectLightStage(ILight* key)
{
    // A null light is a key like any other, so the current key alone cannot tell that no stage is selected.
    if (mCurrentLayerItem == nullptr || (key == mCurrentLightKey && mCurrentLightStage != nullptr))
    {
        return;
    }
    mCurrentLightKey = key;
    Map<ILight*, LightStageItem*>& stages = mCurrentLayerItem->mLightStages;
    if (key == mDefaultLightKey)
    {
        mCurrentLightStage = stages.GetValue(0);
        return;
    }
    if (LightStageItem** found = stages.FindValue(key))
    {
        mCurrentLightStage = *found;
        return;
    }
    mCurrentLightStage = TakeLightStage(key, true);
    stages.Add(key, mCurrentLightStage);
}

void Context::ResolvePendingPosition()
{
    if (mCameraPending)
    {
        SelectCameraItem(mCurrentCamera);
        SelectLayerItem(mCurrentLayer);
        mCameraPending = false;
        mLayerPending = false;
    }
    else if (mLayerPending)
    {
        SelectLayerItem(mCurrentLayer);
        mLayerPending = false;
    }
}

void Context::ReadProgram()
{
    mCurrentProgram = mCurrentMaterial->GetProgram();
    mTextures.mRequiredCount = mCurrentProgram == nullptr ? 0 : mCurrentProgram->GetNumberOfTextureUnits();
    mLights.mRequiredCount = mCurrentProgram == nullptr ? 0 : mCurrentProgram->GetNumberOfLights();
    mBones.mRequiredCount = mCurrentProgram == nullptr ? 0 : mCurrentProgram->GetNumberOfBones();
}

UInt32 Context::GetNumberOfAllocatedRecords() const
{
    return mItemPool.GetNumberOfAllocated() + mFrameBufferItemPool.GetNumberOfAllocated() +
           mViewItemPool.GetNumberOfAllocated() + mCameraItemPool.GetNumberOfAllocated() +
           mLayerItemPool.GetNumberOfAllocated() + mLightStagePool.GetNumberOfAllocated() +
           mTransformPool.GetNumberOfAllocated() + mTextures.mPool.GetNumberOfAllocated() +
           mLights.mPool.GetNumberOfAllocated() + mBones.mPool.GetNumberOfAllocated();
}
SInt32 CompareSortKeys(const ViewItem* first, const ViewItem* second)
{
    if (first->mDepthOrder != second->mDepthOrder)
    {
        return first->mDepthOrder < second->mDepthOrder ? -1 : 1;
    }
    if (first->mDepthOrder != 0x7FFFFFFF || first->mCreation == second->mCreation)
    {
        return 0;
    }
    return first->mCreation > second->mCreation ? -1 : 1;
}

void SortViewItems(Array<ViewItem*>& items)
{
    for (Bool exchanged = true; exchanged;)
    {
        exchanged = false;
        for (SInt32 i = 0; i + 1 < items.GetCount(); ++i)
        {
            if (CompareSortKeys(items[i], items[i + 1]) > 0)
            {
                ViewItem* left = items[i];
                items[i] = items[i + 1];
                items[i + 1] = left;
                exchanged = true;
            }
        }
    }
}
} // namespace Vesk::Video::Frame
