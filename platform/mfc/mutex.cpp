#include "platform/mfc/mutex.h"

IMPLEMENT_DYNAMIC(CMutex, CObject)

CMutex::CMutex(BOOL bInitiallyOwn, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : m_hObject(::CreateMutexA(lpsaAttribute, bInitiallyOwn, lpszName))
{
}

CMutex::~CMutex()
{
    if (m_hObject)
    {
        ::CloseHandle(m_hObject);
    }
}

BOOL CMutex::Lock(DWORD dwTimeout)
{
    if (!m_hObject)
    {
        return FALSE;
    }
    DWORD result = ::WaitForSingleObject(m_hObject, dwTimeout);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

BOOL CMutex::Unlock()
{
    return m_hObject && ::ReleaseMutex(m_hObject);
}

CSingleLock::CSingleLock(CMutex* pObject, BOOL bInitialLock) : mObject(pObject)
{
    if (bInitialLock)
    {
        Lock();
    }
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD dwTimeout)
{
    if (!mLocked && mObject)
    {
        mLocked = mObject->Lock(dwTimeout);
    }
    return mLocked;
}

BOOL CSingleLock::Unlock()
{
    if (mLocked && mObject->Unlock())
    {
        mLocked = FALSE;
        return TRUE;
    }
    return FALSE;
}
