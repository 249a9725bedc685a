// Vesk::Graph::INamespace: the scope of node ids. Every node with an id registers itself under that id in the
// namespace it lives in while it is initialised; named namespaces also register as sub-namespaces of the one
// around them, so that ids can be found by paths: "lamp", "cars/lamp", "./lamp", "../lamp", "/a/b/lamp".
// The maps do not own what they point to.
#pragma once

#include "engine/base/string.h"

namespace Vesk::Graph
{
class INode;

class INamespace
{
public:
    // The namespace node itself.
    virtual INode* GetNode() = 0;
    virtual const INode* GetNode() const = 0;
    // False, with a failure line, when the id is registered already.
    virtual Bool RegisterNode(const String& id, INode* node) = 0;
    // False, with a failure line, when the id is unknown or maps to another node.
    virtual Bool UnregisterNode(const String& id, INode* node) = 0;
    virtual Bool RegisterSubNamespace(const String& id, INamespace* subNamespace) = 0;
    virtual Bool UnregisterSubNamespace(const String& id, INamespace* subNamespace) = 0;
    // The node a path names, or null; reports nothing.
    virtual INode* FindNode(const String& path) = 0;
    virtual const INode* FindNode(const String& path) const = 0;
    virtual ~INamespace() = default;
};
} // namespace Vesk::Graph
