#include "engine/resource/graph.h"

#include "engine/base/array.h"
#include "engine/resource/graph_layout.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
using NodeRecord = GraphLayout::NodeRecord;
using RecordChunk = GraphLayout::RecordChunk;
using StringChunk = GraphLayout::StringChunk;

// Where the tables of a graph file lie inside its chunks.
struct GraphTables
{
    UInt32 nodeCount = 0;
    const UInt8* nodeRecords = nullptr;
    UInt32 stringCount = 0;
    NativeAttributeTables tables;
};

// The chunk's bytes from offset on; null when offset is not below the data size.
const UInt8* From(const Util::IffChunk& chunk, UInt32 offset)
{
    return offset < chunk.GetSize() ? chunk.GetData() + offset : nullptr;
}

UInt32 NodeField(const GraphTables& layout, UInt32 node, UInt32 field)
{
    return Util::LoadLittleEndian32(layout.nodeRecords + static_cast<UInt64>(node) * NodeRecord::kSize + field);
}

// Locates the tables; an error text when one of them does not lie inside its chunk.
const Char* LocateTables(const Util::IffChunk& head, const Util::IffChunk& strings, const Util::IffChunk& attributes,
                         const Util::IffChunk& nodes, GraphTables& layout)
{
    if (!head.ReadUInt32(GraphLayout::HeadChunk::kNodeCount, layout.nodeCount))
    {
        return "Header chunk is too small";
    }
    UInt32 nodesAt = 0;
    if (!nodes.ReadUInt32(RecordChunk::kRecordsOffset, nodesAt) ||
        !nodes.Contains(nodesAt, static_cast<UInt64>(layout.nodeCount) * NodeRecord::kSize))
    {
        return "Node records exceed the nodes chunk";
    }
    layout.nodeRecords = From(nodes, nodesAt);
    UInt32 offsetsAt = 0;
    UInt32 bytesAt = 0;
    if (!strings.ReadUInt32(StringChunk::kOffsetsOffset, offsetsAt) ||
        !strings.ReadUInt32(StringChunk::kTextOffset, bytesAt) || offsetsAt > bytesAt || bytesAt > strings.GetSize())
    {
        return "String table exceeds the strings chunk";
    }
    const UInt8* attributeRecords = nullptr;
    UInt32 attributeCount = 0;
    if (attributes.IsValid())
    {
        UInt32 attributesAt = 0;
        if (!attributes.ReadUInt32(RecordChunk::kRecordsOffset, attributesAt) || attributesAt > attributes.GetSize())
        {
            return "Attribute records exceed the attributes chunk";
        }
        attributeRecords = From(attributes, attributesAt);
        attributeCount = (attributes.GetSize() - attributesAt) / GraphLayout::AttributeRecord::kSize;
    }
    layout.stringCount = (bytesAt - offsetsAt) / StringChunk::kOffsetSize;
    layout.tables =
        NativeAttributeTables(attributeRecords, attributeCount, From(strings, offsetsAt), layout.stringCount,
                              reinterpret_cast<const Char*>(From(strings, bytesAt)), strings.GetSize() - bytesAt);
    return nullptr;
}

Bool IsStringIndex(const GraphTables& layout, SInt64 index)
{
    return index >= 0 && index < layout.stringCount;
}

// Checks every string, attribute record and node record against the tables, and that following children from the
// root visits each node at most once; an error text for the first fault.
const Char* CheckTables(const GraphTables& layout)
{
    for (UInt32 s = 0; s < layout.stringCount; ++s)
    {
        if (layout.tables.GetString(static_cast<SInt32>(s)) == nullptr)
        {
            return "String lies outside the string bytes";
        }
    }
    NativeAttributeRecord record;
    for (UInt32 r = 0; layout.tables.GetRecord(r, record); ++r)
    {
        if (!IsStringIndex(layout, record.name) || (record.value != -1 && !IsStringIndex(layout, record.value)))
        {
            return "String index exceeds the string table";
        }
    }
    // The root is nobody's child; every other node may be the child of one node.
    Array<UInt8> isChild;
    isChild.SetCount(static_cast<SInt32>(layout.nodeCount));
    if (layout.nodeCount > 0)
    {
        std::memset(isChild.GetItems(), 0, layout.nodeCount);
        isChild[0] = 1;
    }
    for (UInt32 node = 0; node < layout.nodeCount; ++node)
    {
        if (!IsStringIndex(layout, NodeField(layout, node, NodeRecord::kClassName)))
        {
            return "String index exceeds the string table";
        }
        const UInt32 attributeCount = NodeField(layout, node, NodeRecord::kAttributeCount);
        if (attributeCount > 0 &&
            static_cast<UInt64>(NodeField(layout, node, NodeRecord::kFirstAttribute)) + attributeCount >
                layout.tables.GetNumberOfRecords())
        {
            return "Attribute records exceed the attributes chunk";
        }
        const UInt32 childCount = NodeField(layout, node, NodeRecord::kChildCount);
        const UInt32 firstChild = NodeField(layout, node, NodeRecord::kFirstChild);
        if (childCount > 0 && static_cast<UInt64>(firstChild) + childCount > layout.nodeCount)
        {
            return "Child nodes exceed the node count";
        }
        for (UInt32 i = 0; i < childCount; ++i)
        {
            UInt8& mark = isChild[static_cast<SInt32>(firstChild + i)];
            if (mark != 0)
            {
                return "Child nodes do not form a tree";
            }
            mark = 1;
        }
    }
    return nullptr;
}
} // namespace

Bool Graph::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::GRAPH);
}

UInt32 NativeGraph::NativeNode::GetField(UInt32 offset) const
{
    return mGraph == nullptr ? 0
                             : Util::LoadLittleEndian32(mGraph->mNodeRecords +
                                                        static_cast<UInt64>(mIndex) * NodeRecord::kSize + offset);
}

String NativeGraph::NativeNode::GetClassName() const
{
    const Char* name =
        mGraph == nullptr ? nullptr : mGraph->mTables.GetString(static_cast<SInt32>(GetField(NodeRecord::kClassName)));
    return String(name == nullptr ? "" : name);
}

UInt32 NativeGraph::NativeNode::GetNumberOfChildren() const
{
    return GetField(NodeRecord::kChildCount);
}

const IGraphNode* NativeGraph::NativeNode::GetChild(UInt32 index) const
{
    return index < GetNumberOfChildren() ? &mGraph->mNodes[GetField(NodeRecord::kFirstChild) + index] : nullptr;
}

NativeGraph::~NativeGraph()
{
    delete[] mNodes;
}

VESK_RESOURCE_READ_KIND_RECORD(NativeGraph, Graph, GetObjectInfo)

IObject* NativeGraph::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes*, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    Util::IffStream stream(data, Util::IffTag("GRPH"));
    Util::IffChunk head;
    if (!OpenNativeFile(Graph::IsTypeCompatible(type), stream, "1.00", head, dataReleasable, result))
    {
        return nullptr;
    }
    Util::IffChunk strings;
    Util::IffChunk attributes;
    Util::IffChunk nodes;
    const Char* error = nullptr;
    auto readChunk = [&](UInt32 tag, const Util::IffChunk& chunk)
    {
        if (tag == Util::IffTag("STRG"))
        {
            error = strings.IsValid() ? "File cannot contain more than one strings chunk" : nullptr;
            strings = chunk;
        }
        else if (tag == Util::IffTag("ATTR"))
        {
            // An attributes chunk without records stands for none and is never a duplicate.
            error = attributes.IsValid() ? "File cannot contain more than one attributes chunk" : nullptr;
            attributes = chunk.GetSize() > 4 ? chunk : attributes;
        }
        else if (tag == Util::IffTag("NODE"))
        {
            error = nodes.IsValid() ? "File cannot contain more than one nodes chunk" : nullptr;
            nodes = chunk;
        }
        return error == nullptr;
    };
    Util::ForEachChunk(stream, readChunk);
    stream.Close();
    if (error == nullptr && !strings.IsValid())
    {
        error = "File does not contain any strings";
    }
    else if (error == nullptr && !nodes.IsValid())
    {
        error = "File does not contain any nodes";
    }
    GraphTables layout;
    if (error == nullptr)
    {
        error = LocateTables(head, strings, attributes, nodes, layout);
    }
    if (error == nullptr)
    {
        error = CheckTables(layout);
    }
    if (error != nullptr)
    {
        result.Set(ResultCodes::kParsingError, "%s", error);
        return nullptr;
    }

    NativeGraph* graph = new NativeGraph(factory, id, data, IEnums::FileType::VESK, category, fileName);
    graph->mTables = layout.tables;
    graph->mNodeRecords = layout.nodeRecords;
    graph->mNodeCount = layout.nodeCount;
    graph->mNodes = layout.nodeCount == 0 ? nullptr : new NativeNode[layout.nodeCount];
    for (UInt32 i = 0; i < layout.nodeCount; ++i)
    {
        NativeNode& node = graph->mNodes[i];
        node.mGraph = graph;
        node.mIndex = i;
        node.mAttributes.Init(&graph->mTables, static_cast<SInt32>(node.GetField(NodeRecord::kFirstAttribute)),
                              node.GetField(NodeRecord::kAttributeCount));
    }
    dataReleasable = false;
    return graph;
}

VESK_RESOURCE_NATIVE_PROBE(NativeGraph, Graph, "GRPH", "1.00", GRAPH)

Bool NativeGraph::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}

const IGraphNode* NativeGraph::GetRootNode() const
{
    return mNodeCount == 0 ? nullptr : &mNodes[0];
}

const IAttributes* NativeGraph::GetRootAttributes() const
{
    const IGraphNode* root = GetRootNode();
    return root == nullptr ? nullptr : root->GetAttributes();
}
} // namespace Vesk::Resource
