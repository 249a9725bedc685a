// Vesk::Resource::GraphWriter: writes a graph description held in memory as the native "GRPH" chunk file that
// NativeGraph reads. The chunks come in the order HEAD, STRG, ATTR, NODE; every class name, attribute name and value
// is pooled once, in the order the records name it. Filling a node numbers its attributes, then gives all its
// children their node indices together, then fills each child, first child first; a node without attributes or
// children still records where they would start. The attributes chunk is written even when no node has attributes.
//
// A node's attributes carry the level and parent that attribute lists report (a dotted name "light.color" is a
// record "light" at level 0 and below it a record "color" at level 1 whose parent is the position of "light"), so
// that a tree filled from an attribute list reads back through NativeAttributes as the list answered.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/i_attributes.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/resource/i_graph_node.h"

namespace Vesk::Resource
{
class GraphWriter
{
public:
    struct Attribute
    {
        using BitwiseRelocatable = void;
        UInt32 level = 0;
        // Position of the parent attribute within the node; -1 for a level-0 attribute.
        SInt32 parent = -1;
        // The attribute's own name (the last component of a dotted name).
        String name;
        // False for an attribute that only groups sub-attributes.
        Bool hasValue = true;
        String value;
    };

    // One element of the tree. A node owns its children.
    class Node
    {
    public:
        explicit Node(const String& className) : mClassName(className) {}
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;
        ~Node();

        const String& GetClassName() const { return mClassName; }
        const Array<Attribute>& GetAttributes() const { return mAttributes; }
        const Array<Node*>& GetChildren() const { return mChildren; }

        void AddAttribute(const Attribute& attribute) { mAttributes.Add(attribute); }
        // Appends every entry of the list with its level, parent, own name and value.
        void AddAttributes(const IAttributes& attributes);
        // The new last child, owned by this node.
        Node* AddChild(const String& className);

    private:
        String mClassName;
        Array<Attribute> mAttributes;
        Array<Node*> mChildren;
    };

    // False, with out unchanged, when an attribute's parent is not an earlier attribute of its node (or -1) or
    // the tree does not fit the file's 32-bit sizes.
    static Bool Write(const Node& root, Data& out);
    // The same for a tree that any graph resource serves (its attribute lists give levels and parents).
    static Bool Write(const IGraphNode& root, Data& out);
};
} // namespace Vesk::Resource
