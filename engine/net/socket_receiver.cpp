#include "engine/net/socket_receiver.h"

#include "engine/base/event.h"
#include "engine/base/message_call_back.h"
#include "engine/base/scoped_lock.h"
#include "engine/net/i_socket_client.h"
#include "engine/net/i_socket_server.h"
#include "engine/net/socket_packet.h"

namespace Vesk::Net
{
template <class Interface>
SocketReceiver<Interface>::SocketReceiver(const String& name, const String& id, SInt32 dataMessageId,
                                          UInt32 maxDataPackets)
    : Util::MessageThread(name + "ReceiverThread"), mName(name), mId(id), mDataPackets(maxDataPackets, true)
{
    GetMessageDispatch().AddCallBack(dataMessageId, Util::MakeMessageMethod(this, &SocketReceiver::OnData));
}

template <class Interface> Bool SocketReceiver<Interface>::StartReceiver()
{
    {
        System::ScopedLock lock(mLock);
        mDataPackets.Clear();
    }
    if (!mWakeUp.Create() || !Util::MessageThread::Start())
    {
        return false;
    }
    mStarted.store(true);
    return true;
}

template <class Interface> Bool SocketReceiver<Interface>::EnsureStarted()
{
    if (!mStarted.load())
    {
        Start();
    }
    return IsRunning();
}

template <class Interface> Bool SocketReceiver<Interface>::PostMessage(AutoPointer<Util::Message> message)
{
    const Bool posted = Util::MessageThread::PostMessage(std::move(message));
    mWakeUp.Wake();
    return posted;
}

template <class Interface> Bool SocketReceiver<Interface>::SendMessage(AutoPointer<Util::Message> message)
{
    if (message.IsNull() || System::Thread::GetCurrentThreadId() == GetThreadId())
    {
        return Util::MessageThread::SendMessage(std::move(message));
    }
    // The message signals the event as it is destroyed, whether the thread is done with it or the queue refused it.
    System::Event released;
    if (!message->SetReplyEvent(&released) || !PostMessage(std::move(message)))
    {
        return false;
    }
    released.Wait();
    return true;
}

template <class Interface> Bool SocketReceiver<Interface>::Run()
{
    while (IsRunning())
    {
        SocketPass();
        ProcessWaitingMessages();
        Idle();
    }
    mStarted.store(false);
    return true;
}

template <class Interface> void SocketReceiver<Interface>::SocketPass()
{
    Array<SharedPointer<ISocket>> read;
    Array<SharedPointer<ISocket>> write;
    read.Add(SharedPointer<ISocket>(mWakeUp.GetReader()));
    mSender.GetSocketsToSend(write);
    const Double wait = AddSockets(read, write);
    if (mWakeUp.GetReader()->Select(read, write, wait) < 1)
    {
        return;
    }
    if (mWakeUp.GetReader()->IsReadable())
    {
        mWakeUp.Drain();
    }
    ServeSockets(write);
    SocketSender::SendPending(write);
}

template <class Interface> Bool SocketReceiver<Interface>::TakeDataPacket(Socket& connection)
{
    mReceived.Clear();
    connection.ReceiveDataPackets(mReceived);
    if (mReceived.GetCount() == 0)
    {
        return false;
    }
    System::ScopedLock lock(mLock);
    for (const SharedPointer<SocketPacket>& packet : mReceived)
    {
        mDataPackets.Push(SharedPointer<ISocketPacket>(packet));
        mDataPacketNotification.Post();
    }
    mReceived.Clear();
    return true;
}

template <class Interface> Bool SocketReceiver<Interface>::QueueData(Socket& connection, const ConstData& data)
{
    Bool waiting = false;
    const Bool queued = connection.QueueFrame(data, waiting);
    if (waiting)
    {
        mWakeUp.Wake();
    }
    return queued;
}

template <class Interface> void SocketReceiver<Interface>::OnData(AutoPointer<SocketSender::DataMessage> message)
{
    mSender.AddDataMessage(message.Detach());
}

template <class Interface> UInt32 SocketReceiver<Interface>::GetMaxNumberOfDataPackets() const
{
    System::ScopedLock lock(mLock);
    return mDataPackets.GetCapacity();
}

template <class Interface> void SocketReceiver<Interface>::SetMaxNumberOfDataPackets(UInt32 count)
{
    System::ScopedLock lock(mLock);
    mDataPackets.SetCapacity(count);
}

template <class Interface> void SocketReceiver<Interface>::ClearDataPackets()
{
    System::ScopedLock lock(mLock);
    mDataPackets.Clear();
}

template <class Interface> SharedPointer<ISocketPacket> SocketReceiver<Interface>::ReceiveDataPacket()
{
    System::ScopedLock lock(mLock);
    return mDataPackets.Pop();
}

template <class Interface>
void SocketReceiver<Interface>::SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id)
{
    System::ScopedLock lock(mLock);
    mDisconnectNotification.Set(queue, id);
}

template <class Interface>
void SocketReceiver<Interface>::SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id)
{
    System::ScopedLock lock(mLock);
    mDataPacketNotification.Set(queue, id);
}

template class SocketReceiver<ISocketClient>;
template class SocketReceiver<ISocketServer>;
} // namespace Vesk::Net
