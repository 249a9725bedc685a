// Small steps the Direct3D 11 renderer's objects share: releasing a device object they hold, and applying a
// constant buffer to a program under a name that may be missing.
#pragma once

#include "engine/base/types.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_program.h"

namespace Vesk::Video::Dx111
{
// Releases the object, if any, and forgets it.
template <class T> void ReleaseAndClear(T*& object)
{
    if (object != nullptr)
    {
        object->Release();
        object = nullptr;
    }
}

// Applies the buffer to the program at the name's slot; nothing without a buffer or for a name the program lacks (-1).
inline void ApplyConstantBuffer(IConstantBuffer* buffer, IProgram* program, SInt32 nameId)
{
    if (buffer != nullptr && nameId >= 0)
    {
        buffer->ApplyToProgram(program, static_cast<UInt32>(nameId), nullptr);
    }
}
} // namespace Vesk::Video::Dx111
