// The steps every node that owns a video object shares: making it through the renderer of a pass with the node's
// swap settings, and de-initialising and initialising it again when the engine suspends and resumes the kinds of
// resources the node's suspend bits name. Failures are reported as the node's pass results.
#pragma once

#include "engine/base/string.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class INode;
class IPassServices;
class ITracker;

// A new object of the class, with the node's suspension settings passed before its Init; null (the object destroyed
// again) when the renderer makes none or the object lacks the interface I.
Video::IObject* CreateVideoObject(IPassServices* services, const INode* node, const String& className,
                                  Bool (*hasInterface)(Video::IObject*));
template <class I>
I* CreateVideoObject(IPassServices* services, const INode* node, const String& className, Video::IObject*& object)
{
    object =
        CreateVideoObject(services, node, className,
                          [](Video::IObject* made) { return static_cast<Bool>(dynamic_cast<I*>(made) != nullptr); });
    return dynamic_cast<I*>(object);
}

// De-initialises the object and hands it back to the renderer of the pass; the pointer is null afterwards. Without a
// renderer the object is only de-initialised and stays where it is.
void DestroyVideoObject(IPassServices* services, Video::IObject*& object);

// De-initialises (Suspend) or initialises (Resume) the object when the suspend mask has one of the bits; false, with
// the message reported for the node, when that fails. resumed tells whether Resume initialised the object.
Bool SuspendVideoObject(ITracker* tracker, const INode* node, Video::IObject* object, UInt32 bits, const Char* message);
Bool ResumeVideoObject(ITracker* tracker, const INode* node, Video::IObject* object, UInt32 bits, const Char* message,
                       Bool* resumed = nullptr);

// The generation of a video object a node just made: one counter for the process, so that no two objects share one
// and 0 stays free for "no object".
UInt64 NextVideoObjectGeneration();
} // namespace Vesk::Graph
