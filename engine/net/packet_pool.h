// Vesk::Net::PacketPool: the data packets of one connection, kept for reuse. A packet that the application lets go
// (the last shared pointer to it released, on any thread) returns to the pool with its address object and payload
// block instead of going back to the heap, and the connection's receiving thread hands it out again as a new
// packet. Each packet handed out is a packet object of its own for as long as anyone holds it: it is reused only
// once nobody does. Its address object is reused only when nobody else holds that either, and its payload block
// only up to kMaxKeptPayloadSize.
//
// The pool may go before its packets: those still held are then freed as they are let go. Take is called by one
// thread at a time (the receiver thread); packets return from any thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/mutex.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Net
{
class SocketAddress;
class SocketPacket;

class PacketPool
{
public:
    // Packets kept at most: a full batch of short frames comes back to the pool whole.
    static constexpr SInt32 kMaxKeptPackets = 4096;
    // The largest payload block a returning packet keeps; a larger one goes back to the heap.
    static constexpr UInt64 kMaxKeptPayloadSize = 64u << 10;

    PacketPool();
    PacketPool(const PacketPool&) = delete;
    PacketPool& operator=(const PacketPool&) = delete;
    ~PacketPool();

    // A packet from the address with empty name and id, zero counters and the payload block of its last use (or
    // none): the caller fills it.
    SharedPointer<SocketPacket> Take(const SocketAddress& address);
    // Packets waiting for reuse, on the receiving thread's side and returned ones together.
    SInt32 GetNumberOfKeptPackets() const;

    class Shared;
    class Entry;

private:
    SharedPointer<Shared> mShared;
    // The receiving thread's own: entries taken over from the returned list in one step.
    Array<Entry*> mTaken;
};
} // namespace Vesk::Net
