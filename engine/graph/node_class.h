// Defines, in a node class's source file, the three members through which the class tree and the factory reach
// every concrete node class: its record (GetStaticClassInfo, looked up by the id named as the class), the factory's
// create function (Create, null when out of memory) and, in the second form, the virtual GetClassInfo. An abstract
// class, which the factory does not make, has its record and GetClassInfo only (the third form). Written once here
// so that the sixty-odd node classes cannot drift apart in how they are found and made.
#pragma once

#include "engine/reflection/graph_class_tree.h"

#include <new>

#define VESK_GRAPH_DEFINE_RECORD(Class)                                                                                \
    const Class::ClassInfo& Class::GetStaticClassInfo()                                                                \
    {                                                                                                                  \
        return ClassRecord<ClassId::Class>::GetStaticClassInfo();                                                      \
    }

#define VESK_GRAPH_DEFINE_CREATE(Class)                                                                                \
    VESK_GRAPH_DEFINE_RECORD(Class)                                                                                    \
    INode* Class::Create(const IFactory* factory)                                                                      \
    {                                                                                                                  \
        return new (std::nothrow) Class(factory);                                                                      \
    }

#define VESK_GRAPH_DEFINE_CLASS_INFO(Class)                                                                            \
    VESK_GRAPH_DEFINE_CREATE(Class)                                                                                    \
    const Class::ClassInfo& Class::GetClassInfo() const                                                                \
    {                                                                                                                  \
        return GetStaticClassInfo();                                                                                   \
    }

#define VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(Class)                                                                   \
    VESK_GRAPH_DEFINE_RECORD(Class)                                                                                    \
    const Class::ClassInfo& Class::GetClassInfo() const                                                                \
    {                                                                                                                  \
        return GetStaticClassInfo();                                                                                   \
    }
