// Vesk::Net::IFactory: creates and destroys the network module's objects, so that nothing else in the engine
// names their classes. A plain pointer belongs to the caller until it is handed back to the matching destroy
// operation; a shared pointer's object goes with its last holder. Creations return null (an empty pointer) when
// the object cannot be made and never initialise it.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/net/i_net_objects.h"

namespace Vesk::Net
{
class IFactory
{
public:
    // Both always true.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual SharedPointer<ISocket> CreateSharedSocket() = 0;
    virtual ISocket* CreateSocket() = 0;
    // The destroy operations delete an object of their class and clear the pointer; false, changing nothing, for
    // any other object, a null pointer included.
    virtual Bool DestroySocket(ISocket*& socket) = 0;
    virtual SharedPointer<ISocketAddress> CreateSharedSocketAddress() = 0;
    virtual ISocketAddress* CreateSocketAddress() = 0;
    virtual Bool DestroySocketAddress(ISocketAddress*& address) = 0;
    virtual ISocketClient* CreateSocketClient(const String& name, const String& id) = 0;
    virtual Bool DestroySocketClient(ISocketClient*& client) = 0;
    virtual ISocketPacket* CreateSocketPacket() = 0;
    virtual Bool DestroySocketPacket(ISocketPacket*& packet) = 0;
    virtual ISocketServer* CreateSocketServer(const String& name, const String& id) = 0;
    virtual Bool DestroySocketServer(ISocketServer*& server) = 0;
    virtual ~IFactory() = default;
};
} // namespace Vesk::Net
