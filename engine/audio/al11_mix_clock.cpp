#include "engine/audio/al11_mix_clock.h"

#include <AL/alext.h>

namespace Vesk::Audio::Al11
{
void MixClock::Read()
{
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = context == nullptr ? nullptr : alcGetContextsDevice(context);
    if (device != mDevice)
    {
        mDevice = device;
        mGetInteger64 = nullptr;
        if (device != nullptr && alcIsExtensionPresent(device, "ALC_SOFT_device_clock") == ALC_TRUE)
        {
            mGetInteger64 = reinterpret_cast<GetInteger64>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
        }
    }
    SInt64 now = -1;
    if (mGetInteger64 != nullptr)
    {
        mGetInteger64(mDevice, ALC_DEVICE_CLOCK_SOFT, 1, &now);
    }
    mNow = now;
}
} // namespace Vesk::Audio::Al11
