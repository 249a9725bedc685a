#include "engine/net/socket_server.h"

#include "engine/base/message_call_back.h"
#include "engine/base/scoped_lock.h"
#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"

namespace Vesk::Net
{
SocketServer::SocketServer(const String& name, const String& id)
    : SocketReceiver(name, id, DATA_MESSAGE, kDefaultMaxDataPackets), mListening(new Socket())
{
    Util::MessageDispatch& dispatch = GetMessageDispatch();
    dispatch.AddCallBack(START_LISTENING_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnStartListening));
    dispatch.AddCallBack(STOP_LISTENING_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnStopListening));
    dispatch.AddCallBack(START_BROADCASTING_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnStartBroadcasting));
    dispatch.AddCallBack(STOP_BROADCASTING_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnStopBroadcasting));
    dispatch.AddCallBack(CLIENTS_CHANGED_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnClientsChanged));
    dispatch.AddCallBack(DISCONNECT_CLIENT_MESSAGE, Util::MakeMessageMethod(this, &SocketServer::OnDisconnectClient));
}

SocketServer::~SocketServer()
{
    Stop();
    Join();
}

Bool SocketServer::Start()
{
    Join();
    mBroadcastSocket.Close();
    mListening->Close();
    mServed.Clear();
    mPending.Clear();
    mListenerWaited = false;
    mAcceptFailed = false;
    mSender.Clear();
    {
        System::ScopedLock lock(mLock);
        mRequests.Clear();
        mClients.Clear();
        if (mLastClientCount != 0)
        {
            mLastClientCount = 0;
            ++mChangeCounter;
        }
    }
    return StartReceiver();
}

Double SocketServer::Broadcast()
{
    if (!mBroadcastSocket.IsConnected())
    {
        return -1.0;
    }
    System::Time interval;
    {
        System::ScopedLock lock(mLock);
        interval = mBroadcastInterval;
    }
    const System::Time now = System::Time::GetNow();
    const System::Time since = now - mLastBroadcast;
    if (since > interval || mLastBroadcast.IsZero())
    {
        mBroadcastSocket.SendDataTo(mBroadcastFrame, mBroadcastAddress);
        mLastBroadcast = now;
        return interval.GetSecondsDouble();
    }
    return (interval - since).GetSecondsDouble();
}

Double SocketServer::AddSockets(Array<SharedPointer<ISocket>>& read, Array<SharedPointer<ISocket>>& write)
{
    Double wait = Broadcast();
    mListenerWaited = mListening->IsConnected() && !mAcceptFailed;
    if (mListenerWaited)
    {
        read.Add(SharedPointer<ISocket>(mListening));
    }
    else if (mAcceptFailed)
    {
        mAcceptFailed = false;
        wait = wait < 0.0 || wait > kAcceptRetrySeconds ? kAcceptRetrySeconds : wait;
    }
    mServed.Clear();
    {
        System::ScopedLock lock(mLock);
        RemoveClosedClients();
        for (SInt32 i = 0; i < mClients.GetCount(); ++i)
        {
            mServed.Add(mClients.GetValue(i));
            read.Add(SharedPointer<ISocket>(mClients.GetValue(i)));
            if (mClients.GetValue(i)->HasSendData())
            {
                write.Add(SharedPointer<ISocket>(mClients.GetValue(i)));
            }
        }
    }
    const Double expiry = ExpirePending();
    if (expiry >= 0.0 && (wait < 0.0 || expiry < wait))
    {
        wait = expiry;
    }
    for (const PendingConnection& pending : mPending)
    {
        read.Add(SharedPointer<ISocket>(pending.socket));
    }
    return wait;
}

Double SocketServer::ExpirePending()
{
    const System::Time now = System::Time::GetNow();
    const System::Time limit(kPendingTimeoutSeconds);
    Double next = -1.0;
    SInt32 kept = 0;
    for (SInt32 i = 0; i < mPending.GetCount(); ++i)
    {
        PendingConnection& pending = mPending[i];
        if (!pending.socket->IsConnected())
        {
            continue;
        }
        const System::Time waited = now - pending.since;
        if (waited >= limit)
        {
            pending.socket->Close();
            continue;
        }
        const Double left = (limit - waited).GetSecondsDouble();
        next = next < 0.0 || left < next ? left : next;
        mPending[kept++] = pending;
    }
    mPending.Truncate(kept);
    return next;
}

void SocketServer::RemoveClosedClients()
{
    Bool removed = false;
    for (SInt32 i = mClients.GetCount() - 1; i >= 0; --i)
    {
        if (!mClients.GetValue(i)->IsConnected())
        {
            mClients.Remove(i);
            removed = true;
        }
    }
    if (removed)
    {
        mDisconnectNotification.Post();
    }
}

void SocketServer::ServeSockets(Array<SharedPointer<ISocket>>&)
{
    // The listening socket's readable flag is only fresh when it took part in the wait.
    if (mListenerWaited && mListening->IsConnected() && mListening->IsReadable())
    {
        SharedPointer<Socket> accepted(new Socket());
        if (accepted->AcceptNonBlocking(SharedPointer<ISocket>(mListening)))
        {
            if (mPending.GetCount() >= SInt32(kMaxPendingConnections))
            {
                mPending[0].socket->Close();
                mPending.RemoveItems(0, 1);
            }
            mPending.Add(PendingConnection{accepted, System::Time::GetNow()});
        }
        else
        {
            mAcceptFailed = accepted->GetSystemSocket().GetError() != System::Socket::WOULD_BLOCK;
        }
    }
    for (const SharedPointer<Socket>& client : mServed)
    {
        if (client->IsReadable())
        {
            TakeDataPacket(*client);
        }
    }
    ServePending();
}

void SocketServer::ServePending()
{
    SInt32 kept = 0;
    for (SInt32 i = 0; i < mPending.GetCount(); ++i)
    {
        SharedPointer<Socket> pending = mPending[i].socket;
        if (pending->IsReadable())
        {
            SharedPointer<ISocketPacket> identification(pending->ReceiveIdentifyPacket());
            if (!identification.IsNull())
            {
                pending->SetName(identification->GetName());
                pending->SetId(identification->GetId().GetLength() > 0 ? identification->GetId()
                                                                       : identification->GetName());
                System::ScopedLock lock(mLock);
                if (mRequests.Push(pending))
                {
                    mConnectionRequestNotification.Post();
                }
                continue;
            }
        }
        mPending[kept++] = mPending[i];
    }
    mPending.Truncate(kept);
}

void SocketServer::OnStartListening(AutoPointer<AddressMessage> message)
{
    if (mListening->IsConnected())
    {
        return;
    }
    mListenAddress = SharedPointer<ISocketAddress>(message->mAddress);
    mListening->ListenTcp(mListenAddress, kListenBacklog);
    // The announcements name where the server listens: listening elsewhere changes what they say.
    if (mBroadcastSocket.IsConnected())
    {
        mBroadcastFrame = BuildIdentifyFrame(mListenAddress->GetSystemAddress(), GetName(), GetId());
    }
}

void SocketServer::OnStopListening(AutoPointer<Util::Message>)
{
    if (mListening->IsConnected())
    {
        mListening->Close();
    }
}

void SocketServer::OnStartBroadcasting(AutoPointer<AddressMessage> message)
{
    if (mBroadcastSocket.IsConnected())
    {
        return;
    }
    mBroadcastAddress = SharedPointer<ISocketAddress>(message->mAddress);
    if (mListenAddress.IsNull())
    {
        return;
    }
    mBroadcastFrame = BuildIdentifyFrame(mListenAddress->GetSystemAddress(), GetName(), GetId());
    mLastBroadcast = System::Time();
    mBroadcastSocket.OpenUdpBroadcast();
}

void SocketServer::OnStopBroadcasting(AutoPointer<Util::Message>)
{
    if (mBroadcastSocket.IsConnected())
    {
        mBroadcastSocket.Close();
    }
}

void SocketServer::OnClientsChanged(AutoPointer<Util::Message>) {}

void SocketServer::OnDisconnectClient(AutoPointer<ClientIdMessage> message)
{
    System::ScopedLock lock(mLock);
    const SInt32 index = mClients.Find(message->mClientId);
    if (index < 0)
    {
        return;
    }
    mClients.GetValue(index)->Close();
    mClients.Remove(index);
    mDisconnectNotification.Post();
}

Bool SocketServer::StartListening(SharedPointer<ISocketAddress> address)
{
    if (address.IsNull() || !EnsureStarted())
    {
        return false;
    }
    return PostMessage(AutoPointer<Util::Message>(new AddressMessage(START_LISTENING_MESSAGE, address)));
}

Bool SocketServer::StopListening()
{
    return IsRunning() && PostMessage(STOP_LISTENING_MESSAGE);
}

Bool SocketServer::StartBroadcasting(SharedPointer<ISocketAddress> address)
{
    if (address.IsNull() || !EnsureStarted())
    {
        return false;
    }
    return PostMessage(AutoPointer<Util::Message>(new AddressMessage(START_BROADCASTING_MESSAGE, address)));
}

Bool SocketServer::StopBroadcasting()
{
    return IsRunning() && PostMessage(STOP_BROADCASTING_MESSAGE);
}

void SocketServer::SetBroadcastInterval(Double seconds)
{
    System::ScopedLock lock(mLock);
    mBroadcastInterval = System::Time(seconds);
}

UInt32 SocketServer::GetMaxNumberOfConnectionRequests() const
{
    System::ScopedLock lock(mLock);
    return mRequests.GetCapacity();
}

void SocketServer::SetMaxNumberOfConnectionRequests(UInt32 count)
{
    System::ScopedLock lock(mLock);
    mRequests.SetCapacity(count);
}

void SocketServer::ClearConnectionRequests()
{
    System::ScopedLock lock(mLock);
    mRequests.Clear();
}

SharedPointer<ISocketPacket> SocketServer::GetConnectionRequest()
{
    System::ScopedLock lock(mLock);
    const SharedPointer<Socket> oldest = mRequests.Peek();
    return oldest.IsNull() ? SharedPointer<ISocketPacket>() : oldest->GetStatusPacket();
}

SharedPointer<Socket> SocketServer::TakeRequest(const SharedPointer<ISocketPacket>& packet)
{
    const SharedPointer<Socket> oldest = mRequests.Peek();
    if (packet.IsNull() || oldest.IsNull() || !(oldest->GetId() == packet->GetId()))
    {
        return SharedPointer<Socket>();
    }
    mRequests.Pop();
    return oldest;
}

Bool SocketServer::AcceptConnectionRequest(SharedPointer<ISocketPacket> packet)
{
    System::ScopedLock lock(mLock);
    const SharedPointer<Socket> oldest = TakeRequest(packet);
    if (oldest.IsNull())
    {
        return false;
    }
    if (oldest->IsConnected())
    {
        const SInt32 index = mClients.Find(oldest->GetId());
        if (index >= 0)
        {
            mClients.GetValue(index) = oldest;
        }
        else
        {
            mClients.Add(oldest->GetId(), oldest);
        }
        PostMessage(CLIENTS_CHANGED_MESSAGE);
    }
    return true;
}

Bool SocketServer::RejectConnectionRequest(SharedPointer<ISocketPacket> packet)
{
    System::ScopedLock lock(mLock);
    return !TakeRequest(packet).IsNull();
}

UInt32 SocketServer::GetNumberOfClients() const
{
    System::ScopedLock lock(mLock);
    return static_cast<UInt32>(mClients.GetCount() + mRequests.GetCount());
}

Bool SocketServer::HasClientsChanged(UInt32& revision)
{
    System::ScopedLock lock(mLock);
    const UInt32 count = static_cast<UInt32>(mClients.GetCount());
    if (count != mLastClientCount)
    {
        mLastClientCount = count;
        ++mChangeCounter;
    }
    if (revision == mChangeCounter)
    {
        return false;
    }
    revision = mChangeCounter;
    return true;
}

void SocketServer::GetClientIds(Array<String>& ids) const
{
    System::ScopedLock lock(mLock);
    ids = mClients.GetKeys();
}

SharedPointer<ISocketPacket> SocketServer::GetClientStatusPacket(const String& id) const
{
    System::ScopedLock lock(mLock);
    const SInt32 index = mClients.Find(id);
    return index < 0 ? SharedPointer<ISocketPacket>() : mClients.GetValue(index)->GetStatusPacket();
}

Bool SocketServer::DisconnectClient(const String& id)
{
    return IsRunning() && PostMessage(AutoPointer<Util::Message>(new ClientIdMessage(DISCONNECT_CLIENT_MESSAGE, id)));
}

Bool SocketServer::SendData(const ConstData& data, const String& id)
{
    if (!IsRunning() || data.GetByteSize() == 0)
    {
        return false;
    }
    System::ScopedLock lock(mLock);
    const SInt32 index = mClients.Find(id);
    if (index < 0)
    {
        return false;
    }
    return QueueData(*mClients.GetValue(index), data);
}

void SocketServer::SetConnectionRequestNotification(Util::MessageQueue* queue, SInt32 id)
{
    System::ScopedLock lock(mLock);
    mConnectionRequestNotification.Set(queue, id);
}
} // namespace Vesk::Net
