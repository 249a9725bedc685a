// Vesk::Graph::IFactory: the graph factory, the only place where nodes and controllers are created and destroyed.
// Objects it creates belong to the caller until they are handed back to its destroy operations. It takes no lock;
// its registries change only while the engine initialises and de-initialises.
//
// Creation with attributes reads them through an attribute tracker of the scene-graph base (see
// attribute_tracker_slot.h): one attribute at a time, the problems collected and judged by the engine
// configuration's result actions, so that an unknown attribute only warns by default while conversion errors and
// missing references make the creation fail and the half-made object go.
#pragma once

#include "engine/core/graph_factory_registry.h"

namespace Vesk
{
class IAttributes;
}

namespace Vesk::Resource
{
class IGraph;
class IGraphNode;
} // namespace Vesk::Resource

namespace Vesk::Graph
{
class IController;
class IMultiTouchable;
class INode;
class IRoot;
class ITouchableTarget;

class IFactory : public IFactoryRegistry
{
public:
    // Registers the built-in node classes, then the controller classes; always true.
    virtual Bool Init() = 0;
    // Unregisters them in the same order; always true.
    virtual Bool DeInit() = 0;
    // Always true.
    virtual Bool SetRoot(IRoot* root) = 0;
    // Null before SetRoot; nodes ask it whether the graph may change.
    virtual IRoot* GetRoot() const = 0;
    // A composite touchable for the target (which may be null); null while its class has not landed.
    virtual IMultiTouchable* CreateMultiTouchable(ITouchableTarget* target) const = 0;
    // False, without a message, for anything the factory's multi-touchable class did not make.
    virtual Bool DestroyMultiTouchable(IMultiTouchable*& touchable) const = 0;
    // A new node of the class with the attributes applied; ids in attribute values are resolved against the
    // namespace path, expressions against the parameters (which may be null). Null when the class is unknown or
    // abstract (without a message) or the attributes are refused.
    virtual INode* CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                              const IAttributes* parameters) const = 0;
    virtual INode* CreateNode(const String& className, const IAttributes* attributes,
                              const IAttributes* parameters) const = 0;
    // A new node of a registered class by any of its name forms; null, without a message, for an unknown name or
    // an abstract class.
    virtual INode* CreateNode(const String& className) const = 0;
    virtual INode* CreateNode(const NodeClassInfo& classInfo) const = 0;
    // The node tree of a description element and its children; null when any part fails (each level prints its
    // line) and when the element's own conditions drop it.
    virtual INode* CreateGraphFromResourceNode(const Resource::IGraphNode* node,
                                               const IAttributes* parameters) const = 0;
    // The node tree of a graph resource. The graph's own parameters (its root element's attributes) join the
    // caller's, a name in both keeping the caller's value. Null for a missing or empty graph.
    virtual INode* CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters) const = 0;
    // Destroys a node and its sub-tree; false for null, and for a node that still has parents.
    virtual Bool DestroyGraph(INode*& node) const = 0;
    // Applies attributes to an existing node, which stays whatever the outcome; false when they are refused.
    virtual Bool DeserializeNodeAttributes(INode* node, const String& namespacePath, const IAttributes* attributes,
                                           const IAttributes* parameters) const = 0;
    virtual Bool DeserializeNodeAttributes(INode* node, const IAttributes* attributes,
                                           const IAttributes* parameters) const = 0;
    // A new controller for the owner with the attributes applied; null as for nodes.
    virtual IController* CreateController(const String& className, INode* owner, const String& namespacePath,
                                          const IAttributes* attributes, const IAttributes* parameters) const = 0;
    virtual IController* CreateController(const String& className, INode* owner, const IAttributes* attributes,
                                          const IAttributes* parameters) const = 0;
    virtual IController* CreateController(const String& className, INode* owner) const = 0;
    virtual IController* CreateController(const ControllerClassInfo& classInfo, INode* owner) const = 0;
    // False, with a message, for anything that is no controller, a null pointer included.
    virtual Bool DestroyController(IController*& controller) const = 0;
};
} // namespace Vesk::Graph
