// Vesk::Core::IGraphRootHost: what the graph root needs of the engine that owns it: the logic state lock, which
// the root releases around initialising and de-initialising a graph for a caller that holds it, and the wait for
// the render thread to finish its frame before anything is de-initialised.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Core
{
class IGraphRootHost
{
public:
    virtual Bool LockLogicState() = 0;
    virtual Bool UnlockLogicState() = 0;
    // Whether the calling thread holds the logic state lock.
    virtual Bool HoldsLogicState() = 0;
    // Returns once the render thread has finished the frame it is rendering; at once on the render thread and
    // when the logic runs sequentially.
    virtual void WaitForRenderThread() = 0;
    virtual ~IGraphRootHost() = default;
};
} // namespace Vesk::Core
