// Vesk::Input::TurnedSensorDevice: the base of the motion sensors whose x and y logic reads turned by the device
// orientation (accelerometer, gyroscope). It keeps the orientation, read from the app configuration at creation and
// again at each ConfigChanged, and the vector the platform set last, which the sensor's Update takes.
#pragma once

#include "engine/base/vector.h"
#include "engine/input/device_base.h"
#include "engine/input/orientation_turn.h"

namespace Vesk::Input
{
template <class LogicInterface> class TurnedSensorDevice : public DeviceBase<LogicInterface>
{
public:
    void ConfigChanged(const IAppConfiguration* appConfiguration) override
    {
        this->MarkChanged();
        mOrientation = GetDeviceOrientation(appConfiguration);
    }

protected:
    using Lock = typename DeviceBase<LogicInterface>::Lock;

    TurnedSensorDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
        : DeviceBase<LogicInterface>(name, id), mOrientation(GetDeviceOrientation(appConfiguration))
    {
    }

    // The platform's setter: the vector waits for the next Update.
    void SetPending(Float x, Float y, Float z)
    {
        Lock lock(*this);
        this->MarkChanged();
        mPending = Math::Vector<Double>(x, y, z, 0.0);
    }
    // In Update, under its lock: the vector as the platform gave it, and turned by the orientation.
    const Math::Vector<Double>& GetPending() const { return mPending; }
    Math::Vector<Double> TurnPending() const
    {
        Math::Vector<Double> turned = mPending;
        TurnByOrientation(mOrientation, mPending.x, mPending.y, turned.x, turned.y);
        return turned;
    }

private:
    SInt32 mOrientation = 0;
    Math::Vector<Double> mPending{0.0, 0.0, 0.0, 0.0};
};
} // namespace Vesk::Input
