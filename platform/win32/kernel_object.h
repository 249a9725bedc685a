// The kernel objects behind HANDLE values (mutexes, events, threads, processes, files, searches) and the handle
// table that maps the values to them.
#pragma once

#include "platform/win32/win_types.h"

#include <memory>

namespace KesWin32
{

class KernelObject
{
public:
    virtual ~KernelObject() = default;
    // WAIT_OBJECT_0 when signalled within the time-out, WAIT_TIMEOUT, or WAIT_FAILED for objects that cannot be
    // waited on.
    virtual DWORD Wait(DWORD timeoutMs);
};

HANDLE AddHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> GetHandleObject(HANDLE handle);
bool RemoveHandle(HANDLE handle);

template <class T> std::shared_ptr<T> HandleAs(HANDLE handle)
{
    return std::dynamic_pointer_cast<T>(GetHandleObject(handle));
}

// Sets the last error to ERROR_INVALID_HANDLE.
void NoteInvalidHandle();

// The object behind `handle` as a T, as the calls that act on one take it: null, with the last error
// ERROR_INVALID_HANDLE, where the handle is no such object.
template <class T> std::shared_ptr<T> ValidHandleAs(HANDLE handle)
{
    auto object = HandleAs<T>(handle);
    if (object == nullptr)
    {
        NoteInvalidHandle();
    }
    return object;
}

} // namespace KesWin32
