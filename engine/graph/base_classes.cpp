#include "engine/graph/base_classes.h"

#include "engine/core/graph_factory.h"
#include "engine/graph/container.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/namespace.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
Bool BindBaseClasses()
{
    Bool bound = ClassTree::BindCreateFunction(ClassId::Node, &Node::Create);
    bound = ClassTree::BindCreateFunction(ClassId::Container, &Container::Create) && bound;
    bound = ClassTree::BindCreateFunction(ClassId::Namespace, &Namespace::Create) && bound;
    bound = Factory::AttributeTrackerClass().Bind<DeserializeAttributeTracker>() && bound;
    return bound;
}
} // namespace Vesk::Graph
