#include "engine/net/socket_client.h"

#include "engine/base/message_call_back.h"
#include "engine/base/scoped_lock.h"
#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"

namespace Vesk::Net
{
SocketClient::SocketClient(const String& name, const String& id)
    : SocketReceiver(name, id, DATA_MESSAGE, kDefaultMaxDataPackets), mListening(new Socket()),
      mConnection(new Socket())
{
    Util::MessageDispatch& dispatch = GetMessageDispatch();
    dispatch.AddCallBack(START_LISTENING_MESSAGE, Util::MakeMessageMethod(this, &SocketClient::OnStartListening));
    dispatch.AddCallBack(STOP_LISTENING_MESSAGE, Util::MakeMessageMethod(this, &SocketClient::OnStopListening));
    dispatch.AddCallBack(CONNECT_MESSAGE, Util::MakeMessageMethod(this, &SocketClient::OnConnect));
    dispatch.AddCallBack(DISCONNECT_MESSAGE, Util::MakeMessageMethod(this, &SocketClient::OnDisconnect));
}

SocketClient::~SocketClient()
{
    Stop();
    Join();
}

Bool SocketClient::Start()
{
    Join();
    mListening->Close();
    mConnection->Close();
    mListenRequested.store(false);
    mConnectRequested.store(false);
    {
        System::ScopedLock lock(mLock);
        mAddressPackets.Clear();
    }
    return StartReceiver();
}

Double SocketClient::AddSockets(Array<SharedPointer<ISocket>>& read, Array<SharedPointer<ISocket>>& write)
{
    if (mListening->IsConnected())
    {
        read.Add(SharedPointer<ISocket>(mListening));
    }
    if (mConnection->IsConnected())
    {
        read.Add(SharedPointer<ISocket>(mConnection));
        if (mConnection->HasSendData())
        {
            write.Add(SharedPointer<ISocket>(mConnection));
        }
    }
    mConnecting = mConnection->IsConnecting();
    if (mConnecting)
    {
        write.Add(SharedPointer<ISocket>(mConnection));
    }
    return -1.0;
}

void SocketClient::ServeSockets(Array<SharedPointer<ISocket>>& write)
{
    if (mListening->IsConnected() && mListening->IsReadable())
    {
        SharedPointer<ISocketPacket> packet(mListening->ReceiveIdentifyPacketFrom());
        if (!packet.IsNull())
        {
            System::ScopedLock lock(mLock);
            mAddressPackets.Push(packet);
            mAddressPacketNotification.Post();
        }
    }
    if (mConnection->IsConnected() && mConnection->IsReadable() && !TakeDataPacket(*mConnection) &&
        !mConnection->IsConnected())
    {
        System::ScopedLock lock(mLock);
        mDisconnectNotification.Post();
    }
    if (mConnecting)
    {
        FinishConnecting(write);
    }
}

// The connecting socket stands last in the write list; it leaves it here, as it has nothing to send.
void SocketClient::FinishConnecting(Array<SharedPointer<ISocket>>& write)
{
    if (mConnection->IsWritable())
    {
        if (mConnection->FinishConnect())
        {
            mConnection->SendData(BuildIdentifyFrame(mConnection->GetSystemSocket().GetAddress(), GetName(), GetId()));
            // Frames queued from now on may leave on the application's thread; those queued before wait behind
            // the identification.
            mConnection->AllowDirectSend();
            StopListeningNow();
        }
        mConnectRequested.store(false);
    }
    write.RemoveItems(write.GetCount() - 1, 1);
}

void SocketClient::StopListeningNow()
{
    mListening->Close();
    mListenRequested.store(false);
    System::ScopedLock lock(mLock);
    mAddressPackets.Clear();
}

void SocketClient::OnStartListening(AutoPointer<AddressMessage> message)
{
    if (!mListening->IsConnected())
    {
        mListening->BindUdp(SharedPointer<ISocketAddress>(message->mAddress));
    }
    mListenRequested.store(false);
}

void SocketClient::OnStopListening(AutoPointer<Util::Message>)
{
    StopListeningNow();
}

void SocketClient::OnConnect(AutoPointer<ConnectMessage> message)
{
    if (mConnection->IsConnected())
    {
        return;
    }
    mConnection->SetName(message->mName);
    mConnection->SetId(message->mId);
    // A connect that fails at once is over: without this the client would report itself connected for ever.
    if (!mConnection->ConnectTcpNonBlocking(SharedPointer<ISocketAddress>(message->mAddress)))
    {
        mConnectRequested.store(false);
    }
}

void SocketClient::OnDisconnect(AutoPointer<Util::Message>)
{
    mConnection->Close();
    mConnectRequested.store(false);
    System::ScopedLock lock(mLock);
    mDisconnectNotification.Post();
}

Bool SocketClient::StartListening(SharedPointer<ISocketAddress> address)
{
    if (address.IsNull() || !EnsureStarted())
    {
        return false;
    }
    if (IsListening())
    {
        return true;
    }
    mListenRequested.store(true);
    return PostMessage(AutoPointer<Util::Message>(new AddressMessage(START_LISTENING_MESSAGE, address)));
}

Bool SocketClient::StopListening()
{
    if (!IsRunning())
    {
        return false;
    }
    if (!IsListening())
    {
        return true;
    }
    return PostMessage(STOP_LISTENING_MESSAGE);
}

Bool SocketClient::IsListening() const
{
    return mListening->IsConnected() || mListenRequested.load();
}

UInt32 SocketClient::GetMaxNumberOfAddressPackets() const
{
    System::ScopedLock lock(mLock);
    return mAddressPackets.GetCapacity();
}

void SocketClient::SetMaxNumberOfAddressPackets(UInt32 count)
{
    System::ScopedLock lock(mLock);
    mAddressPackets.SetCapacity(count);
}

void SocketClient::ClearAddressPackets()
{
    System::ScopedLock lock(mLock);
    mAddressPackets.Clear();
}

SharedPointer<ISocketPacket> SocketClient::GetAddressPacket()
{
    System::ScopedLock lock(mLock);
    return mAddressPackets.Peek();
}

Bool SocketClient::ConnectAddressPacket(SharedPointer<ISocketPacket> packet)
{
    if (!IsRunning() || IsConnected() || (GetName().GetLength() == 0 && GetId().GetLength() == 0) || packet.IsNull())
    {
        return false;
    }
    System::ScopedLock lock(mLock);
    if (mAddressPackets.Peek().Get() != packet.Get())
    {
        return false;
    }
    const Bool posted = PostMessage(AutoPointer<Util::Message>(
        new ConnectMessage(CONNECT_MESSAGE, packet->GetAddress(), packet->GetName(), packet->GetId())));
    mAddressPackets.Pop();
    mConnectRequested.store(true);
    return posted;
}

Bool SocketClient::RemoveAddressPacket(SharedPointer<ISocketPacket> packet)
{
    System::ScopedLock lock(mLock);
    if (packet.IsNull() || mAddressPackets.Peek().Get() != packet.Get())
    {
        return false;
    }
    mAddressPackets.Pop();
    return true;
}

Bool SocketClient::Connect(SharedPointer<ISocketAddress> address, const String& name, const String& id)
{
    if (address.IsNull() || (name.GetLength() == 0 && id.GetLength() == 0) || !EnsureStarted() || IsConnected() ||
        (GetName().GetLength() == 0 && GetId().GetLength() == 0))
    {
        return false;
    }
    mConnectRequested.store(true);
    return PostMessage(AutoPointer<Util::Message>(new ConnectMessage(CONNECT_MESSAGE, address, name, id)));
}

Bool SocketClient::Disconnect()
{
    return IsRunning() && PostMessage(DISCONNECT_MESSAGE);
}

Bool SocketClient::IsConnected() const
{
    return mConnection->IsConnected() || mConnectRequested.load();
}

Bool SocketClient::SendData(const ConstData& data)
{
    if (!IsRunning() || data.GetByteSize() == 0 || !IsSocketConnected())
    {
        return false;
    }
    return QueueData(*mConnection, data);
}

void SocketClient::SetAddressPacketNotification(Util::MessageQueue* queue, SInt32 id)
{
    System::ScopedLock lock(mLock);
    mAddressPacketNotification.Set(queue, id);
}
} // namespace Vesk::Net
