// Vesk::IMethodCall: a call of a member function with its arguments stored, made on the heap by one thread and run
// once by another (the renderer hands native work of video objects to the render thread with it).
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IMethodCall
{
public:
    // Runs the stored call, deletes this call object and returns the function's result. Call it exactly once; the
    // object is gone afterwards.
    virtual Bool Invoke() const = 0;
    // Discards a call that will never run.
    virtual ~IMethodCall() = default;
};
} // namespace Vesk
