#include "engine/net/net_classes.h"

#include "engine/core/net_factory.h"
#include "engine/net/socket.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_client.h"
#include "engine/net/socket_packet.h"
#include "engine/net/socket_server.h"

namespace Vesk::Net
{
Bool BindNetClasses()
{
    Bool bound = Factory::SocketClass().Bind<Socket>();
    bound = Factory::SocketAddressClass().Bind<SocketAddress>() && bound;
    bound = Factory::SocketClientClass().Bind<SocketClient>() && bound;
    bound = Factory::SocketPacketClass().Bind<SocketPacket>() && bound;
    bound = Factory::SocketServerClass().Bind<SocketServer>() && bound;
    return bound;
}
} // namespace Vesk::Net
