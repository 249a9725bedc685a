// Vesk::Net::SocketClient: see ISocketClient. Its receiver thread (see SocketReceiver) listens for the servers'
// announcements and holds the one connection.
#pragma once

#include "engine/net/i_socket_client.h"
#include "engine/net/socket_receiver.h"

#include <atomic>

namespace Vesk::Net
{
class SocketClient : public SocketReceiver<ISocketClient>
{
public:
    enum MessageId : SInt32
    {
        START_LISTENING_MESSAGE = 0,
        STOP_LISTENING_MESSAGE = 1,
        CONNECT_MESSAGE = 2,
        DISCONNECT_MESSAGE = 3,
        DATA_MESSAGE = 4,
    };
    static constexpr UInt32 kDefaultMaxAddressPackets = 10;
    static constexpr UInt32 kDefaultMaxDataPackets = 20;

    class ConnectMessage : public AddressMessage
    {
    public:
        ConnectMessage(SInt32 messageId, const SharedPointer<ISocketAddress>& address, const String& name,
                       const String& serverId)
            : AddressMessage(messageId, address), mName(name), mId(serverId)
        {
        }
        // The server's name and id.
        String mName;
        String mId;
    };

    SocketClient(const String& name, const String& id);
    ~SocketClient() override;

    Bool StartListening(SharedPointer<ISocketAddress> address) override;
    Bool StopListening() override;
    Bool IsListening() const override;
    UInt32 GetMaxNumberOfAddressPackets() const override;
    void SetMaxNumberOfAddressPackets(UInt32 count) override;
    void ClearAddressPackets() override;
    SharedPointer<ISocketPacket> GetAddressPacket() override;
    Bool ConnectAddressPacket(SharedPointer<ISocketPacket> packet) override;
    Bool RemoveAddressPacket(SharedPointer<ISocketPacket> packet) override;
    Bool Connect(SharedPointer<ISocketAddress> address, const String& name, const String& id) override;
    Bool Disconnect() override;
    Bool IsConnected() const override;
    Bool IsSocketConnected() const override { return mConnection->IsConnected(); }
    SharedPointer<ISocketPacket> GetStatusPacket() const override { return mConnection->GetStatusPacket(); }
    Bool SendData(const ConstData& data) override;
    void SetAddressPacketNotification(Util::MessageQueue* queue, SInt32 id) override;

    using Util::MessageThread::Start;
    Bool Start() override;

private:
    Double AddSockets(Array<SharedPointer<ISocket>>& read, Array<SharedPointer<ISocket>>& write) override;
    void ServeSockets(Array<SharedPointer<ISocket>>& write) override;
    void FinishConnecting(Array<SharedPointer<ISocket>>& write);
    void StopListeningNow();
    void OnStartListening(AutoPointer<AddressMessage> message);
    void OnStopListening(AutoPointer<Util::Message> message);
    void OnConnect(AutoPointer<ConnectMessage> message);
    void OnDisconnect(AutoPointer<Util::Message> message);

    SharedPointer<Socket> mListening;
    std::atomic<Bool> mListenRequested{false};
    PacketQueue<ISocketPacket> mAddressPackets{kDefaultMaxAddressPackets, true};
    SharedPointer<Socket> mConnection;
    std::atomic<Bool> mConnectRequested{false};
    // The receiver thread's own: whether this pass waits for the connection to be made.
    Bool mConnecting = false;
    Notification mAddressPacketNotification;
};
} // namespace Vesk::Net
