// Document data read from outside bytes: any input either loads or ends in an archive exception, never a crash,
// an over-read or a hang.
#include "platform/basilo/kes_data.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/mem_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    CKesData kesData;
    try
    {
        kesData.Serialize(ar);
        // What was read must be usable: evaluate every vehicle's path-time data once.
        for (int n = 0; n < CKesData::kFahrzeuge; ++n)
        {
            double s = 0.0;
            double v = 0.0;
            kesData.WZDat(n).WegGeschwRechnen(kesData.m_dAktZeit, s, v, 0);
        }
    }
    catch (CException* e)
    {
        e->Delete();
    }
    return 0;
}
