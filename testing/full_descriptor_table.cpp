#include "testing/full_descriptor_table.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TestSupport
{
namespace
{
// A few descriptors above the lowest free one: the table fills with a handful of them.
constexpr rlim_t kSpare = 4;
} // namespace

FullDescriptorTable::FullDescriptorTable()
{
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowest < 0 || ::getrlimit(RLIMIT_NOFILE, &mSaved) != 0)
    {
        if (lowest >= 0)
        {
            ::close(lowest);
        }
        return;
    }
    mTaken.push_back(lowest);
    rlimit low = mSaved;
    low.rlim_cur = static_cast<rlim_t>(lowest) + kSpare;
    if (low.rlim_cur > mSaved.rlim_cur || ::setrlimit(RLIMIT_NOFILE, &low) != 0)
    {
        return;
    }
    mLowered = true;
    for (;;)
    {
        const int taken = ::fcntl(lowest, F_DUPFD_CLOEXEC, 0);
        if (taken < 0)
        {
            mFull = errno == EMFILE;
            return;
        }
        mTaken.push_back(taken);
    }
}

void FullDescriptorTable::Release()
{
    for (int taken : mTaken)
    {
        ::close(taken);
    }
    mTaken.clear();
    if (mLowered)
    {
        ::setrlimit(RLIMIT_NOFILE, &mSaved);
        mLowered = false;
    }
    mFull = false;
}
} // namespace TestSupport
