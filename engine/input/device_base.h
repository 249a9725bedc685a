// Vesk::Input::DeviceBase: the state every input device starts with (name, id, the mutex that guards its pending
// state, the current and pending changed flags) and the IDevice operations on it. A device class derives from
// DeviceBase<its logic interface> first and from its platform interface second.
#pragma once

#include "engine/base/mutex.h"
#include "engine/base/string.h"

namespace Vesk::Input
{
template <class LogicInterface> class DeviceBase : public LogicInterface
{
public:
    const String& GetName() const override { return mName; }
    SInt32 GetId() const override { return mId; }
    Bool HasChanged() const override { return mChanged; }

protected:
    // Holds the device's mutex for one platform setter or one Update.
    class Lock
    {
    public:
        explicit Lock(const DeviceBase& device) : mMutex(device.mMutex) { mMutex.Lock(); }
        ~Lock() { mMutex.Unlock(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const System::Mutex& mMutex;
    };

    DeviceBase(const String& name, SInt32 id) : mName(name), mId(id) {}

    // The first step of every Update: the pending changed flag becomes current.
    void TakeChanged()
    {
        mChanged = mPendingChanged;
        mPendingChanged = false;
    }
    void MarkChanged() { mPendingChanged = true; }

private:
    String mName;
    SInt32 mId;
    System::Mutex mMutex;
    Bool mChanged = false;
    Bool mPendingChanged = false;
};
} // namespace Vesk::Input
