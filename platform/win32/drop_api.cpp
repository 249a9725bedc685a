#include "platform/win32/win_drop.h"

#include <cstring>
#include <mutex>
#include <set>

namespace
{
struct Drop
{
    std::vector<std::string> files;
    POINT point{};
};

// Only handles made here are read, so a stray value in a message is refused instead of followed.
std::mutex gMutex;
std::set<Drop*> gDrops;

Drop* Find(HDROP drop)
{
    auto* d = reinterpret_cast<Drop*>(drop);
    return gDrops.count(d) ? d : nullptr;
}
} // namespace

namespace KesWin32
{
HDROP MakeDrop(const std::vector<std::string>& files, POINT point)
{
    auto* drop = new Drop{files, point};
    std::lock_guard<std::mutex> guard(gMutex);
    gDrops.insert(drop);
    return reinterpret_cast<HDROP>(drop);
}
} // namespace KesWin32

UINT DragQueryFileA(HDROP handle, UINT index, LPSTR buffer, UINT bufferSize)
{
    std::lock_guard<std::mutex> guard(gMutex);
    Drop* drop = Find(handle);
    if (!drop)
    {
        return 0;
    }
    if (index == 0xFFFFFFFFu)
    {
        return static_cast<UINT>(drop->files.size());
    }
    if (index >= drop->files.size())
    {
        return 0;
    }
    const std::string& file = drop->files[index];
    if (buffer && bufferSize > 0)
    {
        const size_t n = file.size() < bufferSize - 1 ? file.size() : bufferSize - 1;
        std::memcpy(buffer, file.data(), n);
        buffer[n] = '\0';
        return static_cast<UINT>(n);
    }
    return static_cast<UINT>(file.size());
}

BOOL DragQueryPoint(HDROP handle, LPPOINT point)
{
    std::lock_guard<std::mutex> guard(gMutex);
    Drop* drop = Find(handle);
    if (!drop || !point)
    {
        return FALSE;
    }
    *point = drop->point;
    return TRUE;
}

void DragFinish(HDROP handle)
{
    std::lock_guard<std::mutex> guard(gMutex);
    if (Drop* drop = Find(handle))
    {
        gDrops.erase(drop);
        delete drop;
    }
}
