#include "engine/input/output_device_handler.h"

namespace Vesk::Output
{
// A typed list takes any pointer, null included; a null entry is skipped rather than called.
Bool DeviceHandler::Update()
{
    for (const Array<IDevice*>& list : mLists)
    {
        for (IDevice* device : list)
        {
            if (device != nullptr)
            {
                device->Update();
            }
        }
    }
    for (IDevice* device : mNamedDevices)
    {
        device->Update();
    }
    return true;
}

void DeviceHandler::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    for (const Array<IDevice*>& list : mLists)
    {
        for (IDevice* device : list)
        {
            if (device != nullptr)
            {
                device->ConfigChanged(appConfiguration);
            }
        }
    }
    for (IDevice* device : mNamedDevices)
    {
        device->ConfigChanged(appConfiguration);
    }
}

Bool DeviceHandler::AddTo(UInt32 list, IDevice* device)
{
    mLists[list - 1].Add(device);
    return true;
}

Bool DeviceHandler::RemoveFrom(UInt32 list, IDevice* device)
{
    Array<IDevice*>& devices = mLists[list - 1];
    for (SInt32 index = 0; index < devices.GetCount(); ++index)
    {
        if (devices[index] == device)
        {
            devices.RemoveItems(index, 1);
            return true;
        }
    }
    return false;
}

IDevice* DeviceHandler::GetFrom(UInt32 list, UInt32 index) const
{
    const Array<IDevice*>& devices = mLists[list - 1];
    return index < static_cast<UInt32>(devices.GetCount()) ? devices[static_cast<SInt32>(index)] : nullptr;
}

SInt32 DeviceHandler::FindName(const String& name) const
{
    for (SInt32 index = 0; index < mNames.GetCount(); ++index)
    {
        if (mNames[index].IsEqual(name))
        {
            return index;
        }
    }
    return -1;
}

void DeviceHandler::RemoveNamedAt(SInt32 index)
{
    mNamedDevices[index]->Detach();
    mNames.RemoveItems(index, 1);
    mNamedDevices.RemoveItems(index, 1);
}

Bool DeviceHandler::AddNamedDevice(const String& name, IDevice* device)
{
    if (device == nullptr || FindName(name) >= 0)
    {
        return false;
    }
    mNames.Add(name);
    mNamedDevices.Add(device);
    if (device->Attach(mPlatformHandle))
    {
        return true;
    }
    // The caller learns that the device was not added and may destroy it, so it must not stay listed.
    mNames.RemoveItems(mNames.GetCount() - 1, 1);
    mNamedDevices.RemoveItems(mNamedDevices.GetCount() - 1, 1);
    return false;
}

Bool DeviceHandler::AddNamedDevice(IDevice* device)
{
    return device != nullptr && AddNamedDevice(device->GetName(), device);
}

Bool DeviceHandler::RemoveNamedDevice(IDevice* device)
{
    for (SInt32 index = 0; index < mNamedDevices.GetCount(); ++index)
    {
        if (mNamedDevices[index] == device)
        {
            RemoveNamedAt(index);
            return true;
        }
    }
    return false;
}

IDevice* DeviceHandler::RemoveNamedDevice(const String& name)
{
    const SInt32 index = FindName(name);
    if (index < 0)
    {
        return nullptr;
    }
    IDevice* device = mNamedDevices[index];
    RemoveNamedAt(index);
    return device;
}

IDevice* DeviceHandler::GetNamedDevice(UInt32 index) const
{
    return index < static_cast<UInt32>(mNamedDevices.GetCount()) ? mNamedDevices[static_cast<SInt32>(index)] : nullptr;
}

IDevice* DeviceHandler::GetNamedDevice(const String& name) const
{
    const SInt32 index = FindName(name);
    return index < 0 ? nullptr : mNamedDevices[index];
}

IVideoStreamDevice* DeviceHandler::GetVideoStreamDevice(UInt32 index) const
{
    UInt32 seen = 0;
    auto visit = [&](IDevice* device) -> IVideoStreamDevice*
    {
        IVideoStreamDevice* player = dynamic_cast<IVideoStreamDevice*>(device);
        if (player != nullptr && seen++ == index)
        {
            return player;
        }
        return nullptr;
    };
    for (const Array<IDevice*>& list : mLists)
    {
        for (IDevice* device : list)
        {
            if (IVideoStreamDevice* player = visit(device); player != nullptr)
            {
                return player;
            }
        }
    }
    for (IDevice* device : mNamedDevices)
    {
        if (IVideoStreamDevice* player = visit(device); player != nullptr)
        {
            return player;
        }
    }
    return nullptr;
}
} // namespace Vesk::Output
