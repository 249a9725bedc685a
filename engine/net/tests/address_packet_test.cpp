#include "engine/net/socket_address.h"
#include "engine/net/socket_packet.h"

#include "engine/net/tests/loopback.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace Vesk::Testing
{
namespace
{
class ForeignAddress : public Net::SocketAddress
{
};

class OtherAddress : public ISocketAddress
{
public:
    UInt32 GetIpAddress() const override { return 1; }
    UInt16 GetPort() const override { return 1; }
    String GetHostName() const override { return String("other"); }
    String GetIpAddressString() const override { return String(); }
    String ToString() const override { return String(); }
    void SetIpAddress(UInt32) override {}
    Bool SetPort(UInt16) override { return true; }
    Bool SetAnyAddress() override { return true; }
    Bool SetBroadcastAddress() override { return true; }
    Bool SetLoopbackAddress() override { return true; }
    void CopyFrom(SharedPointer<ISocketAddress>) override {}
    void SetHostName(const String&) override {}
    const System::SocketAddress& GetSystemAddress() override { return mAddress; }

private:
    System::SocketAddress mAddress;
};

TEST(NetSocketAddressTest, HostNamesResolveOnlyWhenASocketAsks)
{
    const LocalResolver resolver;
    Net::SocketAddress address;
    address.SetIpAddress(0x0A000001u);
    address.SetHostName(String("127.0.0.2"));
    EXPECT_EQ(address.GetIpAddress(), 0x0A000001u);
    EXPECT_EQ(address.GetSystemAddress().GetIpAddress(), 0x7F000002u);
    EXPECT_EQ(address.GetIpAddress(), 0x7F000002u);
    EXPECT_FALSE(address.HasResolveFailed());

    // The any-address set after the name is overwritten by the resolution.
    address.SetHostName(String("127.0.0.3"));
    address.SetAnyAddress();
    EXPECT_EQ(address.GetSystemAddress().GetIpAddress(), 0x7F000003u);

    // An empty name stands for the local host.
    address.SetHostName(String());
    EXPECT_EQ(address.GetSystemAddress().GetIpAddress(), 0x7F000101u);
    char name[256] = {};
    ASSERT_EQ(gethostname(name, sizeof(name) - 1), 0);
    EXPECT_EQ(address.GetHostName(), String(name));

    // A failure is kept, not retried, and leaves the address.
    address.SetIpAddress(0x0A000001u);
    address.SetHostName(String("no-such-host.invalid"));
    EXPECT_EQ(address.GetSystemAddress().GetIpAddress(), 0x0A000001u);
    EXPECT_TRUE(address.HasResolveFailed());
    EXPECT_EQ(address.GetHostName().GetLength(), 0);
}

TEST(NetSocketAddressTest, NumbersSetTheHostTextAndCopiesNeedTheEngineClass)
{
    SharedPointer<ISocketAddress> address(new Net::SocketAddress());
    address->SetIpAddress(0x7F000001u);
    address->SetPort(80);
    EXPECT_EQ(address->GetHostName(), String("127.0.0.1"));
    EXPECT_EQ(address->ToString(), String("127.0.0.1:0080"));

    Net::SocketAddress copy(address);
    EXPECT_EQ(copy.ToString(), String("127.0.0.1:0080"));
    copy.CopyFrom(SharedPointer<ISocketAddress>(new OtherAddress()));
    EXPECT_EQ(copy.ToString(), String("127.0.0.1:0080"));
    EXPECT_EQ(copy.GetHostName(), String("127.0.0.1"));
    Net::SocketAddress fromOther(SharedPointer<ISocketAddress>(new OtherAddress()));
    EXPECT_EQ(fromOther.ToString(), String("0.0.0.0:0000"));
    // A derived class of the engine's own is still one of it.
    SharedPointer<ISocketAddress> derived(new ForeignAddress());
    derived->SetIpAddress(0x01020304u);
    copy.CopyFrom(derived);
    EXPECT_EQ(copy.GetIpAddress(), 0x01020304u);
}

TEST(NetSocketPacketTest, PayloadCopiesAndTakeOvers)
{
    Net::SocketPacket packet(0x7F000001u, 9);
    EXPECT_EQ(packet.GetAddress()->ToString(), String("127.0.0.1:0009"));
    packet.SetData(ConstData("abc", 3));
    const UInt8* own = packet.GetData().GetData();
    packet.SetData(packet.GetData());
    EXPECT_EQ(packet.GetData().GetData(), own);
    EXPECT_EQ(packet.GetData().GetByteSize(), 3u);

    Data block(ConstData("wxyz", 4).GetData(), 4);
    const UInt8* bytes = block.GetData();
    packet.TakeData(block);
    EXPECT_EQ(packet.GetData().GetData(), bytes);
    EXPECT_EQ(block.GetByteSize(), 0u);
    EXPECT_EQ(block.GetData(), nullptr);

    // The address is the packet's own object: setting copies into it.
    SharedPointer<ISocketAddress> other(new Net::SocketAddress());
    other->SetLoopbackAddress();
    other->SetPort(1);
    SharedPointer<ISocketAddress> before = packet.GetAddress();
    packet.SetAddress(other);
    EXPECT_EQ(packet.GetAddress().Get(), before.Get());
    EXPECT_EQ(packet.GetAddress()->GetPort(), 1);
}
} // namespace
} // namespace Vesk::Testing
