#include "engine/core/graph_service_tracker.h"

namespace Vesk::Core
{
Bool GraphInitTracker::SetInitSkipped(Bool skipped)
{
    mSkipped = skipped;
    return true;
}

Graph::INamespace* GraphInitTracker::SetCurrentNamespace(Graph::INamespace* current)
{
    Graph::INamespace* previous = mCurrentNamespace;
    mCurrentNamespace = current;
    return previous;
}

Graph::INamespace* GraphInitTracker::RestoreCurrentNamespace(Graph::INamespace* previous)
{
    return SetCurrentNamespace(previous);
}

Bool GraphConfigChangedTracker::Begin()
{
    mMask = 7;
    ResetNodeCount();
    return GraphTracker::Begin();
}

UInt32 GraphConfigChangedTracker::SetMask(UInt32 mask)
{
    const UInt32 previous = mMask;
    mMask = mask;
    return previous;
}

UInt32 GraphConfigChangedTracker::AddMask(UInt32 bits)
{
    return SetMask(mMask | bits);
}

UInt32 GraphConfigChangedTracker::RemoveMask(UInt32 bits)
{
    return SetMask(mMask & ~bits);
}
} // namespace Vesk::Core
