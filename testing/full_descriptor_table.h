// The process's table of open descriptors made full for a while, so that the next call that needs a descriptor
// (accept, socket, open) fails with EMFILE, as it does in a process that has run out of them. The soft limit of open
// descriptors is lowered to just above the lowest free one and every free one below it is taken; Release (or the end
// of the object) closes them and puts the limit back. Other threads of the process are short of descriptors too
// while the table is full.
#pragma once

#include <sys/resource.h>
#include <vector>

namespace TestSupport
{
class FullDescriptorTable
{
public:
    FullDescriptorTable();
    ~FullDescriptorTable() { Release(); }
    FullDescriptorTable(const FullDescriptorTable&) = delete;
    FullDescriptorTable& operator=(const FullDescriptorTable&) = delete;

    // Whether the table was filled: a new descriptor failed with EMFILE.
    bool IsFull() const { return mFull; }
    // Frees the descriptors taken and restores the limit; nothing the second time.
    void Release();

private:
    rlimit mSaved{};
    bool mLowered = false;
    bool mFull = false;
    std::vector<int> mTaken;
};
} // namespace TestSupport
