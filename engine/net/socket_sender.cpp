#include "engine/net/socket_sender.h"

#include "engine/net/socket.h"
#include "engine/net/socket_data.h"

namespace Vesk::Net
{
SocketSender::DataMessage::DataMessage(SInt32 id, Data frame, SharedPointer<Socket> target)
    : Util::Message(id), mFrame(static_cast<Data&&>(frame)), mTarget(target)
{
}

SocketSender::~SocketSender()
{
    Clear();
}

void SocketSender::Clear()
{
    for (DataMessage* message : mMessages)
    {
        delete message;
    }
    mMessages.Clear();
}

void SocketSender::AddDataMessage(DataMessage* message)
{
    if (message != nullptr)
    {
        mMessages.Add(message);
    }
}

void SocketSender::GetSocketsToSend(Array<SharedPointer<ISocket>>& sockets)
{
    sockets.Clear();
    SInt32 kept = 0;
    for (SInt32 i = 0; i < mMessages.GetCount(); ++i)
    {
        DataMessage* message = mMessages[i];
        Socket* target = message->mTarget.Get();
        Bool finished = false;
        if (target == nullptr || !target->IsConnected())
        {
            finished = true;
        }
        else if (target->HasSendData())
        {
            if (message->mFrame.GetData() == nullptr)
            {
                sockets.Add(SharedPointer<ISocket>(message->mTarget));
            }
        }
        else if (message->mFrame.GetData() != nullptr)
        {
            target->SetSendData(message->mFrame);
            sockets.Add(SharedPointer<ISocket>(message->mTarget));
        }
        else
        {
            finished = true;
        }
        if (finished)
        {
            delete message;
        }
        else
        {
            mMessages[kept++] = message;
        }
    }
    mMessages.Truncate(kept);
}

SocketSender::DataMessage* SocketSender::CreateDataMessage(SInt32 id, const ConstData& data,
                                                           const SharedPointer<Socket>& target)
{
    if (target.IsNull() || !target->IsConnected())
    {
        return nullptr;
    }
    Data frame = BuildFrame(data);
    if (frame.GetByteSize() == 0)
    {
        return nullptr;
    }
    return new DataMessage(id, static_cast<Data&&>(frame), target);
}

void SocketSender::SendPending(const Array<SharedPointer<ISocket>>& sockets)
{
    for (const SharedPointer<ISocket>& socket : sockets)
    {
        if (socket->IsWritable())
        {
            static_cast<Socket*>(socket.Get())->SendPending();
        }
    }
}
} // namespace Vesk::Net
