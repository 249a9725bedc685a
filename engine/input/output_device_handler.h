// Vesk::Output::DeviceHandler: the engine's registry of output devices (see engine/input/i_output_device_handler.h):
// fourteen typed lists and the named devices, none of them owned. It keeps the platform handle for the named
// devices' Attach. The video stream devices are the devices of the lists (1 to 14, then the named ones) that
// also play video bytes.
//
// The lists are not locked: the platform adds and removes devices only while no logic step runs.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/input/i_output_device_handler.h"

namespace Vesk::Output
{
class DeviceHandler final : public IDeviceHandler
{
public:
    static constexpr UInt32 kNumberOfLists = 14;

    explicit DeviceHandler(void* platformHandle) : mPlatformHandle(platformHandle) {}

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;

    Bool AddOutputDevice5(IDevice* device) override { return AddTo(5, device); }
    Bool RemoveOutputDevice5(IDevice* device) override { return RemoveFrom(5, device); }
    IDevice* GetOutputDevice5(UInt32 index) const override { return GetFrom(5, index); }
    Bool AddOutputDevice1(IDevice* device) override { return AddTo(1, device); }
    Bool RemoveOutputDevice1(IDevice* device) override { return RemoveFrom(1, device); }
    IDevice* GetOutputDevice1(UInt32 index) const override { return GetFrom(1, index); }
    Bool AddOutputDevice7(IDevice* device) override { return AddTo(7, device); }
    Bool RemoveOutputDevice7(IDevice* device) override { return RemoveFrom(7, device); }
    IDevice* GetOutputDevice7(UInt32 index) const override { return GetFrom(7, index); }
    Bool AddOutputDevice2(IDevice* device) override { return AddTo(2, device); }
    Bool RemoveOutputDevice2(IDevice* device) override { return RemoveFrom(2, device); }
    IDevice* GetOutputDevice2(UInt32 index) const override { return GetFrom(2, index); }
    Bool AddOutputDevice3(IDevice* device) override { return AddTo(3, device); }
    Bool RemoveOutputDevice3(IDevice* device) override { return RemoveFrom(3, device); }
    IDevice* GetOutputDevice3(UInt32 index) const override { return GetFrom(3, index); }
    Bool AddOutputDevice4(IDevice* device) override { return AddTo(4, device); }
    Bool RemoveOutputDevice4(IDevice* device) override { return RemoveFrom(4, device); }
    IDevice* GetOutputDevice4(UInt32 index) const override { return GetFrom(4, index); }
    Bool AddOutputDevice9(IDevice* device) override { return AddTo(9, device); }
    Bool RemoveOutputDevice9(IDevice* device) override { return RemoveFrom(9, device); }
    IDevice* GetOutputDevice9(UInt32 index) const override { return GetFrom(9, index); }
    Bool AddOutputDevice10(IDevice* device) override { return AddTo(10, device); }
    Bool RemoveOutputDevice10(IDevice* device) override { return RemoveFrom(10, device); }
    IDevice* GetOutputDevice10(UInt32 index) const override { return GetFrom(10, index); }
    Bool AddOutputDevice12(IDevice* device) override { return AddTo(12, device); }
    Bool RemoveOutputDevice12(IDevice* device) override { return RemoveFrom(12, device); }
    IDevice* GetOutputDevice12(UInt32 index) const override { return GetFrom(12, index); }
    Bool AddOutputDevice8(IDevice* device) override { return AddTo(8, device); }
    Bool RemoveOutputDevice8(IDevice* device) override { return RemoveFrom(8, device); }
    IDevice* GetOutputDevice8(UInt32 index) const override { return GetFrom(8, index); }
    Bool AddOutputDevice6(IDevice* device) override { return AddTo(6, device); }
    Bool RemoveOutputDevice6(IDevice* device) override { return RemoveFrom(6, device); }
    IDevice* GetOutputDevice6(UInt32 index) const override { return GetFrom(6, index); }
    Bool AddOutputDevice11(IDevice* device) override { return AddTo(11, device); }
    Bool RemoveOutputDevice11(IDevice* device) override { return RemoveFrom(11, device); }
    IDevice* GetOutputDevice11(UInt32 index) const override { return GetFrom(11, index); }
    Bool AddOutputDevice13(IDevice* device) override { return AddTo(13, device); }
    Bool RemoveOutputDevice13(IDevice* device) override { return RemoveFrom(13, device); }
    IDevice* GetOutputDevice13(UInt32 index) const override { return GetFrom(13, index); }
    Bool AddOutputDevice14(IDevice* device) override { return AddTo(14, device); }
    Bool RemoveOutputDevice14(IDevice* device) override { return RemoveFrom(14, device); }
    IDevice* GetOutputDevice14(UInt32 index) const override { return GetFrom(14, index); }

    Bool AddNamedDevice(const String& name, IDevice* device) override;
    Bool AddNamedDevice(IDevice* device) override;
    Bool RemoveNamedDevice(IDevice* device) override;
    IDevice* RemoveNamedDevice(const String& name) override;
    IDevice* GetNamedDevice(UInt32 index) const override;
    IDevice* GetNamedDevice(const String& name) const override;
    UInt32 GetNumberOfNamedDevices() const override { return static_cast<UInt32>(mNamedDevices.GetCount()); }

    IVideoStreamDevice* GetVideoStreamDevice(UInt32 index) const override;

    void* GetPlatformHandle() const { return mPlatformHandle; }

private:
    // Lists are numbered from 1.
    Bool AddTo(UInt32 list, IDevice* device);
    Bool RemoveFrom(UInt32 list, IDevice* device);
    IDevice* GetFrom(UInt32 list, UInt32 index) const;
    SInt32 FindName(const String& name) const;
    void RemoveNamedAt(SInt32 index);

    void* mPlatformHandle;
    Array<IDevice*> mLists[kNumberOfLists];
    Array<String> mNames;
    Array<IDevice*> mNamedDevices;
};
} // namespace Vesk::Output
