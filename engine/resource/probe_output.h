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

// The answer of a probe that takes the file: the kind and file type, valid and supported; true.
inline Bool AcceptProbe(IEnums::ResourceType* resourceType, IEnums::ResourceType kind, IEnums::FileType* fileType,
                        IEnums::FileType file, Bool* isValid, Bool* isSupported)
{
    SetProbeKind(resourceType, kind, fileType, file);
    SetProbeFlag(isValid, true);
    SetProbeFlag(isSupported, true);
    return true;
}
} // namespace Vesk::Resource
