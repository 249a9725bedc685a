#include "tools/package_writer/graph_source.h"

#include "engine/importers/xml_graph.h"

#include <memory>

namespace Vesk::Resource::GraphSource
{
Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error)
{
    Result result;
    Bool releaseData = true;
    std::unique_ptr<IObject> graph(XmlGraph::Create(nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr,
                                                    String("graph"), fileName, IEnums::FileCategory::DEFAULT, xml,
                                                    releaseData, result));
    if (graph == nullptr)
    {
        error = result.HasErrors() ? result.GetErrorText(0).Begin() : "the document element is not <Graph>";
        return false;
    }
    if (!graph->CreateBinary(out))
    {
        error = "the graph is too large for a graph file";
        return false;
    }
    return true;
}
} // namespace Vesk::Resource::GraphSource
