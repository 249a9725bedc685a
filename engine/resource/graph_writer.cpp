#include "engine/resource/graph_writer.h"

#include "engine/base/map.h"
#include "engine/resource/graph_layout.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
using AttributeRecord = GraphLayout::AttributeRecord;
using NodeRecord = GraphLayout::NodeRecord;
using RecordChunk = GraphLayout::RecordChunk;
using StringChunk = GraphLayout::StringChunk;

// Chunk sizes, record counts and the file length are 32-bit fields.
constexpr UInt64 kMaxSize = 0xFFFFFF00u;

struct NumberedNode
{
    const GraphWriter::Node* node;
    UInt32 firstChild;
    UInt32 firstAttribute;
};

// Every text once, in the order of first use.
class StringPool
{
public:
    UInt32 Add(const String& text)
    {
        const UInt32* known = mIndices.FindValue(text);
        if (known != nullptr)
        {
            return *known;
        }
        const UInt32 index = static_cast<UInt32>(mTexts.GetCount());
        mIndices.Add(text, index);
        mTexts.Add(text);
        mByteSize += static_cast<UInt64>(text.GetLength()) + 1;
        return index;
    }
    const Array<String>& GetTexts() const { return mTexts; }
    UInt64 GetByteSize() const { return mByteSize; }

private:
    Map<String, UInt32> mIndices;
    Array<String> mTexts;
    UInt64 mByteSize = 0;
};

// The tables of the file in the order the reader's records need: the root's record first; filling a node numbers
// its attributes, then appends the records of all its children together, then fills each child, first child first.
// Strings enter the pool as the records that name them are made.
struct Tables
{
    Array<NumberedNode> nodes;
    Array<const GraphWriter::Attribute*> attributes;
    StringPool strings;
    Bool valid = true;

    void AddNodeRecord(const GraphWriter::Node* node)
    {
        strings.Add(node->GetClassName());
        nodes.Add({node, 0, 0});
    }

    void Fill(UInt32 rootIndex)
    {
        Array<UInt32> pending;
        pending.Add(rootIndex);
        while (pending.GetCount() > 0)
        {
            const SInt32 index = static_cast<SInt32>(pending[pending.GetCount() - 1]);
            pending.Truncate(pending.GetCount() - 1);
            const GraphWriter::Node* node = nodes[index].node;
            nodes[index].firstAttribute = static_cast<UInt32>(attributes.GetCount());
            const Array<GraphWriter::Attribute>& own = node->GetAttributes();
            for (SInt32 i = 0; i < own.GetCount(); ++i)
            {
                if (own[i].parent < -1 || own[i].parent >= i)
                {
                    valid = false;
                }
                attributes.Add(&own[i]);
                strings.Add(own[i].name);
                if (own[i].hasValue)
                {
                    strings.Add(own[i].value);
                }
            }
            nodes[index].firstChild = static_cast<UInt32>(nodes.GetCount());
            const Array<GraphWriter::Node*>& children = node->GetChildren();
            for (const GraphWriter::Node* child : children)
            {
                AddNodeRecord(child);
            }
            for (SInt32 i = children.GetCount(); i > 0; --i)
            {
                pending.Add(nodes[index].firstChild + static_cast<UInt32>(i - 1));
            }
        }
    }
};

UInt8* AddChunk(Util::IffData& file, const char (&tag)[5], UInt64 dataSize)
{
    UInt8* chunk = dataSize > kMaxSize
                       ? nullptr
                       : file.CreateChunk(Util::IffTag(tag), Util::kIffChunkHeaderSize, static_cast<UInt32>(dataSize));
    file.AddChunk(chunk);
    return chunk;
}
} // namespace

GraphWriter::Node::~Node()
{
    for (Node* child : mChildren)
    {
        delete child;
    }
}

void GraphWriter::Node::AddAttributes(const IAttributes& attributes)
{
    const SInt32 base = mAttributes.GetCount();
    for (UInt32 i = 0; i < attributes.GetNumberOfAttributes(); ++i)
    {
        Attribute attribute;
        attribute.level = attributes.GetAttributeLevel(i);
        const SInt32 parent = attributes.GetAttributeParent(i);
        attribute.parent = parent < 0 ? -1 : parent + base;
        const Char* name = attributes.GetAttributeName(i, attribute.level);
        attribute.name = name == nullptr ? "" : name;
        const Char* value = attributes.GetFullAttributeValue(i);
        attribute.hasValue = value != nullptr;
        attribute.value = value == nullptr ? "" : value;
        mAttributes.Add(attribute);
    }
}

GraphWriter::Node* GraphWriter::Node::AddChild(const String& className)
{
    Node* child = new Node(className);
    mChildren.Add(child);
    return child;
}

Bool GraphWriter::Write(const IGraphNode& root, Data& out)
{
    Node copy(root.GetClassName());
    struct Pending
    {
        const IGraphNode* from;
        Node* to;
    };
    Array<Pending> pending;
    pending.Add({&root, &copy});
    while (pending.GetCount() > 0)
    {
        const Pending next = pending[pending.GetCount() - 1];
        pending.Truncate(pending.GetCount() - 1);
        if (next.from->GetAttributes() != nullptr)
        {
            next.to->AddAttributes(*next.from->GetAttributes());
        }
        for (UInt32 i = 0; i < next.from->GetNumberOfChildren(); ++i)
        {
            const IGraphNode* child = next.from->GetChild(i);
            pending.Add({child, next.to->AddChild(child->GetClassName())});
        }
    }
    return Write(copy, out);
}

Bool GraphWriter::Write(const Node& root, Data& out)
{
    Tables tables;
    tables.AddNodeRecord(&root);
    tables.Fill(0);
    if (!tables.valid)
    {
        return false;
    }
    const Array<NumberedNode>& nodes = tables.nodes;
    StringPool& strings = tables.strings;
    const UInt64 attributeCount = static_cast<UInt64>(tables.attributes.GetCount());
    const UInt64 stringCount = static_cast<UInt64>(strings.GetTexts().GetCount());
    const UInt64 textAt = StringChunk::kHeaderSize + StringChunk::kOffsetSize * stringCount;
    const UInt64 stringsSize = textAt + Util::AlignUp4(strings.GetByteSize());
    const UInt64 attributesSize = RecordChunk::kHeaderSize + AttributeRecord::kSize * attributeCount;
    const UInt64 nodesSize = RecordChunk::kHeaderSize + NodeRecord::kSize * static_cast<UInt64>(nodes.GetCount());
    // The file header (12 bytes), four chunk headers and the chunks' data.
    if (12 + 4 * Util::kIffChunkHeaderSize + GraphLayout::HeadChunk::kSize + stringsSize + attributesSize + nodesSize >
        kMaxSize)
    {
        return false;
    }

    Util::IffData file(Util::IffTag("GRPH"));
    UInt8* head = AddChunk(file, "HEAD", GraphLayout::HeadChunk::kSize);
    UInt8* text = AddChunk(file, "STRG", stringsSize);
    UInt8* records = AddChunk(file, "ATTR", attributesSize);
    UInt8* nodeRecords = AddChunk(file, "NODE", nodesSize);
    if (head == nullptr || text == nullptr || records == nullptr || nodeRecords == nullptr)
    {
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), GraphLayout::kVersion, sizeof(GraphLayout::kVersion));
    Util::IffData::WriteUInt32(head, GraphLayout::HeadChunk::kNodeCount, static_cast<UInt32>(nodes.GetCount()));

    const UInt32 bytesAt = static_cast<UInt32>(textAt);
    Util::IffData::WriteUInt32(text, StringChunk::kOffsetsOffset, StringChunk::kHeaderSize);
    Util::IffData::WriteUInt32(text, StringChunk::kTextOffset, bytesAt);
    UInt32 offset = 0;
    for (SInt32 s = 0; s < strings.GetTexts().GetCount(); ++s)
    {
        const String& string = strings.GetTexts()[s];
        Util::IffData::WriteUInt32(text, StringChunk::kHeaderSize + StringChunk::kOffsetSize * static_cast<UInt32>(s),
                                   offset);
        std::memcpy(Util::IffData::GetChunkData(text) + bytesAt + offset, string.Begin(),
                    static_cast<size_t>(string.GetLength()));
        offset += static_cast<UInt32>(string.GetLength()) + 1;
    }

    Util::IffData::WriteUInt32(records, RecordChunk::kRecordsOffset, RecordChunk::kHeaderSize);
    UInt32 at = RecordChunk::kHeaderSize;
    for (const Attribute* attribute : tables.attributes)
    {
        Util::IffData::WriteUInt32(records, at + AttributeRecord::kLevel, attribute->level);
        Util::IffData::WriteUInt32(records, at + AttributeRecord::kNameHash, attribute->name.GetHashValue());
        Util::IffData::WriteUInt32(records, at + AttributeRecord::kParent, static_cast<UInt32>(attribute->parent));
        Util::IffData::WriteUInt32(records, at + AttributeRecord::kName, strings.Add(attribute->name));
        Util::IffData::WriteUInt32(records, at + AttributeRecord::kValue,
                                   attribute->hasValue ? strings.Add(attribute->value) : static_cast<UInt32>(-1));
        at += AttributeRecord::kSize;
    }

    Util::IffData::WriteUInt32(nodeRecords, RecordChunk::kRecordsOffset, RecordChunk::kHeaderSize);
    at = RecordChunk::kHeaderSize;
    for (const NumberedNode& numbered : nodes)
    {
        const UInt32 attributes = static_cast<UInt32>(numbered.node->GetAttributes().GetCount());
        const UInt32 children = static_cast<UInt32>(numbered.node->GetChildren().GetCount());
        Util::IffData::WriteUInt32(nodeRecords, at + NodeRecord::kClassName,
                                   strings.Add(numbered.node->GetClassName()));
        Util::IffData::WriteUInt32(nodeRecords, at + NodeRecord::kAttributeCount, attributes);
        Util::IffData::WriteUInt32(nodeRecords, at + NodeRecord::kFirstAttribute, numbered.firstAttribute);
        Util::IffData::WriteUInt32(nodeRecords, at + NodeRecord::kChildCount, children);
        Util::IffData::WriteUInt32(nodeRecords, at + NodeRecord::kFirstChild, numbered.firstChild);
        at += NodeRecord::kSize;
    }
    return file.Create(out);
}
} // namespace Vesk::Resource
