// The interfaces of the input and output modules' handlers as the engine core's input and output factories hand
// them out. Mostly their virtual destructors are declared so far (the factories create and delete the handlers);
// the output handler also lists the devices that video resources ask for streams. The input and output module
// completes each interface, in a header of its own, when it lands.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Input
{
class IDeviceHandler
{
public:
    virtual ~IDeviceHandler() = default;
};

class IScreenArea;

class ITouchableHandler
{
public:
    // A new screen area, owned by the caller until it hands it back to DestroyScreenArea.
    virtual IScreenArea* CreateScreenArea() = 0;
    // Deletes the area and clears the pointer; always true.
    virtual Bool DestroyScreenArea(IScreenArea*& area) = 0;
    virtual ~ITouchableHandler() = default;
};
} // namespace Vesk::Input

namespace Vesk
{
class ConstData;
class IVideoStream;
class String;
} // namespace Vesk

namespace Vesk::Output
{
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
    virtual ~IDeviceHandler() = default;
    // The devices that play video bytes, in the order video resources offer them; null at and beyond the end.
    virtual IVideoStreamDevice* GetVideoStreamDevice(UInt32 index) const = 0;
};
} // namespace Vesk::Output
