// Vesk::Net::SocketClient: see ISocketClient. The receiver thread owns every socket; the application's calls
// post messages to it (each post also writes one byte into the wake-up pair, which the thread always waits on) or
// work on the queues under the lock.
#pragma once

#include "engine/base/mutex.h"
#include "engine/net/i_socket_client.h"
#include "engine/net/message_thread.h"
#include "engine/net/notification.h"
#include "engine/net/packet_queue.h"
#include "engine/net/socket.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_sender.h"
#include "engine/net/wake_up_pair.h"

#include <atomic>

namespace Vesk::Net
{
class SocketClient : public ISocketClient, public Util::MessageThread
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

    class AddressMessage : public Util::Message
    {
    public:
        AddressMessage(SInt32 messageId, const SharedPointer<ISocketAddress>& address)
            : Util::Message(messageId), mAddress(new SocketAddress(address))
        {
        }
        SharedPointer<SocketAddress> mAddress;
    };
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

    const String& GetName() const override { return mName; }
    const String& GetId() const override { return mId; }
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
    UInt32 GetMaxNumberOfDataPackets() const override;
    void SetMaxNumberOfDataPackets(UInt32 count) override;
    void ClearDataPackets() override;
    SharedPointer<ISocketPacket> ReceiveDataPacket() override;
    void SetAddressPacketNotification(Util::MessageQueue* queue, SInt32 id) override;
    void SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id) override;
    void SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id) override;

    using Util::MessageThread::PostMessage;
    using Util::MessageThread::Start;
    Bool Start() override;
    Bool Run() override;
    // Queues the message, then wakes the receiver thread.
    Bool PostMessage(AutoPointer<Util::Message> message) override;

private:
    Bool EnsureStarted();
    void SocketPass();
    void StopListeningNow();
    void OnStartListening(AutoPointer<AddressMessage> message);
    void OnStopListening(AutoPointer<Util::Message> message);
    void OnConnect(AutoPointer<ConnectMessage> message);
    void OnDisconnect(AutoPointer<Util::Message> message);
    void OnData(AutoPointer<SocketSender::DataMessage> message);

    SocketSender mSender;
    std::atomic<Bool> mStarted{false};
    System::Mutex mLock;
    String mName;
    String mId;
    SharedPointer<Socket> mListening;
    std::atomic<Bool> mListenRequested{false};
    PacketQueue<ISocketPacket> mAddressPackets{kDefaultMaxAddressPackets, true};
    SharedPointer<Socket> mConnection;
    std::atomic<Bool> mConnectRequested{false};
    PacketQueue<ISocketPacket> mDataPackets{kDefaultMaxDataPackets, true};
    WakeUpPair mWakeUp;
    Notification mAddressPacketNotification;
    Notification mDisconnectNotification;
    Notification mDataPacketNotification;
};
} // namespace Vesk::Net
