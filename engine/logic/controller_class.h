// Defines, in a controller class's source file, the members through which the class tree and the factory reach
// every controller class: the factory's create function (Create, null when out of memory) and the virtual
// GetClassInfo, which answers the class's record (looked up by the id named as the class). An abstract class, which
// the factory does not make, has GetClassInfo only (the second form). Written once here, as the node classes' are,
// so that the controller classes cannot drift apart in how they are found and made.
#pragma once

#include "engine/reflection/graph_class_tree.h"

#include <new>

#define VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(Class)                                                                 \
    IController* Class::Create(const IFactory* factory, INode* owner)                                                  \
    {                                                                                                                  \
        return new (std::nothrow) Class(factory, owner);                                                               \
    }                                                                                                                  \
    VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(Class)

#define VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(Class)                                                        \
    const Class::ClassInfo& Class::GetClassInfo() const                                                                \
    {                                                                                                                  \
        return ClassRecord<ClassId::Class>::GetStaticClassInfo();                                                      \
    }
