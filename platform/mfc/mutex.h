// A (named) mutex object over the window layer's mutex, and the lock that holds one for a scope.
#pragma once

#include "platform/mfc/object.h"
#include "platform/win32/win_sync.h"

class CMutex : public CObject
{
    DECLARE_DYNAMIC(CMutex)
public:
    // With a name the mutex is shared with other processes; bInitiallyOwn asks for ownership at once.
    explicit CMutex(BOOL bInitiallyOwn = FALSE, LPCTSTR lpszName = nullptr,
                    LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);
    ~CMutex() override;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // TRUE when the mutex was taken (also when it was abandoned by its last owner) within the time-out.
    BOOL Lock(DWORD dwTimeout = INFINITE);
    BOOL Unlock();
    HANDLE m_hObject = nullptr;
};

class CSingleLock
{
public:
    explicit CSingleLock(CMutex* pObject, BOOL bInitialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    BOOL Lock(DWORD dwTimeout = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return mLocked; }

private:
    CMutex* mObject;
    BOOL mLocked = FALSE;
};
