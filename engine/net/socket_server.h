// Vesk::Net::SocketServer: see ISocketServer. Its receiver thread (see SocketReceiver) accepts connections, waits
// for their identification and serves the accepted clients; the application's calls work on the request queue and
// the client table under the lock. The server listens and announces only at the addresses it is given.
#pragma once

#include "engine/base/map.h"
#include "engine/base/time.h"
#include "engine/net/i_socket_server.h"
#include "engine/net/socket_receiver.h"

namespace Vesk::Net
{
class SocketServer : public SocketReceiver<ISocketServer>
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
    // Connections that have not identified themselves yet. Anyone who reaches the port can open them and keep
    // them idle; without a bound they would hold descriptors and the server's wait without end. Beyond the bound
    // the oldest one is closed, and one that has not identified itself within kPendingTimeoutSeconds is closed too:
    // a client identifies itself at once, so it is pending only briefly.
    static constexpr UInt32 kMaxPendingConnections = 16;
    static constexpr Double kPendingTimeoutSeconds = 10.0;
    // An accept that fails for a reason other than an empty queue (the process has used up its descriptors, say)
    // leaves the connection waiting and the listening socket readable: retried at once, the thread would spin. The
    // next wait leaves the listening socket out for at most this long, still woken by messages and the other
    // sockets.
    static constexpr Double kAcceptRetrySeconds = 0.1;

    class ClientIdMessage : public Util::Message
    {
    public:
        ClientIdMessage(SInt32 messageId, const String& clientId) : Util::Message(messageId), mClientId(clientId) {}
        String mClientId;
    };

    SocketServer(const String& name, const String& id);
    ~SocketServer() override;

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
    void SetConnectionRequestNotification(Util::MessageQueue* queue, SInt32 id) override;

    using Util::MessageThread::Start;
    Bool Start() override;

private:
    Double AddSockets(Array<SharedPointer<ISocket>>& read, Array<SharedPointer<ISocket>>& write) override;
    void ServeSockets(Array<SharedPointer<ISocket>>& write) override;
    // Drops the clients whose connection has ended; under the lock.
    void RemoveClosedClients();
    // Takes the oldest connection request off the queue when the packet is its status; null otherwise (also for a
    // null packet). Under the lock.
    SharedPointer<Socket> TakeRequest(const SharedPointer<ISocketPacket>& packet);
    // Moves the connections that have identified themselves to the request queue.
    void ServePending();
    // Forgets the pending connections that have closed and closes those that have waited too long; the seconds
    // until the next one's time is up (negative: none pending).
    Double ExpirePending();
    // Seconds to wait for the next announcement (negative: no limit); sends one when it is due.
    Double Broadcast();
    void OnStartListening(AutoPointer<AddressMessage> message);
    void OnStopListening(AutoPointer<Util::Message> message);
    void OnStartBroadcasting(AutoPointer<AddressMessage> message);
    void OnStopBroadcasting(AutoPointer<Util::Message> message);
    void OnClientsChanged(AutoPointer<Util::Message> message);
    void OnDisconnectClient(AutoPointer<ClientIdMessage> message);

    SharedPointer<ISocketAddress> mBroadcastAddress;
    System::Time mBroadcastInterval = System::Time::FromSeconds(1);
    Data mBroadcastFrame;
    Socket mBroadcastSocket;
    System::Time mLastBroadcast;
    SharedPointer<ISocketAddress> mListenAddress;
    SharedPointer<Socket> mListening;
    PacketQueue<Socket> mRequests{kDefaultMaxConnectionRequests, false};
    Map<String, SharedPointer<Socket>> mClients;
    // The receiver thread's own: the clients served in this pass, and the connections not yet identified.
    Array<SharedPointer<Socket>> mServed;
    struct PendingConnection
    {
        SharedPointer<Socket> socket;
        // When it was accepted, on the process clock.
        System::Time since;
    };
    Array<PendingConnection> mPending;
    // The listening socket takes part in this pass's wait; after a failed accept it sits one wait out.
    Bool mListenerWaited = false;
    Bool mAcceptFailed = false;
    UInt32 mChangeCounter = 0;
    UInt32 mLastClientCount = 0;
    Notification mConnectionRequestNotification;
};
} // namespace Vesk::Net
