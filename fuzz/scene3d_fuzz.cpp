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
    scene->InitDefaults();
    scene->ObjectRecords = pristine->ObjectRecords;

    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try
    {
        scene->Read(ar);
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
