// Vesk::Resource::Graph: the resource class of every graph description (a tree of elements, each naming a node
// class and carrying an attribute list), from which the graph factory builds scene-graph subtrees.
// Vesk::Resource::NativeGraph reads the "GRPH" chunk file (version "1.00") and serves the tree in place from the
// file bytes; it writes those bytes back unchanged.
//
// The native reader checks every count, index and offset of the file once, when it is created, so that the nodes
// and their attribute lists never read outside the bytes and the children form a tree.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/native_attribute_tables.h"
#include "engine/resource/native_attributes.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Graph : public Object, public IGraph
{
public:
    using Object::Object;
    VESK_RESOURCE_ABSTRACT_RECORD(Graph)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::GRAPH; }
};

class NativeGraph : public Graph
{
public:
    // One element of the file: its record, its attribute list and the graph that holds both.
    class NativeNode : public IGraphNode
    {
    public:
        String GetClassName() const override;
        UInt32 GetNumberOfChildren() const override;
        const IGraphNode* GetChild(UInt32 index) const override;
        const IAttributes* GetAttributes() const override { return &mAttributes; }
        const IGraph* GetGraph() const override { return mGraph; }

    private:
        friend class NativeGraph;
        UInt32 GetField(UInt32 offset) const;

        NativeAttributes mAttributes;
        const NativeGraph* mGraph = nullptr;
        UInt32 mIndex = 0;
    };

    using Graph::Graph;
    ~NativeGraph() override;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;
    const IGraphNode* GetRootNode() const override;
    const IAttributes* GetRootAttributes() const override;

private:
    NativeNode* mNodes = nullptr;
    UInt32 mNodeCount = 0;
    // Node records, 20 bytes each, in the file bytes.
    const UInt8* mNodeRecords = nullptr;
    // The attribute records, string offsets and string bytes, in the file bytes.
    NativeAttributeTables mTables;
};
} // namespace Vesk::Resource
