// Vesk::Net::SocketReceiver: what the socket client and server share. The receiver thread owns every socket; each
// pass waits on the owner's sockets and on the wake-up pair, serves what became ready, sends what is pending and
// then handles the posted messages. The application's calls post messages to it (each post also writes one byte
// into the wake-up pair), work on the received-data inbox under the lock, or queue frames on a connection
// (Socket::QueueFrame), waking the thread when bytes wait there.
#pragma once

#include "engine/base/mutex.h"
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
// Interface: ISocketClient or ISocketServer, whose shared operations this class carries out.
template <class Interface> class SocketReceiver : public Interface, public Util::MessageThread
{
public:
    class AddressMessage : public Util::Message
    {
    public:
        AddressMessage(SInt32 messageId, const SharedPointer<ISocketAddress>& address)
            : Util::Message(messageId), mAddress(new SocketAddress(address))
        {
        }
        SharedPointer<SocketAddress> mAddress;
    };

    // dataMessageId: the owner's id of the message that hands outgoing data to the thread.
    SocketReceiver(const String& name, const String& id, SInt32 dataMessageId, UInt32 maxDataPackets);

    const String& GetName() const override { return mName; }
    const String& GetId() const override { return mId; }
    UInt32 GetMaxNumberOfDataPackets() const override;
    void SetMaxNumberOfDataPackets(UInt32 count) override;
    void ClearDataPackets() override;
    SharedPointer<ISocketPacket> ReceiveDataPacket() override;
    void SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id) override;
    void SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id) override;

    using Util::MessageThread::PostMessage;
    using Util::MessageThread::Start;
    Bool Run() override;
    // Queues the message, then wakes the receiver thread.
    Bool PostMessage(AutoPointer<Util::Message> message) override;
    // From another thread: posts the message (so that it wakes the thread, which waits on its sockets and not on
    // its queue) and returns once the thread has let go of it; false, without waiting, when it was refused.
    Bool SendMessage(AutoPointer<Util::Message> message) override;

protected:
    // Empties the inbox and starts the thread; the owner's Start resets its own sockets and queues first.
    Bool StartReceiver();
    // Starts the thread on the first call that needs it.
    Bool EnsureStarted();
    // Adds the owner's sockets to wait on, after the wake-up reader and the sockets with data to send; returns the
    // seconds to wait at most (negative: no limit).
    virtual Double AddSockets(Array<SharedPointer<ISocket>>& read, Array<SharedPointer<ISocket>>& write) = 0;
    // Serves the owner's sockets once the wait has ended; may take its own sockets out of the write list.
    virtual void ServeSockets(Array<SharedPointer<ISocket>>& write) = 0;
    // Reads what has arrived on the connection, puts the data packets it completes into the inbox and tells the
    // application of each; false when none was whole.
    Bool TakeDataPacket(Socket& connection);
    // Queues the frame of the data on the connection (Socket::QueueFrame) and wakes the thread when bytes wait to
    // be sent: the thread lists the connection for writing while they do.
    Bool QueueData(Socket& connection, const ConstData& data);

    SocketSender mSender;
    System::Mutex mLock;
    Notification mDisconnectNotification;

private:
    void SocketPass();
    void OnData(AutoPointer<SocketSender::DataMessage> message);

    std::atomic<Bool> mStarted{false};
    String mName;
    String mId;
    PacketQueue<ISocketPacket> mDataPackets;
    WakeUpPair mWakeUp;
    Notification mDataPacketNotification;
    // The receiver thread's own: the packets of one read.
    Array<SharedPointer<SocketPacket>> mReceived;
};
} // namespace Vesk::Net
