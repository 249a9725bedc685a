// The two record types of the scene graph's classes: Vesk::IFactoryObject<Vesk::Graph::INode>::ClassInfo for node
// classes and Vesk::IFactoryObject<Vesk::Graph::IController>::ClassInfo for controller classes, with the create
// functions through which the graph factory makes their objects.
#pragma once

#include "engine/reflection/factory_object.h"

namespace Vesk::Graph
{
class IController;
class IFactory;
class INode;
} // namespace Vesk::Graph

namespace Vesk
{
// A node's create function takes the graph factory, which the new node keeps; null when allocation fails.
template <> struct FactoryCreateFunction<Graph::INode>
{
    using Type = Graph::INode* (*)(const Graph::IFactory* factory);
};
// A controller's also takes the node that will own it.
template <> struct FactoryCreateFunction<Graph::IController>
{
    using Type = Graph::IController* (*)(const Graph::IFactory* factory, Graph::INode* owner);
};
} // namespace Vesk

namespace Vesk::Graph
{
using NodeClassInfo = IFactoryObject<INode>::ClassInfo;
using ControllerClassInfo = IFactoryObject<IController>::ClassInfo;
using NodeCreateFunction = NodeClassInfo::CreateFunction;
using ControllerCreateFunction = ControllerClassInfo::CreateFunction;
} // namespace Vesk::Graph
