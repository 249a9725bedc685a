#include "engine/audio/object.h"

#include "engine/audio/renderer.h"
#include "engine/audio/state.h"

namespace Vesk::Audio
{
Object::Object(Renderer* renderer) : mRenderer(renderer), mState(renderer == nullptr ? nullptr : renderer->GetState())
{
}

const Object::ClassInfo& Object::GetStaticClassInfo()
{
    static const ClassInfo info("Vesk::Audio::Object", nullptr, nullptr, nullptr, nullptr);
    return info;
}

Bool Object::SetFlag(UInt32 flag, Bool set)
{
    if (IsInitialized())
    {
        return false;
    }
    mFlags = set ? (mFlags | flag) : (mFlags & ~flag);
    return true;
}

Bool Object::Init()
{
    if (mRenderer == nullptr)
    {
        return false;
    }
    if (IsInitialized())
    {
        return true;
    }
    if (IsSwapped())
    {
        mRenderer->AddSwappedObject();
    }
    else if (!CreateSelf())
    {
        return false;
    }
    mFlags |= kFlagInitialized;
    if ((mFlags & kFlagAutomaticSwapping) != 0)
    {
        return mRenderer->RegisterAutomaticSwappingObject(this);
    }
    if ((mFlags & kFlagManualSwapping) != 0)
    {
        return mRenderer->RegisterManualSwappingObject(this);
    }
    return true;
}

Bool Object::DeInit()
{
    if (!IsInitialized())
    {
        return true;
    }
    if ((mFlags & kFlagAutomaticSwapping) != 0)
    {
        if (!mRenderer->UnregisterAutomaticSwappingObject(this))
        {
            return false;
        }
    }
    else if ((mFlags & kFlagManualSwapping) != 0 && !mRenderer->UnregisterManualSwappingObject(this))
    {
        return false;
    }
    mRenderer->ReleaseObject(this);
    mFlags &= ~kFlagInitialized;
    if (IsSwapped())
    {
        mRenderer->RemoveSwappedObject();
        return true;
    }
    return DestroySelf();
}

Bool Object::Suspend()
{
    if (!IsInitialized() || IsSwapped())
    {
        return true;
    }
    if (!SuspendSelf())
    {
        return false;
    }
    mRenderer->AddSwappedObject();
    mFlags |= kFlagSwapped;
    return true;
}

Bool Object::Resume()
{
    if (!IsInitialized())
    {
        return true;
    }
    // The null back end keeps no frame state; its objects count as used in frame 0.
    mLastUsedFrame = mState == nullptr ? 0 : mState->GetFrameCount();
    if (!IsSwapped())
    {
        return true;
    }
    if (!ResumeSelf())
    {
        return false;
    }
    mRenderer->RemoveSwappedObject();
    mFlags &= ~kFlagSwapped;
    return true;
}

Bool Object::Evict()
{
    return IsSwapped() ? EvictSelf() : true;
}
} // namespace Vesk::Audio
