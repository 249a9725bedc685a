// Vesk::Net::Factory: the network module's factory. Each operation makes an object of one fixed class of the
// network module; each class binds itself into its slot when it lands (SocketClass().Bind<Net::Socket>() and so
// on), and until then its creations give null.
#pragma once

#include "engine/core/i_net_factory.h"
#include "engine/core/module_class_slot.h"

namespace Vesk::Net
{
class Factory final : public IFactory
{
public:
    // Null when it cannot be allocated.
    static IFactory* Create();
    // False, changing nothing, for null or a factory of another class.
    static Bool Destroy(IFactory*& factory);

    static Core::ModuleClassSlot<ISocket>& SocketClass();
    static Core::ModuleClassSlot<ISocketAddress>& SocketAddressClass();
    static Core::ModuleClassSlot<ISocketClient, const String&, const String&>& SocketClientClass();
    static Core::ModuleClassSlot<ISocketPacket>& SocketPacketClass();
    static Core::ModuleClassSlot<ISocketServer, const String&, const String&>& SocketServerClass();

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    SharedPointer<ISocket> CreateSharedSocket() override;
    ISocket* CreateSocket() override { return SocketClass().Create(); }
    Bool DestroySocket(ISocket*& socket) override { return SocketClass().Destroy(socket); }
    SharedPointer<ISocketAddress> CreateSharedSocketAddress() override;
    ISocketAddress* CreateSocketAddress() override { return SocketAddressClass().Create(); }
    Bool DestroySocketAddress(ISocketAddress*& address) override { return SocketAddressClass().Destroy(address); }
    ISocketClient* CreateSocketClient(const String& name, const String& id) override
    {
        return SocketClientClass().Create(name, id);
    }
    Bool DestroySocketClient(ISocketClient*& client) override { return SocketClientClass().Destroy(client); }
    ISocketPacket* CreateSocketPacket() override { return SocketPacketClass().Create(); }
    Bool DestroySocketPacket(ISocketPacket*& packet) override { return SocketPacketClass().Destroy(packet); }
    ISocketServer* CreateSocketServer(const String& name, const String& id) override
    {
        return SocketServerClass().Create(name, id);
    }
    Bool DestroySocketServer(ISocketServer*& server) override { return SocketServerClass().Destroy(server); }

private:
    Factory() = default;
};
} // namespace Vesk::Net
