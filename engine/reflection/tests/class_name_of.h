// The name of a node or controller class, for the messages of the class-table tests.
#pragma once

#include "engine/reflection/graph_class_tree.h"

#include <string>

namespace Vesk::Graph
{
inline std::string NameOf(ClassId id)
{
    if (const NodeClassInfo* node = ClassTree::GetNodeClassInfo(id))
    {
        return node->GetClassName().Begin();
    }
    return ClassTree::GetControllerClassInfo(id)->GetClassName().Begin();
}
} // namespace Vesk::Graph
