#include "engine/net/packet_pool.h"

#include "engine/base/scoped_lock.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_packet.h"

namespace Vesk::Net
{
// What the pool and its packets share: the returned packets, and whether the pool still takes them. It lives as
// long as the pool or any packet of it.
class PacketPool::Shared
{
public:
    System::Mutex mLock;
    Array<Entry*> mReturned;
    Bool mOpen = true;
};

// A packet and its counts in one block. The release of the last shared pointer disposes of it by handing it back
// to the pool, which then holds one weak reference to the block (so that the block outlives the release) until it
// hands the packet out again or goes itself.
class PacketPool::Entry final : public SharedPointerPrivate::CounterBase
{
public:
    explicit Entry(SharedPointer<Shared> shared) : mShared(static_cast<SharedPointer<Shared>&&>(shared)) {}

    void Dispose() override
    {
        if (mPacket.GetData().GetByteSize() > kMaxKeptPayloadSize)
        {
            mPacket.GetData().Release();
        }
        System::ScopedLock lock(mShared->mLock);
        if (mShared->mOpen && mShared->mReturned.GetCount() < kMaxKeptPackets)
        {
            AddWeakReference();
            mShared->mReturned.Add(this);
        }
    }

    SocketPacket mPacket;

private:
    SharedPointer<Shared> mShared;
};

PacketPool::PacketPool() : mShared(MakeShared<Shared>()) {}

PacketPool::~PacketPool()
{
    {
        System::ScopedLock lock(mShared->mLock);
        mShared->mOpen = false;
        for (Entry* entry : mShared->mReturned)
        {
            mTaken.Add(entry);
        }
        mShared->mReturned.Clear();
    }
    // The pool's weak reference was the last one to each kept block.
    for (Entry* entry : mTaken)
    {
        entry->RemoveReference();
    }
}

SharedPointer<SocketPacket> PacketPool::Take(const SocketAddress& address)
{
    if (mTaken.GetCount() == 0)
    {
        System::ScopedLock lock(mShared->mLock);
        mTaken.Swap(mShared->mReturned);
    }
    if (mTaken.GetCount() == 0)
    {
        auto* entry = new Entry(mShared);
        entry->mPacket.Reuse(address);
        SharedPointer<SocketPacket> packet(&entry->mPacket, entry);
        entry->Release(); // the pointer's own count is the one the block started with
        return packet;
    }
    // A returned block has no shared pointer left; the new one counts 1, and the pool's weak reference becomes the
    // one that stands for the shared pointers.
    Entry* entry = mTaken[mTaken.GetCount() - 1];
    mTaken.Truncate(mTaken.GetCount() - 1);
    entry->mPacket.Reuse(address);
    return SharedPointer<SocketPacket>(&entry->mPacket, entry);
}

SInt32 PacketPool::GetNumberOfKeptPackets() const
{
    System::ScopedLock lock(mShared->mLock);
    return mTaken.GetCount() + mShared->mReturned.GetCount();
}
} // namespace Vesk::Net
