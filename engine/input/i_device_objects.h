// The interfaces of the input and output modules' handlers as the engine core's input and output factories hand
// them out. Only their virtual destructors are declared so far (the factories create and delete the handlers and
// nothing more); the input and output module completes each interface, in a header of its own, when it lands.
#pragma once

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

namespace Vesk::Output
{
class IDeviceHandler
{
public:
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Output
