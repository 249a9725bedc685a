#include "engine/resource/graph_writer.h"

#include "engine/base/map.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
constexpr UInt32 RecordSize = 20;
// Chunk sizes, record counts and the file length are 32-bit fields.
constexpr UInt64 MaxSize = 0xFFFFFF00u;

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

// The children of a node get their indices together; then each child's subtree is numbered, first child first.
Array<NumberedNode> Number(const GraphWriter::Node& root)
{
    Array<NumberedNode> nodes;
    nodes.Add({&root, 0, 0});
    Array<UInt32> pending;
    pending.Add(0);
    while (pending.GetCount() > 0)
    {
        const UInt32 index = pending[pending.GetCount() - 1];
        pending.Truncate(pending.GetCount() - 1);
        const Array<GraphWriter::Node*>& children = nodes[static_cast<SInt32>(index)].node->GetChildren();
        nodes[static_cast<SInt32>(index)].firstChild = static_cast<UInt32>(nodes.GetCount());
        for (const GraphWriter::Node* child : children)
        {
            nodes.Add({child, 0, 0});
        }
        for (SInt32 i = children.GetCount(); i > 0; --i)
        {
            pending.Add(static_cast<UInt32>(nodes.GetCount() - children.GetCount() + i - 1));
        }
    }
    return nodes;
}

UInt8* AddChunk(Util::IffData& file, const char (&tag)[5], UInt64 dataSize)
{
    UInt8* chunk = dataSize > MaxSize ? nullptr : file.CreateChunk(Util::IffTag(tag), 8, static_cast<UInt32>(dataSize));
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

Bool GraphWriter::Write(const Node& root, Data& out)
{
    Array<NumberedNode> nodes = Number(root);
    StringPool strings;
    UInt64 attributeCount = 0;
    for (NumberedNode& numbered : nodes)
    {
        strings.Add(numbered.node->GetClassName());
        const Array<Attribute>& attributes = numbered.node->GetAttributes();
        numbered.firstAttribute = static_cast<UInt32>(attributeCount);
        for (SInt32 i = 0; i < attributes.GetCount(); ++i)
        {
            if (attributes[i].parent < -1 || attributes[i].parent >= i)
            {
                return false;
            }
            strings.Add(attributes[i].name);
            if (attributes[i].hasValue)
            {
                strings.Add(attributes[i].value);
            }
        }
        attributeCount += static_cast<UInt64>(attributes.GetCount());
    }
    const UInt64 stringCount = static_cast<UInt64>(strings.GetTexts().GetCount());
    const UInt64 stringsSize = 8 + 4 * stringCount + Util::AlignUp4(strings.GetByteSize());
    const UInt64 attributesSize = 4 + RecordSize * attributeCount;
    const UInt64 nodesSize = 4 + RecordSize * static_cast<UInt64>(nodes.GetCount());
    if (20 + 16 + stringsSize + attributesSize + nodesSize > MaxSize)
    {
        return false;
    }

    Util::IffData file(Util::IffTag("GRPH"));
    UInt8* head = AddChunk(file, "HEAD", 12);
    UInt8* text = AddChunk(file, "STRG", stringsSize);
    UInt8* records = AddChunk(file, "ATTR", attributesSize);
    UInt8* nodeRecords = AddChunk(file, "NODE", nodesSize);
    if (head == nullptr || text == nullptr || records == nullptr || nodeRecords == nullptr)
    {
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), "1.00", 4);
    Util::IffData::WriteUInt32(head, 4, static_cast<UInt32>(nodes.GetCount()));

    const UInt32 bytesAt = static_cast<UInt32>(8 + 4 * stringCount);
    Util::IffData::WriteUInt32(text, 0, 8);
    Util::IffData::WriteUInt32(text, 4, bytesAt);
    UInt32 offset = 0;
    for (SInt32 s = 0; s < strings.GetTexts().GetCount(); ++s)
    {
        const String& string = strings.GetTexts()[s];
        Util::IffData::WriteUInt32(text, 8 + 4 * static_cast<UInt32>(s), offset);
        std::memcpy(Util::IffData::GetChunkData(text) + bytesAt + offset, string.Begin(),
                    static_cast<size_t>(string.GetLength()));
        offset += static_cast<UInt32>(string.GetLength()) + 1;
    }

    Util::IffData::WriteUInt32(records, 0, 4);
    UInt32 at = 4;
    for (const NumberedNode& numbered : nodes)
    {
        for (const Attribute& attribute : numbered.node->GetAttributes())
        {
            Util::IffData::WriteUInt32(records, at, attribute.level);
            Util::IffData::WriteUInt32(records, at + 4, attribute.name.GetHashValue());
            Util::IffData::WriteUInt32(records, at + 8, static_cast<UInt32>(attribute.parent));
            Util::IffData::WriteUInt32(records, at + 12, strings.Add(attribute.name));
            Util::IffData::WriteUInt32(records, at + 16,
                                       attribute.hasValue ? strings.Add(attribute.value) : static_cast<UInt32>(-1));
            at += RecordSize;
        }
    }

    Util::IffData::WriteUInt32(nodeRecords, 0, 4);
    at = 4;
    for (const NumberedNode& numbered : nodes)
    {
        const UInt32 attributes = static_cast<UInt32>(numbered.node->GetAttributes().GetCount());
        const UInt32 children = static_cast<UInt32>(numbered.node->GetChildren().GetCount());
        Util::IffData::WriteUInt32(nodeRecords, at, strings.Add(numbered.node->GetClassName()));
        Util::IffData::WriteUInt32(nodeRecords, at + 4, attributes);
        Util::IffData::WriteUInt32(nodeRecords, at + 8, attributes == 0 ? 0 : numbered.firstAttribute);
        Util::IffData::WriteUInt32(nodeRecords, at + 12, children);
        Util::IffData::WriteUInt32(nodeRecords, at + 16, children == 0 ? 0 : numbered.firstChild);
        at += RecordSize;
    }
    return file.Create(out);
}
} // namespace Vesk::Resource
