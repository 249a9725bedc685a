#include "platform/basilo/kes_base_dat.h"

#include "platform/mfc/archive.h"

IMPLEMENT_DYNAMIC(CKesBaseDat, CObject)

void CKesBaseDat::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        Write(ar);
    }
    else
    {
        Read(ar);
    }
}
