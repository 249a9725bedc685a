#include "engine/input/motion_device.h"

namespace Vesk::Input
{
void MotionDevice::SetMotionEvent(SInt32 event)
{
    Lock lock(*this);
    MarkChanged();
    if (event == kBegan)
    {
        mPendingActive = true;
    }
    else if (event == kEnded)
    {
        mPendingEnded = true;
    }
    else if (event == kCancelled)
    {
        mPendingActive = false;
        mPendingEnded = true;
    }
}

void MotionDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mActive = mPendingActive;
    mEnded = mPendingEnded;
    if (mEnded)
    {
        mActive = false;
        mPendingActive = false;
        mPendingEnded = false;
    }
}
} // namespace Vesk::Input
