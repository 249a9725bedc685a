#include "tools/package_writer/xml_graph_converter.h"

namespace Vesk::Resource
{
Bool XmlGraphConverter::Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error)
{
    XmlGraphConverter converter;
    if (!converter.Parse(xml, fileName) || converter.mRoot == nullptr)
    {
        error = converter.GetErrorMessage().Begin();
        return false;
    }
    if (!GraphWriter::Write(*converter.mRoot, out))
    {
        error = "the graph is too large for a graph file";
        return false;
    }
    return true;
}

Bool XmlGraphConverter::OnRootElement(const String& name, Util::Attributes* attributes)
{
    mRoot = std::make_unique<GraphWriter::Node>(name);
    mRoot->AddAttributes(*attributes);
    mOpen.Empty();
    mOpen.Add(mRoot.get());
    return true;
}

Bool XmlGraphConverter::OnElement(const String& name, Util::Attributes* attributes)
{
    if (mOpen.GetCount() == 0)
    {
        return false;
    }
    GraphWriter::Node* node = mOpen[mOpen.GetCount() - 1]->AddChild(name);
    node->AddAttributes(*attributes);
    mOpen.Add(node);
    return true;
}

Bool XmlGraphConverter::OnEndElement(const String&, Util::Attributes*)
{
    mOpen.Truncate(mOpen.GetCount() > 0 ? mOpen.GetCount() - 1 : 0);
    return true;
}
} // namespace Vesk::Resource
