#include "engine/core/net_factory.h"
#include "engine/net/net_classes.h"
#include "engine/net/socket.h"
#include "engine/net/socket_client.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
TEST(NetFactoryTest, CreatesAndDestroysTheNetworkClasses)
{
    ASSERT_TRUE(Net::BindNetClasses());
    EXPECT_TRUE(Net::BindNetClasses());
    Net::IFactory* factory = Net::Factory::Create();
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->Init());

    Net::ISocket* socket = factory->CreateSocket();
    ASSERT_NE(dynamic_cast<Net::Socket*>(socket), nullptr);
    EXPECT_TRUE(factory->DestroySocket(socket));
    EXPECT_EQ(socket, nullptr);
    EXPECT_FALSE(factory->DestroySocket(socket));
    EXPECT_FALSE(factory->CreateSharedSocket().IsNull());
    EXPECT_FALSE(factory->CreateSharedSocketAddress().IsNull());

    Net::ISocketAddress* address = factory->CreateSocketAddress();
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->ToString(), String("0.0.0.0:0000"));
    EXPECT_TRUE(factory->DestroySocketAddress(address));

    Net::ISocketClient* client = factory->CreateSocketClient(String("Chat"), String("c1"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->GetId(), String("c1"));
    EXPECT_EQ(dynamic_cast<Net::SocketClient*>(client)->System::Thread::GetName(), String("ChatReceiverThread"));
    EXPECT_TRUE(factory->DestroySocketClient(client));

    Net::ISocketServer* server = factory->CreateSocketServer(String("Host"), String("h1"));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->GetName(), String("Host"));
    EXPECT_TRUE(factory->DestroySocketServer(server));

    Net::ISocketPacket* packet = factory->CreateSocketPacket();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->GetAddress()->GetIpAddress(), 0u);
    EXPECT_TRUE(factory->DestroySocketPacket(packet));

    EXPECT_TRUE(factory->DeInit());
    EXPECT_TRUE(Net::Factory::Destroy(factory));
}
} // namespace
} // namespace Vesk::Testing
