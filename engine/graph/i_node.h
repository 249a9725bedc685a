// Vesk::Graph::INode: a scene-graph node. Nodes are made and destroyed only by the graph factory, by class name;
// every node class derives from Vesk::Graph::Node (node.h), which implements this interface and ITraversable.
//
// A graph is a directed acyclic graph: a node may have several parents, and each link is recorded on both sides.
// Parents do not own their children (the factory destroys graphs), a node owns its controllers and its user
// object. The graph root drives nodes through fixed passes with one tracker per pass (i_pass_trackers.h).
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/graph_class_info.h"

namespace Vesk::Graph
{
class IBoundingVolume;
class IConfigChangedTracker;
class IController;
class IDeInitTracker;
class IDeserializeAttributeTracker;
class IFinishInputTracker;
class IFinishLogicTracker;
class IFinishOutputTracker;
class IInitTracker;
class INamespace;
class IProcessInputTracker;
class IProcessLogicTracker;
class IProcessOutputTracker;
class IProcessTracker;

// Bits of a node's flag word.
namespace NodeFlag
{
inline constexpr UInt32 kSubGraphInstance = 0x1;
inline constexpr UInt32 kIncluded = 0x2;
inline constexpr UInt32 kInitialized = 0x4;
inline constexpr UInt32 kActive = 0x8;
inline constexpr UInt32 kVisible = 0x10;
inline constexpr UInt32 kSwapped = 0x80;
inline constexpr UInt32 kAutomaticSwapping = 0x100;
inline constexpr UInt32 kManualSwapping = 0x200;
inline constexpr UInt32 kStageTracing = 0x400;
inline constexpr UInt32 kFinishLogicPending = 0x800;
inline constexpr UInt32 kFinishInputPending = 0x1000;
inline constexpr UInt32 kFinishOutputPending = 0x2000;
inline constexpr UInt32 kChanged = 0x10000;
inline constexpr UInt32 kForceLogic = 0x1000000;
inline constexpr UInt32 kForceInput = 0x2000000;
inline constexpr UInt32 kForceOutput = 0x4000000;
// The flags that travel up to every ancestor and are cleared down after each frame.
inline constexpr UInt32 kPending = kChanged | kForceLogic | kForceInput | kForceOutput;
// Included, active and visible: a new node.
inline constexpr UInt32 kDefault = kIncluded | kActive | kVisible;
} // namespace NodeFlag

// Bits of the traversal masks.
namespace TraversalMask
{
inline constexpr UInt32 kEveryStep = 0x1;
inline constexpr UInt32 kActivationEvent = 0x2;
inline constexpr UInt32 kChangeEvent = 0x4;
// Timeline slots 0 to 15 of the logic pass: 0x100 << slot.
inline constexpr UInt32 kTimelines = 0xFFFF00;
inline constexpr UInt32 kRecompute = 0x80000000;
} // namespace TraversalMask

// An object that the host attaches to a node; the node deletes it at DeInit.
class IUserObject
{
public:
    virtual ~IUserObject() = default;
};

class INode : public IFactoryObject<INode>
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Called by the graph factory once with the tracker before the first attribute; false ends the creation.
    virtual Bool PrepareDeserialization(IDeserializeAttributeTracker* tracker) = 0;
    // Applies the tracker's current attribute; false when no class level of the node knows it.
    virtual Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) = 0;

    // Structure. On an initialised node every change is refused with a failure line while the root runs a pass.
    virtual Bool AddChild(INode* child) = 0;
    // False for an index above the number of children.
    virtual Bool InsertChild(INode* child, UInt32 index) = 0;
    // The removed child, or null.
    virtual INode* RemoveChild(UInt32 index) = 0;
    // Removes the last occurrence of the child.
    virtual INode* RemoveChild(INode* child) = 0;
    virtual const Array<INode*>& GetChildren() const = 0;
    // The first child with the id.
    virtual INode* FindChild(const String& id) = 0;
    virtual const INode* FindChild(const String& id) const = 0;
    virtual INode* GetChild(UInt32 index) = 0;
    virtual const INode* GetChild(UInt32 index) const = 0;
    virtual SInt32 GetChildIndex(const String& id) const = 0;
    virtual SInt32 GetChildIndex(const INode* child) const = 0;
    virtual UInt32 GetNumberOfChildren() const = 0;
    virtual Bool AddParent(INode* parent) = 0;
    virtual Bool InsertParent(INode* parent, UInt32 index) = 0;
    virtual INode* RemoveParent(UInt32 index) = 0;
    virtual INode* RemoveParent(INode* parent) = 0;
    virtual const Array<INode*>& GetParents() const = 0;
    virtual INode* FindParent(const String& id) = 0;
    virtual const INode* FindParent(const String& id) const = 0;
    virtual INode* GetParent(UInt32 index) = 0;
    virtual const INode* GetParent(UInt32 index) const = 0;
    virtual SInt32 GetParentIndex(const String& id) const = 0;
    virtual SInt32 GetParentIndex(const INode* parent) const = 0;
    virtual UInt32 GetNumberOfParents() const = 0;
    // Controllers are owned by the node; one that is removed belongs to the caller.
    virtual Bool AddController(IController* controller) = 0;
    virtual Bool InsertController(IController* controller, UInt32 index) = 0;
    virtual IController* RemoveController(UInt32 index) = 0;
    // Removes the first occurrence of the controller.
    virtual IController* RemoveController(IController* controller) = 0;
    virtual const Array<IController*>& GetControllers() const = 0;
    virtual IController* GetController(UInt32 index) = 0;
    virtual const IController* GetController(UInt32 index) const = 0;
    virtual SInt32 GetControllerIndex(const IController* controller) const = 0;
    virtual UInt32 GetNumberOfControllers() const = 0;

    // Identity and namespaces.
    virtual INamespace* GetNamespace() = 0;
    virtual const INamespace* GetNamespace() const = 0;
    virtual INamespace* GetParentNamespace() = 0;
    virtual const INamespace* GetParentNamespace() const = 0;
    virtual INamespace* GetRootNamespace() = 0;
    virtual const INamespace* GetRootNamespace() const = 0;
    // Replaces the id, also on an initialised node, whose namespace then knows it by the new id.
    virtual Bool SetId(const String& id) = 0;
    virtual const String& GetId() const = 0;
    // "/" followed by the ids of the namespaces that contain the node, outermost first, each followed by "/".
    virtual String GetNamespacePath() const = 0;
    virtual Bool IsContainer() const = 0;

    // The flag word (NodeFlag).
    virtual Bool SetSubGraphInstance(Bool attached) = 0;
    virtual Bool IsFreeOfSubGraphInstance() const = 0;
    virtual Bool SetExcluded(Bool excluded) = 0;
    virtual Bool IsExcluded() const = 0;
    // The three swapping setters refuse changes on an initialised node.
    virtual Bool SetSwapped(Bool swapped) = 0;
    virtual Bool IsSwapped() const = 0;
    virtual Bool SetAutomaticSwappingEnabled(Bool enabled) = 0;
    virtual Bool IsAutomaticSwappingEnabled() const = 0;
    virtual Bool SetManualSwappingEnabled(Bool enabled) = 0;
    virtual Bool IsManualSwappingEnabled() const = 0;
    virtual Bool SetStageTracingEnabled(Bool enabled) = 0;
    virtual Bool IsStageTracingEnabled() const = 0;
    virtual Bool SetInitialized(Bool initialized) = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool SetFinishLogicPending(Bool pending) = 0;
    virtual Bool IsFinishLogicPending() const = 0;
    virtual Bool SetFinishInputPending(Bool pending) = 0;
    virtual Bool IsFinishInputPending() const = 0;
    virtual Bool SetFinishOutputPending(Bool pending) = 0;
    virtual Bool IsFinishOutputPending() const = 0;
    // Raises the change event for the next passes and marks the node and its ancestors changed.
    virtual Bool MarkChanged(Bool changed) = 0;
    virtual Bool IsChanged() const = 0;
    virtual Bool MarkLogicInputChanged() = 0;
    virtual Bool MarkOutputChanged() = 0;
    virtual Bool SetPendingFlags(UInt32 flags) = 0;
    virtual Bool ClearPendingFlags(UInt32 flags) = 0;
    virtual Bool SetFlags(UInt32 flags) = 0;
    virtual UInt32 GetFlags() const = 0;
    virtual UInt32 GetSubStateFlags() const = 0;
    virtual Bool AddReference() = 0;
    // False, with a failure line, at a count of 0.
    virtual Bool RemoveReference() = 0;

    // Passes; false means failure.
    virtual Bool Init(IInitTracker* tracker) = 0;
    virtual Bool DeInit(IDeInitTracker* tracker) = 0;
    virtual Bool Suspend(IDeInitTracker* tracker) = 0;
    virtual Bool Resume(IInitTracker* tracker) = 0;
    virtual Bool ConfigChangedLogic(IConfigChangedTracker* tracker) = 0;
    virtual Bool ConfigChangedOutput(IConfigChangedTracker* tracker) = 0;
    virtual Bool ProcessLogic(IProcessLogicTracker* tracker) = 0;
    virtual Bool ProcessInput(IProcessInputTracker* tracker) = 0;
    virtual Bool ProcessOutput(IProcessOutputTracker* tracker) = 0;
    virtual Bool FinishLogic(IFinishLogicTracker* tracker) = 0;
    virtual Bool FinishInput(IFinishInputTracker* tracker) = 0;
    virtual Bool FinishOutput(IFinishOutputTracker* tracker) = 0;
    // Whether the activation event is active for the node in this traversal.
    virtual Bool IsActivationEventSet(IProcessLogicTracker* tracker) const = 0;
    virtual Bool IsActivationEventSet(IProcessOutputTracker* tracker) const = 0;

    // The user object is owned by the node from SetUserObject to DeInit; the user data is never touched.
    virtual Bool SetUserObject(IUserObject* userObject) = 0;
    virtual IUserObject* GetUserObject() = 0;
    virtual const IUserObject* GetUserObject() const = 0;
    virtual Bool SetUserData(void* userData) = 0;
    virtual void* GetUserData() = 0;
    virtual const void* GetUserData() const = 0;
    virtual IBoundingVolume* GetBoundingVolume() = 0;
    virtual const IBoundingVolume* GetBoundingVolume() const = 0;
    // The bits of the mask that a running timeline node answers; 0 for every other node.
    virtual UInt32 GetTimelineMask(UInt32 mask) const = 0;

    // The traversal masks as the parents see them, and the merge of a child's mask into this node's.
    virtual UInt32 GetConfigChangedMask() const = 0;
    virtual UInt32 GetLogicMask() const = 0;
    virtual UInt32 GetInputMask() const = 0;
    virtual UInt32 GetOutputMask() const = 0;
    virtual Bool MergeChildConfigChangedMask(UInt32 mask) = 0;
    virtual Bool MergeChildLogicMask(UInt32 mask) = 0;
    virtual Bool MergeChildInputMask(UInt32 mask) = 0;
    virtual Bool MergeChildOutputMask(UInt32 mask) = 0;
    // The class of the controllers that controller attributes create where no controller exists yet.
    virtual const ControllerClassInfo& GetDefaultControllerClassInfo() const = 0;
    // Prints the subtree, one line per node; always true.
    virtual Bool DumpTree(UInt32 indent, UInt32 includeMask, UInt32 excludeMask) const = 0;
};
} // namespace Vesk::Graph
