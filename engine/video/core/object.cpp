#include "engine/video/core/object.h"

#include "engine/video/core/state.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
Object::Object(IRenderer* renderer) : mRenderer(renderer), mState(renderer == nullptr ? nullptr : renderer->GetState())
{
}

const IObject::ClassInfo& Object::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Object", nullptr, nullptr, nullptr, nullptr);
    return record;
}

const IObject::ClassInfo& Object::GetClassInfo() const
{
    return GetStaticClassInfo();
}

void Object::ResetToDefaults() {}

Bool Object::SetFlag(UInt32 flag, Bool value)
{
    if (IsInitialized())
    {
        return false;
    }
    mFlags = value ? (mFlags | flag) : (mFlags & ~flag);
    return true;
}

Bool Object::SetSuspended(Bool suspended)
{
    return SetFlag(kFlagSuspended, suspended);
}

Bool Object::SetAutomaticallySuspendable(Bool suspendable)
{
    return SetFlag(kFlagAutomaticallySuspendable, suspendable);
}

Bool Object::SetManuallySuspendable(Bool suspendable)
{
    return SetFlag(kFlagManuallySuspendable, suspendable);
}

Bool Object::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    if (IsSuspended())
    {
        // Comes up suspended: no native object until the first Resume.
        mRenderer->IncreaseNumberOfSuspendedObjects();
    }
    else if (!CreateSelf())
    {
        return false;
    }
    mFlags |= kFlagInitialized;
    // The automatic list wins when both are set.
    if ((mFlags & kFlagAutomaticallySuspendable) != 0)
    {
        return mRenderer->RegisterAutomaticallySuspendableObject(this);
    }
    if ((mFlags & kFlagManuallySuspendable) != 0)
    {
        return mRenderer->RegisterManuallySuspendableObject(this);
    }
    return true;
}

Bool Object::DeInit()
{
    if (!IsInitialized())
    {
        return true;
    }
    if ((mFlags & kFlagAutomaticallySuspendable) != 0)
    {
        if (!mRenderer->UnregisterAutomaticallySuspendableObject(this))
        {
            return false;
        }
    }
    else if ((mFlags & kFlagManuallySuspendable) != 0)
    {
        if (!mRenderer->UnregisterManuallySuspendableObject(this))
        {
            return false;
        }
    }
    mFlags &= ~kFlagInitialized;
    if (IsSuspended())
    {
        // Nothing native to destroy; the suspended bit stays, so a later Init comes back suspended.
        mRenderer->DecreaseNumberOfSuspendedObjects();
        return true;
    }
    return DestroySelf();
}

Bool Object::Suspend()
{
    if (!IsInitialized() || IsSuspended())
    {
        return true;
    }
    if (!SuspendSelf())
    {
        return false;
    }
    mRenderer->IncreaseNumberOfSuspendedObjects();
    mFlags |= kFlagSuspended;
    return true;
}

Bool Object::Resume()
{
    if (!IsInitialized())
    {
        return true;
    }
    // Resume doubles as the per-frame mark of use. A back end without a State has no frames to count.
    if (mState != nullptr)
    {
        mLastUsedFrame = mState->GetFrameCounter();
    }
    if (!IsSuspended())
    {
        return true;
    }
    if (!ResumeSelf())
    {
        return false;
    }
    mRenderer->DecreaseNumberOfSuspendedObjects();
    mFlags &= ~kFlagSuspended;
    return true;
}

Bool Object::Evict()
{
    // Only an initialised, suspended object has something left to drop.
    return IsInitialized() && IsSuspended() ? EvictSelf() : true;
}

Bool Object::Update(Float)
{
    return true;
}

Bool Object::CreateSelf()
{
    return true;
}

Bool Object::DestroySelf()
{
    return true;
}

Bool Object::SuspendSelf()
{
    return true;
}

Bool Object::ResumeSelf()
{
    return true;
}

Bool Object::EvictSelf()
{
    return true;
}

Bool Object::InvokeOnRenderThread(IMethodCall* call, Bool defer)
{
    return mRenderer->InvokeOnRenderThread(call, defer);
}
} // namespace Vesk::Video
