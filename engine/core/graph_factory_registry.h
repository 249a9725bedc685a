// The registration side of the graph factory: node and controller classes by class name (see
// class_name_registry.h for the name rules). Add-ons and the application register their own graph classes here.
#pragma once

#include "engine/base/string.h"
#include "engine/reflection/graph_class_info.h"

namespace Vesk::Graph
{
class IFactoryRegistry
{
public:
    virtual Bool RegisterNodeClass(const NodeClassInfo& classInfo) = 0;
    virtual Bool UnregisterNodeClass(const NodeClassInfo& classInfo) = 0;
    virtual SInt32 GetNodeClassIndex(const String& className) const = 0;
    virtual SInt32 GetNodeClassIndex(const NodeClassInfo& classInfo) const = 0;
    // Entries, that is name forms, not classes.
    virtual UInt32 GetNumberOfNodeClasses() const = 0;
    virtual const NodeClassInfo* GetNodeClassInfo(UInt32 index) const = 0;
    virtual Bool RegisterControllerClass(const ControllerClassInfo& classInfo) = 0;
    virtual Bool UnregisterControllerClass(const ControllerClassInfo& classInfo) = 0;
    virtual SInt32 GetControllerClassIndex(const String& className) const = 0;
    virtual SInt32 GetControllerClassIndex(const ControllerClassInfo& classInfo) const = 0;
    virtual UInt32 GetNumberOfControllerClasses() const = 0;
    virtual const ControllerClassInfo* GetControllerClassInfo(UInt32 index) const = 0;
    virtual ~IFactoryRegistry() = default;
};
} // namespace Vesk::Graph
