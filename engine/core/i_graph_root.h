// Vesk::Graph::IRoot: the graph root, the one object through which the rest of the engine reaches the scene
// graph. It owns the two namespace nodes under which every graph hangs, attaches and detaches graphs and single
// nodes and initialises or de-initialises them with its own trackers, forwards node and controller creation to the
// graph factory, hands out user data ids by name and carries the root lock that every thread takes before it
// touches the graph. Vesk::Core::GraphRoot implements it and adds the passes the engine drives.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
}

namespace Vesk::Resource
{
class IGraph;
}

namespace Vesk::Graph
{
class IController;
class IMultiTouchable;
class INamespace;
class INode;
class ITouchableTarget;
class ITrackerResult;

class IRoot
{
public:
    virtual INode* GetRootNode() = 0;
    // Null when the root node is no namespace.
    virtual INamespace* GetRootNamespace() = 0;
    // A node by its path from the root namespace; null when there is none.
    virtual INode* FindNode(const String& path) const = 0;
    // True while no pass or finish step runs; initialised nodes refuse structural changes otherwise.
    virtual Bool IsIdle() const = 0;
    virtual INode* CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                              const IAttributes* parameters) = 0;
    virtual INode* CreateNode(const String& className, const IAttributes* attributes,
                              const IAttributes* parameters) = 0;
    virtual INode* CreateNode(const String& className, const String& nodeId) = 0;
    virtual INode* CreateNode(const String& className) = 0;
    // Refuses a node that still has children.
    virtual Bool DestroyNode(INode* node) = 0;
    virtual INode* CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters) = 0;
    virtual INode* CreateGraph(const Resource::IGraph* graph) = 0;
    // Refuses an initialised node.
    virtual Bool DestroyGraph(INode* node) = 0;
    virtual Bool DeserializeNodeAttributes(INode* node, const String& namespacePath, const IAttributes* attributes,
                                           const IAttributes* parameters) = 0;
    virtual Bool DeserializeNodeAttributes(INode* node, const IAttributes* attributes,
                                           const IAttributes* parameters) = 0;
    // Attaches a graph below an initialised parent (appended for a negative or too large index) and initialises
    // it. The caller that holds the logic state lock asks for it to be released around the initialisation.
    virtual Bool InitGraph(INode* graph, INode* parent, SInt32 index, Bool unlockLogicState) = 0;
    // Detaches a graph from its first parent and de-initialises it.
    virtual Bool DeInitGraph(INode* graph, Bool unlockLogicState) = 0;
    // Initialises or de-initialises one attached node without its children.
    virtual Bool InitNode(INode* node, Bool unlockLogicState) = 0;
    virtual Bool DeInitNode(INode* node, Bool unlockLogicState) = 0;
    virtual IController* CreateController(const String& className, INode* owner, const String& namespacePath,
                                          const IAttributes* attributes, const IAttributes* parameters) = 0;
    virtual IController* CreateController(const String& className, INode* owner, const IAttributes* attributes,
                                          const IAttributes* parameters) = 0;
    virtual IController* CreateController(const String& className, INode* owner) = 0;
    virtual Bool DestroyController(IController* controller) = 0;
    virtual IMultiTouchable* CreateMultiTouchable(ITouchableTarget* target) = 0;
    virtual Bool DestroyMultiTouchable(IMultiTouchable* touchable) = 0;
    virtual Bool InitController(IController* controller, Bool unlockLogicState) = 0;
    virtual Bool DeInitController(IController* controller, Bool unlockLogicState) = 0;
    // The id for a name, counting one more use; ids are small and reused once every use is released.
    virtual SInt32 AcquireUserDataId(const String& name) = 0;
    // One use fewer; the answer says whether the name is still in use.
    virtual Bool ReleaseUserDataId(const String& name) = 0;
    // The user data stacks of the root's own init and de-init trackers.
    virtual Bool PushUserData(SInt32 id, void* value) = 0;
    virtual Bool PopUserData(SInt32 id) = 0;
    virtual void* GetUserData(SInt32 id) const = 0;
    virtual Bool RequestManualSuspend() = 0;
    // Prints the root namespace's tree.
    virtual Bool DumpTree() const = 0;
    virtual Bool Lock() = 0;
    virtual Bool Unlock() = 0;
    // The finish step of the current frame passes over a cancelled node; the node is about to be destroyed.
    // Always true.
    virtual Bool CancelFinishLogic(INode* node) = 0;
    virtual Bool CancelFinishInput(INode* node) = 0;
    virtual Bool CancelFinishOutput(INode* node) = 0;
    // The results the root's own trackers collected in their last operation.
    virtual const Array<ITrackerResult*>& GetInitResults() const = 0;
    virtual const Array<ITrackerResult*>& GetDeInitResults() const = 0;
    virtual ~IRoot() = default;
};
} // namespace Vesk::Graph
