// Importing an XML graph description of 10,000 nodes (each with three attributes, in a tree of fan-out 10)
// against the floor: expat parsing the same document alone with empty handlers. The goal is at most twice the
// floor's time.
#include "engine/importers/xml_graph.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
constexpr int kNodes = 10000;

std::string MakeDocument()
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Graph name=\"bench\">\n";
    // Ten levels below the root would be too deep for fan-out 10 and 10,000 nodes; nest groups of ten instead.
    int made = 0;
    while (made < kNodes)
    {
        xml += "<Transform id=\"group" + std::to_string(made) + "\" position=\"1,2,3\" visible=\"true\">\n";
        ++made;
        for (int i = 0; i < 9 && made < kNodes; ++i, ++made)
        {
            xml +=
                "  <Mesh id=\"mesh" + std::to_string(made) + "\" material.color=\"1,0.5,0.25,1\" file=\"box.mesh\"/>\n";
        }
        xml += "</Transform>\n";
    }
    return xml + "</Graph>\n";
}

const std::string& Document()
{
    static const std::string document = MakeDocument();
    return document;
}

void ExpatAlone(benchmark::State& state)
{
    const std::string& xml = Document();
    for (auto _ : state)
    {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(
            parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        benchmark::DoNotOptimize(XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE));
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(ExpatAlone)->Unit(benchmark::kMillisecond);

void XmlGraphImport(benchmark::State& state)
{
    const std::string& xml = Document();
    const ConstData data(reinterpret_cast<const UInt8*>(xml.data()), xml.size());
    for (auto _ : state)
    {
        Result result;
        Bool releaseData = true;
        std::unique_ptr<IObject> graph(XmlGraph::Create(nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr,
                                                        String("bench"), String("bench.xml"),
                                                        IEnums::FileCategory::DEFAULT, data, releaseData, result));
        if (graph == nullptr)
        {
            state.SkipWithError("the document did not import");
            return;
        }
        benchmark::DoNotOptimize(graph.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(XmlGraphImport)->Unit(benchmark::kMillisecond);
} // namespace
