#include "engine/net/socket_sender.h"

#include "engine/net/socket.h"
#include "engine/net/socket_data.h"

#include <cstring>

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
            // The frames of a batch are all handed over: their socket is listed once.
            if (message->mFrame.GetData() == nullptr &&
                (sockets.GetCount() == 0 || sockets[sockets.GetCount() - 1].Get() != target))
            {
                sockets.Add(SharedPointer<ISocket>(message->mTarget));
            }
        }
        else if (message->mFrame.GetData() != nullptr)
        {
            const UInt32 frames = JoinShortFrames(i);
            target->SetSendData(message->mFrame, frames);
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

UInt32 SocketSender::JoinShortFrames(SInt32 first)
{
    DataMessage* message = mMessages[first];
    const Socket* target = message->mTarget.Get();
    UInt64 total = message->mFrame.GetByteSize();
    if (total > kMaxJoinedFrameSize)
    {
        return 1;
    }
    // The frames that follow for the same connection, in order, up to the first one that does not join.
    SInt32 last = first;
    UInt32 frames = 1;
    for (SInt32 j = first + 1; j < mMessages.GetCount(); ++j)
    {
        const DataMessage* next = mMessages[j];
        if (next->mTarget.Get() != target)
        {
            continue;
        }
        const UInt64 size = next->mFrame.GetByteSize();
        if (next->mFrame.GetData() == nullptr || size > kMaxJoinedFrameSize || total + size > kMaxJoinedSize)
        {
            break;
        }
        total += size;
        last = j;
        ++frames;
    }
    if (frames == 1)
    {
        return 1;
    }
    Data joined;
    joined.ResizeUninitialized(total);
    UInt8* at = joined.GetData();
    for (SInt32 j = first; j <= last; ++j)
    {
        DataMessage* next = mMessages[j];
        if (next->mTarget.Get() == target)
        {
            std::memcpy(at, next->mFrame.GetData(), next->mFrame.GetByteSize());
            at += next->mFrame.GetByteSize();
            next->mFrame.Release();
        }
    }
    message->mFrame = static_cast<Data&&>(joined);
    return frames;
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
