// Vesk::Output::IDeviceHandler: the engine's registry of output devices, which the platform supplies and keeps:
// fourteen typed lists and one list of named devices, none of them owned. Logic drives the devices once per logic
// step through Update. Vesk::Output::IDevice is what the handler calls on a device.
//
// GetVideoStreamDevice is what the video resources call; the other operations answer as a handler without devices
// would (false, 0 or null) unless overridden, so that stand-ins need only that one. Vesk::Output::DeviceHandler
// overrides them all.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk
{
class ConstData;
class IAppConfiguration;
class IVideoStream;
class String;
} // namespace Vesk

namespace Vesk::Output
{
class IDevice
{
public:
    virtual const String& GetName() const = 0;
    virtual void Update() = 0;
    virtual void ConfigChanged(const IAppConfiguration* appConfiguration) = 0;
    // Named devices only: told the platform handle when they are added, and when they are removed.
    virtual Bool Attach(void* platformHandle) = 0;
    virtual void Detach() = 0;
    virtual ~IDevice() = default;
};

// An output device that plays video bytes (an MP4 or WMV file): it makes a stream of the video's frames. The bytes
// must outlive the stream; the stream belongs to the caller.
class IVideoStreamDevice
{
public:
    virtual ~IVideoStreamDevice() = default;
    // name identifies the video (the resource's stream name); flags are reserved (0). Null when the device cannot
    // play the bytes or make the pixel format or size.
    virtual IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags,
                                            IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) = 0;
    // The video's own size, in the device's pixel format.
    virtual IVideoStream* CreateVideoStream(const String& name, const ConstData& bytes, UInt32 flags) = 0;
};

class IDeviceHandler
{
public:
    virtual Bool Init() { return false; }
    virtual Bool DeInit() { return false; }
    // Every device of lists 1 to 14, then every named device in the order they were added.
    virtual Bool Update() { return false; }
    virtual void ConfigChanged(const IAppConfiguration*) {}

    // Per list: add (appends, duplicates and null included), remove (the first equal entry; false when there is
    // none; the device is not deleted) and get (null when the index is not below the count).
    virtual Bool AddOutputDevice5(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice5(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice5(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice1(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice1(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice1(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice7(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice7(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice7(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice2(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice2(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice2(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice3(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice3(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice3(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice4(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice4(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice4(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice9(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice9(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice9(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice10(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice10(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice10(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice12(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice12(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice12(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice8(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice8(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice8(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice6(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice6(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice6(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice11(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice11(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice11(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice13(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice13(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice13(UInt32) const { return nullptr; }
    virtual Bool AddOutputDevice14(IDevice*) { return false; }
    virtual Bool RemoveOutputDevice14(IDevice*) { return false; }
    virtual IDevice* GetOutputDevice14(UInt32) const { return nullptr; }

    // False for a null device or a name already present; otherwise the device's Attach with the platform handle.
    // A device that fails to attach is not kept.
    virtual Bool AddNamedDevice(const String&, IDevice*) { return false; }
    // Under the device's own name.
    virtual Bool AddNamedDevice(IDevice*) { return false; }
    // Detaches and removes the device; false when it is not named here.
    virtual Bool RemoveNamedDevice(IDevice*) { return false; }
    // Detaches, removes and returns the device of that name; null when there is none.
    virtual IDevice* RemoveNamedDevice(const String&) { return nullptr; }
    virtual IDevice* GetNamedDevice(UInt32) const { return nullptr; }
    virtual IDevice* GetNamedDevice(const String&) const { return nullptr; }
    virtual UInt32 GetNumberOfNamedDevices() const { return 0; }

    // The devices that play video bytes, in the order video resources offer them; null at and beyond the end.
    virtual IVideoStreamDevice* GetVideoStreamDevice(UInt32 index) const = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Output
