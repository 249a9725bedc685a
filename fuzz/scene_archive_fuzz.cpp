// The scene lists are read from document files: any bytes must either load a sound tree or fail
// with an archive exception, and a loaded scene must survive being walked and stored again.
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/mem_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMvList list(1);
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try
    {
        list.Serialize(ar);
    }
    catch (CException* e)
    {
        e->Delete();
        return 0;
    }
    for (int i = 0; i < list.GetCount(); ++i)
    {
        (void)list.GetAt(i)->GetWorldMaxRect();
    }
    CMemFile out;
    CArchive store(&out, CArchive::store);
    list.Serialize(store);
    store.Close();
    return 0;
}
