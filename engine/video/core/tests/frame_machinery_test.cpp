// The rest of the frame machinery: batches and the hand-over at EndSubmission, the suspension of idle objects at
// EndRendering, and the frame arena.

#include "engine/core/i_app_configuration.h"
#include "engine/video/core/tests/recording_frame_test.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vesk::Video::Testing
{
namespace
{
// A video object that records its updates and its native hooks, optionally failing one.
class HookedObject final : public Object
{
public:
    HookedObject(IRenderer* renderer, std::vector<std::string>* log, const char* name)
        : Object(renderer), mLog(log), mName(name)
    {
    }
    Bool Update(Float value) override
    {
        mLog->push_back(mName + " update " + std::to_string(static_cast<int>(value)));
        return true;
    }
    Bool mFailSuspend = false;
    int mSuspends = 0;
    int mEvicts = 0;

protected:
    Bool SuspendSelf() override
    {
        ++mSuspends;
        return !mFailSuspend;
    }
    Bool EvictSelf() override
    {
        ++mEvicts;
        return true;
    }

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

class FrameMachineryTest : public RecordingFrameTest
{
protected:
    void Submit(const std::function<void()>& build)
    {
        mRenderer.mDrawLists.clear();
        ASSERT_TRUE(mRenderer.BeginSubmission());
        build();
        ASSERT_TRUE(mRenderer.EndSubmission());
    }
    void Draw(IVertices* vertices) { RecordingFrameTest::Draw(&mMaterial, vertices, &mIdentity); }
    // Draws the submitted frame and ends it; the State advances one frame first, as a back end's pass would.
    Bool Render(Bool manualSuspension = false)
    {
        mRenderer.mState.Reset();
        return mRenderer.BeginRendering(manualSuspension) && mRenderer.EndRendering();
    }

    TestMaterial mMaterial;
    std::vector<std::string> mUpdates;
};

TEST_F(FrameMachineryTest, EndBatchAcceptsOnlyTheBatchOnTop)
{
    IBatch* outer = mRenderer.CreateBatch();
    IBatch* inner = mRenderer.CreateBatch();
    EXPECT_FALSE(mRenderer.EndBatch(outer));
    // No batch: nothing is begun, the frame stays the current context.
    EXPECT_FALSE(mRenderer.BeginBatch(nullptr));
    EXPECT_EQ(&mRenderer.GetCurrentContext(), &mRenderer.GetLogicContext());
    ASSERT_TRUE(mRenderer.BeginBatch(outer));
    ASSERT_TRUE(mRenderer.BeginBatch(inner));
    EXPECT_FALSE(mRenderer.EndBatch(outer));
    EXPECT_TRUE(mRenderer.EndBatch(inner));
    EXPECT_TRUE(mRenderer.EndBatch(outer));
    EXPECT_EQ(&mRenderer.GetCurrentContext(), &mRenderer.GetLogicContext());
    EXPECT_TRUE(mRenderer.DestroyBatch(inner));
    EXPECT_TRUE(mRenderer.DestroyBatch(outer));
    EXPECT_EQ(outer, nullptr);
    EXPECT_TRUE(mRenderer.DestroyBatch(outer));

    // A batch destroyed before its EndBatch ends itself and the batches begun inside it: building goes on in the
    // context that was current before it.
    outer = mRenderer.CreateBatch();
    inner = mRenderer.CreateBatch();
    ASSERT_TRUE(mRenderer.BeginBatch(outer));
    ASSERT_TRUE(mRenderer.BeginBatch(inner));
    EXPECT_TRUE(mRenderer.DestroyBatch(outer));
    EXPECT_EQ(&mRenderer.GetCurrentContext(), &mRenderer.GetLogicContext());
    mRenderer.SetCamera(&mCamera);
    EXPECT_EQ(mRenderer.GetLogicContext().mCurrentCamera, &mCamera);
    EXPECT_FALSE(mRenderer.EndBatch(inner));
    EXPECT_TRUE(mRenderer.DestroyBatch(inner));
}

TEST_F(FrameMachineryTest, BatchItemsMergeIntoTheFrameAfterItsOwn)
{
    TestVertices own(1);
    TestVertices batched[3] = {TestVertices(2), TestVertices(3), TestVertices(4)};
    IBatch* batch = mRenderer.CreateBatch();
    HookedObject batchObject(&mRenderer, &mUpdates, "batch");
    HookedObject frameObject(&mRenderer, &mUpdates, "frame");
    Submit(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.PushObjectForUpdating(&frameObject, 1.0f);
            ASSERT_TRUE(mRenderer.BeginBatch(batch));
            EXPECT_EQ(batch->GetNumberOfItems(), 0);
            for (TestVertices& vertices : batched)
            {
                Draw(&vertices);
            }
            mRenderer.PushObjectForUpdating(&batchObject, 2.0f);
            EXPECT_EQ(batch->GetNumberOfItems(), 3);
            ASSERT_TRUE(mRenderer.EndBatch(batch));
            Draw(&own);
            mRenderer.PushBatch(batch);
            EXPECT_EQ(mRenderer.GetCurrentContext().mItemSequence, 4);
        });
    // Updates of the batches run before the frame's own.
    EXPECT_EQ(mUpdates, (std::vector<std::string>{"batch update 2", "frame update 1"}));
    EXPECT_EQ(mRenderer.GetNumberOfSubmittedItems(), 4u);
    ASSERT_TRUE(Render());
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    const DrawList& list = mRenderer.mDrawLists[0];
    ASSERT_EQ(list.size(), 4u);
    // One stage holds the frame's own item and the batch's, in signature order.
    EXPECT_EQ(list[0].mVertices, &own);
    EXPECT_EQ(list[1].mVertices, &batched[0]);
    EXPECT_EQ(list[3].mVertices, &batched[2]);
    EXPECT_TRUE(mRenderer.DestroyBatch(batch));
}

// A batch built once is attached frame after frame; one that holds another batch draws the inner items once a
// frame, not once more with every frame.
TEST_F(FrameMachineryTest, ANestedBatchAttachedEveryFrameDrawsItsItemsOnce)
{
    TestVertices outerItem(1);
    TestVertices innerItem(2);
    IBatch* outer = mRenderer.CreateBatch();
    IBatch* inner = mRenderer.CreateBatch();
    mRenderer.SetCamera(&mCamera);
    ASSERT_TRUE(mRenderer.BeginBatch(outer));
    Draw(&outerItem);
    ASSERT_TRUE(mRenderer.BeginBatch(inner));
    Draw(&innerItem);
    ASSERT_TRUE(mRenderer.EndBatch(inner));
    mRenderer.PushBatch(inner);
    ASSERT_TRUE(mRenderer.EndBatch(outer));
    for (int frame = 0; frame < 3; ++frame)
    {
        Submit([&] { mRenderer.PushBatch(outer); });
        ASSERT_TRUE(Render());
        ASSERT_EQ(mRenderer.mDrawLists.size(), 1u) << "frame " << frame;
        const DrawList& list = mRenderer.mDrawLists[0];
        ASSERT_EQ(list.size(), 2u) << "frame " << frame;
        EXPECT_EQ(list[0].mVertices, &outerItem);
        EXPECT_EQ(list[1].mVertices, &innerItem);
    }
    EXPECT_TRUE(mRenderer.DestroyBatch(inner));
    EXPECT_TRUE(mRenderer.DestroyBatch(outer));
}

// A program may answer a variant of itself chosen by what the constants hold at drawing time. A batch kept from
// frame to frame asks its material's program again every frame, not the variant an earlier frame drew with.
TEST_F(FrameMachineryTest, ABatchAttachedAgainDrawsWithTheVariantItsProgramAnswersNow)
{
    TestProgram program;
    TestProgram firstVariant;
    TestProgram secondVariant;
    TestMaterial material(IEnums::ObjectSortMode::BY_MATERIAL, 0, &program);
    TestVertices item;
    IBatch* batch = mRenderer.CreateBatch();
    mRenderer.SetCamera(&mCamera);
    ASSERT_TRUE(mRenderer.BeginBatch(batch));
    mRenderer.SetMaterial(&material);
    mRenderer.SetConstants(nullptr);
    mRenderer.SetTransform(&mIdentity, 0);
    mRenderer.PushVertices(&item, nullptr);
    ASSERT_TRUE(mRenderer.EndBatch(batch));
    for (TestProgram* variant : {&firstVariant, &secondVariant, &firstVariant})
    {
        program.mVariant = variant;
        Submit([&] { mRenderer.PushBatch(batch); });
        ASSERT_TRUE(Render());
        ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
        ASSERT_EQ(mRenderer.mDrawLists[0].size(), 1u);
        EXPECT_EQ(mRenderer.mDrawLists[0][0].mProgram, variant);
    }
    EXPECT_TRUE(mRenderer.DestroyBatch(batch));
}

// A batch that ends up inside itself, directly or through another batch kept from an earlier frame, is merged and
// updated once where it was attached; the loop back into it is reported and skipped instead of recursing for ever.
TEST_F(FrameMachineryTest, ABatchInsideItselfIsMergedOnceAndTheLoopIsReported)
{
    TestVertices firstItem(1);
    TestVertices secondItem(2);
    HookedObject firstObject(&mRenderer, &mUpdates, "first");
    IBatch* first = mRenderer.CreateBatch();
    IBatch* second = mRenderer.CreateBatch();
    const auto fill = [&](IBatch* batch, TestVertices* item, IBatch* attached)
    {
        ASSERT_TRUE(mRenderer.BeginBatch(batch));
        Draw(item);
        mRenderer.PushBatch(attached);
        ASSERT_TRUE(mRenderer.EndBatch(batch));
    };
    mRenderer.SetCamera(&mCamera);
    ASSERT_TRUE(mRenderer.BeginBatch(first));
    Draw(&firstItem);
    mRenderer.PushObjectForUpdating(&firstObject, 1.0f);
    mRenderer.PushBatch(first);
    ASSERT_TRUE(mRenderer.EndBatch(first));
    std::string printed = TestSupport::PrintedToStderr([&] { Submit([&] { mRenderer.PushBatch(first); }); });
    EXPECT_NE(printed.find("A batch holds itself"), std::string::npos) << printed;
    EXPECT_EQ(mUpdates, (std::vector<std::string>{"first update 1"}));
    ASSERT_TRUE(Render());
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    ASSERT_EQ(mRenderer.mDrawLists[0].size(), 1u);

    // Through another batch: the first holds the second, which was filled later to hold the first.
    mRenderer.SetCamera(&mCamera);
    fill(first, &firstItem, second);
    fill(second, &secondItem, first);
    printed = TestSupport::PrintedToStderr([&] { Submit([&] { mRenderer.PushBatch(first); }); });
    EXPECT_NE(printed.find("A batch holds itself"), std::string::npos) << printed;
    ASSERT_TRUE(Render());
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    ASSERT_EQ(mRenderer.mDrawLists[0].size(), 2u);
    EXPECT_EQ(mRenderer.mDrawLists[0][0].mVertices, &firstItem);
    EXPECT_EQ(mRenderer.mDrawLists[0][1].mVertices, &secondItem);
    EXPECT_TRUE(mRenderer.DestroyBatch(second));
    EXPECT_TRUE(mRenderer.DestroyBatch(first));
}

TEST_F(FrameMachineryTest, BatchCreatesTheFrameItemsOfItsCameraAndLayer)
{
    TestVertices batched;
    IBatch* batch = mRenderer.CreateBatch();
    Submit(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            mRenderer.SetLayer(1);
            ASSERT_TRUE(mRenderer.BeginBatch(batch));
            Draw(&batched);
            ASSERT_TRUE(mRenderer.EndBatch(batch));
            // The frame itself never pushed for this camera.
            mRenderer.PushBatch(batch);
        });
    const Renderer::Context& drawn = mRenderer.GetRenderContext();
    ASSERT_EQ(drawn.mFrameBufferItems.GetCount(), 1);
    const Frame::CameraItem* camera = drawn.mFrameBufferItems[0]->mViewItems[0]->mCameraItems[0];
    EXPECT_EQ(camera->mCamera, &mCamera);
    ASSERT_EQ(camera->mLayerItems.GetCount(), 2);
    EXPECT_EQ(camera->mLayerItems[1]->mLightStages.GetValue(0)->GetSolidItems().GetCount(), 1);
    ASSERT_TRUE(Render());
    ASSERT_EQ(mRenderer.mDrawLists.size(), 1u);
    EXPECT_EQ(mRenderer.mDrawLists[0][0].mVertices, &batched);
    EXPECT_TRUE(mRenderer.DestroyBatch(batch));
}

TEST_F(FrameMachineryTest, IdleAutomaticObjectsAreSuspendedAndEvictedWhenAsked)
{
    HookedObject used(&mRenderer, &mUpdates, "used");
    HookedObject idle(&mRenderer, &mUpdates, "idle");
    HookedObject manual(&mRenderer, &mUpdates, "manual");
    used.SetAutomaticallySuspendable(true);
    idle.SetAutomaticallySuspendable(true);
    manual.SetManuallySuspendable(true);
    ASSERT_TRUE(used.Init() && idle.Init() && manual.Init());
    EXPECT_FALSE(mRenderer.RegisterAutomaticallySuspendableObject(&used));

    // A back end resumes what it draws during the walk; here before it, in the same frame.
    Submit([] {});
    mRenderer.mState.Reset();
    used.Resume();
    ASSERT_TRUE(mRenderer.BeginRendering(false) && mRenderer.EndRendering());
    EXPECT_FALSE(used.IsSuspended());
    EXPECT_TRUE(idle.IsSuspended());
    EXPECT_FALSE(manual.IsSuspended());
    EXPECT_EQ(idle.mEvicts, 0);
    EXPECT_EQ(mRenderer.GetNumberOfSuspendedObjects(), 1u);

    mSetup.GetAppConfiguration()->SetEvictVideoObjects(true);
    Submit([] {});
    ASSERT_TRUE(Render());
    EXPECT_EQ(idle.mEvicts, 1);
    EXPECT_TRUE(used.IsSuspended());
    EXPECT_EQ(used.mEvicts, 1);

    mSetup.GetAppConfiguration()->SetEvictVideoObjects(false);
    Submit([] {});
    ASSERT_TRUE(Render(true));
    EXPECT_TRUE(manual.IsSuspended());
    EXPECT_EQ(manual.mEvicts, 1);
    EXPECT_EQ(idle.mEvicts, 2);
    EXPECT_EQ(mRenderer.GetNumberOfSuspendedObjects(), 3u);

    ASSERT_TRUE(used.DeInit() && idle.DeInit() && manual.DeInit());
    EXPECT_EQ(mRenderer.GetNumberOfSuspendedObjects(), 0u);
}

TEST_F(FrameMachineryTest, FailedSuspensionStillClearsTheDrawnFrame)
{
    HookedObject failing(&mRenderer, &mUpdates, "failing");
    HookedObject later(&mRenderer, &mUpdates, "later");
    failing.SetAutomaticallySuspendable(true);
    later.SetAutomaticallySuspendable(true);
    failing.mFailSuspend = true;
    ASSERT_TRUE(failing.Init() && later.Init());
    TestVertices vertices;
    Submit(
        [&]
        {
            mRenderer.SetCamera(&mCamera);
            Draw(&vertices);
        });
    mRenderer.mState.Reset();
    ASSERT_TRUE(mRenderer.BeginRendering(false));
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.EndRendering()); });
    EXPECT_NE(printed.find("Failed to suspend object "), std::string::npos);
    EXPECT_NE(printed.find("Failed to automatically suspend objects"), std::string::npos);
    EXPECT_EQ(mRenderer.GetRenderContext().mFrameBufferItems.GetCount(), 0);
    // The first failure ends the walk: the object after it is not looked at in that frame.
    EXPECT_EQ(later.mSuspends, 0);
    EXPECT_FALSE(later.IsSuspended());

    // A manually suspendable object that fails stops the manual walk, after the automatic one succeeded.
    failing.mFailSuspend = false;
    HookedObject manual(&mRenderer, &mUpdates, "manual");
    manual.SetManuallySuspendable(true);
    manual.mFailSuspend = true;
    ASSERT_TRUE(manual.Init());
    Submit([] {});
    mRenderer.mState.Reset();
    ASSERT_TRUE(mRenderer.BeginRendering(true));
    const std::string printedManual = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.EndRendering()); });
    EXPECT_NE(printedManual.find("Failed to manually suspend objects"), std::string::npos);
    EXPECT_TRUE(failing.IsSuspended() && later.IsSuspended());
    EXPECT_FALSE(manual.IsSuspended());
    ASSERT_TRUE(failing.DeInit() && later.DeInit() && manual.DeInit());
}

TEST(CompareSortKeys, EqualKeysTieExceptTheLargestWhichGoesByDescendingCreation)
{
    // The later item lies at the lower address: where the records are plays no part.
    Frame::ViewItem records[2];
    Frame::ViewItem& later = records[0];
    Frame::ViewItem& earlier = records[1];
    later.mCreation = 1;
    const auto compare = [&](SInt32 earlierKey, SInt32 laterKey)
    {
        earlier.mDepthOrder = earlierKey;
        later.mDepthOrder = laterKey;
        return Frame::CompareSortKeys(&earlier, &later);
    };
    EXPECT_EQ(compare(3, 5), -1);
    EXPECT_EQ(compare(5, 3), 1);
    EXPECT_EQ(compare(4, 4), 0);
    EXPECT_EQ(compare(0x7FFFFFFF, 0x7FFFFFFF), 1);
    EXPECT_EQ(Frame::CompareSortKeys(&later, &earlier), -1);
    EXPECT_EQ(Frame::CompareSortKeys(&later, &later), 0);
}

TEST_F(FrameMachineryTest, CurrentCountsComeFromTheCurrentProgram)
{
    TestProgram program;
    program.SetNumberOfTextureUnits(3);
    program.SetNumberOfLights(2);
    program.SetNumberOfBones(7);
    TestMaterial material(IEnums::ObjectSortMode::BY_MATERIAL, 0, &program);
    EXPECT_EQ(mRenderer.GetCurrentLightUnitIndex(1), -1);
    mRenderer.SetMaterial(&material);
    EXPECT_EQ(mRenderer.GetCurrentNumberOfTextures(), 3u);
    EXPECT_EQ(mRenderer.GetCurrentNumberOfLights(), 2u);
    EXPECT_EQ(mRenderer.GetCurrentNumberOfBones(), 7u);
    EXPECT_EQ(mRenderer.GetCurrentLightUnitIndex(1), 11);
}

TEST(FrameArena, GrowsToThePeakAndServesFromOneBlock)
{
    Frame::Arena arena(65536);
    auto* first = static_cast<UInt8*>(arena.Allocate(10, true));
    EXPECT_EQ(arena.GetCapacity(), 65536u);
    EXPECT_EQ(static_cast<UInt8*>(arena.Allocate(10, false)), first + 16);
    // A frame of 70000 bytes: the allocation that does not fit gets a block of its own.
    arena.FullReset();
    for (int i = 0; i < 7; ++i)
    {
        arena.Allocate(10000, false);
    }
    EXPECT_EQ(arena.GetNumberOfOverflowBlocks(), 1);
    EXPECT_GE(arena.GetPeakTotal(), 70000u);
    arena.Reset();
    EXPECT_EQ(arena.GetNumberOfOverflowBlocks(), 0);
    EXPECT_EQ(arena.GetCapacity(), 0u);
    arena.FullReset();
    arena.Allocate(16, false);
    EXPECT_EQ(arena.GetCapacity(), 131072u);
}

TEST(FrameArena, TakesBackOnlyTheLastAllocation)
{
    Frame::Arena arena(65536);
    void* first = arena.Allocate(32, false);
    void* second = arena.Allocate(20, true);
    arena.TakeBack(first);
    EXPECT_EQ(arena.GetUsed(), 64u);
    arena.TakeBack(second);
    EXPECT_EQ(arena.GetUsed(), 32u);
    EXPECT_EQ(arena.Allocate(8, false), second);
    EXPECT_EQ(arena.GetNumberOfAllocations(), 3u);
}
} // namespace
} // namespace Vesk::Video::Testing
