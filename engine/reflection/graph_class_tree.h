// Vesk::Graph::ClassTree: the records of the engine's built-in scene-graph classes (the 127 node and 15 controller
// classes that the graph factory registers, and the text geometry's outline texture), their base classes and
// their XML attribute tables.
//
// All records and tables are built together on first use, under the guard of one function-local static, so that
// concurrent first callers wait for one construction; afterwards everything is read-only and read without locks,
// and lives until the process exits. Building a record builds its base's first.
//
// The classes themselves live in later subsystems. Until a class's code binds its create function, its record is
// complete but creates nothing (the graph factory treats it like an abstract class). A class's code binds its
// create function once, before the graph factory registers the records: BindCreateFunction(ClassId, function).
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/reflection/graph_class_id.h"
#include "engine/reflection/graph_class_info.h"

#include <type_traits>

namespace Vesk
{
class AttributeInfoTable;
}

namespace Vesk::Graph
{
// How a class's tables relate to its base's.
enum class TableShare : UInt8
{
    OWN,                 // its own attribute and property tables
    INHERITS_BOTH,       // both those of its nearest ancestor with tables
    INHERITS_PROPERTIES, // its own attribute table, its ancestor's property table
    NONE,                // no table anywhere in its chain
};

struct ClassRow
{
    ClassId mId;
    // ClassId::Count for the two roots, Node and Controller.
    ClassId mBase;
    Bool mAbstract;
    TableShare mTables;
};

class ClassTree
{
public:
    // Null for an id that names no class.
    static const ClassRow* GetClassRow(ClassId id);

    // The record of a node class (the outline texture included) or of a controller class; null for an id of the
    // other kind.
    static const NodeClassInfo* GetNodeClassInfo(ClassId id);
    static const ControllerClassInfo* GetControllerClassInfo(ClassId id);
    // The class's own attribute table; null where the class shares its base's.
    static const AttributeInfoTable* GetAttributeInfoTable(ClassId id);

    // The registered records in registration order (ascending byte order of the names); null for an index not
    // below kNumberOfNodeClasses or kNumberOfControllerClasses.
    static const NodeClassInfo* GetRegisteredNodeClassInfo(UInt32 index);
    static const ControllerClassInfo* GetRegisteredControllerClassInfo(UInt32 index);

    // A registered class by its full name or a shorter form without leading namespaces ("Vesk::Graph::Aligner",
    // "Graph::Aligner", "Aligner"); ClassId::Count when none has it. The outline texture is not registered.
    static ClassId FindClassId(const String& name);
    static const NodeClassInfo* FindNodeClassInfo(const String& name);
    static const ControllerClassInfo* FindControllerClassInfo(const String& name);

    // The controller class that a node of this class creates at controller index 0 when a graph description
    // addresses that controller and there is none yet: WaveUniformTimeController for the constant-buffer
    // parameters (ConstantBufferParameter and its subclasses), AnimationTimeController for every other node.
    static const ControllerClassInfo& GetDefaultControllerClassInfo(ClassId nodeClass);

    // Binds the create function of a creatable class (see the top of this file). False, with an error line, for
    // an abstract class, an id of the other kind, or a class bound to another function already.
    static Bool BindCreateFunction(ClassId id, NodeCreateFunction createFunction);
    static Bool BindCreateFunction(ClassId id, ControllerCreateFunction createFunction);
};

// The static getters through which a class's code reaches its record and its own attribute table:
// ClassRecord<ClassId::Aligner>::GetStaticClassInfo().
template <ClassId Id> struct ClassRecord
{
    static_assert(Id != ClassId::Count);
    using ClassInfo = std::conditional_t<IsControllerClass(Id), ControllerClassInfo, NodeClassInfo>;

    static const ClassInfo& GetStaticClassInfo()
    {
        if constexpr (IsControllerClass(Id))
        {
            return *ClassTree::GetControllerClassInfo(Id);
        }
        else
        {
            return *ClassTree::GetNodeClassInfo(Id);
        }
    }
    static const AttributeInfoTable* GetAttributeInfoTable() { return ClassTree::GetAttributeInfoTable(Id); }
};
} // namespace Vesk::Graph
