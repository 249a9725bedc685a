// The lists of shared objects the logic classes keep (a state's processors, a processor's children, a stage
// processor's stages, an observer's stepables): each object at most once, found by its address.
#pragma once

#include "engine/base/array.h"
#include "engine/base/shared_pointer.h"

namespace Vesk::Logic
{
// The index of the object in the list; -1 when the list does not hold it.
template <class T> SInt32 FindShared(const Array<SharedPointer<T>>& list, const T* object)
{
    for (SInt32 i = 0; i < list.GetCount(); ++i)
    {
        if (list[i].Get() == object)
        {
            return i;
        }
    }
    return -1;
}

// Appends the object; false for a null one or one the list holds already.
template <class T> Bool AddShared(Array<SharedPointer<T>>& list, const SharedPointer<T>& object)
{
    if (!object || FindShared(list, object.Get()) >= 0)
    {
        return false;
    }
    list.Add(object);
    return true;
}

// Takes the object out of the list; false for a null one or one the list does not hold.
template <class T> Bool RemoveShared(Array<SharedPointer<T>>& list, const SharedPointer<T>& object)
{
    const SInt32 index = FindShared(list, object.Get());
    return object && index >= 0 && list.RemoveItems(index, 1);
}
} // namespace Vesk::Logic
