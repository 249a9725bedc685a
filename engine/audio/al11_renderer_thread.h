// Vesk::Audio::Al11::RendererThread: the rendering side of the OpenAL back end, on a thread of its own ("AL11Renderer")
// or, without multi-threading, called by the renderer on the render thread.
//
// Submission and rendering are double-buffered: the graph's submission calls fill the submission context with
// listener groups (one per SetCurrentListener) and their playable items; SwapContexts makes it the rendering
// context; the render step activates each group's listener, renders each of its playables, stops those that were
// played before and not submitted again, and swaps out objects that were not used in the step. Groups and items are
// recycled through per-context pools and freed only with the thread, so steady frames allocate nothing.
//
// Threads: the render thread submits and swaps the contexts while this thread waits for a render request, so each
// context is rendered by one thread at a time. The re-entrant lock guards the played list, the stop list, the
// submitted set, both swapping sets and the whole render step, because RemoveObject and the swapping registrations
// come from whichever thread initialises or destroys graph nodes. The submission lock guards the submission context
// and the submitted set on their own: the logic thread's output pass submits while this thread renders, and the
// loader thread may take down a package's nodes (RemoveObject) at the same time. It is taken after the lock, never
// before it.
#pragma once

#include "engine/audio/i_object.h"
#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/mutex.h"
#include "engine/base/thread.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace Vesk
{
class IAudioInterface;
}

namespace Vesk::System
{
class Event;
}

namespace Vesk::Audio
{
class IListener;
class IPlayable;
class State;
} // namespace Vesk::Audio

namespace Vesk::Audio::Al11
{
// The lock of the submission context: the logic thread submits while a loader thread may take a playable or listener
// out of both contexts. BasicLockable, for std::lock_guard.
class SubmissionLock
{
public:
    void lock()
    {
        while (mHeld.test_and_set(std::memory_order_acquire))
        {
            std::this_thread::yield();
        }
    }
    void unlock() { mHeld.clear(std::memory_order_release); }

private:
    std::atomic_flag mHeld = ATOMIC_FLAG_INIT;
};

class Renderer;

class RendererThread final : public System::Thread
{
public:
    struct PlayableItem
    {
        IPlayable* playable = nullptr;
        Matrix transform;
        Double time = 0;
    };

    struct ListenerGroup
    {
        IListener* listener = nullptr;
        Array<PlayableItem*> items;
    };

    struct Context
    {
        Array<ListenerGroup*> groupPool;
        SInt32 numberOfGroupsAllocated = 0;
        Array<ListenerGroup*> groups;
        ListenerGroup* currentGroup = nullptr;
        Array<PlayableItem*> itemPool;
        SInt32 numberOfItemsAllocated = 0;
        Matrix currentTransform;
        UInt32 numberOfItems = 0;
    };

    // The events belong to the renderer: the thread waits for render requests and signals each finished step.
    RendererThread(Renderer* renderer, Audio::State* state, IAudioInterface* audioInterface,
                   System::Event* renderRequest, System::Event* renderFinished);
    ~RendererThread() override;

    Bool Run() override;

    // One render step: see the class comment. False only when an object fails to swap out.
    Bool Render();
    // From EndRendering: stops every playable once when the host reports its context lost.
    void CheckRenderContext();
    void StopAllPlayables();
    // Drops every reference to the object (a playable or a listener) that is being de-initialised.
    void RemoveObject(IObject* object);

    void SwapContexts();
    void ResetContexts();
    void ReleaseContexts();

    void SetCurrentListener(IListener* listener);
    void SetCurrentTransform(const Matrix& transform);
    void AddPlayable(IPlayable* playable, Float time);

    // False when the object is on the set already (Register) or not on it (Unregister).
    Bool RegisterSwappingObject(IObject* object, Bool automatic);
    Bool UnregisterSwappingObject(IObject* object, Bool automatic);

    UInt32 GetNumberOfRenderingContextPlayables() const { return mNumberOfRenderingContextPlayables; }
    const Context& GetSubmissionContext() const { return *mSubmissionContext; }
    const Context& GetRenderingContext() const { return *mRenderingContext; }

private:
    static ListenerGroup* TakeGroup(Context& context);
    static PlayableItem* TakeItem(Context& context);
    static void ResetContext(Context& context);
    static void ReleaseContext(Context& context);
    static void ReleaseGroup(Context& context, SInt32 index);
    static void FreeContext(Context& context);
    static void RemovePlayable(Context& context, const IPlayable* playable);
    static void RemoveListener(Context& context, const IListener* listener);

    Bool AutomaticallySuspendObjects();
    Bool ManuallySuspendObjects();
    Bool SuspendAndEvict(KeyIndex<IObject*>& set);
    void StopListedPlayables();

    IAudioInterface* mAudioInterface;
    Audio::State* mState;
    Context mContexts[2];
    Context* mSubmissionContext = &mContexts[0];
    Context* mRenderingContext = &mContexts[1];
    // The playables added since the last swap, in order (duplicates kept), and an index over them that the swap
    // builds only when they differ from the played list.
    Array<IPlayable*> mSubmitted;
    KeyIndex<IPlayable*> mSubmittedIndex;
    Array<IPlayable*> mPlayed;
    Array<IPlayable*> mStopList;
    System::Mutex mLock;
    // Taken twice per submitted playable and held for a few steps, never while held: a spin lock, a fraction of
    // the cost of a mutex when free, as it nearly always is.
    SubmissionLock mSubmissionLock;
    UInt32 mNumberOfRenderingContextPlayables = 0;
    KeyIndex<IObject*> mAutomaticSwapping;
    KeyIndex<IObject*> mManualSwapping;
    Bool mContextActive = true;
    Renderer* mRenderer;
    System::Event* mRenderRequest;
    System::Event* mRenderFinished;
};
} // namespace Vesk::Audio::Al11
