#include "engine/audio/al11_renderer_thread.h"

#include "engine/audio/al11_listener.h"
#include "engine/audio/al11_playable.h"
#include "engine/audio/al11_renderer.h"
#include "engine/audio/i_audio_interface.h"
#include "engine/audio/state.h"
#include "engine/base/error_output.h"
#include "engine/base/event.h"
#include "engine/base/scoped_lock.h"

#include <algorithm>

namespace Vesk::Audio::Al11
{
namespace
{
// Every occurrence of the value: a playable submitted twice in a frame is listed twice.
template <class T> void RemoveAll(Array<T*>& array, const T* value)
{
    for (SInt32 i = array.GetCount() - 1; i >= 0; --i)
    {
        if (array[i] == value)
        {
            array.RemoveItems(i, 1);
        }
    }
}
} // namespace

RendererThread::RendererThread(Renderer* renderer, Audio::State* state, IAudioInterface* audioInterface,
                               System::Event* renderRequest, System::Event* renderFinished)
    : System::Thread(String("AL11Renderer")), mAudioInterface(audioInterface), mState(state), mRenderer(renderer),
      mRenderRequest(renderRequest), mRenderFinished(renderFinished)
{
}

RendererThread::~RendererThread()
{
    Join();
    for (Context& context : mContexts)
    {
        ReleaseContext(context);
        FreeContext(context);
    }
}

Bool RendererThread::Run()
{
    // The renderer reset both contexts before starting the thread: the render thread may submit at once.
    while (IsRunning())
    {
        mRenderRequest->Wait();
        // A failed step must not stop the signals: the engine's EndRendering waits for each one without a limit.
        if (!Render())
        {
            System::PrintErrorMessage("Audio::Al11::RendererThread::Run(): Failed to swap out an audio object");
        }
        mRenderFinished->Signal();
    }
    ReleaseContext(*mRenderingContext);
    ReleaseContext(*mSubmissionContext);
    return true;
}

RendererThread::ListenerGroup* RendererThread::TakeGroup(Context& context)
{
    ListenerGroup* group = nullptr;
    if (context.groupPool.GetCount() != 0)
    {
        group = context.groupPool[context.groupPool.GetCount() - 1];
        context.groupPool.Truncate(context.groupPool.GetCount() - 1);
    }
    else
    {
        group = new ListenerGroup();
        ++context.numberOfGroupsAllocated;
    }
    context.groups.Add(group);
    return group;
}

RendererThread::PlayableItem* RendererThread::TakeItem(Context& context)
{
    if (context.itemPool.GetCount() != 0)
    {
        PlayableItem* item = context.itemPool[context.itemPool.GetCount() - 1];
        context.itemPool.Truncate(context.itemPool.GetCount() - 1);
        return item;
    }
    ++context.numberOfItemsAllocated;
    return new PlayableItem();
}

void RendererThread::ResetContext(Context& context)
{
    if (context.groups.GetCount() == 0)
    {
        TakeGroup(context);
    }
    ListenerGroup* first = context.groups[0];
    for (PlayableItem* item : first->items)
    {
        context.itemPool.Add(item);
    }
    first->items.Clear();
    first->listener = nullptr;
    context.currentGroup = first;
    context.currentTransform.SetIdentity();
    context.numberOfItems = 0;
}

void RendererThread::ReleaseContext(Context& context)
{
    while (context.groups.GetCount() != 0)
    {
        ReleaseGroup(context, context.groups.GetCount() - 1);
    }
    context.currentGroup = nullptr;
}

void RendererThread::ReleaseGroup(Context& context, SInt32 index)
{
    ListenerGroup* group = context.groups[index];
    for (PlayableItem* item : group->items)
    {
        context.itemPool.Add(item);
    }
    group->items.Clear();
    group->listener = nullptr;
    context.groupPool.Add(group);
    context.groups.RemoveItems(index, 1);
    if (context.currentGroup == group)
    {
        context.currentGroup = nullptr;
    }
}

void RendererThread::FreeContext(Context& context)
{
    for (ListenerGroup* group : context.groupPool)
    {
        delete group;
    }
    for (PlayableItem* item : context.itemPool)
    {
        delete item;
    }
    context.groupPool.Empty();
    context.itemPool.Empty();
}

void RendererThread::ResetContexts()
{
    ResetContext(*mSubmissionContext);
    ResetContext(*mRenderingContext);
}

void RendererThread::ReleaseContexts()
{
    ReleaseContext(*mRenderingContext);
    ReleaseContext(*mSubmissionContext);
}

void RendererThread::SetCurrentListener(IListener* listener)
{
    const std::lock_guard<SubmissionLock> lock(mSubmissionLock);
    ListenerGroup* group = TakeGroup(*mSubmissionContext);
    group->listener = listener;
    group->items.Clear();
    mSubmissionContext->currentGroup = group;
}

void RendererThread::SetCurrentTransform(const Matrix& transform)
{
    // Only the submitting thread reads or writes the current transform (RemoveObject changes groups and items), so
    // it takes no lock.
    mSubmissionContext->currentTransform = transform;
}

void RendererThread::AddPlayable(IPlayable* playable, Float time)
{
    const std::lock_guard<SubmissionLock> lock(mSubmissionLock);
    Context& context = *mSubmissionContext;
    if (playable == nullptr || context.currentGroup == nullptr)
    {
        return;
    }
    PlayableItem* item = TakeItem(context);
    context.currentGroup->items.Add(item);
    item->playable = playable;
    item->transform = context.currentTransform;
    item->time = static_cast<Double>(time);
    mSubmitted.Add(playable);
    ++context.numberOfItems;
}

void RendererThread::SwapContexts()
{
    // RemoveObject edits the played list and the submitted set from other threads.
    System::ScopedLock lock(mLock);
    const std::lock_guard<SubmissionLock> submissionLock(mSubmissionLock);
    Context* submission = mRenderingContext;
    mRenderingContext = mSubmissionContext;
    mSubmissionContext = submission;
    // A render step that was skipped (context lost) or ended early (failed swap-out) did not release its groups.
    ReleaseContext(*mSubmissionContext);
    ResetContext(*mSubmissionContext);
    // A frame that submits the playables the last step played, in the same order, stops none; otherwise the
    // submitted ones are indexed to find those left out.
    const Array<IPlayable*>& submitted = mSubmitted;
    const Bool same =
        mPlayed.GetCount() == submitted.GetCount() && std::equal(mPlayed.begin(), mPlayed.end(), submitted.begin());
    if (mPlayed.GetCount() != 0 && !same)
    {
        mSubmittedIndex.Truncate(0);
        for (IPlayable* playable : submitted)
        {
            mSubmittedIndex.Add(playable);
        }
        for (IPlayable* playable : mPlayed)
        {
            if (mSubmittedIndex.Find(playable) < 0)
            {
                mStopList.Add(playable);
            }
        }
    }
    // Emptied with its storage kept: a steady frame submits as many playables as the last and allocates nothing.
    mSubmitted.Clear();
    mPlayed.Clear();
    mNumberOfRenderingContextPlayables = mRenderingContext->numberOfItems;
}

void RendererThread::StopListedPlayables()
{
    for (IPlayable* playable : mStopList)
    {
        playable->Stop();
    }
    mStopList.Clear();
}

Bool RendererThread::Render()
{
    if (mAudioInterface != nullptr && !mAudioInterface->IsRenderContextActive())
    {
        if (mContextActive)
        {
            StopAllPlayables();
            mContextActive = false;
        }
        return true;
    }
    mContextActive = true;
    const Bool swapOut = mRenderer->IsSwapOutRequested();
    mRenderer->RecycleStreamBuffers();
    mRenderer->ReadMixClock();
    System::ScopedLock lock(mLock);
    mState->BeginFrame();
    StopListedPlayables();
    for (ListenerGroup* group : mRenderingContext->groups)
    {
        if (group->listener == nullptr)
        {
            continue;
        }
        group->listener->Activate();
        for (PlayableItem* item : group->items)
        {
            item->playable->Render(item->transform, item->time);
            mPlayed.Add(item->playable);
        }
    }
    mState->EndFrame();
    if (!AutomaticallySuspendObjects())
    {
        return false;
    }
    if (swapOut && !ManuallySuspendObjects())
    {
        return false;
    }
    ReleaseContext(*mRenderingContext);
    return true;
}

Bool RendererThread::AutomaticallySuspendObjects()
{
    const UInt32 frame = mState->GetFrameCount();
    for (IObject* object : mAutomaticSwapping.GetKeys())
    {
        if (!object->IsSwapped() && object->GetLastUsedFrame() < frame && !object->Suspend())
        {
            return false;
        }
    }
    return true;
}

Bool RendererThread::SuspendAndEvict(KeyIndex<IObject*>& set)
{
    const UInt32 frame = mState->GetFrameCount();
    for (IObject* object : set.GetKeys())
    {
        if (object->IsSwapped())
        {
            if (!object->Evict())
            {
                return false;
            }
        }
        else if (object->GetLastUsedFrame() < frame && (!object->Suspend() || !object->Evict()))
        {
            return false;
        }
    }
    return true;
}

Bool RendererThread::ManuallySuspendObjects()
{
    return SuspendAndEvict(mAutomaticSwapping) && SuspendAndEvict(mManualSwapping);
}

void RendererThread::CheckRenderContext()
{
    if (mAudioInterface != nullptr && !mAudioInterface->IsRenderContextActive() && mContextActive)
    {
        StopAllPlayables();
        mContextActive = false;
    }
}

void RendererThread::StopAllPlayables()
{
    System::ScopedLock lock(mLock);
    StopListedPlayables();
    for (IPlayable* playable : mPlayed)
    {
        playable->Stop();
    }
    mPlayed.Clear();
    const std::lock_guard<SubmissionLock> submissionLock(mSubmissionLock);
    for (IPlayable* playable : mSubmitted)
    {
        playable->Stop();
    }
    mSubmitted.Clear();
    // Between the hand-over and the render step the sounding playables are on neither list but only in the
    // rendering context; a context lost in that step must silence them too.
    for (ListenerGroup* group : mRenderingContext->groups)
    {
        for (PlayableItem* item : group->items)
        {
            item->playable->Stop();
        }
    }
}

void RendererThread::RemovePlayable(Context& context, const IPlayable* playable)
{
    for (ListenerGroup* group : context.groups)
    {
        for (SInt32 i = group->items.GetCount() - 1; i >= 0; --i)
        {
            if (group->items[i]->playable == playable)
            {
                context.itemPool.Add(group->items[i]);
                group->items.RemoveItems(i, 1);
            }
        }
    }
}

void RendererThread::RemoveListener(Context& context, const IListener* listener)
{
    for (SInt32 i = context.groups.GetCount() - 1; i >= 0; --i)
    {
        if (context.groups[i]->listener == listener)
        {
            ReleaseGroup(context, i);
        }
    }
}

void RendererThread::RemoveObject(IObject* object)
{
    System::ScopedLock lock(mLock);
    const std::lock_guard<SubmissionLock> submissionLock(mSubmissionLock);
    if (auto* playable = dynamic_cast<Playable*>(object))
    {
        const IPlayable* key = playable;
        RemoveAll(mPlayed, key);
        RemoveAll(mSubmitted, key);
        RemoveAll(mStopList, key);
        for (Context& context : mContexts)
        {
            RemovePlayable(context, playable);
        }
    }
    else if (auto* listener = dynamic_cast<Listener*>(object))
    {
        for (Context& context : mContexts)
        {
            RemoveListener(context, listener);
        }
    }
}

Bool RendererThread::RegisterSwappingObject(IObject* object, Bool automatic)
{
    System::ScopedLock lock(mLock);
    KeyIndex<IObject*>& set = automatic ? mAutomaticSwapping : mManualSwapping;
    if (object == nullptr || set.Find(object) >= 0)
    {
        return false;
    }
    set.Add(object);
    return true;
}

Bool RendererThread::UnregisterSwappingObject(IObject* object, Bool automatic)
{
    System::ScopedLock lock(mLock);
    KeyIndex<IObject*>& set = automatic ? mAutomaticSwapping : mManualSwapping;
    const SInt32 index = set.Find(object);
    if (index < 0)
    {
        return false;
    }
    return set.Remove(index);
}
} // namespace Vesk::Audio::Al11
