// The OpenAL back end's frame hand-over and render step: which playables play, which stop, what a lost context,
// Suspend and DestroyObject do, swapping out idle objects, and its thread's life.
#include "engine/audio/al11_renderer_thread.h"
#include "engine/audio/tests/al11_world.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

namespace
{
// An object on the automatic swapping list whose swapping out fails.
class StuckObject final : public Object
{
public:
    using Object::Object;
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo info("Test::StuckObject", &CreateObjectFor<StuckObject>, &Object::GetStaticClassInfo(),
                                    nullptr, nullptr);
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool SuspendSelf() override { return false; }
};

ALint SourceState(const Al11::Playable* playable)
{
    ALint state = AL_INITIAL;
    alGetSourcei(playable->GetSource(), AL_SOURCE_STATE, &state);
    return playable->GetSource() == 0 ? AL_STOPPED : state;
}
} // namespace

TEST(Al11Renderer, PlaysOnlyWhatIsSubmittedUnderAListener)
{
    Al11World world;
    EXPECT_EQ(world.renderer.GetAudioApi(), IEnums::AudioApi::AL11);
    Al11::Playable* heard = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    Al11::Playable* unheard = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});

    world.renderer.BeginSubmission();
    world.renderer.AddPlayable(unheard, 0.0f);
    world.renderer.SetCurrentListener(world.listener);
    world.renderer.AddPlayable(heard, 0.0f);
    world.renderer.SetCurrentListener(world.listener);
    EXPECT_EQ(world.renderer.GetThread()->GetSubmissionContext().groups.GetCount(), 3)
        << "the first group, and one for each selection of the same listener";
    world.renderer.EndSubmission();
    EXPECT_EQ(world.renderer.GetNumberOfProcessedObjects(), 2u);
    world.renderer.BeginRendering(false);
    world.renderer.EndRendering();
    EXPECT_TRUE(heard->IsPlaying());
    EXPECT_EQ(SourceState(heard), AL_PLAYING);
    EXPECT_FALSE(unheard->IsPlaying()) << "submitted before any listener";

    world.Frame(0.1, heard);
    EXPECT_TRUE(heard->IsPlaying());
    world.Frame(0.2, {});
    EXPECT_FALSE(heard->IsPlaying()) << "stopped in the render step of the first frame without it";
    EXPECT_EQ(heard->GetSource(), 0u);
}

TEST(Al11Renderer, EachFrameStopsThePlayablesItLeavesOut)
{
    // The set of submitted playables is refilled every frame: one of an earlier, larger frame must not count as
    // submitted again.
    Al11World world;
    std::vector<Al11::Playable*> playables;
    for (int i = 0; i < 4; ++i)
    {
        playables.push_back(world.MakePlayable({world.MakeTone(1.0, 441, 0.5)}));
    }
    const std::vector<std::vector<int>> frames = {{0, 1, 2, 3}, {0, 2}, {1}, {}, {3, 2, 1, 0}, {2, 3, 1, 0}, {3}};
    Double time = 0.0;
    for (const std::vector<int>& frame : frames)
    {
        std::vector<Al11World::Placed> placed;
        for (int i : frame)
        {
            placed.push_back({playables[static_cast<size_t>(i)], Matrix()});
        }
        time += 0.05;
        world.Frame(time, placed);
        for (int i = 0; i < 4; ++i)
        {
            const Bool submitted = std::find(frame.begin(), frame.end(), i) != frame.end();
            EXPECT_EQ(playables[static_cast<size_t>(i)]->IsPlaying(), submitted)
                << "playable " << i << " at " << time << " s";
            EXPECT_EQ(SourceState(playables[static_cast<size_t>(i)]) == AL_PLAYING, submitted);
        }
    }
}

TEST(Al11Renderer, SuspendAndALostContextStopEveryPlayable)
{
    Al11World world;
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    world.Frame(0.0, playable);
    ASSERT_TRUE(playable->IsPlaying());
    EXPECT_TRUE(world.renderer.Suspend());
    EXPECT_FALSE(playable->IsPlaying());

    world.Frame(0.1, playable);
    ASSERT_TRUE(playable->IsPlaying());
    world.device.SetActive(false);
    world.Frame(0.2, playable);
    EXPECT_FALSE(playable->IsPlaying());
    world.device.SetActive(true);
    world.Frame(0.3, playable);
    EXPECT_TRUE(playable->IsPlaying()) << "rendering resumes with the context";
}

TEST(Al11Renderer, FramesWithoutARenderStepLeaveNoGroupsForLaterSteps)
{
    // A lost context skips the step, and so does a failed swap-out. The context handed over next must hold only
    // its own frame's groups, or the skipped frames would pile up and sound again, late, once rendering resumes.
    Al11World world;
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    for (int frame = 0; frame < 6; ++frame)
    {
        world.device.SetActive(frame == 5);
        world.renderer.BeginSubmission();
        world.renderer.SetCurrentListener(world.listener);
        world.renderer.AddPlayable(playable, 0.1f * static_cast<Float>(frame));
        world.renderer.EndSubmission();
        const Al11::RendererThread::Context& handedOver = world.renderer.GetThread()->GetRenderingContext();
        ASSERT_EQ(handedOver.groups.GetCount(), 2) << "frame " << frame;
        EXPECT_EQ(handedOver.groups[1]->items.GetCount(), 1) << "frame " << frame;
        world.renderer.BeginRendering(false);
        world.renderer.EndRendering();
    }
    EXPECT_TRUE(playable->IsPlaying());
}

TEST(Al11Renderer, DestroyingAPlayableDropsEveryReferenceToIt)
{
    Al11World world;
    Al11::Buffer* tone = world.MakeTone(1.0, 441, 0.5);
    IObject* playable = world.renderer.CreateObject(String("Playable"));
    auto* al11Playable = dynamic_cast<Al11::Playable*>(playable);
    ASSERT_TRUE(al11Playable->AddBuffer(tone));
    ASSERT_TRUE(playable->Init());
    // Submitted twice in one frame: two items and two entries in the played list.
    world.Frame(0.0, {{al11Playable, Matrix()}, {al11Playable, Matrix()}});
    world.renderer.BeginSubmission();
    world.renderer.SetCurrentListener(world.listener);
    world.renderer.AddPlayable(al11Playable, 0.1f);
    world.renderer.AddPlayable(al11Playable, 0.1f);
    world.renderer.EndSubmission();
    EXPECT_TRUE(playable->DeInit());
    EXPECT_TRUE(world.renderer.DestroyObject(playable));
    EXPECT_EQ(playable, nullptr);
    const Al11::RendererThread::Context& rendering = world.renderer.GetThread()->GetRenderingContext();
    for (const Al11::RendererThread::ListenerGroup* group : rendering.groups)
    {
        EXPECT_EQ(group->items.GetCount(), 0);
    }
    // Under the address sanitizer, any remaining reference would be a use after free here.
    world.renderer.BeginRendering(false);
    world.renderer.EndRendering();
    world.Frame(0.2, {});
}

TEST(Al11Renderer, ALoaderThreadMayDropAPlayableWhileTheLogicThreadSubmits)
{
    // The logic thread's output pass fills the submission context while the loader thread takes down the nodes of
    // a package that has left the scene. Under the address sanitizer an unguarded context fails here.
    Al11World world;
    auto* kept = world.Create<Al11::Playable>("Playable");
    auto* dropped = world.Create<Al11::Playable>("Playable");
    constexpr int kFrames = 1500;
    std::atomic<Bool> submitting = true;
    std::thread loader(
        [&]
        {
            while (submitting.load())
            {
                world.renderer.ReleaseObject(dropped);
            }
        });
    for (int i = 0; i < kFrames; ++i)
    {
        world.renderer.SetCurrentListener(world.listener);
        world.renderer.AddPlayable(kept, 0.0f);
        world.renderer.AddPlayable(dropped, 0.0f);
    }
    submitting.store(false);
    loader.join();
    world.renderer.ReleaseObject(dropped);
    world.renderer.EndSubmission();
    SInt32 keptItems = 0;
    for (const Al11::RendererThread::ListenerGroup* group : world.renderer.GetThread()->GetRenderingContext().groups)
    {
        for (const Al11::RendererThread::PlayableItem* item : group->items)
        {
            EXPECT_EQ(item->playable, kept);
            ++keptItems;
        }
    }
    EXPECT_EQ(keptItems, kFrames);
}

TEST(Al11Renderer, SwapsOutIdleObjectsAtTheEndOfTheStep)
{
    Al11World world;
    auto* playable = world.Create<Al11::Playable>("Playable");
    ASSERT_TRUE(playable->AddBuffer(world.MakeTone(1.0, 441, 0.5, IEnums::BufferType::STREAM)));
    ASSERT_TRUE(playable->SetAutomaticSwappingEnabled(true));
    ASSERT_TRUE(playable->Init());
    EXPECT_FALSE(world.renderer.RegisterAutomaticSwappingObject(playable)) << "listed once";

    world.Frame(0.0, playable);
    EXPECT_FALSE(playable->IsSwapped()) << "used in the step";
    world.Frame(0.1, {});
    EXPECT_TRUE(playable->IsSwapped());
    EXPECT_EQ(world.renderer.GetNumberOfSwappedObjects(), 1);
    world.Frame(0.2, playable);
    EXPECT_FALSE(playable->IsSwapped()) << "Render swaps it back in";
    EXPECT_TRUE(playable->IsPlaying());
    EXPECT_EQ(world.renderer.GetNumberOfSwappedObjects(), 0);
}

TEST(Al11Renderer, KeepsSignallingWhenAnObjectCannotBeSwappedOut)
{
    Al11World world(true);
    ASSERT_TRUE(world.renderer.RegisterObjectClass(StuckObject::GetStaticClassInfo()));
    IObject* stuck = world.renderer.CreateObject(String("StuckObject"));
    ASSERT_TRUE(stuck->SetAutomaticSwappingEnabled(true));
    ASSERT_TRUE(stuck->Init());
    // The first EndRendering consumes Init's signal; every later one waits for a finished step.
    EXPECT_TRUE(world.renderer.EndRendering());
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            for (int frame = 0; frame < 3; ++frame)
            {
                world.Frame(0.1 * frame, {});
            }
        });
    EXPECT_NE(printed.find("Failed to swap out an audio object"), std::string::npos);
    EXPECT_TRUE(stuck->DeInit());
    EXPECT_TRUE(world.renderer.DestroyObject(stuck));
    EXPECT_TRUE(world.renderer.UnregisterObjectClass(StuckObject::GetStaticClassInfo()));
}

TEST(Al11Renderer, ItsThreadRendersAndStopsCleanlyOnDeInit)
{
    auto world = std::make_unique<Al11World>(true, ALC_MONO_SOFT);
    ASSERT_TRUE(world->renderer.IsThreaded());
    Al11::RendererThread* thread = world->renderer.GetThread();
    EXPECT_EQ(thread->GetName(), String("AL11Renderer"));
    EXPECT_TRUE(world->renderer.EndRendering()) << "the first frame ends rendering without beginning it";
    Al11::Playable* playable = world->MakePlayable({world->MakeTone(1.0, 441, 0.5)});
    world->Frame(0.0, playable);
    EXPECT_TRUE(thread->IsRunning());
    EXPECT_TRUE(playable->IsPlaying());
    EXPECT_NEAR(ChannelEnergy(world->device.Render(4410), 1, 0, 0, 4410), 0.125, 0.002);
    EXPECT_TRUE(world->renderer.DeInit());
    EXPECT_EQ(world->renderer.GetThread(), nullptr);
    EXPECT_EQ(world->renderer.GetNumberOfObjectClasses(), 0u);
    world.reset();
}

TEST(Al11Renderer, AnEngineThatStartsAgainEndsItsFirstFrameWithoutWaiting)
{
    // Each start's first frame ends rendering without beginning it; only the first start has Init's signal for it.
    // The engine starts the renderer, runs frames, stops it and starts it again, on the loopback device.
    Al11World world(true);
    EXPECT_TRUE(world.renderer.Start());
    EXPECT_TRUE(world.renderer.EndRendering());
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    world.Frame(0.0, playable);
    EXPECT_TRUE(world.renderer.Stop());
    EXPECT_TRUE(world.renderer.Start());
    std::future<Bool> ended = std::async(std::launch::async, [&] { return world.renderer.EndRendering(); });
    if (ended.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
    {
        ADD_FAILURE() << "EndRendering waits for a step that nobody asked for";
        world.renderer.BeginRendering(false);
    }
    EXPECT_TRUE(ended.get());
    world.Frame(0.1, playable);
    EXPECT_TRUE(playable->IsPlaying()) << "the frames after it hand over and wait as before";
}
