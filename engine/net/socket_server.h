// Vesk::Net::SocketServer: see ISocketServer. The receiver thread owns every socket; the application's calls
// post messages to it (waking it through the wake-up pair) or work on the request queue, the client table and the
// data queue under the lock. The server listens and announces only at the addresses it is given.
#pragma once

#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/base/time.h"
#include "engine/net/i_socket_server.h"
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
class SocketServer : public ISocketServer, public Util::MessageThread
{
public:
    enum MessageId : SInt32
    {
        START_LISTENING_MESSAGE = 0,
        STOP_LISTENING_MESSAGE = 1,
        START_BROADCASTING_MESSAGE = 2,
        STOP_BROADCASTING_MESSAGE = 3,
        CLIENTS_CHANGED_MESSAGE = 4,
        DISCONNECT_CLIENT_MESSAGE = 5,
        DATA_MESSAGE = 6,
    };
    static constexpr UInt32 kDefaultMaxConnectionRequests = 50;
    static constexpr UInt32 kDefaultMaxDataPackets = 50;
    static constexpr SInt32 kListenBacklog = 5;

    class AddressMessage : public Util::Message
    {
    public:
        AddressMessage(SInt32 messageId, const SharedPointer<ISocketAddress>& address)
            : Util::Message(messageId), mAddress(new SocketAddress(address))
        {
        }
        SharedPointer<SocketAddress> mAddress;
    };
    class ClientIdMessage : public Util::Message
    {
    public:
        ClientIdMessage(SInt32 messageId, const String& clientId) : Util::Message(messageId), mClientId(clientId) {}
        String mClientId;
    };

    SocketServer(const String& name, const String& id);
    ~SocketServer() override;

    const String& GetName() const override { return mName; }
    const String& GetId() const override { return mId; }
    Bool StartListening(SharedPointer<ISocketAddress> address) override;
    Bool StopListening() override;
    Bool StartBroadcasting(SharedPointer<ISocketAddress> address) override;
    Bool StopBroadcasting() override;
    void SetBroadcastInterval(Double seconds) override;
    UInt32 GetMaxNumberOfConnectionRequests() const override;
    void SetMaxNumberOfConnectionRequests(UInt32 count) override;
    void ClearConnectionRequests() override;
    SharedPointer<ISocketPacket> GetConnectionRequest() override;
    Bool AcceptConnectionRequest(SharedPointer<ISocketPacket> packet) override;
    Bool RejectConnectionRequest(SharedPointer<ISocketPacket> packet) override;
    UInt32 GetNumberOfClients() const override;
    Bool HasClientsChanged(UInt32& revision) override;
    void GetClientIds(Array<String>& ids) const override;
    SharedPointer<ISocketPacket> GetClientStatusPacket(const String& id) const override;
    Bool DisconnectClient(const String& id) override;
    Bool SendData(const ConstData& data, const String& id) override;
    UInt32 GetMaxNumberOfDataPackets() const override;
    void SetMaxNumberOfDataPackets(UInt32 count) override;
    void ClearDataPackets() override;
    SharedPointer<ISocketPacket> ReceiveDataPacket() override;
    void SetConnectionRequestNotification(Util::MessageQueue* queue, SInt32 id) override;
    void SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id) override;
    void SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id) override;

    using Util::MessageThread::PostMessage;
    using Util::MessageThread::Start;
    Bool Start() override;
    Bool Run() override;
    Bool PostMessage(AutoPointer<Util::Message> message) override;

private:
    Bool EnsureStarted();
    void SocketPass();
    // Seconds to wait for the next announcement (negative: no limit); sends one when it is due.
    Double Broadcast();
    void OnStartListening(AutoPointer<AddressMessage> message);
    void OnStopListening(AutoPointer<Util::Message> message);
    void OnStartBroadcasting(AutoPointer<AddressMessage> message);
    void OnStopBroadcasting(AutoPointer<Util::Message> message);
    void OnClientsChanged(AutoPointer<Util::Message> message);
    void OnDisconnectClient(AutoPointer<ClientIdMessage> message);
    void OnData(AutoPointer<SocketSender::DataMessage> message);
    // Under the lock.
    void CountClientChange();

    SocketSender mSender;
    std::atomic<Bool> mStarted{false};
    System::Mutex mLock;
    String mName;
    String mId;
    SharedPointer<ISocketAddress> mBroadcastAddress;
    System::Time mBroadcastInterval = System::Time::FromSeconds(1);
    Data mBroadcastFrame;
    Socket mBroadcastSocket;
    System::Time mLastBroadcast;
    SharedPointer<ISocketAddress> mListenAddress;
    SharedPointer<Socket> mListening;
    PacketQueue<Socket> mRequests{kDefaultMaxConnectionRequests, false};
    Map<String, SharedPointer<Socket>> mClients;
    Array<SharedPointer<Socket>> mPending;
    PacketQueue<ISocketPacket> mDataPackets{kDefaultMaxDataPackets, true};
    WakeUpPair mWakeUp;
    UInt32 mChangeCounter = 0;
    UInt32 mLastClientCount = 0;
    Notification mConnectionRequestNotification;
    Notification mDisconnectNotification;
    Notification mDataPacketNotification;
};
} // namespace Vesk::Net
