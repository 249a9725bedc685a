// Vesk::Graph::IFactory: the graph factory, the only place where nodes and controllers are created and destroyed.
// Objects it creates belong to the caller until they are handed back to its destroy operations. It takes no lock;
// its registries change only while the engine initialises and de-initialises.
//
// The operations that read attribute lists and graph descriptions arrive with the scene-graph base's attribute
// tracker.
#pragma once

#include "engine/core/graph_factory_registry.h"

namespace Vesk::Graph
{
class IController;
class INode;
class IRoot;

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
    // A new node of a registered class by any of its name forms; null, without a message, for an unknown name or
    // an abstract class.
    virtual INode* CreateNode(const String& className) const = 0;
    virtual INode* CreateNode(const NodeClassInfo& classInfo) const = 0;
    // Destroys a node and its sub-tree; false for null, and for a node that still has parents.
    virtual Bool DestroyGraph(INode*& node) = 0;
    virtual IController* CreateController(const String& className, INode* owner) const = 0;
    virtual IController* CreateController(const ControllerClassInfo& classInfo, INode* owner) const = 0;
    // False, with a message, for anything that is no controller, a null pointer included.
    virtual Bool DestroyController(IController*& controller) const = 0;
};
} // namespace Vesk::Graph
