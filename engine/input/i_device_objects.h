// The interfaces of the input and output modules' handlers as the engine core's input and output factories hand
// them out. Only their virtual destructors are declared so far (the factories create and delete the handlers and
// nothing more); the input and output module completes each interface, in a header of its own, when it lands.
#pragma once

namespace Vesk::Input
{
class IDeviceHandler
{
public:
    virtual ~IDeviceHandler() = default;
};

class ITouchableHandler
{
public:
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
