// The 3D scene block comes from document files, which may be damaged or foreign. Reading one must never crash,
// over-read or loop, and a refused block must leave the scene's tables as they were. (That an accepted block
// writes out and reads back to the same scene is shown by the unit tests; writing a whole scene per input would
// slow the search down tenfold.)
#include "app/view3d/c3d_engine.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/mem_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const C3D_Engine* const pristine = new C3D_Engine;
    static C3D_Engine* const scene = new C3D_Engine;
    // A refused block leaves the object table as it was (checked below), so only an accepted one has to be undone
    // before the next input: copying the 200 records for every input would cost more than most reads.
    static bool objectsChanged = false;
    scene->InitDefaults();
    if (objectsChanged)
    {
        scene->ObjectRecords = pristine->ObjectRecords;
        objectsChanged = false;
    }

    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try
    {
        scene->Read(ar);
        objectsChanged = true;
    }
    catch (CException* e)
    {
        e->Delete();
        if (scene->ObjectRecords != pristine->ObjectRecords || scene->VehicleRecords != pristine->VehicleRecords)
        {
            std::abort();
        }
    }
    return 0;
}
