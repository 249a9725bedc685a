// DXF drawings come from users and other programs: reading any bytes must neither crash nor leave
// values that are not numbers in the drawing.
#include "platform/kesmv/mv_dxf.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMvDxf dxf;
    const bool ok = dxf.ReadFromMemory(reinterpret_cast<const char*>(data), size);
    if (!ok && dxf.GetPath().GetNodeCount() != 0)
    {
        std::abort();
    }
    for (const CPath::Node& n : dxf.GetPath().GetNodes())
    {
        if (!std::isfinite(n.x) || !std::isfinite(n.y))
        {
            std::abort();
        }
    }
    (void)dxf.GetMaxRect();
    (void)dxf.GetPath().GetLength();
    return 0;
}
