#include "engine/input/orientation_device.h"

namespace Vesk::Input
{
void OrientationDevice::SetOrientationValue(SInt32 value)
{
    Lock lock(*this);
    MarkChanged();
    if (value < 7)
    {
        mPendingValue = value;
    }
}

void OrientationDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mValue = mPendingValue;
}
} // namespace Vesk::Input
