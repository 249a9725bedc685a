// Vesk::Video::ReleaseAndClear: how the Direct3D back ends let go of a device object they hold: the reference the
// pointer owns is given back and the pointer emptied, so that a second release or a later look finds nothing.
#pragma once

namespace Vesk::Video
{
template <class T> void ReleaseAndClear(T*& object)
{
    if (object != nullptr)
    {
        object->Release();
        object = nullptr;
    }
}
} // namespace Vesk::Video
