// Objects recognised by the name of their class: a module that must find windows or documents of modules built after
// it (the document its 3D frame, the main frame its views) asks by name instead of depending on their headers.
#pragma once

#include "platform/mfc/object.h"

#include <cstring>

// Whether the object's class or one of its bases has this name; false for no object.
inline bool IsKindOfName(const CObject* object, const char* className)
{
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
    {
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
        {
            return true;
        }
    }
    return false;
}
