#include "engine/video/core/object.h"

#include "engine/video/core/tests/test_renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
// An object whose native hooks count their calls and fail on request.
class HookedObject : public Object
{
public:
    using Object::Object;

    int mCreates = 0;
    int mDestroys = 0;
    int mSuspends = 0;
    int mResumes = 0;
    int mEvicts = 0;
    Bool mFailCreate = false;
    Bool mFailDestroy = false;
    Bool mFailSuspend = false;
    Bool mFailResume = false;

protected:
    Bool CreateSelf() override { return ++mCreates, !mFailCreate; }
    Bool DestroySelf() override { return ++mDestroys, !mFailDestroy; }
    Bool SuspendSelf() override { return ++mSuspends, !mFailSuspend; }
    Bool ResumeSelf() override { return ++mResumes, !mFailResume; }
    Bool EvictSelf() override { return ++mEvicts, true; }
};

class ObjectTest : public ::testing::Test
{
protected:
    Testing::TestRenderer mRenderer;
    HookedObject mObject{&mRenderer};
};

TEST_F(ObjectTest, ClassRecordAndInterface)
{
    EXPECT_STREQ(mObject.GetClassInfo().GetClassName().Begin(), "Vesk::Video::Object");
    EXPECT_EQ(mObject.GetClassInfo().GetCreateFunction(), nullptr);
    EXPECT_EQ(mObject.GetClassInfo().GetBaseClassInfo(), nullptr);
    EXPECT_EQ(&Object::GetStaticClassInfo(), &mObject.GetClassInfo());
    EXPECT_EQ(mObject.GetObjectInterface(), &mObject);
    EXPECT_EQ(mObject.GetState(), &mRenderer.mState);
    EXPECT_FALSE(mObject.IsInitialized());
    EXPECT_FALSE(mObject.IsSuspended());
    EXPECT_EQ(mObject.GetLastUsedFrame(), 0u);
}

TEST_F(ObjectTest, InitCreatesOnceAndDeInitDestroys)
{
    ASSERT_TRUE(mObject.Init());
    ASSERT_TRUE(mObject.Init());
    EXPECT_EQ(mObject.mCreates, 1);
    EXPECT_TRUE(mObject.IsInitialized());
    EXPECT_TRUE(mRenderer.mAutomatic.empty());
    EXPECT_TRUE(mObject.DeInit());
    EXPECT_TRUE(mObject.DeInit());
    EXPECT_EQ(mObject.mDestroys, 1);
    EXPECT_FALSE(mObject.IsInitialized());
}

TEST_F(ObjectTest, FailedCreateLeavesObjectUninitialised)
{
    mObject.mFailCreate = true;
    EXPECT_FALSE(mObject.Init());
    EXPECT_FALSE(mObject.IsInitialized());
}

TEST_F(ObjectTest, FailedDestroyStillDeInitialises)
{
    ASSERT_TRUE(mObject.Init());
    mObject.mFailDestroy = true;
    EXPECT_FALSE(mObject.DeInit());
    EXPECT_FALSE(mObject.IsInitialized());
}

TEST_F(ObjectTest, SettingsRefusedAfterInit)
{
    ASSERT_TRUE(mObject.Init());
    EXPECT_FALSE(mObject.SetAutomaticallySuspendable(true));
    EXPECT_FALSE(mObject.SetManuallySuspendable(true));
    EXPECT_FALSE(mObject.SetSuspended(true));
    EXPECT_TRUE(mRenderer.mAutomatic.empty());
    EXPECT_TRUE(mRenderer.mManual.empty());
    EXPECT_FALSE(mObject.IsSuspended());
}

TEST_F(ObjectTest, RegistrationLastsFromInitToDeInitAndAutomaticWins)
{
    struct Case
    {
        const char* what;
        Bool automatic;
        Bool manual;
        size_t automaticCount;
        size_t manualCount;
    };
    const Case cases[] = {
        {"automatic only", true, false, 1, 0},
        {"manual only", false, true, 0, 1},
        {"both: the automatic list only", true, true, 1, 0},
        {"neither", false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HookedObject object(&mRenderer);
        ASSERT_TRUE(object.SetAutomaticallySuspendable(c.automatic));
        ASSERT_TRUE(object.SetManuallySuspendable(c.manual));
        ASSERT_TRUE(object.Init());
        EXPECT_EQ(mRenderer.mAutomatic.size(), c.automaticCount);
        EXPECT_EQ(mRenderer.mManual.size(), c.manualCount);
        ASSERT_TRUE(object.DeInit());
        EXPECT_TRUE(mRenderer.mAutomatic.empty());
        EXPECT_TRUE(mRenderer.mManual.empty());
    }
}

TEST_F(ObjectTest, FailedUnregistrationKeepsObjectInitialised)
{
    ASSERT_TRUE(mObject.SetManuallySuspendable(true));
    ASSERT_TRUE(mObject.Init());
    mRenderer.mFailUnregister = true;
    EXPECT_FALSE(mObject.DeInit());
    EXPECT_TRUE(mObject.IsInitialized());
    EXPECT_EQ(mObject.mDestroys, 0);
    EXPECT_EQ(mRenderer.mManual.size(), 1u);
}

TEST_F(ObjectTest, ObjectSetSuspendedComesUpWithoutNativeObject)
{
    ASSERT_TRUE(mObject.SetSuspended(true));
    ASSERT_TRUE(mObject.Init());
    EXPECT_TRUE(mObject.IsInitialized());
    EXPECT_TRUE(mObject.IsSuspended());
    EXPECT_EQ(mObject.mCreates, 0);
    EXPECT_EQ(mRenderer.mSuspended, 1);

    ASSERT_TRUE(mObject.Resume());
    EXPECT_EQ(mObject.mResumes, 1);
    EXPECT_FALSE(mObject.IsSuspended());
    EXPECT_EQ(mRenderer.mSuspended, 0);
}

TEST_F(ObjectTest, DeInitOfSuspendedObjectKeepsSuspendedBit)
{
    ASSERT_TRUE(mObject.Init());
    ASSERT_TRUE(mObject.Suspend());
    EXPECT_EQ(mRenderer.mSuspended, 1);
    ASSERT_TRUE(mObject.DeInit());
    EXPECT_EQ(mRenderer.mSuspended, 0);
    EXPECT_EQ(mObject.mDestroys, 0);
    EXPECT_TRUE(mObject.IsSuspended());
    EXPECT_FALSE(mObject.IsInitialized());
    // A later Init brings it back suspended, without a native object.
    ASSERT_TRUE(mObject.Init());
    EXPECT_EQ(mObject.mCreates, 1);
    EXPECT_EQ(mRenderer.mSuspended, 1);
}

TEST_F(ObjectTest, SuspendAndResumeCountAndFailCleanly)
{
    EXPECT_TRUE(mObject.Suspend());
    EXPECT_EQ(mObject.mSuspends, 0) << "not initialised: nothing to suspend";
    ASSERT_TRUE(mObject.Init());

    mObject.mFailSuspend = true;
    EXPECT_FALSE(mObject.Suspend());
    EXPECT_FALSE(mObject.IsSuspended());
    EXPECT_EQ(mRenderer.mSuspended, 0);

    mObject.mFailSuspend = false;
    ASSERT_TRUE(mObject.Suspend());
    ASSERT_TRUE(mObject.Suspend());
    EXPECT_EQ(mObject.mSuspends, 2);
    EXPECT_EQ(mRenderer.mSuspended, 1);

    mObject.mFailResume = true;
    mRenderer.mState.Reset();
    EXPECT_FALSE(mObject.Resume());
    EXPECT_TRUE(mObject.IsSuspended());
    EXPECT_EQ(mObject.GetLastUsedFrame(), 1u) << "the frame is recorded before the native step";
    EXPECT_EQ(mRenderer.mSuspended, 1);
}

TEST_F(ObjectTest, ResumeRecordsTheCurrentFrame)
{
    mRenderer.mState.Reset();
    EXPECT_TRUE(mObject.Resume());
    EXPECT_EQ(mObject.GetLastUsedFrame(), 0u) << "not initialised: nothing recorded";

    ASSERT_TRUE(mObject.Init());
    mRenderer.mState.Reset();
    ASSERT_TRUE(mObject.Resume());
    mRenderer.mState.Reset();
    ASSERT_TRUE(mObject.Resume());
    EXPECT_EQ(mObject.GetLastUsedFrame(), 3u);
    EXPECT_EQ(mObject.mResumes, 0) << "not suspended: only the frame is recorded";
}

TEST_F(ObjectTest, EvictActsOnlyWhileSuspended)
{
    ASSERT_TRUE(mObject.Init());
    EXPECT_TRUE(mObject.Evict());
    EXPECT_EQ(mObject.mEvicts, 0);
    ASSERT_TRUE(mObject.Suspend());
    EXPECT_TRUE(mObject.Evict());
    EXPECT_EQ(mObject.mEvicts, 1);
}

TEST(ObjectWithoutState, ResumeWorksWithoutState)
{
    Vesk::Testing::RendererStub renderer;
    HookedObject object(&renderer);
    EXPECT_EQ(object.GetState(), nullptr);
    ASSERT_TRUE(object.Init());
    EXPECT_TRUE(object.Resume());
    EXPECT_EQ(object.GetLastUsedFrame(), 0u);
}
} // namespace
} // namespace Vesk::Video
