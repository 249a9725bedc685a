// Writes the optional outputs of a probe function; null outputs are skipped and flags are only ever set.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
inline void SetProbeKind(IEnums::ResourceType* resourceType, IEnums::ResourceType kind, IEnums::FileType* fileType,
                         IEnums::FileType file)
{
    if (resourceType != nullptr)
    {
        *resourceType = kind;
    }
    if (fileType != nullptr)
    {
        *fileType = file;
    }
}

inline void SetProbeFlag(Bool* flag, Bool value)
{
    if (flag != nullptr && value)
    {
        *flag = true;
    }
}
} // namespace Vesk::Resource
