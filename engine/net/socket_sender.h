// Vesk::Net::SocketSender: the frames that a client or server thread still has to send, in posting order. Each
// connection sends its frames one after another, one frame in flight at a time, so frames never interleave; short
// frames waiting one behind the other for the same connection travel joined as one, which puts the same bytes on
// the wire with one send for many of them. Used by the receiver thread only, for the data messages posted to it; the
// client's and server's own SendData queue their frames on the connection instead (Socket::QueueFrame).
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/message.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"
#include "engine/net/i_socket.h"

namespace Vesk::Net
{
class Socket;

class SocketSender
{
public:
    // One frame for one connection.
    class DataMessage : public Util::Message
    {
    public:
        DataMessage(SInt32 id, Data frame, SharedPointer<Socket> target);

        // Empty once handed to the socket.
        Data mFrame;
        SharedPointer<Socket> mTarget;
    };

    SocketSender() = default;
    SocketSender(const SocketSender&) = delete;
    SocketSender& operator=(const SocketSender&) = delete;
    virtual ~SocketSender();

    // Ownership passes.
    void AddDataMessage(DataMessage* message);
    // Hands the next frames to their sockets and lists the sockets that have bytes to send; finished messages and
    // those whose connection is gone are deleted.
    void GetSocketsToSend(Array<SharedPointer<ISocket>>& sockets);
    // Null unless the target is connected and the data fits in a frame.
    static DataMessage* CreateDataMessage(SInt32 id, const ConstData& data, const SharedPointer<Socket>& target);
    // One send step on every listed socket that Select found writable.
    static void SendPending(const Array<SharedPointer<ISocket>>& sockets);

    SInt32 GetNumberOfMessages() const { return mMessages.GetCount(); }
    void Clear();

    // Frames of up to this size join the frame handed over before them...
    static constexpr UInt64 kMaxJoinedFrameSize = 16u << 10;
    // ...into a block of up to this size.
    static constexpr UInt64 kMaxJoinedSize = 64u << 10;

private:
    // Joins the short frames that wait for the same connection behind message `first`'s frame into it (their
    // messages keep empty frames, handed over with it); how many frames it holds then.
    UInt32 JoinShortFrames(SInt32 first);

    Array<DataMessage*> mMessages;
};
} // namespace Vesk::Net
