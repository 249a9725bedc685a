#include "engine/core/net_factory.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Net
{
IFactory* Factory::Create()
{
    return new (std::nothrow) Factory();
}

Bool Factory::Destroy(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Core::ModuleClassSlot<ISocket>& Factory::SocketClass()
{
    static Core::ModuleClassSlot<ISocket> slot("Vesk::Net::Socket");
    return slot;
}

Core::ModuleClassSlot<ISocketAddress>& Factory::SocketAddressClass()
{
    static Core::ModuleClassSlot<ISocketAddress> slot("Vesk::Net::SocketAddress");
    return slot;
}

Core::ModuleClassSlot<ISocketClient, const String&, const String&>& Factory::SocketClientClass()
{
    static Core::ModuleClassSlot<ISocketClient, const String&, const String&> slot("Vesk::Net::SocketClient");
    return slot;
}

Core::ModuleClassSlot<ISocketPacket>& Factory::SocketPacketClass()
{
    static Core::ModuleClassSlot<ISocketPacket> slot("Vesk::Net::SocketPacket");
    return slot;
}

Core::ModuleClassSlot<ISocketServer, const String&, const String&>& Factory::SocketServerClass()
{
    static Core::ModuleClassSlot<ISocketServer, const String&, const String&> slot("Vesk::Net::SocketServer");
    return slot;
}

SharedPointer<ISocket> Factory::CreateSharedSocket()
{
    return SharedPointer<ISocket>(SocketClass().Create());
}

SharedPointer<ISocketAddress> Factory::CreateSharedSocketAddress()
{
    return SharedPointer<ISocketAddress>(SocketAddressClass().Create());
}
} // namespace Vesk::Net
