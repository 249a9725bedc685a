#include "platform/win32/kernel_object.h"

#include "platform/win32/win_system.h"

#include <map>
#include <mutex>

namespace KesWin32
{
namespace
{
struct HandleTable
{
    std::mutex mutex;
    std::map<UINT_PTR, std::shared_ptr<KernelObject>> objects;
    UINT_PTR next = 0x1000;
};

HandleTable& Table()
{
    static HandleTable* table = new HandleTable(); // reached by threads still running at exit
    return *table;
}
} // namespace

DWORD KernelObject::Wait(DWORD)
{
    return 0xFFFFFFFFu;
}

HANDLE AddHandle(std::shared_ptr<KernelObject> object)
{
    HandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.next += 4;
    table.objects[table.next] = std::move(object);
    return reinterpret_cast<HANDLE>(table.next);
}

std::shared_ptr<KernelObject> GetHandleObject(HANDLE handle)
{
    HandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

void NoteInvalidHandle()
{
    SetLastError(ERROR_INVALID_HANDLE);
}

bool RemoveHandle(HANDLE handle)
{
    std::shared_ptr<KernelObject> object;
    HandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if (it == table.objects.end())
    {
        return false;
    }
    object = std::move(it->second); // destroyed after the table lock is released
    table.objects.erase(it);
    return true;
}

} // namespace KesWin32
