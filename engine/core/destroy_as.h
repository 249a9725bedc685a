// The Destroy of the factories that hand themselves out through their interfaces and take back only
// objects of their own class.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Core
{
// Deletes the object when it is an Own and clears the pointer; false, changing nothing, for any other object, a
// null pointer included.
template <class Own, class Interface> Bool DestroyAs(Interface*& object)
{
    Own* own = dynamic_cast<Own*>(object);
    if (own == nullptr)
    {
        return false;
    }
    delete own;
    object = nullptr;
    return true;
}
} // namespace Vesk::Core
