// How the physics nodes make and release the simulator objects they own: made by class name and seen through the
// interface the node needs (an object of another kind is destroyed at once, so nothing is left behind), and at
// DeInit de-initialised when it was initialised, then destroyed through the pass's simulator.
#pragma once

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tracker_result.h"
#include "engine/physics/i_simulator.h"

namespace Vesk::Graph::PhysicsObjects
{
// Null when the simulator makes no object of the class or one without I.
template <class I> I* Create(Physics::ISimulator* simulator, const Char* className)
{
    Physics::IObject* object = simulator->CreateObject(className);
    I* typed = dynamic_cast<I*>(object);
    if (typed == nullptr && object != nullptr)
    {
        simulator->DestroyObject(object);
    }
    return typed;
}

// The making at Init: the node's object made when it has none yet. False, reported for the node under the caller's
// signature, when the pass has no simulator or the simulator makes no object of the class with I (failure).
template <class I>
Bool CreateIfNone(IInitTracker* tracker, const INode* node, const Char* signature, I*& typed, const Char* className,
                  const Char* failure)
{
    Physics::ISimulator* simulator = tracker->GetPhysicsSimulator();
    if (simulator == nullptr)
    {
        return ReportCheckFailure(tracker->GetTracker(), node, signature, __LINE__, "No simulator present");
    }
    if (typed == nullptr)
    {
        typed = Create<I>(simulator, className);
        if (typed == nullptr)
        {
            return ReportCheckFailure(tracker->GetTracker(), node, signature, __LINE__, failure);
        }
    }
    return true;
}

// False when the object's DeInit fails; an object whose Init never ran or failed early has nothing to undo.
inline Bool DeInit(Physics::IObject* object)
{
    return !object->IsInitialized() || object->DeInit();
}

// Destroys the object and clears the node's pointer to it.
template <class I> void Destroy(const IPassServices* tracker, I*& typed)
{
    Physics::IObject* object = typed->GetObjectInterface();
    if (Physics::ISimulator* simulator = tracker->GetPhysicsSimulator(); simulator != nullptr)
    {
        simulator->DestroyObject(object);
    }
    typed = nullptr;
}
// The release at DeInit: nothing without an object, else the object de-initialised and destroyed. False, with the
// object kept, when its DeInit fails.
template <class I> Bool Release(const IPassServices* tracker, I*& typed)
{
    if (typed == nullptr)
    {
        return true;
    }
    if (!DeInit(typed->GetObjectInterface()))
    {
        return false;
    }
    Destroy(tracker, typed);
    return true;
}

// The same for a node that lets go of the object whatever happens: it is destroyed even when its DeInit fails,
// which the false answer tells.
template <class I> Bool ReleaseAnyway(const IPassServices* tracker, I*& typed)
{
    if (typed == nullptr)
    {
        return true;
    }
    const Bool deInitialized = DeInit(typed->GetObjectInterface());
    Destroy(tracker, typed);
    return deInitialized;
}
} // namespace Vesk::Graph::PhysicsObjects
