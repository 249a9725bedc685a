// The interfaces of the network module's objects as the engine core's net factory hands them out. Only their
// virtual destructors are declared so far (the factory creates and deletes the objects and nothing more); the
// network module completes each interface, in a header of its own, when it lands.
#pragma once

namespace Vesk::Net
{
class ISocket
{
public:
    virtual ~ISocket() = default;
};

class ISocketAddress
{
public:
    virtual ~ISocketAddress() = default;
};

// A client's receiver thread is named after the client: name + "ReceiverThread".
class ISocketClient
{
public:
    virtual ~ISocketClient() = default;
};

class ISocketPacket
{
public:
    virtual ~ISocketPacket() = default;
};

class ISocketServer
{
public:
    virtual ~ISocketServer() = default;
};
} // namespace Vesk::Net
