// The records of one frame as the renderer collects it (Vesk::Video::Frame), reached through the renderer as
// Renderer::Context, Renderer::ItemState and so on.
//
// A context is a tree: frame buffer items hold view items, which hold camera items, which hold layer items, which
// map light keys to light stages, whose solid and transparent lists hold the draw items. Every record comes from a
// pool of its context and goes back to it when the context is cleared; records taken from a pool keep what their
// last use left in them, except what the taking code sets. So a steady stream of frames allocates nothing once
// the pools and lists have grown to the largest frame.
//
// A context takes no lock: one thread at a time fills it, and the renderer hands it from the building side to the
// drawing side only at EndSubmission.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/map.h"
#include "engine/base/matrix.h"
#include "engine/base/non_copyable.h"
#include "engine/base/types.h"

namespace Vesk::Video
{
class IBatch;
class IBone;
class ICamera;
class IConstants;
class IDrawable;
class IFrameBuffer;
class IIndices;
class ILight;
class IMaterial;
class IObject;
class IProgram;
class ITexture;
class IVertices;
class IView;
} // namespace Vesk::Video

namespace Vesk::Video::Frame
{
// Records of one kind that a context hands out and takes back. The pool allocates records in blocks and hands them
// out in order, block after block; the context takes all of them back at once when it is cleared, and the next
// frame is handed the same records in the same order, so that a frame's records lie together in memory and the
// items of a draw list in the order they were pushed.
template <class T> class Pool : public NonCopyable
{
public:
    static constexpr SInt32 kBlockSize = 64;

    Pool() = default;
    ~Pool()
    {
        for (T* block : mBlocks)
        {
            delete[] block;
        }
    }

    // The next record, or a new one in its initial state when every record is out.
    T* Take()
    {
        const SInt32 block = mTaken / kBlockSize;
        if (block == mBlocks.GetCount())
        {
            mBlocks.Add(new T[kBlockSize]);
        }
        return mBlocks[block] + mTaken++ % kBlockSize;
    }
    // Every record is back; they are handed out again from the first.
    void GiveAll() { mTaken = 0; }
    // How many records the pool has ever allocated.
    UInt32 GetNumberOfAllocated() const { return static_cast<UInt32>(mBlocks.GetCount() * kBlockSize); }

private:
    Array<T*> mBlocks;
    SInt32 mTaken = 0;
};

// A transform as pushed items see it: a copy of the caller's matrix, and the caller's pointer it was copied from.
struct TransformRecord
{
    Math::Matrix<Float> mMatrix;
    const Math::Matrix<Float>* mSource = nullptr;
};

// The textures, lights or bones of the items that point to it. The count is raised to the number of entries that
// each item pointing to it uses.
template <class T, UInt32 Size> struct UnitSet
{
    static constexpr UInt32 kNumberOfUnits = Size;

    T* mEntries[Size] = {};
    UInt32 mCount = 0;
};
using TextureSet = UnitSet<ITexture, 8>;
using LightSet = UnitSet<ILight, 4>;
using BoneSet = UnitSet<IBone, 64>;

// Whether two sets (either may be absent) are one set or hold the same entries on the same units.
template <class T, UInt32 Size> Bool SameUnitSets(const UnitSet<T, Size>* first, const UnitSet<T, Size>* second)
{
    if (first == second)
    {
        return true;
    }
    if (first == nullptr || second == nullptr || first->mCount != second->mCount)
    {
        return false;
    }
    for (UInt32 i = 0; i < first->mCount; ++i)
    {
        if (first->mEntries[i] != second->mEntries[i])
        {
            return false;
        }
    }
    return true;
}

// One draw item as the back end receives it.
struct ItemState
{
    SInt32 mSequenceNumber = 0;
    SInt32 mSortOrder = 0;
    SInt32 mOrder = 0;
    Float mDepth = 0.0f;
    const TransformRecord* mTransform = nullptr;
    IDrawable* mDrawable = nullptr;
    IIndices* mIndices = nullptr;
    IVertices* mVertices = nullptr;
    IMaterial* mMaterial = nullptr;
    IConstants* mConstants = nullptr;
    // The program to draw with: each walk sets it to what the built program answers for the item's constants.
    IProgram* mProgram = nullptr;
    const TextureSet* mTextureSet = nullptr;
    const LightSet* mLightSet = nullptr;
    const BoneSet* mBoneSet = nullptr;
    // Cleared by every push; the base renderer does not read it, a back end may.
    Bool mBackEndFlag = false;
    // The program the frame was built with. A batch's items are drawn again in later frames; asking this one each
    // time keeps a variant chosen for earlier constants from sticking.
    IProgram* mBuiltProgram = nullptr;
};

// The four tree records report, when they are destroyed, children that a missing clear left in them.
struct LightStageItem
{
    ~LightStageItem();

    Array<ItemState*> mSolidItems;
    Array<ItemState*> mMergedSolidItems;
    Bool mSolidMerged = false;
    Array<ItemState*> mTransparentItems;
    Array<ItemState*> mMergedTransparentItems;
    Bool mTransparentMerged = false;
    // Null for the default stage.
    ILight* mKeyLight = nullptr;
    Bool mKeyed = false;

    // The lists to draw: the merged ones once batches were merged into this stage.
    Array<ItemState*>& GetSolidItems() { return mSolidMerged ? mMergedSolidItems : mSolidItems; }
    Array<ItemState*>& GetTransparentItems()
    {
        return mTransparentMerged ? mMergedTransparentItems : mTransparentItems;
    }
};

struct LayerItem
{
    UInt32 mLayer = 0;
    // Light key to stage, in insertion order; the first entry is always the default stage.
    Map<ILight*, LightStageItem*> mLightStages;
};

struct ViewItem;

struct CameraItem
{
    ~CameraItem();

    ICamera* mCamera = nullptr;
    SInt32 mDepthOrder = 0;
    Array<LayerItem*> mLayerItems;
    ViewItem* mParent = nullptr;
};

struct FrameBufferItem;

struct ViewItem
{
    ~ViewItem();

    IView* mView = nullptr;
    SInt32 mDepthOrder = 0;
    // How many view items the context made before this one in the frame.
    UInt32 mCreation = 0;
    Array<CameraItem*> mCameraItems;
    FrameBufferItem* mParent = nullptr;
};

struct FrameBufferItem
{
    ~FrameBufferItem();

    // Null for the default frame buffer.
    IFrameBuffer* mFrameBuffer = nullptr;
    SInt32 mSortOrder = 0;
    Array<ViewItem*> mViewItems;
};

struct UpdateItem
{
    IObject* mObject = nullptr;
    Float mValue = 0.0f;
};

// The current set of one kind (textures, lights or bones) while a context is built, with its copy-on-write state.
template <class Set> struct SetState
{
    Pool<Set> mPool;
    // The set that a fresh frame starts from, taken once per clear.
    Set* mFirst = nullptr;
    Set* mCurrent = nullptr;
    // What the current program requires, and the highest unit set + 1 (or the count set).
    UInt32 mRequiredCount = 0;
    UInt32 mUsedCount = 0;
    // The current set is referenced by a pushed item and must be copied before it changes.
    Bool mShared = false;

    // Makes the current set one that may change: a copy of it when items refer to it.
    void PrepareChange()
    {
        if (!mShared)
        {
            return;
        }
        Set* copy = mPool.Take();
        *copy = *mCurrent;
        mCurrent = copy;
        mShared = false;
    }
};

// Ordering of two view items by their sort keys: -1 when the first comes first. Equal keys are equal, except that
// of two that both carry the largest SInt32 the one made later comes first.
SInt32 CompareSortKeys(const ViewItem* first, const ViewItem* second);

// Puts a frame buffer's view items in drawing order: by ascending depth order, equal ones keeping their creation
// order, except that those that carry the largest SInt32 come last in reverse creation order (the latest first).
// Where the records lie in memory plays no part.
void SortViewItems(Array<ViewItem*>& items);

class Context : public NonCopyable
{
public:
    Context() = default;
    // Clears the context first, so that every record is back in its pool.
    ~Context();

    // Empties the tree, the maps and the frame buffer order and takes every record back into its pool. The current
    // pointers, the update queue and the batch list stay.
    void Clear();
    // Empties every stage's merged lists, so that merging the attached batches again starts from the stages' own
    // items.
    void ForgetMergedItems();
    // The state of a fresh frame: nothing current, the first active set of each kind zeroed and current, no
    // batches, no queued updates, item sequence and drawn count 0. The default light key stays.
    void SetDefaults();

    // Makes the camera current and finds or creates its camera item (with its view and frame buffer items).
    void SelectCameraItem(ICamera* camera);
    // With a current camera item: creates the layer items up to the number and makes that one current.
    void SelectLayerItem(UInt32 layer);
    // With a current layer item: makes the stage of the key current, creating it when needed.
    void SelectLightStage(ILight* key);
    // Applies a pending camera or layer change before a push.
    void ResolvePendingPosition();

    // Reads the program of the current material and the counts it requires (all 0 without program).
    void ReadProgram();
    // The depth of a translation under the current camera's depth sort mode; VIEW_Z only when asked.
    Float ComputeDepth(const Math::Matrix<Float>& transform, Bool viewZ) const;

    // All records the pools have ever allocated, for checks that a steady frame allocates nothing.
    UInt32 GetNumberOfAllocatedRecords() const;

    ILight* mDefaultLightKey = nullptr;

    Pool<ItemState> mItemPool;
    Pool<FrameBufferItem> mFrameBufferItemPool;
    Map<IFrameBuffer*, FrameBufferItem*> mFrameBufferMap;
    Array<FrameBufferItem*> mFrameBufferItems;
    Pool<ViewItem> mViewItemPool;
    Map<IView*, ViewItem*> mViewMap;
    Pool<CameraItem> mCameraItemPool;
    Map<ICamera*, CameraItem*> mCameraMap;
    CameraItem* mCurrentCameraItem = nullptr;
    Pool<LayerItem> mLayerItemPool;
    LayerItem* mCurrentLayerItem = nullptr;
    Pool<LightStageItem> mLightStagePool;
    LightStageItem* mCurrentLightStage = nullptr;
    Pool<TransformRecord> mTransformPool;
    TransformRecord* mCurrentTransform = nullptr;
    SetState<TextureSet> mTextures;
    SetState<LightSet> mLights;
    SetState<BoneSet> mBones;

    ICamera* mCurrentCamera = nullptr;
    UInt32 mCurrentLayer = 0;
    ILight* mCurrentLightKey = nullptr;
    IMaterial* mCurrentMaterial = nullptr;
    IConstants* mCurrentConstants = nullptr;
    IProgram* mCurrentProgram = nullptr;
    IEnums::DepthSortMode mDepthSortMode = IEnums::DepthSortMode::NONE;
    SInt32 mOrder = 0;
    SInt32 mSortOrder = 0;
    SInt32 mLightStageUnit = -1;
    Float mDepth = 0.0f;
    Bool mSolid = true;
    Bool mMaterialPending = false;
    Bool mConstantsPending = false;
    Bool mCameraPending = false;
    Bool mLayerPending = false;

    // Entries beyond the count stay allocated for reuse.
    Array<UpdateItem> mUpdateQueue;
    UInt32 mUpdateCount = 0;
    Array<IBatch*> mBatches;
    SInt32 mItemSequence = 0;
    UInt32 mDrawnItems = 0;

private:
    LightStageItem* TakeLightStage(ILight* key, Bool keyed);
    template <class Set> static void ResetSets(SetState<Set>& sets);
    // Every layer item of the tree, frame buffer by frame buffer, view by view, camera by camera.
    template <class Visit> void ForEachLayerItem(Visit&& visit);
    static void ForgetMergedItems(LightStageItem* stage);
};
} // namespace Vesk::Video::Frame
