// The frame on the render thread: the hand-over at EndSubmission (batches merged, queued updates run, contexts
// swapped), the walk and the sorted draw lists of BeginRendering, and the suspension of idle objects at
// EndRendering.

#include "engine/base/error_output.h"
#include "engine/base/scoped_lock.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_video_interface.h"
#include "engine/video/core/renderer.h"
#include "engine/video/core/state.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertices.h"

#include <algorithm>

namespace Vesk::Video
{
namespace
{
// Repeated passes of neighbour exchange until a pass exchanges nothing: a stable order by the "after" rule.
template <class T, class After> void ExchangeNeighbours(Array<T*>& items, After after)
{
    for (Bool exchanged = true; exchanged;)
    {
        exchanged = false;
        for (SInt32 i = 0; i + 1 < items.GetCount(); ++i)
        {
            if (after(items[i], items[i + 1]))
            {
                std::swap(items[i], items[i + 1]);
                exchanged = true;
            }
        }
    }
}
} // namespace

Bool Renderer::BeginSubmission()
{
    mFrameArena.Reset();
    return true;
}

// ---- batches

Bool Renderer::BeginBatch(IBatch* batch)
{
    if (batch == nullptr)
    {
        return false;
    }
    Context& own = static_cast<Batch*>(batch)->GetContext();
    const Context& current = GetCurrentContext();
    own.Clear();
    own.SetDefaults();
    own.mTextures.mRequiredCount = current.mTextures.mRequiredCount;
    own.mTextures.mUsedCount = current.mTextures.mUsedCount;
    own.mTextures.mShared = true;
    own.mLights.mRequiredCount = current.mLights.mRequiredCount;
    own.mLights.mUsedCount = current.mLights.mUsedCount;
    own.mLights.mShared = true;
    own.mBones.mRequiredCount = current.mBones.mRequiredCount;
    own.mBones.mUsedCount = current.mBones.mUsedCount;
    own.mBones.mShared = true;
    own.mCurrentCamera = current.mCurrentCamera;
    own.mCurrentLayer = current.mCurrentLayer;
    own.mCurrentMaterial = current.mCurrentMaterial;
    own.mCurrentConstants = current.mCurrentConstants;
    own.mCurrentProgram = current.mCurrentProgram;
    own.mDepthSortMode = current.mDepthSortMode;
    own.mOrder = current.mOrder;
    own.mSortOrder = current.mSortOrder;
    own.mLightStageUnit = current.mLightStageUnit;
    own.mDepth = current.mDepth;
    own.mSolid = current.mSolid;
    own.mMaterialPending = current.mMaterialPending;
    own.mConstantsPending = current.mConstantsPending;
    own.mCameraPending = true;
    own.mLayerPending = true;
    mContextStack.Add(&own);
    own.mCurrentConstants = mDefaultConstants;
    return true;
}

Bool Renderer::EndBatch(IBatch* batch)
{
    const SInt32 count = mContextStack.GetCount();
    if (batch == nullptr || count < 2 || mContextStack[count - 1] != &static_cast<Batch*>(batch)->GetContext())
    {
        return false;
    }
    mContextStack.Truncate(count - 1);
    return true;
}

void Renderer::PushBatch(IBatch* batch)
{
    if (batch == nullptr)
    {
        return;
    }
    Context& context = GetCurrentContext();
    context.mBatches.Add(batch);
    context.mItemSequence += batch->GetNumberOfItems();
}

namespace
{
void MergeList(Array<Frame::ItemState*>& own, Array<Frame::ItemState*>& merged, Bool& isMerged,
               const Array<Frame::ItemState*>& incoming)
{
    if (incoming.GetCount() == 0)
    {
        return;
    }
    if (!isMerged)
    {
        merged.Clear();
        for (Frame::ItemState* item : own)
        {
            merged.Add(item);
        }
        isMerged = true;
    }
    for (Frame::ItemState* item : incoming)
    {
        merged.Add(item);
    }
}
} // namespace

void Renderer::MergeBatches(Context& context)
{
    for (IBatch* attached : context.mBatches)
    {
        Batch* batch = static_cast<Batch*>(attached);
        if (batch->mWalking)
        {
            VESK_PRINT_ERROR("A batch holds itself: the inner attachment is skipped");
            continue;
        }
        batch->mWalking = true;
        Context& source = batch->GetContext();
        // A batch is attached again in later frames without being rebuilt: what its own batches gave it last time
        // goes first, or their items would be drawn once more with every frame.
        if (source.mBatches.GetCount() != 0)
        {
            source.ForgetMergedItems();
        }
        MergeBatches(source);
        for (Frame::FrameBufferItem* frameBufferItem : source.mFrameBufferItems)
        {
            for (Frame::ViewItem* viewItem : frameBufferItem->mViewItems)
            {
                for (Frame::CameraItem* cameraItem : viewItem->mCameraItems)
                {
                    context.SelectCameraItem(cameraItem->mCamera);
                    // A camera without a view has no place in this frame: its items are skipped.
                    if (context.mCurrentCameraItem == nullptr)
                    {
                        continue;
                    }
                    for (Frame::LayerItem* layerItem : cameraItem->mLayerItems)
                    {
                        context.mCurrentLightStage = nullptr;
                        context.SelectLayerItem(layerItem->mLayer);
                        for (SInt32 i = 0; i < layerItem->mLightStages.GetCount(); ++i)
                        {
                            ILight* key = layerItem->mLightStages.GetKey(i);
                            context.mCurrentLightStage = nullptr;
                            context.SelectLightStage(key == source.mDefaultLightKey ? context.mDefaultLightKey : key);
                            Frame::LightStageItem* stage = context.mCurrentLightStage;
                            Frame::LightStageItem* incoming = layerItem->mLightStages.GetValue(i);
                            MergeList(stage->mSolidItems, stage->mMergedSolidItems, stage->mSolidMerged,
                                      incoming->GetSolidItems());
                            MergeList(stage->mTransparentItems, stage->mMergedTransparentItems,
                                      stage->mTransparentMerged, incoming->GetTransparentItems());
                        }
                    }
                }
            }
        }
        batch->mWalking = false;
    }
    // Merging moved the context's position; the next push looks it up again.
    context.mCurrentLightKey = nullptr;
    context.mCurrentLightStage = nullptr;
    context.mCameraPending = true;
}

void Renderer::RunUpdates(Context& context)
{
    for (IBatch* attached : context.mBatches)
    {
        Batch* batch = static_cast<Batch*>(attached);
        if (!batch->mWalking)
        {
            batch->mWalking = true;
            RunUpdates(batch->GetContext());
            batch->mWalking = false;
        }
    }
    for (UInt32 i = 0; i < context.mUpdateCount; ++i)
    {
        const Frame::UpdateItem& update = context.mUpdateQueue[static_cast<SInt32>(i)];
        update.mObject->Update(update.mValue);
    }
}

Bool Renderer::EndSubmission()
{
    MergeBatches(*mLogicContext);
    RunUpdates(*mLogicContext);
    std::swap(mLogicContext, mRenderContext);
    mLogicContext->SetDefaults();
    mLogicContext->mCurrentConstants = mDefaultConstants;
    ResetContextStack();
    mSubmittedItems = static_cast<UInt32>(mRenderContext->mItemSequence);
    return true;
}

// ---- drawing

void Renderer::ResetDefaultFrameBufferState()
{
    if (State* state = GetState())
    {
        state->mRenderStates.ResetBufferMasks();
    }
}

Bool Renderer::BeginRendering(Bool manualSuspension)
{
    mManualSuspension = manualSuspension;
    mFrameArena.FullReset();
    Context& context = *mRenderContext;
    ExchangeNeighbours(context.mFrameBufferItems,
                       [](const Frame::FrameBufferItem* left, const Frame::FrameBufferItem* right)
                       {
                           if (right->mFrameBuffer == nullptr)
                           {
                               return false;
                           }
                           return left->mFrameBuffer == nullptr || right->mSortOrder < left->mSortOrder;
                       });
    const State* state = GetState();
    mFrameNumber = state == nullptr ? 0 : state->GetFrameCounter();
    context.mDrawnItems = 0;
    mContextBeingRendered = &context;
    // Frame buffers are told of the frame's end only after the whole walk.
    const SInt32 frameBufferCount = context.mFrameBufferItems.GetCount();
    for (SInt32 i = 0; i < frameBufferCount; ++i)
    {
        ProcessFrameBufferItem(context.mFrameBufferItems[i]);
    }
    mDrawnItems = context.mDrawnItems;
    if (mRenderContext != mContextBeingRendered)
    {
        VESK_PRINT_ERROR("different contexts");
    }
    mContextBeingRendered = nullptr;
    for (SInt32 i = 0; i < frameBufferCount && i < context.mFrameBufferItems.GetCount(); ++i)
    {
        if (IFrameBuffer* frameBuffer = context.mFrameBufferItems[i]->mFrameBuffer)
        {
            frameBuffer->EndFrame(mFrameNumber);
        }
    }
    return true;
}

void Renderer::ProcessFrameBufferItem(FrameBufferItem* item)
{
    if (item == nullptr || item->mViewItems.GetCount() == 0)
    {
        return;
    }
    Frame::SortViewItems(item->mViewItems);
    IFrameBuffer* frameBuffer = item->mFrameBuffer;
    if (frameBuffer == nullptr)
    {
        ResetDefaultFrameBufferState();
        if (mVideoInterface != nullptr)
        {
            mVideoInterface->BeginWindowTarget();
        }
        SetViewport(0, 0, mDisplayWidth, mDisplayHeight);
        for (ViewItem* viewItem : item->mViewItems)
        {
            ProcessViewItem(viewItem, nullptr);
        }
        if (mVideoInterface != nullptr)
        {
            mVideoInterface->EndWindowTarget();
        }
        return;
    }
    DrawFrameBufferPasses(frameBuffer,
                          [&](UInt32 pass, const Math::Matrix<Float>* passTransform)
                          {
                              SetViewport(0, 0, frameBuffer->GetSizeX(), frameBuffer->GetSizeY());
                              for (ViewItem* viewItem : item->mViewItems)
                              {
                                  ProcessViewItem(viewItem, passTransform);
                              }
                              frameBuffer->FinishPass(pass);
                          });
}

void Renderer::ProcessViewItem(ViewItem* item, const Math::Matrix<Float>* passTransform)
{
    if (item == nullptr || item->mCameraItems.GetCount() == 0)
    {
        return;
    }
    ApplyView(item, passTransform);
    ExchangeNeighbours(item->mCameraItems, [](const Frame::CameraItem* left, const Frame::CameraItem* right)
                       { return right->mDepthOrder < left->mDepthOrder; });
    for (CameraItem* cameraItem : item->mCameraItems)
    {
        ProcessCameraItem(cameraItem, passTransform);
    }
}

void Renderer::ProcessCameraItem(CameraItem* item, const Math::Matrix<Float>* passTransform)
{
    ApplyCamera(item, passTransform);
    ExchangeNeighbours(item->mLayerItems, [](const Frame::LayerItem* left, const Frame::LayerItem* right)
                       { return right->mLayer < left->mLayer; });
    for (LayerItem* layerItem : item->mLayerItems)
    {
        ProcessLayerItem(layerItem);
    }
}

void Renderer::ProcessLayerItem(LayerItem* item)
{
    for (SInt32 i = 0; i < item->mLightStages.GetCount(); ++i)
    {
        DrawLightStage(item->mLightStages.GetValue(i));
    }
}

void Renderer::DrawLightStage(LightStageItem* item)
{
    ApplyLightStage(item);
    Array<ItemState*>* lists[2] = {&item->GetSolidItems(), &item->GetTransparentItems()};
    for (SInt32 which = 0; which < 2; ++which)
    {
        Array<ItemState*>& list = *lists[which];
        if (list.GetCount() == 0)
        {
            continue;
        }
        for (ItemState* state : list)
        {
            state->mProgram = state->mBuiltProgram == nullptr
                                  ? nullptr
                                  : state->mBuiltProgram->GetProgramInterface(state->mConstants);
        }
        if (which == 0)
        {
            mDrawListSorter.SortSolid(list);
        }
        else
        {
            mDrawListSorter.SortTransparent(list);
        }
        DrawItems(list.GetItems(), static_cast<UInt32>(list.GetCount()));
    }
}

Bool Renderer::ApplyCamera(CameraItem* item, const Math::Matrix<Float>* passTransform)
{
    item->mCamera->SetTargetTransform(passTransform);
    return item->mCamera->Enable();
}

Bool Renderer::ApplyView(ViewItem* item, const Math::Matrix<Float>*)
{
    return item->mView->Enable();
}

void Renderer::ApplyLightStage(LightStageItem*) {}

// ---- the end of a frame: idle objects

Bool Renderer::RegisterSuspendable(KeyIndex<IObject*>& set, IObject* object)
{
    mMutex.Lock();
    const Bool added = set.Find(object) < 0;
    if (added)
    {
        set.Add(object);
    }
    mMutex.Unlock();
    return added;
}

Bool Renderer::UnregisterSuspendable(KeyIndex<IObject*>& set, IObject* object)
{
    mMutex.Lock();
    const SInt32 index = set.Find(object);
    if (index >= 0)
    {
        set.Remove(index);
    }
    mMutex.Unlock();
    return index >= 0;
}

Bool Renderer::RegisterAutomaticallySuspendableObject(IObject* object)
{
    return RegisterSuspendable(mAutomaticallySuspendable, object);
}

Bool Renderer::UnregisterAutomaticallySuspendableObject(IObject* object)
{
    return UnregisterSuspendable(mAutomaticallySuspendable, object);
}

Bool Renderer::RegisterManuallySuspendableObject(IObject* object)
{
    return RegisterSuspendable(mManuallySuspendable, object);
}

Bool Renderer::UnregisterManuallySuspendableObject(IObject* object)
{
    return UnregisterSuspendable(mManuallySuspendable, object);
}

// One object of a walk: suspends it when it was not used in the frame, then evicts it when asked. Called with the
// mutex held.
Bool Renderer::SuspendObject(IObject* object, Bool evict)
{
    if (!object->IsSuspended())
    {
        if (object->GetLastUsedFrame() >= mFrameNumber)
        {
            return true;
        }
        if (!object->Suspend())
        {
            VESK_PRINT_ERROR("Failed to suspend object %016llx",
                             static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(object)));
            return false;
        }
    }
    if (evict && !object->Evict())
    {
        VESK_PRINT_ERROR("Failed to evict object %016llx",
                         static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(object)));
        return false;
    }
    return true;
}

// Each object of the set, until one fails. Called with the mutex held.
Bool Renderer::SuspendObjects(const KeyIndex<IObject*>& set, Bool evict)
{
    for (IObject* object : set.GetKeys())
    {
        if (!SuspendObject(object, evict))
        {
            return false;
        }
    }
    return true;
}

Bool Renderer::AutomaticallySuspendObjects()
{
    const System::ScopedLock hold(mMutex);
    return SuspendObjects(mAutomaticallySuspendable, mEvict);
}

Bool Renderer::ManuallySuspendObjects()
{
    const System::ScopedLock hold(mMutex);
    return SuspendObjects(mAutomaticallySuspendable, true) && SuspendObjects(mManuallySuspendable, true);
}

void Renderer::ClearRenderContext()
{
    mRenderContext->Clear();
}

void Renderer::ResetContextStack()
{
    mContextStack.Clear();
    mContextStack.Add(mLogicContext);
}

// A failed walk still clears the drawn context, so that the next EndSubmission hands an empty one back to the
// building side.
Bool Renderer::EndRendering()
{
    mEvict = mAppConfiguration != nullptr && mAppConfiguration->GetEvictVideoObjects();
    if (!AutomaticallySuspendObjects())
    {
        VESK_PRINT_ERROR("Failed to automatically suspend objects");
        ClearRenderContext();
        return false;
    }
    if (mManualSuspension && !ManuallySuspendObjects())
    {
        VESK_PRINT_ERROR("Failed to manually suspend objects");
        ClearRenderContext();
        return false;
    }
    ClearRenderContext();
    return true;
}
} // namespace Vesk::Video
