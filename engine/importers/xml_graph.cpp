#include "engine/importers/xml_graph.h"

#include "engine/importers/xml_importer.h"
#include "engine/resource/graph_writer.h"

namespace Vesk::Resource
{
XmlGraph::Node::~Node()
{
    for (SInt32 i = mChildren.GetCount(); i > 0; --i)
    {
        delete mChildren[i - 1];
    }
}

const IGraphNode* XmlGraph::Node::GetChild(UInt32 index) const
{
    return index < GetNumberOfChildren() ? mChildren[static_cast<SInt32>(index)] : nullptr;
}

void XmlGraph::Node::SetAttributes(const IAttributes& elementAttributes)
{
    mAttributes = std::make_unique<Util::Attributes>(elementAttributes, false);
}

void XmlGraph::Node::SetAttributes(std::unique_ptr<Util::Attributes> elementAttributes)
{
    mAttributes = std::move(elementAttributes);
}

void XmlGraph::Parser::GiveAttributes(Node& node, Util::Attributes* attributes)
{
    std::unique_ptr<Util::Attributes> taken = TakeAttributes(attributes);
    if (taken != nullptr)
    {
        node.SetAttributes(std::move(taken));
    }
    else
    {
        node.SetAttributes(*attributes);
    }
}

Bool XmlGraph::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Graph";
}

Bool XmlGraph::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    if (mGraph == nullptr)
    {
        return true;
    }
    mRoot = std::make_unique<Node>(String("Container"));
    GiveAttributes(*mRoot, attributes);
    mRoot->SetGraph(mGraph);
    mOpen.Empty();
    mOpen.Add(mRoot.get());
    return true;
}

Bool XmlGraph::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (mGraph == nullptr)
    {
        return true;
    }
    Node* node = new Node(name);
    mOpen.Truncate(GetDepth() < mOpen.GetCount() ? GetDepth() : mOpen.GetCount());
    mOpen[mOpen.GetCount() - 1]->AddChildNode(node);
    mOpen.Add(node);
    GiveAttributes(*node, attributes);
    node->SetGraph(mGraph);
    return true;
}

VESK_RESOURCE_READ_KIND_RECORD(XmlGraph, Graph, Identify)

IObject* XmlGraph::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::GRAPH))
    {
        return nullptr;
    }
    // Everything is copied out of the description, whose bytes the factory releases after Create: the resource
    // keeps no view of them.
    auto graph = std::make_unique<XmlGraph>(factory, id, ConstData(), IEnums::FileType::XML, category, fileName);
    Parser parser(graph.get());
    if (!XmlImporter::Parse(parser, data, nullptr, fileName, result))
    {
        return nullptr;
    }
    graph->mRoot = parser.TakeRoot();
    return graph.release();
}

Bool XmlGraph::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::GRAPH))
    {
        return false;
    }
    Parser parser(nullptr);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::GRAPH, resourceType, fileType, isValid,
                                 isSupported);
}

Bool XmlGraph::CreateBinary(Data& out) const
{
    return mRoot != nullptr && GraphWriter::Write(*mRoot, out);
}
} // namespace Vesk::Resource
